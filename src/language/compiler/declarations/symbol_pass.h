// Builds the symbol table: the system's own names, then all that the application declares.
#pragma once

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// The variables must be laid out. The system variables get their places after the globals.
void CmpBuildSymbolTable(Compilation& compilation);

}  // namespace parlotte::compiler

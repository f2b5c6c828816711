// Compiles statement items, and stores the code of each with it.
#pragma once

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// Compiles every statement and menu condition below an item.
void CmpCompileStatements(Compilation& compilation, HITEM parent);

// Compiles the functions of a window, a class or Global Declarations, and stores their
// FunctionInfo.
void CmpCompileFunctions(Compilation& compilation, HITEM owner);

}  // namespace parlotte::compiler

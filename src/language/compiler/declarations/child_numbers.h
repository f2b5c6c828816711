// Gives every child window its control id, which is stored as its DLGITEM.
#pragma once

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// A class child has the id of its origin in every window, so that class code can name it.
void CmpNumberChildWindows(Compilation& compilation);

}  // namespace parlotte::compiler

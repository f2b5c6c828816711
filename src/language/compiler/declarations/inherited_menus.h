// Notes which class supplies the menu of a window or class whose own Menu is empty.
#pragma once

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// The note is STRUCT data: the Menu item, then the offset of the supplying class's part. Menus from
// two bases are reported, and then none is inherited, but the compile goes on.
void CmpInheritMenu(Compilation& compilation, HITEM item);

}  // namespace parlotte::compiler

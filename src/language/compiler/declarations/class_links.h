// Turns the class names in the outline into stored references: base classes, the classes of objects
// and the origins of class children.
#pragma once

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// Links every class and its objects, and drops what each compile makes anew for them.
void CmpLinkClasses(Compilation& compilation);

// Links every window and its objects.
void CmpLinkWindows(Compilation& compilation);

// Stores, and answers, the class that an object's "Class:" names.
HITEM ClsResolveObjectClass(HITEM object);

// Stores the CLASSCHILDOFFSET of every class child, once variables are laid out.
void CmpStoreClassChildOffsets();

}  // namespace parlotte::compiler

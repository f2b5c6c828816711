// Reads the files that an application names into its stored objects: resources, icons and pictures.
#pragma once

#include <vector>

#include "language/compiler/compilation.h"

namespace parlotte::compiler {

// Loads the Resources section, after marking every stored object as not loaded.
void CmpCompileResources(Compilation& compilation);

// Loads the named objects that are still not marked.
void LoadRemainingFiles();

// The "Icon File:" of a window. On failure the window has no icon.
void StoreIconFile(HITEM window);

// The picture file of a button, or of a picture whose storage is internal. Other items have none.
void StorePictureFile(HITEM item);

}  // namespace parlotte::compiler

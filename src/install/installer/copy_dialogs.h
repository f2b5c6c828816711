// What the copy engine asks of the user: a missing disk, a failed copy, an older version, a file
// to replace, a program in use. Each fills the engine's hooks.
#pragma once

#include "install/installer/copy_engine.h"

namespace parlotte {

// The hooks of a copy engine that shows its progress in the progress dialog.
CopyHooks WsCopyHooks(CopyEngine*& engine);

// The text of the error dialog for a copy result and the path it concerns.
std::string WsCopyErrorText(int result, std::string_view path);

}  // namespace parlotte

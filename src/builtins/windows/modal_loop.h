// Runs a modal dialog box of the application.
#pragma once

#include "platform/user/handles.h"
#include "windows/create/create_params.h"

namespace parlotte {

// Keeps the other windows from the user until the newly created dialog box has been ended, then
// destroys it and gives its end value. If the run is halted meanwhile, it leaves by kExitHalt.
int RunModalLoop(HWND dialog, DialogKind kind);

}  // namespace parlotte

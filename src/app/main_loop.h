// The program's one message loop, and the step that other loops borrow from it.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// Returns when the main window has closed.
void AppRun();

void AppDispatchMessage(const MSG& message);

}  // namespace parlotte

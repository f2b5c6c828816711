// Running the application from the editor, and coming back.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// True when the application has started.
bool RunCompileAndStart();

// Shows that a run has begun, before any of its code runs.
void EdcRunStarting();

// Closes the application's windows and ends the run, if there is one.
void RunStopToEditor();

// A run cannot be taken down from under its own code. If code is under way, this asks it to stop,
// has the message posted when the run has ended, and answers true.
bool EdcDeferUntilRunEnds(const MSG& message);

}  // namespace parlotte

// The debugger: stops a run at a break point or after a step, shows the application's own
// DebugDialog, and holds all other application code until a command lets it go on.
#pragma once

#include <optional>

#include "language/interpreter/context.h"

namespace parlotte {

// The commands that end a stop.
void ExecDebugGo();
void ExecDebugStep();      // to the next statement that runs
void ExecDebugStepOver();  // to the next statement of this action or function
void ExecDebugStopRun();   // abandons the code that stopped

// The context in which the run is stopped, while it is.
std::optional<ExecContext> ExecDebugStoppedContext();

// To be called after a break point of the running application was set or cleared.
void ExecDebugBreakPointsChanged();

// While the watch is on, every message is reported to the DebugDialog as VEM_DebugWatchMsgs.
void ExecDebugSetWatch(bool on);
bool ExecDebugIsWatching();
HWND ExecDebugWatchedWindow();
uint16_t ExecDebugWatchedMessage();

// Whether a window is the DebugDialog, or lies in or is owned by it.
bool ExecIsDebuggerWindow(HWND window);

}  // namespace parlotte

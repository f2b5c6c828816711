// The debugger: stops a run at a break point or after a step, shows the application's own
// DebugDialog, and holds all other application code until a command lets it go on.
#pragma once

#include <optional>

#include "language/interpreter/context.h"

namespace parlotte {

// What ends a stop. A DebugDialog gives a command by sending itself VEM_DebugBreak with it as
// wParam. Closing the dialog counts as kGo, and stopping the run as kStopRun.
enum class DebugCommand : uint16_t {
  kGo = 1,
  kStep = 2,      // to the next statement that runs
  kStepOver = 3,  // to the next statement of this action or function
  kStopRun = 4,   // abandons the code that stopped
};

void ExecDebugCommand(DebugCommand command);

// The context in which the run is stopped, while it is.
std::optional<ExecContext> ExecDebugStoppedContext();

// To be called after a break point of the running application was set or cleared.
void ExecDebugBreakPointsChanged();

// While the watch is on, every message is reported to the DebugDialog as VEM_DebugWatchMsgs.
void ExecDebugSetWatch(bool on);
bool ExecDebugIsWatching();

// The message that was reported last.
struct WatchedMessage {
  HWND window{};
  uint16_t message = 0;
};
WatchedMessage ExecDebugWatchedMessage();

// Whether a window is the DebugDialog, or lies in or is owned by it.
bool ExecIsDebuggerWindow(HWND window);

}  // namespace parlotte

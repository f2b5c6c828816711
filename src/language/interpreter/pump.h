// The execution pump: while application code runs, it dispatches waiting messages now and then, so
// that the editor stays usable and the user can stop the run.
#pragma once

#include <functional>
#include <optional>

#include "platform/user/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

// Every 17th call dispatches what is waiting. If that stops the run, it leaves by kExitHalt.
void ExecPumpMessages();

// Dispatches all messages as the main loop does, until `isDone` or the run is to stop.
void ExecServeMessagesUntil(const std::function<bool()>& isDone);

// Dispatches one message as the main loop does, the keys of modeless dialogs included.
void YieldDispatchMessage(MSG& message);

bool YieldIsPumping();

// Whether statements call the pump.
bool YieldIsEnabled();
void YieldSetEnabled(bool enabled);

// Besides the editor's main window, the pump serves one window, or all for a null handle, or none.
std::optional<HWND> YieldGetMessageWindow();
void YieldSetMessageWindow(std::optional<HWND> window);

}  // namespace parlotte

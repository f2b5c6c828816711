// Offers the messages of live windows to the application's actions before the windows see them.
// Each gives the message's result if an action has returned one, or has destroyed the window.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

std::optional<LResult> WndRtPreMessage(const MSG& message);
// The MDI window's actions get the mouse messages of its client.
std::optional<LResult> WndRtMdiClientMessage(const MSG& message);
// The column's actions get the input of its cell editor.
std::optional<LResult> WndRtEditChildMessage(HWND column, const MSG& message);

// Whether the application has asked to hear nothing while its code lets the program run on.
bool MessagesAreStopped();

}  // namespace parlotte

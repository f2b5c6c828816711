// Handing messages to the message actions of the running application.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/user/message_value.h"
#include "windows/app_messages.h"

namespace parlotte {

// Runs the window's action for the message, or the application's for a null window, and gives the
// value that it returns. Nothing is delivered unless an application runs.
std::optional<int32_t> WndSendAppMessage(HWND window, Message message, WParam wParam = 0,
                                         LParam lParam = {});

enum class Reach { kChildren, kDescendants };

// To the item windows inside a container. False if it has no children.
bool WndBroadcastAppMessage(HWND container, Message message, WParam wParam, LParam lParam,
                            Reach reach);
// To the window and then to all inside it.
void WndSendAppMessageTree(HWND window, Message message);
// To all inside the tool bar that goes with the window.
void WndSendToFrameChildren(HWND window, Message message);

// Tells an item's actions of something that the user did: VEM_Click, VEM_AnyEdit and their like. A
// click first sets the check of a radio button, check box or option button.
void WndRaiseItemEvent(HWND item, Message event, WParam wParam = 0, LParam lParam = {});

}  // namespace parlotte

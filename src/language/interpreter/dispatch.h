// Delivers messages to the message actions of a running application.
#pragma once

#include <optional>

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

// What application code sees as the answer to a message that no Return answered.
inline constexpr int32_t kNoMessageResult = 0x7FFFFFFF;

// Runs the window's action for the message: its own, its class's, or that of the menu item behind
// a command. No window means the Application Actions. Gives the value of the Return that ran, if
// one did. An exit is passed on when there is a frame to take it.
std::optional<int32_t> ExecDispatchMessage(HWND window, uint16_t message, uint16_t wParam,
                                           uint32_t lParam);

// The two built-ins that run an inherited action. The compiler has found the action and the offset
// of its class part, from the current object and from the current class part respectively.
int32_t VexSendClassMessage(HITEM action, uint16_t offset, uint16_t message, uint16_t wParam,
                            uint32_t lParam);
int32_t VexSendClassMessageNamed(HITEM action, uint16_t offset, uint16_t message, uint16_t wParam,
                                 uint32_t lParam);

// Runs the statements under an item, such as a When SqlError, in the current context. Gives the
// Number that a Return among them gave, if one ran.
std::optional<int32_t> ExecRunChildren(HITEM item);

}  // namespace parlotte

// How an application's windows take part in DDE: as servers of what they registered, and as
// clients of the conversations that the built-ins opened.
#pragma once

#include "platform/user/message_value.h"

namespace parlotte {

// Handles a DDE message to a live application window. It then goes on to the window's actions.
void AppWindowDde(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

// The window classes of items. Most are built on a class of the system, or of the 3-D controls.
#pragma once

#include <string_view>

#include "platform/user/message_value.h"

namespace parlotte {

inline constexpr std::string_view kItemMdiClientClass = "Corvat:MDIClient";

// What an item class keeps as its class data.
struct ItemClass {
  WNDPROC baseProc = nullptr;
};

bool WndRegisterClasses();

// Stands in for the procedure of a class whose real one is not yet registered: it says so.
LResult WndProcErrorStub(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

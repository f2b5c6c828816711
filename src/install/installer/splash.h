// The logo that opens the installer, brought onto the screen by one of eight effects.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

// A popup window with the logo, drawn and held for a second; null when there is no logo.
HWND WsShowSplash();

}  // namespace parlotte

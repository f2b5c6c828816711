// A single arrow that steps a value. While it is held down it sends its parent WM_VSCROLL with
// SB_LINEUP or SB_LINEDOWN, and with its own handle in the high word of lParam.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

enum class SpinDirection { kUp, kDown };

// Puts an arrow in the place of a control of a dialog, under the same id.
HWND SpinArrowReplace(HWND dialog, uint16_t placeholder, SpinDirection direction);

}  // namespace parlotte

// How a list box serves as the list of a combo box, wherever its window has been moved.
#pragma once

#include "platform/user/messages.h"

namespace parlotte::controls {

// Attached to such a list. It sends its notifications to the combo box and never takes the focus.
struct ComboLink {
  HWND combo{};
  bool dropsDown = false;
};

// Notifications that only a dropped list sends: the mouse chose a line, or clicked elsewhere.
enum : uint16_t { kListChoiceMade = 0x0100, kListDismissed = 0x0101 };

}  // namespace parlotte::controls

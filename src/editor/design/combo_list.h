// In design mode the list of a combo box lies on the form, where it can be shown and sized.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// Keeps the list under the box. Does nothing for a window that has no such list.
void FedPlaceComboList(HWND combo);
void FedShowComboList(HWND combo, bool show);

// In the window's client coordinates; empty if it has no list to drop.
RECT FedComboButtonRect(HWND combo);

}  // namespace parlotte

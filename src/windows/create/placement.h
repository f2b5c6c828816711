// Where a new window goes, and how it is first shown.
#pragma once

#include "windows/create/create_params.h"
#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {

// The character cell by which an item's place is measured, once it is in `parent`.
SIZE WndCellForItem(const ItemAttributes& item, HWND parent);

// The rectangle of a new top-level window or MDI child. `parent` is its owner or its MDI window.
RECT WndPlaceTopLevel(const ItemAttributes& item, const WndCreateParams& params, HWND parent,
                      WindowMode mode, POINT cascade);

// Shows a new top-level window or MDI child. `style` tells the state in which it is to appear.
void WndShowNewWindow(HWND window, uint32_t style, bool activate);

}  // namespace parlotte

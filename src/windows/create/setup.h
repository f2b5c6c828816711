// What a window is given from its item as soon as it exists, before anything is created inside it.
#pragma once

#include "windows/create/create_params.h"
#include "windows/form/windowless.h"
#include "windows/item_attributes.h"

namespace parlotte {

// `rect` is where the window belongs in its parent.
void WndSetUpItemWindow(HWND window, const RECT& rect);

// A background text, frame or line of a live form, as the form is to draw it.
WindowlessItem WndMakeWindowlessItem(const ItemAttributes& item, const WndCreateParams& params,
                                     HWND form);

// The kShape bits of a frame or picture, and of a line.
uint32_t WndFrameStyleOf(const ItemAttributes& item);
uint32_t WndLineStyleOf(const ItemAttributes& item);

}  // namespace parlotte

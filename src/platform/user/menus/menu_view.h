// Laying out and drawing the lines of bars and popups. `owner` is the window that measures and
// draws the owner-drawn ones.
#pragma once

#include "platform/user/core/window_record.h"
#include "platform/user/menus/menu_record.h"

namespace parlotte::user {

// Returns the height of the window's bar, which is 0 if it has none.
int LayOutMenuBar(const Window& window, int width);
void PaintMenuBar(HDC dc, const Window& window, const RECT& bar);

// Returns the size of all the lines. What is too long for the screen goes on in a new column.
SIZE LayOutPopup(Menu& menu, HWND owner);
void PaintPopup(HDC dc, Menu& menu, HWND owner);

}  // namespace parlotte::user

// The window of class "#32768" that shows a popup menu.
#pragma once

#include "platform/user/menus/menu_record.h"

namespace parlotte::user {

LResult PopupWindowProc(HWND popup, Message message, WParam wParam, LParam lParam);

// Hidden, and without a size yet.
HWND CreatePopupWindow(HMENU menu, HWND owner);
// Lays the menu out, and returns the size that its window needs.
SIZE MeasurePopupWindow(HWND popup);
// Shows the window, pushed onto the screen if it would stick out.
void ShowPopupWindow(HWND popup, RECT rect);
// Follows a change to the lines of a menu, if it is open.
void RefreshPopupWindow(const Menu& menu);

}  // namespace parlotte::user

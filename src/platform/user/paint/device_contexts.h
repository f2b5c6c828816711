// What the window system's own code needs of the contexts that draw on windows.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

// The part of the client area that can be drawn on, on the screen.
Region VisibleClientRegion(const Window& window, bool withoutChildren);

// A client context that draws only within `limit`.
HDC GetPaintDC(HWND window, Region limit);

// The window that a context draws on; null for the screen's and for others.
HWND WindowOfDC(HDC dc);
// Has the system palette's changes told to the windows.
void ObserveSystemPalette();

// Makes the contexts in use follow a change in the windows' places or visibility.
void RefreshOpenDCs();

}  // namespace parlotte::user

// Closing item windows.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

// Destroys a window with its frame and its children. A modal dialog box is ended instead, and its
// loop destroys it.
bool WndDestroyItemWindow(HWND window);
// Destroys every top-level item window but one that is being destroyed already.
void WndDestroyAppWindows();
// Whether that is under way.
bool WndIsDestroyingAppWindows();

// Ends a modal dialog box. False if it has been ended before, or if its loop has not begun; the
// value is then kept for the loop.
bool WndEndDialog(HWND dialog, int16_t value);

// How many top-level windows the running application has open.
int WndAppWindowCount();

}  // namespace parlotte

// Keeps windows the same in form units when the character cell that measures them changes.
#pragma once

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// A child is moved and sized. A top-level window is sized, and all the items in it are rescaled.
void WndRescaleForCell(HWND window, SIZE oldCell, SIZE newCell);

}  // namespace parlotte

// The popup menu in which the properties of a window in design mode are changed.
#pragma once

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

enum class PropMenuPlace { kAtCursor, kOverWindow };

// These return when the menu has closed.
void PropMenuShow(HWND window, PropMenuPlace place);
// At the cursor, for an item that has no window.
void PropMenuShowForItem(HITEM item);

}  // namespace parlotte

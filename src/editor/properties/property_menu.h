// The popup menu in which the properties of a window in design mode are changed.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

enum class PropMenuPlace { kAtCursor, kOverWindow };

// Returns when the menu has closed.
void PropMenuShow(HWND window, PropMenuPlace place);

}  // namespace parlotte

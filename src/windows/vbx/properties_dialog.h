// The design-time properties dialog of a VBX item: every shown property with an editor for its
// type, and the control's own events, which the user marks to give them the application's
// constants.
#pragma once

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

// On OK the item keeps the control's properties as they now are, and the marked events have their
// constants; on Cancel the control goes back to what the item keeps. False for a window that
// hosts no control, and on Cancel.
bool WndVbxEditProperties(HWND host, HITEM item);

}  // namespace parlotte

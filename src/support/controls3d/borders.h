// The sunken border of a control on a grey window. Its inner half takes the place of the control's
// own border, and its outer half lies on the parent.
#pragma once

#include "platform/user/handles.h"

namespace parlotte {

void Draw3dBorder(HWND control);
// Has the parent paint over the outer half, before the control moves or is hidden.
void Erase3dBorder(HWND control);

}  // namespace parlotte

// Draws the push buttons and option buttons that have a ButtonBlock.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// For the form's WM_DRAWITEM.
void WndDrawOwnerButton(const DRAWITEMSTRUCT& draw);

// Where in its client area any push button or option button shows its text.
RECT WndMeasureButtonFace(HWND button);

}  // namespace parlotte

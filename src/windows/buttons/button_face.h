// Draws the push buttons and option buttons that have a ButtonBlock.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// For the form's WM_DRAWITEM.
void WndDrawOwnerButton(const DRAWITEMSTRUCT& draw);

}  // namespace parlotte

// Draws the push buttons and option buttons that have a ButtonBlock.
#pragma once

#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/messages.h"

namespace parlotte {

// For the form's WM_DRAWITEM.
void WndDrawOwnerButton(const DRAWITEMSTRUCT& draw);
// What a button shows inside its border, its picture and its text, without the bevel and the
// fill: for a printed page.
void WndDrawPictureButtonFace(HWND button, HDC dc, const RECT& face, std::string_view text);

}  // namespace parlotte

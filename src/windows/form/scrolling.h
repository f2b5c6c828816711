// Scrolling a form whose contents do not fit. Scroll positions count cells of the form's font.
#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "platform/user/scroll_bar.h"

namespace parlotte {

// Gives a form the scroll bars that its size and its extent call for.
void WndSetFormScrollRanges(HWND form, bool resetPosition = false);

// How far the window's contents are scrolled, in pixels.
POINT WndGetScrollOffset(HWND form);

// Carries out an SB_ code; `thumb` is the position for SB_THUMBPOSITION.
void WndScrollForm(HWND form, ScrollBarKind bar, uint16_t code, int thumb = 0);
// Scrolls by a number of cells, as far as the range allows.
void WndScrollFormBy(HWND form, ScrollBarKind bar, int cells);
// Page Up or Page Down; with Ctrl, sideways.
void WndScrollFormByKey(HWND form, uint16_t key);

// Scrolls a rectangle of the client area to where no other window covers it.
void WndScrollRectIntoView(HWND form, const RECT& target);
void WndScrollChildIntoView(HWND child);

}  // namespace parlotte

// The painters that draw a form's items into a print job: a line drawing of each control, in
// printer pixels and in the item's font made for the printer. No screen pixels are copied.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// Paints one item into the job's context; a non-empty `clip` limits frames, lines and pictures.
void PrtPaintItem(HWND item, const Region& clip);

// Paints a table window into the rectangle.
void PrtPrintTable(HDC dc, HWND table, const RECT& rect);

// A background text's or label's text, also for window-less background texts.
void PrtDrawBkText(HDC dc, const RECT& rect, std::string_view text, uint32_t style);

}  // namespace parlotte

// Scroll bars on paper: a pair of arrow squares, a shaft and a thumb, and the frame of a control
// that has such bars.
#pragma once

#include <cstdint>

#include "platform/user/scroll_bar.h"
#include "print/items/canvas.h"

namespace parlotte {

void PrtDrawHorzScrollBar(const PrintCanvas& canvas, const RECT& rect, int position,
                          ScrollRange range);
void PrtDrawVertScrollBar(const PrintCanvas& canvas, const RECT& rect, int position,
                          ScrollRange range);

// Frames the rectangle (when both `frame` and `draw` are set) and draws the item's own scroll
// bars as `style` has them; nothing at all is drawn without `draw`. Returns what the bars and the
// frame leave of the rectangle.
RECT PrtDrawFrameAndScrollBars(const PrintCanvas& canvas, HWND item, const RECT& rect, bool frame,
                               bool draw, uint32_t style);

}  // namespace parlotte

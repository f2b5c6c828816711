/*
 * Draws scroll bars on the printer from the position and range that the live control reports.
 * Sizes come from the screen's system metrics, scaled to the printer, and neighbouring boxes
 * overlap by one pen width so that they share a border line. PrtPaintScrollBar serves a control
 * that is itself a bar, PrtDrawFrameAndScrollBars one with bars along its edges; both end in the
 * same two drawing functions, which place the thumb through ThumbStart.
 */
#include "print/items/scroll_bars.h"

#include <cstdlib>

#include "platform/gdi/gdi.h"
#include "platform/user/metrics.h"
#include "platform/user/styles.h"
#include "print/items/painters.h"
#include "print/printing.h"

namespace parlotte {
namespace {

// Where the thumb starts along a shaft that runs from `start` to `end`.
int ThumbStart(int start, int end, int thumb, int position, ScrollRange range) {
  const int shaft = end - start;
  // At least 1, so that an empty range does not divide by zero.
  const int span = std::max(std::abs(range.max - range.min), 1);
  // Centres the thumb on its point of the shaft. With a shaft from 100 to 300, a thumb of 20 and a
  // range of 0 to 100, position 50 gives 50 × 200 / 100 + 100 - 10 = 190; position 0 gives 90,
  // which the clamp lifts to 100.
  const int at = std::abs(position) * shaft / span + start - thumb / 2;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  return std::clamp(at, start, std::max(end - thumb, start));
}

}  // namespace

void PrtDrawHorzScrollBar(const PrintCanvas& canvas, const RECT& rect, int position,
                          ScrollRange range) {
  const HDC dc = canvas.dc;
  const int thumb = PrtScaleToPrinter(dc, GetSystemMetrics(SM_CXHTHUMB), false);
  // At most half the bar, so that the arrow squares do not overlap on a short one.
  const int arrow = std::min(thumb, rect.width() / 2);
  const RECT left{rect.left, rect.top, rect.left + arrow, rect.bottom};
  const RECT right{rect.right - arrow, rect.top, rect.right, rect.bottom};
  PrtStretchSystemBitmap(dc, OBM_OLD_LFARROW, left);
  PrtStretchSystemBitmap(dc, OBM_OLD_RGARROW, right);
  PrtFrame(dc, left);
  PrtFrame(dc, right);
  {
    const Selected<HBRUSH> white(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, {left.right - canvas.pen, rect.top, right.left + canvas.pen, rect.bottom});
  }
  // A bar 50 wide with a thumb of 20 has a shaft of only 10 and gets no thumb.
  if (right.left - left.right < thumb) return;
  const int x = ThumbStart(left.right, right.left, thumb, position, range);
  PrtFrame(dc, {x, rect.top, x + thumb, rect.bottom});
}

void PrtDrawVertScrollBar(const PrintCanvas& canvas, const RECT& rect, int position,
                          ScrollRange range) {
  const HDC dc = canvas.dc;
  const int thumb = PrtScaleToPrinter(dc, GetSystemMetrics(SM_CYVTHUMB), true);
  const int arrow = std::min(thumb, rect.height() / 2);
  const RECT top{rect.left, rect.top, rect.right, rect.top + arrow};
  const RECT bottom{rect.left, rect.bottom - arrow, rect.right, rect.bottom};
  PrtStretchSystemBitmap(dc, OBM_OLD_UPARROW, top);
  PrtStretchSystemBitmap(dc, OBM_OLD_DNARROW, bottom);
  PrtFrame(dc, top);
  PrtFrame(dc, bottom);
  PrtFrame(dc, {rect.left, top.bottom - canvas.pen, rect.right, bottom.top + canvas.pen});
  if (bottom.top - top.bottom < thumb) return;
  const int y = ThumbStart(top.bottom, bottom.top, thumb, position, range);
  PrtFrame(dc, {rect.left, y, rect.right, y + thumb});
}

RECT PrtDrawFrameAndScrollBars(const PrintCanvas& canvas, HWND item, const RECT& rect, bool frame,
                               bool draw, uint32_t style) {
  const HDC dc = canvas.dc;
  const bool horizontal = style & WS_HSCROLL;
  const bool vertical = style & WS_VSCROLL;
  const int barWidth = PrtScaleToPrinter(dc, GetSystemMetrics(SM_CXVSCROLL), false);
  const int barHeight = PrtScaleToPrinter(dc, GetSystemMetrics(SM_CYHSCROLL), true);
  RECT client = rect;
  if (frame && draw) PrtFrame(dc, rect);
  if (horizontal) {
    // With both bars, this one runs a pen width into the corner square: for a right edge of 300, a
    // bar width of 20 and a pen of 2 it ends at 282.
    const int end = vertical ? rect.right - barWidth + canvas.pen : rect.right;
    const RECT bar{rect.left, rect.bottom - barHeight, end, rect.bottom};
    if (draw)
      PrtDrawHorzScrollBar(canvas, bar, GetScrollPos(item, SB_HORZ), PrtScrollRange(item, SB_HORZ));
    // Cut even without `draw`, so that a caller who only measures gets the same area as one who
    // draws.
    client.bottom = bar.top;
  } else if (frame) {
    client.bottom -= canvas.pen;
  }
  if (vertical) {
    const int end = horizontal ? rect.bottom - barHeight + canvas.pen : rect.bottom;
    const RECT bar{rect.right - barWidth, rect.top, rect.right, end};
    if (draw)
      PrtDrawVertScrollBar(canvas, bar, GetScrollPos(item, SB_VERT), PrtScrollRange(item, SB_VERT));
    client.right = bar.left;
  } else if (frame) {
    client.right -= canvas.pen;
  }
  if (horizontal && vertical && draw) {
    PrtFrame(dc, {rect.right - barWidth, rect.bottom - barHeight, rect.right, rect.bottom});
  }
  return client;
}

void PrtPaintScrollBar(const PrintedItem& item, bool vertical) {
  const int position = GetScrollPos(item.window, SB_CTL);
  const ScrollRange range = PrtScrollRange(item.window, SB_CTL);
  if (vertical) {
    PrtDrawVertScrollBar(item.canvas, item.rect, position, range);
  } else {
    PrtDrawHorzScrollBar(item.canvas, item.rect, position, range);
  }
}

}  // namespace parlotte

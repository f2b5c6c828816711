// What frames and the scroll bar control share: the layout, drawing and tracking of a bar.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

// A bar's parts, from the window's corner.
class ScrollBarLayout {
 public:
  ScrollBarLayout(const Window& window, ScrollBarKind bar);

  bool isVertical() const { return isVertical_; }
  bool isEnabled() const { return isEnabled_; }
  const RECT& bounds() const { return bounds_; }
  // SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN or SB_THUMBTRACK; without a thumb the last
  // three are empty.
  RECT Part(uint16_t part) const;
  RECT Track() const { return Span(arrow_, length_ - arrow_); }
  std::optional<uint16_t> PartAt(POINT point) const;

  // The thumb's offset runs from 0 to travel().
  int travel() const { return travel_; }
  int thumbOffset() const { return thumbOffset_; }
  int Along(POINT way) const { return isVertical_ ? way.y : way.x; }
  int PositionAt(int thumbOffset) const;

 private:
  RECT Span(int from, int to) const;

  RECT bounds_;
  ScrollRange range_;
  bool isVertical_;
  bool isEnabled_;
  int length_;
  int arrow_;
  int travel_;
  int thumbOffset_ = 0;
  bool hasThumb_;
};

// `dc` is the whole window's.
void DrawScrollBar(HDC dc, const Window& window, ScrollBarKind bar);
void RedrawScrollBar(const Window& window, ScrollBarKind bar);

// Sends WM_HSCROLL or WM_VSCROLL to the window, or to a control's parent.
void NotifyScrolling(const Window& window, ScrollBarKind bar, uint16_t request, int position = 0);
// Follows the mouse from a press at a screen point until it is let go.
void TrackScrollBar(Window& window, ScrollBarKind bar, POINT pressed);

LResult ScrollBarControlProc(HWND control, Message message, WParam wParam, LParam lParam);
// Whatever class it has been given.
bool IsVerticalScrollBarControl(const Window& window);

}  // namespace parlotte::user

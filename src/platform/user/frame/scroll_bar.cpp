// A scroll bar's state, layout and look.

#include "platform/user/scroll_bar.h"

#include "platform/gdi/gdi.h"
#include "platform/user/core/position.h"
#include "platform/user/frame/frame.h"
#include "platform/user/frame/scroll_bar_parts.h"

namespace parlotte {
namespace user {
namespace {

// Keeps each scroll bar's range and position, works out where its arrows, track and thumb lie, and
// draws them. The public functions find a bar's state through FindBar, change it and redraw on
// request. ScrollBarLayout is computed afresh from the window for each drawing, so a change to the
// state shows only once the bar is redrawn. The same code serves the bars in a frame and scroll
// bar controls, which differ in their bounds, in how they are shown and in having a focus mark.
constexpr int kThumbLength = kScrollBarThickness;
constexpr int kFocusInset = 3;

// value * numerator / denominator, rounded.
int Scale(int64_t value, int64_t numerator, int64_t denominator) {
  // Multiplies in 64 bits so that large ranges do not overflow, and adds half the denominator to
  // round. An empty range or a thumb with no travel gives 0 instead of a division by zero.
  return denominator > 0 ? static_cast<int>((value * numerator + denominator / 2) / denominator)
                         : 0;
}

int64_t Breadth(ScrollRange range) { return int64_t{range.max} - range.min; }

void DrawTrack(HDC dc, const ScrollBarLayout& layout, const ScrollBarState& state) {
  // The halftone brush takes its two colours from the text and background colours, so both are set
  // before the fill.
  SetTextColor(dc, GetSysColor(COLOR_SCROLLBAR));
  SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
  FillRect(dc, layout.Track(), GetStockObject(HALFTONE_BRUSH));
  if (const auto part = state.pushedPart; part && (*part == SB_PAGEUP || *part == SB_PAGEDOWN)) {
    InvertRect(dc, layout.Part(*part));
  }
}

void DrawArrows(HDC dc, const ScrollBarLayout& layout, const ScrollBarState& state) {
  const auto draw = [&](uint16_t part, Arrow vertical, Arrow horizontal) {
    // A disabled bar looks disabled even if one of its arrows is recorded as pushed.
    const ButtonLook look = !layout.isEnabled()        ? ButtonLook::kDisabled
                            : state.pushedPart == part ? ButtonLook::kPushed
                                                       : ButtonLook::kNormal;
    DrawArrowButton(dc, layout.Part(part), layout.isVertical() ? vertical : horizontal, look);
  };
  draw(SB_LINEUP, Arrow::kUp, Arrow::kLeft);
  draw(SB_LINEDOWN, Arrow::kDown, Arrow::kRight);
}

ScrollBarState* FindBar(HWND handle, ScrollBarKind bar) {
  Window* window = Find(handle);
  // SB_BOTH lies past SB_CTL and has no state of its own, so it gives null, as an unknown window
  // does.
  return window && bar >= SB_HORZ && bar <= SB_CTL ? &window->scrollBars[bar] : nullptr;
}

}  // namespace

// Later members are computed from earlier ones, so the class must declare them in this order. A
// bar 100 long has arrows of 16 and a travel of 52; position 25 in a range of 0 to 100 puts the
// thumb at offset 13. A bar 20 long has arrows of 10 and no thumb. During a drag, draggedThumb
// overrides the offset that the position would give.
ScrollBarLayout::ScrollBarLayout(const Window& window, ScrollBarKind bar)
    : bounds_(bar == SB_CTL ? window.client : FrameScrollBarRect(window, bar)),
      range_(window.scrollBars[bar].range),
      isVertical_(bar == SB_CTL ? window.Has(SBS_VERT) : bar == SB_VERT),
      isEnabled_(window.scrollBars[bar].isEnabled && !(bar == SB_CTL && window.Has(WS_DISABLED))),
      length_(isVertical_ ? bounds_.height() : bounds_.width()),
      arrow_(std::min(kScrollBarThickness, length_ / 2)),
      travel_(length_ - 2 * arrow_ - kThumbLength),
      hasThumb_(isEnabled_ && travel_ >= 0) {
  const ScrollBarState& state = window.scrollBars[bar];
  thumbOffset_ = state.draggedThumb.value_or(
      Scale(int64_t{state.position} - range_.min, travel_, Breadth(range_)));
}

RECT ScrollBarLayout::Span(int from, int to) const {
  if (isVertical_) return {bounds_.left, bounds_.top + from, bounds_.right, bounds_.top + to};
  return {bounds_.left + from, bounds_.top, bounds_.left + to, bounds_.bottom};
}

RECT ScrollBarLayout::Part(uint16_t part) const {
  if (part == SB_LINEUP) return Span(0, arrow_);
  if (part == SB_LINEDOWN) return Span(length_ - arrow_, length_);
  // A disabled or very short bar still has its arrows, but no thumb or paging areas.
  if (!hasThumb_) return {};
  // In a bar 100 long with the thumb at offset 13, paging up covers 16 to 29, the thumb 29 to 45
  // and paging down 45 to 84.
  const int thumb = arrow_ + thumbOffset_;
  if (part == SB_PAGEUP) return Span(arrow_, thumb);
  if (part == SB_PAGEDOWN) return Span(thumb + kThumbLength, length_ - arrow_);
  return Span(thumb, thumb + kThumbLength);
}

std::optional<uint16_t> ScrollBarLayout::PartAt(POINT point) const {
  for (uint16_t part : {SB_LINEUP, SB_LINEDOWN, SB_PAGEUP, SB_PAGEDOWN, SB_THUMBTRACK}) {
    if (isEnabled_ && Part(part).Contains(point)) return part;
  }
  return std::nullopt;
}

int ScrollBarLayout::PositionAt(int thumbOffset) const {
  // Reverses the constructor's scaling, but only as finely as the pixels allow: over a travel of
  // 52, position 26 of 0 to 100 gives offset 14, which comes back as 27.
  return range_.min + Scale(thumbOffset, Breadth(range_), travel_);
}

void DrawScrollBar(HDC dc, const Window& window, ScrollBarKind bar) {
  const ScrollBarLayout layout(window, bar);
  if (layout.bounds().empty()) return;
  // Undoes the clipping and the colour changes on return, so the caller can go on drawing with the
  // same context.
  const SavedDC saved(dc);
  IntersectClipRect(dc, layout.bounds());
  DrawTrack(dc, layout, window.scrollBars[bar]);
  DrawArrows(dc, layout, window.scrollBars[bar]);

  const RECT thumb = layout.Part(SB_THUMBTRACK);
  if (thumb.empty()) return;
  DrawButtonFace(dc, thumb, false);
  if (bar == SB_CTL && GetFocus() == window.handle) {
    DrawFocusRect(dc, thumb.Inflated(-kFocusInset, -kFocusInset));
  }
}

void RedrawScrollBar(const Window& window, ScrollBarKind bar) {
  if (IsShowing(window)) DrawScrollBar(WindowDC(window.handle), window, bar);
}

}  // namespace user

using user::Find;
using user::FindBar;
using user::ScrollBarState;

ScrollRange GetScrollRange(HWND window, ScrollBarKind bar) {
  const ScrollBarState* state = FindBar(window, bar);
  return state ? state->range : ScrollRange{};
}

void SetScrollRange(HWND window, ScrollBarKind bar, int min, int max, bool redraw) {
  ScrollBarState* state = FindBar(window, bar);
  if (!state) return;
  // A maximum below the minimum collapses the range to the minimum, and the position is then
  // pulled into the new range.
  state->range = {min, std::max(min, max)};
  state->position = std::clamp(state->position, min, state->range.max);
  if (redraw) RedrawScrollBar(*Find(window), bar);
  // An empty range hides a bar in the frame, and any other shows it, whatever `redraw` says. A
  // control stays as it is.
  if (bar != SB_CTL) ShowScrollBar(window, bar, max > min);
}

int GetScrollPos(HWND window, ScrollBarKind bar) {
  const ScrollBarState* state = FindBar(window, bar);
  return state ? state->position : 0;
}

int SetScrollPos(HWND window, ScrollBarKind bar, int position, bool redraw) {
  ScrollBarState* state = FindBar(window, bar);
  if (!state) return 0;
  // The position is clamped to the range, so 150 in a range of 0 to 100 is stored as 100. The
  // caller gets the old position back.
  const int previous =
      std::exchange(state->position, std::clamp(position, state->range.min, state->range.max));
  if (redraw) RedrawScrollBar(*Find(window), bar);
  return previous;
}

void ShowScrollBar(HWND window, ScrollBarKind bar, bool show) {
  if (bar == SB_CTL) {
    ShowWindow(window, show ? SW_SHOW : SW_HIDE);
    return;
  }
  // SB_BOTH passes both tests and so selects both styles.
  const uint32_t bars = (bar != SB_VERT ? WS_HSCROLL : 0) | (bar != SB_HORZ ? WS_VSCROLL : 0);
  const uint32_t style = GetWindowStyle(window);
  // Avoids a needless frame change when the bars are already as asked. With SB_BOTH, a window that
  // has just one of them goes on.
  if ((style & bars) == (show ? bars : 0)) return;
  SetWindowStyle(window, show ? style | bars : style & ~bars);
  user::ApplyFrameChange(window);
}

void EnableScrollBar(HWND window, ScrollBarKind bar, bool enable) {
  ScrollBarState* state = FindBar(window, bar);
  // Redraws only when the setting really changes.
  if (state && std::exchange(state->isEnabled, enable) != enable) {
    RedrawScrollBar(*Find(window), bar);
  }
}

}  // namespace parlotte

// Working a scroll bar with the mouse.

#include "base/scope.h"
#include "platform/user/frame/frame.h"
#include "platform/user/frame/scroll_bar_parts.h"
#include "platform/user/input/input_queue.h"

namespace parlotte::user {
namespace {

// In milliseconds. A part held down acts at once, again after about 300, and then about every 50,
// plus the time that the handlers take.
constexpr uint32_t kRepeatDelay = 300;
constexpr uint32_t kRepeatInterval = 50;
// Dragged further than this from the bar, the thumb jumps back.
constexpr int kThumbLeash = 8 * kScrollBarThickness;

POINT InWindow(const Window& window, POINT screenPoint) {
  return screenPoint - ScreenRect(window).topLeft();
}

// Calls `follow` with the pointer's place in the window until the button is let go.
void FollowMouse(const Window& window, const std::function<void(POINT)>& follow) {
  // Losing the capture ends the loop as well, since NextTrackingMessage then returns nothing.
  while (const auto message = NextTrackingMessage(window.handle, MSGF_SCROLLBAR)) {
    if (message->message == WM_LBUTTONUP) return;
    if (message->message == WM_MOUSEMOVE) follow(InWindow(window, message->pt));
  }
}

// An arrow or the track repeats its request while the pointer stays on it.
void HoldPart(Window& window, ScrollBarKind bar, uint16_t part, POINT pointer) {
  // The layout is worked out afresh each time, because scrolling moves the thumb. Once the thumb
  // arrives under the pointer, PartAt no longer gives the held track part, and the paging stops.
  const auto showPushed = [&] {
    const bool isOver = ScrollBarLayout(window, bar).PartAt(pointer) == part;
    window.scrollBars[bar].pushedPart = isOver ? std::optional(part) : std::nullopt;
    RedrawScrollBar(window, bar);
    return isOver;
  };
  uint16_t timer = 0;
  // Declared before the first request, so that the timer in force is stopped however the tracking
  // ends.
  const ScopeExit stop([&] { KillTimer({}, timer); });
  TIMERPROC repeat;
  const auto request = [&](uint32_t delayAfter) {
    // The timer rests meanwhile, for the handler may run a message loop of its own.
    KillTimer({}, std::exchange(timer, 0));
    if (showPushed()) NotifyScrolling(window, bar, part);
    timer = SetTimer({}, 0, delayAfter, repeat).value_or(0);
  };
  // `request` and `repeat` refer to each other, so `repeat` is declared empty and filled here,
  // before the first request hands it to SetTimer.
  repeat = [&](HWND, uint16_t) { request(kRepeatInterval); };

  request(kRepeatDelay);
  // Moving off the part only shows it released. The timer runs on without sending requests, so
  // they resume when the pointer comes back.
  FollowMouse(window, [&](POINT moved) {
    pointer = moved;
    showPushed();
  });
}

// Measures everything against the layout at the press, so changes made by the handlers meanwhile
// do not disturb the drag. With a thumb offset of 40 and a travel of 100, moving 30 along the bar
// gives 70, moving 90 is held at 100, and leaving the leash gives 40 again.
void DragThumb(Window& window, ScrollBarKind bar, POINT pressed) {
  const ScrollBarLayout start(window, bar);
  const int startPosition = window.scrollBars[bar].position;
  int position = startPosition;
  NotifyScrolling(window, bar, SB_THUMBTRACK, position);
  FollowMouse(window, [&](POINT pointer) {
    const bool isNear = start.bounds().Inflated(kThumbLeash, kThumbLeash).Contains(pointer);
    const int moved = isNear ? start.Along(pointer - pressed) : 0;
    const int offset = std::clamp(start.thumbOffset() + moved, 0, start.travel());
    window.scrollBars[bar].draggedThumb = offset;
    RedrawScrollBar(window, bar);
    // Back at the start, the original position is restored exactly instead of being worked out
    // from pixels.
    const int now = moved == 0 ? startPosition : start.PositionAt(offset);
    if (std::exchange(position, now) != now) NotifyScrolling(window, bar, SB_THUMBTRACK, now);
  });
  NotifyScrolling(window, bar, SB_THUMBPOSITION, position);
}

}  // namespace

// A control's messages go to its parent, with the control's handle in the high word of lParam to
// tell it from others; a window's own bar sends a null handle there. The low word carries the
// position.
void NotifyScrolling(const Window& window, ScrollBarKind bar, uint16_t request, int position) {
  const bool isControl = bar == SB_CTL;
  SendMessage(isControl ? GetParent(window.handle) : window.handle,
              ScrollBarLayout(window, bar).isVertical() ? WM_VSCROLL : WM_HSCROLL, request,
              MakeLong(static_cast<uint16_t>(position), isControl ? window.handle : HWND{}));
}

void TrackScrollBar(Window& window, ScrollBarKind bar, POINT pressed) {
  pressed = InWindow(window, pressed);
  const std::optional<uint16_t> part = ScrollBarLayout(window, bar).PartAt(pressed);
  // A press on no part sends nothing, not even SB_ENDSCROLL.
  if (!part) return;
  {
    const ScopedCapture capture(window.handle);
    // Declared after the capture, so it runs first: the bar is redrawn at rest, then the capture
    // ends, and only then does SB_ENDSCROLL go out.
    const ScopeExit letGo([&] {
      window.scrollBars[bar].pushedPart.reset();
      window.scrollBars[bar].draggedThumb.reset();
      RedrawScrollBar(window, bar);
    });
    if (part == SB_THUMBTRACK) {
      DragThumb(window, bar, pressed);
    } else {
      HoldPart(window, bar, *part, pressed);
    }
  }
  NotifyScrolling(window, bar, SB_ENDSCROLL);
}

}  // namespace parlotte::user

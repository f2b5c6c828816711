// SetWindowPos and what is built on it.

#include "platform/user/core/position.h"

#include "platform/user/core/state.h"
#include "platform/user/frame/frame.h"
#include "platform/user/input/activation.h"
#include "platform/user/paint/device_contexts.h"
#include "platform/user/paint/update.h"

namespace parlotte {
namespace user {
namespace {

// The flags of a change that came to nothing. Announce sends WM_WINDOWPOSCHANGED if any of these
// is clear, or if one of the events below is set.
constexpr uint16_t kNothingChanged =
    kKeepPlace | SWP_NOZORDER | SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE;
constexpr uint16_t kEvents = SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED;

void SetFlag(WINDOWPOS& change, uint16_t flag, bool on) {
  change.flags = on ? change.flags | flag : change.flags & ~flag;
}

// The handler may rewrite the proposal, but not whom it concerns: Commit and Announce find the
// window again by this handle.
void Propose(WINDOWPOS& change) {
  const HWND window = change.hwnd;
  SendMessage(window, WM_WINDOWPOSCHANGING, 0, &change);
  change.hwnd = window;
}

// Turns the request into the outcome. Fields that the flags said to ignore are filled with real
// values, and the flags are worked out again from what differs.
void SetGeometry(Window& window, WINDOWPOS& change) {
  const RECT rect =
      LimitedRect(change.flags & SWP_NOMOVE ? window.rect.topLeft() : POINT{change.x, change.y},
                  change.flags & SWP_NOSIZE ? window.rect.size() : SIZE{change.cx, change.cy});
  // The client rectangle is measured from the window's corner, so a pure move keeps it and sends
  // no WM_NCCALCSIZE.
  const bool keepsClient = rect.size() == window.rect.size() && !(change.flags & SWP_FRAMECHANGED);
  const RECT client = keepsClient ? window.client : AskClientRect(window, rect);

  change = {change.hwnd,  change.hwndInsertAfter, rect.left,   rect.top,
            rect.width(), rect.height(),          change.flags};
  // These comparisons need the old rectangles, so they come before the assignments below. A window
  // at (10, 10) that is asked to move to (10, 10) ends up with SWP_NOMOVE set.
  SetFlag(change, SWP_NOMOVE, rect.topLeft() == window.rect.topLeft());
  SetFlag(change, SWP_NOSIZE, rect.size() == window.rect.size());
  SetFlag(change, SWP_NOCLIENTSIZE, client.size() == window.client.size());
  SetFlag(change, SWP_NOCLIENTMOVE, rect.topLeft() + client.topLeft() == window.clientOffset());
  window.rect = rect;
  window.client = client;
}

void SetVisibility(Window& window, WINDOWPOS& change) {
  // Drops the flag that asks for the present state, so one that remains means a flip. If both are
  // set on a visible window, the show flag goes and the window is hidden.
  SetFlag(change, window.Has(WS_VISIBLE) ? SWP_SHOWWINDOW : SWP_HIDEWINDOW, false);
  if (change.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) window.style ^= WS_VISIBLE;
}

// Makes the change, and leaves in its flags what really changed.
void Commit(WINDOWPOS& change) {
  const HeldWindow window = Hold(change.hwnd);
  // The handler of WM_WINDOWPOSCHANGING may have destroyed the window.
  if (!window) return;
  const RECT oldRect = window->rect;
  const RECT oldClient = window->client;
  const bool wasShowing = IsShowing(*window);
  SetGeometry(*window, change);
  // SetGeometry may send WM_NCCALCSIZE, whose handler can destroy the window too.
  if (window->isGone()) return;
  SetVisibility(*window, change);
  if (!(change.flags & SWP_NOZORDER)) {
    SetFlag(change, SWP_NOZORDER, !Restack(*window, change.hwndInsertAfter));
  }
  RefreshOpenDCs();
  if (change.flags & SWP_NOREDRAW) return;

  const bool isShowing = IsShowing(*window);
  const bool isReshaped = window->rect != oldRect || window->client != oldClient;
  // The old place is uncovered only if the window left it or went out of sight. A change to the
  // client area alone leaves the parent as it was.
  if (wasShowing && (!isShowing || window->rect != oldRect)) Expose(*window->parent, oldRect);
  if (isShowing && (!wasShowing || isReshaped)) {
    InvalidateWhole(*window);
  } else if (change.flags & SWP_FRAMECHANGED) {
    InvalidateFrame(*window);
  }
}

void Announce(WINDOWPOS& change) {
  const HeldWindow window = Hold(change.hwnd);
  if (!window) return;
  if (change.flags & SWP_HIDEWINDOW) {
    // A hidden window cannot stay active, so this happens even under SWP_NOACTIVATE.
    if (GetActiveWindow() == change.hwnd) ActivateAnother();
  } else if (!(change.flags & SWP_NOACTIVATE)) {
    if (window->Has(WS_CHILD)) {
      SendMessage(change.hwnd, WM_CHILDACTIVATE);
    } else if (window->Has(WS_VISIBLE)) {
      SetActiveWindow(change.hwnd);
    }
  }
  // The flags now tell what Commit really changed, so a request that altered nothing ends without
  // this message.
  if ((change.flags & (kNothingChanged | kEvents)) != kNothingChanged) {
    SendMessage(change.hwnd, WM_WINDOWPOSCHANGED, 0, &change);
  }
}

bool CanBePositioned(HWND handle) {
  const Window* window = Find(handle);
  return window && !window->isDesktop();
}

}  // namespace

// Clamps instead of wrapping: an x of -40000 becomes -32768, a width of 70000 becomes 32767 and a
// negative width becomes 0.
RECT LimitedRect(POINT corner, SIZE size) {
  const auto place = [](int value) { return std::clamp(value, INT16_MIN, INT16_MAX); };
  const auto extent = [](int value) { return std::clamp(value, 0, INT16_MAX); };
  return RECT::At(place(corner.x), place(corner.y), extent(size.cx), extent(size.cy));
}

MINMAXINFO AskMinMaxInfo(const Window& window) {
  const int frame = FrameThickness(window.style, window.exStyle);
  // A maximised window overhangs its parent by its frame. With a client area of 800 by 600 and a
  // frame of 4, it is 808 by 608 at (-4, -4). The handler may change any of these proposals.
  const RECT maximized = GetClientRect(HandleOf(window.parent)).Inflated(frame, frame);
  MINMAXINFO info{.ptMaxSize = {maximized.width(), maximized.height()},
                  .ptMaxPosition = maximized.topLeft(),
                  .ptMinTrackSize = {2 * frame, 2 * frame},
                  .ptMaxTrackSize = {INT16_MAX, INT16_MAX}};
  if (window.Has(WS_CAPTION)) {
    info.ptMinTrackSize = {GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  }
  SendMessage(window.handle, WM_GETMINMAXINFO, 0, &info);
  return info;
}

SIZE WithinTrackSizes(const Window& window, SIZE size) {
  const MINMAXINFO info = AskMinMaxInfo(window);
  // The minimum is applied last and so wins over a smaller maximum: a width of 70 with a maximum
  // of 50 and a minimum of 100 gives 100.
  return {std::max(std::min(size.cx, info.ptMaxTrackSize.x), info.ptMinTrackSize.x),
          std::max(std::min(size.cy, info.ptMaxTrackSize.y), info.ptMinTrackSize.y)};
}

// The handler gets the whole window in its parent's coordinates and cuts it down. For a window at
// (100, 50), an answer that starts at (104, 70) yields a client corner of (4, 20).
RECT AskClientRect(const Window& window, const RECT& rect) {
  RECT client = rect;
  SendMessage(window.handle, WM_NCCALCSIZE, 0, &client);
  return LimitedRect(client.topLeft() - rect.topLeft(), client.size());
}

void ApplyFrameChange(HWND window) {
  SetWindowPos(window, {}, 0, 0, 0, 0, kOnlyVisibility | SWP_FRAMECHANGED);
}

void SendSize(const Window& window) {
  const WParam kind = window.Has(WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : window.Has(WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                : SIZE_RESTORED;
  SendMessage(window.handle, WM_SIZE, kind, POINT{window.client.width(), window.client.height()});
}

void SendMove(const Window& window) {
  SendMessage(window.handle, WM_MOVE, 0, window.clientOffset());
}

void SendOwedSizeMessages(Window& window) {
  // The debt is cleared before sending, so a handler that shows the window again does not cause a
  // second pair.
  if (!std::exchange(window.owesSizeMessages, false)) return;
  SendSize(window);
  SendMove(window);
}

bool ReportsToParent(HWND handle) {
  const Window* window = Find(handle);
  return window && window->Has(WS_CHILD) && !window->isTopLevel() &&
         !(window->exStyle & WS_EX_NOPARENTNOTIFY);
}

}  // namespace user

// True means that the window could be positioned at the start; a handler may have refused the
// change or destroyed the window since.
bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, uint16_t flags) {
  if (!user::CanBePositioned(window)) return false;
  WINDOWPOS change{window, insertAfter, x, y, cx, cy, flags};
  user::Propose(change);
  user::Commit(change);
  user::Announce(change);
  return true;
}

void WindowPosBatch::Apply() {
  // The list is emptied first, so changes that handlers add while this runs belong to a new batch.
  std::vector<WINDOWPOS> changes = std::exchange(changes_, {});
  std::erase_if(changes,
                [](const WINDOWPOS& change) { return !user::CanBePositioned(change.hwnd); });
  // Each stage finishes for all windows before the next begins, so a handler of
  // WM_WINDOWPOSCHANGED finds the whole batch in place.
  std::ranges::for_each(changes, user::Propose);
  std::ranges::for_each(changes, user::Commit);
  std::ranges::for_each(changes, user::Announce);
}

bool MoveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) {
  return SetWindowPos(window, {}, x, y, cx, cy, user::kKeepOrder | (repaint ? 0 : SWP_NOREDRAW));
}

bool MoveWindow(HWND window, const RECT& rect, bool repaint) {
  return MoveWindow(window, rect.left, rect.top, rect.width(), rect.height(), repaint);
}

bool BringWindowToTop(HWND window) {
  if (!SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, user::kKeepPlace)) return false;
  // For a child this activates the top-level window around it.
  if (IsWindowVisible(window)) SetActiveWindow(GetTopLevelWindow(window));
  return true;
}

HWND SetParent(HWND handle, HWND parentHandle) {
  user::Window* window = user::Find(handle);
  user::Window* parent = user::Find(parentHandle ? parentHandle : GetDesktopWindow());
  // A new parent that lies within the window is refused, as it would close the tree into a ring.
  if (!window || !parent || user::IsWithin(handle, parent->handle)) return {};

  user::Window& oldParent = *window->parent;
  // The rectangle is in the old parent's coordinates, so it is exposed there before the unlinking.
  // Its numbers are kept and then count from the new parent.
  if (IsShowing(*window)) Expose(oldParent, window->rect);
  Unlink(*window);
  Link(*window, *parent, nullptr);
  if (window->isTopLevel()) RaiseNewTopLevelWindow(*window);
  user::RefreshOpenDCs();
  InvalidateWhole(*window);
  return oldParent.handle;
}

}  // namespace parlotte

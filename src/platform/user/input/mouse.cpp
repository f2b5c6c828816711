// Mouse messages: which window gets one, and what happens before it does.

#include <cstdlib>

#include "platform/user/core/position.h"
#include "platform/user/frame/frame.h"
#include "platform/user/frame/scroll_bar_parts.h"
#include "platform/user/input/activation.h"
#include "platform/user/input/input_queue.h"
#include "platform/user/menus/menu_loop.h"

namespace parlotte {
namespace user {
namespace {

// Turns queued mouse input into window messages in two stages. RouteMouse finds the target, by
// capture, an open menu or a hit test down from the desktop, and builds the message; AnnounceMouse
// then sends what precedes it (parent notification, activation, cursor) and returns whether to
// deliver it. They must run in that order for one input, as both compare it with the shared
// lastClick, which AnnounceMouse overwrites. Cursor refresh, wheel and WindowFromPoint share the
// hit test, which sends WM_NCHITTEST and so can run window procedures.
constexpr uint32_t kDoubleClickTime = 500;
constexpr int kLinesPerNotch = 3;

// A window paired with HTERROR is disabled or shut out by a system modal one; a null window means
// that nothing was hit.
struct Hit {
  HWND window{};
  int part = HTNOWHERE;
};

// `point` is on the screen, and `local` the same point in the parent's client coordinates.
Hit HitTestChildren(HWND parent, POINT point, POINT local) {
  // The handles are copied out first, because the WM_NCHITTEST sent below may destroy or reorder
  // the siblings.
  std::vector<HWND> candidates;
  for (const Window* child = Find(parent)->firstChild; child; child = child->below) {
    if (child->Has(WS_VISIBLE) && child->rect.Contains(local)) candidates.push_back(child->handle);
  }
  for (HWND handle : candidates) {
    const HeldWindow window = Hold(handle);
    if (!window) continue;
    if (window->Has(WS_DISABLED) || !PassesSystemModal(handle)) {
      // A blocked top-level window ends the search, so the click cannot fall through to a window
      // behind it. A blocked child is skipped, which leaves the point to a lower sibling or the
      // parent.
      if (window->isTopLevel()) return {handle, HTERROR};
      continue;
    }
    const POINT inside = local - window->clientOffset();
    // Children are asked before the window itself, so the innermost one answers first.
    if (!window->Has(WS_MINIMIZE) && window->clientBounds().Contains(inside)) {
      if (const Hit hit = HitTestChildren(handle, point, inside); hit.window) return hit;
    }
    const int part = SendMessage(handle, WM_NCHITTEST, 0, point).point().x;
    // HTTRANSPARENT hands the point to the next sibling below, and so does a window that was
    // destroyed while answering.
    if (part != HTTRANSPARENT && !window->isGone()) return {handle, part};
  }
  return {};
}

Hit HitTest(POINT point) {
  return GetDesktopWindow() ? HitTestChildren(GetDesktopWindow(), point, point) : Hit{};
}

Message PlainMessage(const HostEvent& event) {
  const auto* change = std::get_if<ButtonChanged>(&event);
  if (!change) return WM_MOUSEMOVE;
  if (change->button == VK_LBUTTON) return change->isDown ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  if (change->button == VK_RBUTTON) return change->isDown ? WM_RBUTTONDOWN : WM_RBUTTONUP;
  return change->isDown ? WM_MBUTTONDOWN : WM_MBUTTONUP;
}

// The button that an event presses, or 0.
uint16_t PressedButton(const QueuedInput& input) {
  const auto* change = std::get_if<ButtonChanged>(&input.event);
  return change && change->isDown ? change->button : 0;
}

// With a double-click width of 4, a press 2 pixels away still counts and one 3 away does not; 499
// ms pass and 500 do not. A move or a release presses no button and fails at once.
bool IsSecondClick(const QueuedInput& input, HWND window) {
  const LastClick& last = GetState().input.lastClick;
  const POINT way = input.pointer - last.point;
  return PressedButton(input) && PressedButton(input) == last.button && window == last.window &&
         input.time - last.time < kDoubleClickTime &&
         std::abs(way.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(way.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

WParam KeyFlags(const Keyboard& keys) {
  const auto flag = [&](uint16_t key, uint16_t bit) { return keys.Get(key).isDown ? bit : 0; };
  return flag(VK_LBUTTON, MK_LBUTTON) | flag(VK_RBUTTON, MK_RBUTTON) |
         flag(VK_MBUTTON, MK_MBUTTON) | flag(VK_SHIFT, MK_SHIFT) | flag(VK_CONTROL, MK_CONTROL);
}

void NotifyAncestorsOfClick(const MouseInput& mouse, POINT point) {
  // Climbs for as long as a window reports to its parent, giving each ancestor the point in its
  // own client coordinates.
  for (HWND step = mouse.window; ReportsToParent(step);) {
    step = GetParent(step);
    SendMessage(step, WM_PARENTNOTIFY, mouse.plainMessage, ScreenToClient(step, point));
  }
}

// Returns whether the click is still to be delivered.
bool ActivateByClick(const MouseInput& mouse) {
  const HWND top = GetTopLevelWindow(mouse.window);
  if (!top || mouse.window == GetActiveWindow()) return true;
  const LParam where = POINT{mouse.part, mouse.plainMessage};
  const int answer = SendMessage(mouse.window, WM_MOUSEACTIVATE, top, where).number();
  // The handler may have destroyed the window, so it is checked again before Find's result is
  // dereferenced.
  if (answer != MA_NOACTIVATE && answer != MA_NOACTIVATEANDEAT && IsWindow(top) &&
      CanBeActive(*Find(top))) {
    Activate(top, WA_CLICKACTIVE);
  }
  // Activation and delivery are separate answers: MA_ACTIVATEANDEAT activates and swallows the
  // click, while MA_NOACTIVATE leaves the window inactive and lets the click through.
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

// A click on a window that waits for a modal one brings that one forward.
void ActivateBlocker(HWND disabled) {
  for (HWND window : TopLevelWindows()) {
    if (IsOwnedWithin(disabled, window) && IsWindowVisible(window) && IsWindowEnabled(window)) {
      SetActiveWindow(window);
      return;
    }
  }
}

void AskForCursor(Hit hit, Message message) {
  if (hit.window) {
    SendMessage(hit.window, WM_SETCURSOR, hit.window, POINT{hit.part, message});
  } else {
    SetCursor(LoadCursor(IDC_ARROW));
  }
}

// A vertical scroll bar control that stands at the window's right edge.
HWND EdgeScrollBar(const Window& window) {
  for (const Window* child = window.firstChild; child; child = child->below) {
    if (child->Has(WS_VISIBLE) && IsVerticalScrollBarControl(*child) &&
        child->rect.right >= window.client.width()) {
      return child->handle;
    }
  }
  return {};
}

// Two notches up post six SB_LINEUP and then one SB_ENDSCROLL. A null control stands for the
// window's own bar.
void PostScrolling(HWND window, HWND control, int notches) {
  for (int line = 0; line < std::abs(notches) * kLinesPerNotch; ++line) {
    PostMessage(window, WM_VSCROLL, notches > 0 ? SB_LINEUP : SB_LINEDOWN, MakeLong(0, control));
  }
  PostMessage(window, WM_VSCROLL, SB_ENDSCROLL, MakeLong(0, control));
}

}  // namespace

MouseInput RouteMouse(const QueuedInput& input) {
  const HWND menuOwner = IsMenuTakingInput() ? MenuOwner() : HWND{};
  // Capture outranks an open menu, and either one replaces the hit test.
  const HWND holder = GetCapture() ? GetCapture() : menuOwner;
  const Hit hit = holder ? Hit{holder, HTCLIENT} : HitTest(input.pointer);
  MouseInput mouse{{}, PlainMessage(input.event), hit.window, hit.part, holder != HWND{}};
  // The message stays empty, which AnnounceMouse takes as nothing to deliver, but window and part
  // are kept for its blocker and cursor handling.
  if (!IsWindow(hit.window) || hit.part == HTERROR || hit.part == HTNOWHERE) return mouse;

  const bool isInFrame = hit.part != HTCLIENT;
  Message message = mouse.plainMessage;
  // Client areas get double clicks only if their class asks for them; frame parts and menus get
  // them regardless.
  if (IsSecondClick(input, hit.window) &&
      (isInFrame || menuOwner || (GetWindowClass(hit.window)->style & CS_DBLCLKS))) {
    // The distance is 2 for each button: WM_RBUTTONDOWN 0x204 becomes WM_RBUTTONDBLCLK 0x206.
    message += WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
  }
  // The frame messages run parallel to the client ones, 0x160 lower: WM_LBUTTONDOWN 0x201 becomes
  // WM_NCLBUTTONDOWN 0xA1.
  if (isInFrame) message -= WM_MOUSEMOVE - WM_NCMOUSEMOVE;
  const WParam wParam = isInFrame ? static_cast<WParam>(hit.part) : KeyFlags(input.keys);
  const POINT point =
      isInFrame || menuOwner ? input.pointer : ScreenToClient(hit.window, input.pointer);
  mouse.message = {hit.window, message, wParam, point, input.time, input.pointer};
  return mouse;
}

bool AnnounceMouse(const QueuedInput& input, const MouseInput& mouse) {
  const uint16_t button = PressedButton(input);
  if (button) {
    // A completed double click clears the record, so a third quick press starts a new pair instead
    // of making another double click.
    GetState().input.lastClick = IsSecondClick(input, mouse.window)
                                     ? LastClick{}
                                     : LastClick{button, mouse.window, input.time, input.pointer};
  }
  if (mouse.isCaptured) return IsWindow(mouse.message.hwnd);

  bool isDelivered = true;
  if (button && mouse.part == HTERROR) {
    ActivateBlocker(mouse.window);
  } else if (button) {
    NotifyAncestorsOfClick(mouse, input.pointer);
    isDelivered = ActivateByClick(mouse);
  }
  AskForCursor({mouse.window, mouse.part}, mouse.plainMessage);
  // The handlers called above may have destroyed the target, so it is checked last.
  return isDelivered && IsWindow(mouse.message.hwnd);
}

void RefreshCursor() {
  // The stale flag is taken only when neither capture nor a menu is in the way; otherwise it stays
  // set for a later call.
  if (GetCapture() || MenuOwner() || !std::exchange(GetState().input.isCursorStale, false)) return;
  AskForCursor(HitTest(GetCursorPos()), WM_MOUSEMOVE);
}

// Windows know no wheel, so it works the nearest vertical scroll bar.
void ScrollByWheel(POINT pointer, int notches) {
  const Hit hit = HitTest(pointer);
  if (hit.part == HTERROR || MenuOwner()) return;
  for (const Window* window = Find(hit.window); window && window->parent; window = window->parent) {
    if (window->Has(WS_VSCROLL)) return PostScrolling(window->handle, {}, notches);
    // Over a scroll bar control, the parent is the one to scroll, with the control named in the
    // message.
    if (IsVerticalScrollBarControl(*window)) {
      return PostScrolling(window->parent->handle, window->handle, notches);
    }
    if (const HWND bar = EdgeScrollBar(*window)) return PostScrolling(window->handle, bar, notches);
  }
}

}  // namespace user

HWND WindowFromPoint(POINT point) {
  const user::Hit hit = user::HitTest(point);
  if (hit.part == HTERROR) return {};
  return hit.window ? hit.window : GetDesktopWindow();
}

uint32_t GetDoubleClickTime() { return user::kDoubleClickTime; }

}  // namespace parlotte

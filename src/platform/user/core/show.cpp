// Showing, hiding, minimising, maximising and restoring.

#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/frame/frame.h"
#include "platform/user/input/activation.h"

namespace parlotte {
namespace user {
namespace {

// A window with both bits set counts as minimised.
Extent ExtentOf(const Window& window) {
  if (window.Has(WS_MINIMIZE)) return Extent::kMinimized;
  return window.Has(WS_MAXIMIZE) ? Extent::kMaximized : Extent::kNormal;
}

// Icons stand in rows from the bottom left.
RECT IconSlot(const Window& parent, int index) {
  // At least one icon goes in a row, or a narrow parent would cause a division by zero. With 5 to
  // a row, index 7 is the third place in the second row from the bottom.
  const int perRow = std::max(1, parent.client.width() / kIconWindowSize.cx);
  return RECT::At({index % perRow * kIconWindowSize.cx,
                   parent.client.height() - (index / perRow + 1) * kIconWindowSize.cy},
                  kIconWindowSize);
}

// An icon returns to where it last stood. Otherwise it takes the first slot that no other icon
// touches; the search ends because the siblings can cover only so many slots.
RECT IconRect(const Window& window) {
  if (window.iconPosition) return RECT::At(*window.iconPosition, kIconWindowSize);
  const std::vector<HWND> siblings = ChildWindows(window.parent->handle);
  for (int index = 0;; ++index) {
    const RECT slot = IconSlot(*window.parent, index);
    const auto isInSlot = [&](HWND other) {
      return other != window.handle && IsIconic(other) && Find(other)->rect.Intersects(slot);
    };
    if (std::ranges::none_of(siblings, isInSlot)) return slot;
  }
}

RECT RectFor(const Window& window, Extent extent) {
  // Holds only if SetExtent or SetWindowPlacement has stored the normal rectangle before.
  if (extent == Extent::kNormal) return window.normalRect;
  if (extent == Extent::kMinimized) return IconRect(window);
  const MINMAXINFO info = AskMinMaxInfo(window);
  return RECT::At(info.ptMaxPosition, {info.ptMaxSize.x, info.ptMaxSize.y});
}

// Owned windows go out of sight while their owner is minimised.
void ShowOwnedWindows(HWND owner, bool show) {
  for (HWND handle : TopLevelWindows()) {
    const HeldWindow window = Hold(handle);
    if (!window || handle == owner || !IsOwnedWithin(owner, handle)) continue;
    // Only windows that went with their owner come back; one that was already hidden is not
    // marked, and stays hidden.
    if (show ? !window->isHiddenWithOwner : !window->Has(WS_VISIBLE)) continue;
    ShowWindow(handle, show ? SW_SHOWNA : SW_HIDE);
    // Set after the call, because ShowWindow clears this mark.
    window->isHiddenWithOwner = !show;
  }
}

Extent ExtentAfter(const Window& window, ShowCommand command) {
  switch (command) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: return Extent::kMinimized;
    case SW_SHOWMAXIMIZED: return Extent::kMaximized;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
      // An icon made from a maximised window is maximised again first; a second restore then makes
      // it normal.
      return window.Has(WS_MINIMIZE) && window.restoresToMaximized ? Extent::kMaximized
                                                                   : Extent::kNormal;
    // SW_SHOW and SW_SHOWNA arrive here and leave the extent alone.
    default: return ExtentOf(window);
  }
}

bool Activates(ShowCommand command) {
  return command != SW_SHOWNOACTIVATE && command != SW_SHOWNA && command != SW_MINIMIZE &&
         command != SW_SHOWMINNOACTIVE;
}

void Hide(Window& window) {
  if (!window.Has(WS_VISIBLE)) return;
  SendMessage(window.handle, WM_SHOWWINDOW, false);
  SetWindowPos(window.handle, {}, 0, 0, 0, 0, kOnlyVisibility | SWP_HIDEWINDOW);
  GiveUpInput(window);
}

void Show(Window& window, ShowCommand command) {
  const Extent before = ExtentOf(window);
  if (!window.Has(WS_VISIBLE)) SendMessage(window.handle, WM_SHOWWINDOW, true);
  // The extent changes before the window is made visible, so a hidden window appears at its final
  // size.
  SetExtent(window, ExtentAfter(window, command));

  // A child keeps its place in the tab order, unless it changes its extent as an MDI child does.
  const bool comesForward =
      Activates(command) && (!window.Has(WS_CHILD) || ExtentOf(window) != before);
  if (comesForward || !window.Has(WS_VISIBLE)) {
    // A window that does not come forward is only made visible, without changing the order or the
    // activation.
    SetWindowPos(window.handle, HWND_TOP, 0, 0, 0, 0,
                 kKeepPlace | SWP_SHOWWINDOW | (comesForward ? 0 : kKeepOrder));
  }
  // SetExtent positions without touching activation, so an active window that was minimised must
  // give it up here.
  if (command == SW_MINIMIZE && GetActiveWindow() == window.handle) ActivateAnother();
  // Paid last, when the extent is settled, so the first WM_SIZE tells the size that the window is
  // shown at.
  SendOwedSizeMessages(window);
}

}  // namespace

void SetExtent(Window& window, Extent extent) {
  const Extent before = ExtentOf(window);
  if (extent == before) return;
  // Asked before anything is altered, so a refusal leaves the icon exactly as it was.
  if (before == Extent::kMinimized && !SendMessage(window.handle, WM_QUERYOPEN)) return;
  if (window.isGone()) return;
  // Saved only when leaving the normal extent. Going from icon to maximised must not overwrite it
  // with the icon's rectangle.
  if (before == Extent::kNormal) window.normalRect = window.rect;
  if (before == Extent::kMinimized) window.iconPosition = window.rect.topLeft();
  const RECT rect = RectFor(window, extent);

  if (extent == Extent::kMinimized) {
    window.restoresToMaximized = before == Extent::kMaximized;
    ShowOwnedWindows(window.handle, false);
    // Takes the focus from the window and from any child of it, as all of them vanish into the
    // icon.
    if (IsWithin(window.handle, GetFocus())) SetFocus({});
  }
  // The bits change before the positioning, so handlers of the messages it sends see the new
  // extent. SWP_FRAMECHANGED has the client area asked for even if the size stays the same.
  window.SetStyleBits(WS_MINIMIZE, extent == Extent::kMinimized);
  window.SetStyleBits(WS_MAXIMIZE, extent == Extent::kMaximized);
  SetWindowPos(window.handle, {}, rect.left, rect.top, rect.width(), rect.height(),
               kKeepOrder | SWP_FRAMECHANGED);
  if (before != Extent::kMinimized) return;
  ShowOwnedWindows(window.handle, true);
  // An icon has no focus; the window takes it as it would on being activated.
  if (GetActiveWindow() == window.handle) SendMessage(window.handle, WM_ACTIVATE, WA_ACTIVE);
}

void RefitMaximized(HWND handle) {
  const HeldWindow window = Hold(handle);
  if (window && window->Has(WS_MAXIMIZE)) MoveWindow(handle, RectFor(*window, Extent::kMaximized));
}

}  // namespace user

// The result tells whether the window was visible before, not whether the command worked.
bool ShowWindow(HWND handle, ShowCommand command) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window || window->isDesktop()) return false;
  const bool wasVisible = window->Has(WS_VISIBLE);
  // An explicit command replaces the hiding done by the owner, so the owner's return will not undo
  // it.
  window->isHiddenWithOwner = false;
  if (command == SW_HIDE) {
    user::Hide(*window);
  } else {
    user::Show(*window, command);
  }
  return wasVisible;
}

bool IsWindowVisible(HWND handle) {
  const user::Window* window = user::Find(handle);
  if (!window) return false;
  while (window && window->Has(WS_VISIBLE)) window = window->parent;
  // The climb gets past the topmost window only if every window on the way has the bit, so one
  // hidden ancestor is enough for false.
  return !window;
}

bool IsIconic(HWND window) { return GetWindowStyle(window) & WS_MINIMIZE; }

bool IsZoomed(HWND window) { return GetWindowStyle(window) & WS_MAXIMIZE; }

bool FlashWindow(HWND handle, bool invert) {
  const user::Window* window = user::Find(handle);
  if (!window) return false;
  const bool wasLit = window->isCaptionLit;
  // Without invert, the caption goes back to what the window's activation calls for.
  SendMessage(handle, WM_NCACTIVATE, invert ? !wasLit : GetActiveWindow() == handle);
  return wasLit;
}

void ArrangeIconicWindows(HWND handle) {
  const user::HeldWindow parent = user::Hold(handle);
  int index = 0;
  for (HWND child : ChildWindows(handle)) {
    // The index advances for icons only, so other children leave no gaps.
    if (IsIconic(child)) MoveWindow(child, user::IconSlot(*parent, index++));
  }
}

WINDOWPLACEMENT GetWindowPlacement(HWND handle) {
  const user::Window* window = user::Find(handle);
  if (!window) return {};
  if (window->Has(WS_MINIMIZE)) return {SW_SHOWMINIMIZED, window->normalRect};
  if (window->Has(WS_MAXIMIZE)) return {SW_SHOWMAXIMIZED, window->normalRect};
  // The stored normal rectangle can be out of date while a window is normal, so the present one is
  // given.
  return {SW_SHOWNORMAL, window->rect};
}

bool SetWindowPlacement(HWND handle, const WINDOWPLACEMENT& placement) {
  user::Window* window = user::Find(handle);
  if (!window) return false;
  // Stored before the show command, so that a restore goes to the new place. An icon or a
  // maximised window is not moved until then.
  window->normalRect = placement.rcNormalPosition;
  if (!IsIconic(handle) && !IsZoomed(handle)) MoveWindow(handle, placement.rcNormalPosition);
  ShowWindow(handle, placement.showCmd);
  return true;
}

}  // namespace parlotte

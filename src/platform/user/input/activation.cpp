/*
 * Keeps track of which window is active and which has the focus, the capture or the system-modal
 * role, all in the shared InputState. SetActiveWindow and SetFocus vet the window, then Activate
 * and MoveFocus change the state first and send the messages afterwards. A handler of such a
 * message may move the role again, so both functions count their changes and drop their remaining
 * messages once a newer change has happened. When a window goes out of sight, GiveUpInput takes
 * its roles away and ActivateAnother looks for a successor.
 */
#include "platform/user/input/activation.h"

#include "platform/gdi/palette.h"
#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/paint/device_contexts.h"

namespace parlotte {
namespace user {
namespace {

InputState& Input() { return GetState().input; }

void MoveFocus(HWND window) {
  const HWND previous = std::exchange(Input().focus, window);
  if (previous == window) return;
  // The count also catches a handler that moves the focus away and back. The window is then the
  // same, but the inner call has already sent its WM_SETFOCUS, and a second one would be wrong.
  const uint64_t change = ++Input().focusChanges;
  SendMessage(previous, WM_KILLFOCUS, window);
  if (Input().focusChanges == change) SendMessage(window, WM_SETFOCUS, previous);
}

// The window and all its ancestors must be enabled and not minimised. The loop stops at the first
// that fails, so running off the top of the chain means success.
bool CanHaveFocus(HWND handle) {
  const Window* window = Find(handle);
  if (!window || window->isDesktop()) return false;
  while (window && !(window->style & (WS_DISABLED | WS_MINIMIZE))) window = window->parent;
  return !window;
}

bool CanTakeOver(HWND handle) {
  const Window* window = Find(handle);
  return window && handle != GetActiveWindow() && CanBeActive(*window) && window->Has(WS_VISIBLE) &&
         !window->Has(WS_DISABLED) && window->life == Window::Life::kAlive;
}

}  // namespace

bool CanBeActive(const Window& window) {
  return window.isTopLevel() && !window.Has(WS_CHILD) && window.windowClass->name != kMenuClass;
}

void Activate(HWND window, WParam how) {
  const HWND previous = std::exchange(Input().active, window);
  if (previous == window) return;
  Input().isActivationLost = false;
  const uint64_t activation = ++Input().activations;
  // The count shows that another activation has taken place, even if it ended with the same window
  // active.
  const auto isOverruled = [&] {
    return Input().activations != activation || Input().active != window;
  };

  SendMessage(previous, WM_NCACTIVATE, false, window);
  SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, MakeLong(window, IsIconic(previous)));
  // The old window has been told by now, but a new one that was overruled is neither raised nor
  // told.
  if (isOverruled()) return;
  if (window) Restack(*Find(window), HWND_TOP);
  RefreshOpenDCs();
  // The window about to have the focus may realise its palette in the foreground.
  if (window && IsPaletteDisplay()) SendMessage(window, WM_QUERYNEWPALETTE);
  if (isOverruled()) return;
  // Sent only when no window was active before. `window` cannot be null here, as two null handles
  // returned at the top.
  if (!previous) SendMessage(window, WM_ACTIVATEAPP, true);
  if (!isOverruled()) SendMessage(window, WM_NCACTIVATE, true, previous);
  if (!isOverruled()) SendMessage(window, WM_ACTIVATE, how, MakeLong(previous, IsIconic(window)));
  // Comes last, so a focus that a handler of WM_ACTIVATE has set inside the window stays. Only a
  // focus left outside is moved, and a minimised window does not get it.
  if (!isOverruled() && GetFocus() && !IsWithin(window, GetFocus())) {
    MoveFocus(IsIconic(window) ? HWND{} : window);
  }
}

void ActivateAnother() {
  HWND next = GetWindow(GetActiveWindow(), GW_OWNER);
  if (!CanTakeOver(next)) {
    const std::vector<HWND> windows = TopLevelWindows();
    const auto found = std::ranges::find_if(windows, CanTakeOver);
    next = found != windows.end() ? *found : HWND{};
  }
  // With no successor, a window that is still visible stays active; a hidden one leaves none.
  if (!next && IsWindowVisible(GetActiveWindow())) return;
  Activate(next, WA_ACTIVE);
  if (!GetActiveWindow()) Input().isActivationLost = true;
}

void GiveUpInput(const Window& window) {
  if (IsWithin(window.handle, GetCapture())) ReleaseCapture();
  if (GetActiveWindow() == window.handle) ActivateAnother();
  // Checked after ActivateAnother, which may already have moved the focus out of the window.
  if (!IsWithin(window.handle, GetFocus())) return;
  const HWND parent = HandleOf(window.parent);
  MoveFocus(CanHaveFocus(parent) ? parent : HWND{});
}

bool PassesSystemModal(HWND window) {
  const HWND modal = GetSysModalWindow();
  if (!modal) return true;
  const Window* top = Find(GetTopLevelWindow(window));
  // Menus and other windows that cannot be active pass, so the modal window's own menus still
  // work.
  return top && (!CanBeActive(*top) || IsOwnedWithin(modal, top->handle));
}

}  // namespace user

using user::Input;

HWND GetActiveWindow() { return Input().active; }

HWND SetActiveWindow(HWND handle) {
  const HWND previous = GetActiveWindow();
  const user::Window* window = user::Find(handle);
  if (!window || !CanBeActive(*window)) return {};
  user::Activate(handle, WA_ACTIVE);
  return previous;
}

HWND GetFocus() { return Input().focus; }

HWND SetFocus(HWND window) {
  // Read before Activate, which may move the focus itself.
  const HWND previous = GetFocus();
  if (window) {
    if (!user::CanHaveFocus(window)) return {};
    const HWND top = GetTopLevelWindow(window);
    if (CanBeActive(*user::Find(top))) {
      user::Activate(top, WA_ACTIVE);
      // The handlers run by Activate may have activated another window or destroyed this one, so
      // both are checked again.
      if (GetActiveWindow() != top || !IsWindow(window)) return {};
    }
  }
  user::MoveFocus(window);
  return previous;
}

HWND GetCapture() { return Input().capture; }

HWND SetCapture(HWND window) {
  return std::exchange(Input().capture, IsWindow(window) ? window : HWND{});
}

void ReleaseCapture() { Input().capture = {}; }

HWND GetSysModalWindow() { return Input().systemModal; }

HWND SetSysModalWindow(HWND window) {
  // A child stands for its top-level window, which is what PassesSystemModal compares with.
  return std::exchange(Input().systemModal, GetTopLevelWindow(window));
}

}  // namespace parlotte

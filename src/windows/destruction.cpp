/*
 * Closes item windows in the way that each kind needs: a modal dialog box is ended and left to its
 * loop, an MDI child goes through its client, and others are destroyed directly.
 * WndDestroyItemWindow makes that choice and works on the outer window, whichever part it is
 * given. Closing all application windows repeats this under a flag in Layer().
 */
#include "windows/destruction.h"

#include <utility>
#include <vector>

#include "base/scope.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "windows/focus.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The client closes the gap in the ids of the visible children only; the hidden ones move up too,
// so that the ids of all children stay contiguous.
void DestroyMdiChild(HWND child) {
  const HWND client = GetParent(child);
  const uint16_t gone = GetDlgCtrlID(child);
  // Gathered while the ids are still the old ones. If the child with id 2 goes and the one with id
  // 4 is hidden, 4 has to become 3.
  std::vector<std::pair<HWND, uint16_t>> hidden;
  for (HWND sibling : ChildWindows(client)) {
    const uint16_t id = GetDlgCtrlID(sibling);
    if (id > gone && !(GetWindowStyle(sibling) & WS_VISIBLE)) hidden.emplace_back(sibling, id);
  }
  SendMessage(client, WM_MDIDESTROY, child);
  for (const auto& [sibling, id] : hidden) {
    // An id that has changed in the meantime is left alone, so that no window moves down twice.
    if (IsWindow(sibling) && GetDlgCtrlID(sibling) == id) SetDlgCtrlID(sibling, id - 1);
  }
  UpdateWindow(client);
}

}  // namespace

bool WndEndDialog(HWND dialog, int16_t value) {
  WindowData* data = WndFindData(dialog);
  if (!data || data->dialog.endValue) return false;
  data->dialog.endValue = value;
  if (!data->dialog.loop) return false;

  // Before it is hidden, so that one of the others can become the active window.
  if (const auto releaseInput = data->dialog.loop->releaseInput) releaseInput();
  SetWindowPos(WndOuterWindow(dialog), {}, 0, 0, 0, 0,
               SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  return true;
}

bool WndDestroyItemWindow(HWND window) {
  if (!WndIsItemWindow(window)) return DestroyWindow(window);
  const HWND outer = WndOuterWindow(window);
  const HWND inner = WndInnerWindow(window);
  WndForgetFocusOwnerIn(outer);
  // For a dialog box that has been ended before, WndEndDialog gives false and the real destruction
  // follows.
  if (WndData(inner).dialog.loop && WndEndDialog(inner, 0)) return true;

  const HWND owner = GetWindow(outer, GW_OWNER);
  // Done before the destruction, so that the owner becomes active and not a window that the system
  // picks.
  if (owner && outer == GetActiveWindow()) SetActiveWindow(owner);
  if (WndIsMdiChild(outer)) {
    DestroyMdiChild(outer);
    return true;
  }
  // Asked while the window still exists.
  const bool topLevel = WndIsTopLevel(outer);
  const bool destroyed = DestroyWindow(outer);
  if (topLevel) AppUpdateTopWindows();
  return destroyed;
}

void WndDestroyAppWindows() {
  const ScopedValue destroying(Layer().destroyingAppWindows, true);
  for (HWND window : TopLevelWindows()) {
    const bool busy = WndData(WndInnerWindow(window)).tornDown;
    if (WndIsItemWindow(window) && !busy) WndDestroyItemWindow(window);
  }
}

bool WndIsDestroyingAppWindows() { return Layer().destroyingAppWindows; }

int WndAppWindowCount() { return Layer().appWindowCount; }

}  // namespace parlotte

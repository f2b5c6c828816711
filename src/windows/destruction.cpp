#include "windows/destruction.h"

#include "base/scope.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "windows/focus.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

void DestroyMdiChild(HWND child) {
  const HWND client = GetParent(child);
  SendMessage(client, WM_MDIDESTROY, child);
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
  if (WndData(inner).dialog.loop && WndEndDialog(inner, 0)) return true;

  const HWND owner = GetWindow(outer, GW_OWNER);
  if (owner && outer == GetActiveWindow()) SetActiveWindow(owner);
  if (WndIsMdiChild(outer)) {
    DestroyMdiChild(outer);
    return true;
  }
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

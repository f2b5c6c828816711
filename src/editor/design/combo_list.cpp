#include "editor/design/combo_list.h"

#include "editor/design/selection.h"
#include "platform/user/user.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

HWND DropListOf(HWND combo) {
  const HWND list = WndGetComboList(combo);
  return IsChild(combo, list) ? HWND{} : list;
}

}  // namespace

void FedPlaceComboList(HWND combo) {
  const HWND list = DropListOf(combo);
  if (!list) return;
  const RECT box = GetWindowRectInParent(combo);
  SetWindowPos(list, HWND_TOP, box.right - GetWindowRect(list).width(),
               box.bottom - GetSystemMetrics(SM_CYBORDER), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// The box itself would drop its list at a place on the screen and take the mouse.
void FedShowComboList(HWND combo, bool show) {
  FedPlaceComboList(combo);
  ShowWindow(DropListOf(combo), show ? SW_SHOWNA : SW_HIDE);
  FedUpdateHandles(combo);
}

RECT FedComboButtonRect(HWND combo) {
  if (!DropListOf(combo)) return {};
  RECT button = GetClientRect(combo);
  button.left = button.right - GetSystemMetrics(SM_CXVSCROLL);
  return button;
}

}  // namespace parlotte

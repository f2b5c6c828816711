/*
 * Opens, places and closes the modeless tool dialogs through handles kept in the editor state, and
 * passes changes on to them and to the panel. A dialog opened here enters its handle while it is
 * initialised and clears it when destroyed, so a null handle stands for a closed dialog.
 */
#include "editor/dialogs/tool_dialogs.h"

#include <algorithm>
#include <array>

#include "editor/dialogs/fields.h"
#include "editor/dialogs/hidden_items.h"
#include "editor/dialogs/menu_item.h"
#include "editor/dialogs/panel.h"
#include "editor/edited_window.h"
#include "editor/state.h"
#include "language/model/symbols.h"
#include "outline/item_text.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "windows/design_state.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

// A copy of the handles, so that a loop may destroy dialogs while their entries in the editor
// state are being cleared. Closed dialogs appear as null.
std::array<HWND, 4> ToolDialogs() {
  const EditorState& editor = Editor();
  return {editor.menuItemDialog, editor.hiddenItemsDialog, editor.findDialog, editor.changeDialog};
}

void MoveToPlace(HWND dialog, ScreenPlace place) {
  const RECT screen = GetClientRect(GetDesktopWindow());
  const SIZE size = GetWindowRect(dialog).size();
  // With a screen 1024 wide, a dialog 300 wide and a distance of 5 from the right, left is 1024 -
  // 300 - 5 = 719.
  const int left = place.fromRight ? screen.right - size.cx - place.side : screen.left + place.side;
  MoveWindow(dialog, RECT::At({left, screen.bottom - size.cy - place.bottom}, size));
}

}  // namespace

// The label edit is ended first and has no say in the result; only the field can refuse.
bool AedCommitPendingEdit() {
  WndEndLabelEdit();
  return AedFinishFieldEdit();
}

void EdcNotifyToolWindows() {
  EdcRefreshPanel();
  EdcRefreshMenuItemDialog();
  EdcRefreshHiddenItems();
}

void EdcNotifyEditedWindow() {
  EdcPanelShowEditedWindow();
  EdcRefreshMenuItemDialog();
  EdcRefreshHiddenItems();
}

void EdcNotifyCurrentItem() {
  EdcRefreshMenuItemDialog();
  EdcRefreshHiddenItems();
}

// The panel is refreshed only for a change to the edited window itself, the menu item and hidden
// items dialogs for any item.
void EdcHookItemValueChanged(HITEM item, ItemType /*attribute*/) {
  if (item == Editor().editedWindow) EdcRefreshPanel();
  EdcNotifyCurrentItem();
}

void EdcSetToolDialogOwner(HWND designWindow) {
  for (HWND dialog : ToolDialogs()) {
    SetWindowOwner(dialog, designWindow ? designWindow : Editor().mainWindow);
  }
}

// The test for null is needed because closed dialogs are null in the array and would match a null
// window.
bool EdcIsToolDialog(HWND window) { return window && std::ranges::count(ToolDialogs(), window); }

void EdcShowToolDialogs(bool show) {
  // SW_SHOWNA leaves the active window as it is.
  for (HWND dialog : ToolDialogs()) ShowWindow(dialog, show ? SW_SHOWNA : SW_HIDE);
}

void EdcDestroyToolDialogs() {
  for (HWND dialog : ToolDialogs()) DestroyWindow(dialog);
}

void EdcOpenToolDialog(HWND& handle, const DialogTemplate& dialog, ScreenPlace place,
                       DLGPROC procedure) {
  if (handle) return void(SetActiveWindow(handle));
  // Holds `handle` by reference for as long as the dialog lives, so the variable must outlast the
  // dialog.
  const auto lifecycle = [&handle, place, procedure](HWND window, Message message, WParam wParam,
                                                     LParam lParam) -> LResult {
    if (message == WM_INITDIALOG) {
      // Stored before the dialog's own procedure sees WM_INITDIALOG, which can then rely on it.
      handle = window;
      AppAddModelessDialog(window);
      MoveToPlace(window, place);
    } else if (message == WM_DESTROY) {
      handle = {};
      AppRemoveModelessDialog(window);
    } else if (message == WM_CLOSE) {
      // A refused edit keeps the dialog open. WM_CLOSE ends here in either case and does not reach
      // the dialog's own procedure.
      if (AedCommitPendingEdit()) DestroyWindow(window);
      return true;
    }
    return procedure(window, message, wParam, lParam);
  };
  const HWND designWindow = GetTopLevelWindow(EdcEditedWindowHandle());
  if (!CreateDialog(dialog, designWindow ? designWindow : Editor().mainWindow, lifecycle)) {
    ErrorBox(StringId::kNoResourcesForDialog);
  }
  ShowWindow(handle, SW_SHOW);
}

std::string EdcItemLabel(HITEM item) {
  const std::string text = ItemValueText(item);
  return text.empty() ? std::string(SymNameOfItem(item)) : text;
}

}  // namespace parlotte

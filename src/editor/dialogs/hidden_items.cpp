/*
 * Lists the items of the edited window and of its tool bar whose own visibility setting is No, and
 * brings the one that the user picks into view. Each line keeps its item's handle as item data,
 * which ChooseLine reads back. The lines do not follow the outline by themselves, so
 * EdcRefreshHiddenItems has to build them anew after a change.
 */
#include "editor/dialogs/hidden_items.h"

#include "base/format.h"
#include "base/text.h"
#include "editor/design/design.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/state.h"
#include "outline/attributes.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/predicates.h"
#include "outline/resource_ids.h"
#include "platform/controls/list_box.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "windows/item_state.h"

namespace parlotte {
namespace {

using hidden_items_ids::kList;

void CollectHidden(HITEM container, std::vector<HITEM>& hidden) {
  for (HITEM item : ItemChildren(ItemContents(container))) {
    // The setting counts only when the item carries it itself, not when it is found on another
    // item.
    const bool canHide = AttrFindCarrier(item, ItemType::kVisible) == item;
    if (canHide && AttrGetList(item, ItemType::kVisible) == choice::kNo) hidden.push_back(item);
    if (ItemIsChildTable(item)) CollectHidden(item, hidden);
  }
}

std::vector<HITEM> HiddenItems() {
  std::vector<HITEM> hidden;
  CollectHidden(Editor().editedWindow, hidden);
  CollectHidden(ItemFindChild(Editor().editedWindow, ItemType::kToolBar), hidden);
  return hidden;
}

// "Pushbutton: OK", "Data Field: dfTotal". A background text goes by its number, not its text.
std::string LineOf(HITEM item) {
  const ItemType type = ItemGetType(item);
  std::string label = ItemValueText(item, ItemType::kTitle);
  if (label.empty()) label = ItemValueText(item, ItemType::kColumnTitle);
  if (label.empty()) label = EdcItemLabel(item);
  if (type == ItemType::kBackgroundText) label = std::to_string(ItemGetResourceId(item));
  // The cut at 78 characters applies to the whole line, the type's keyword included.
  return Format("%.78s", Format("%s %s", Trim(ItemTypeKeyword(type)), label));
}

void ChooseLine(HWND list) {
  const HITEM item{SendMessage(list, LB_GETITEMDATA, SendMessage(list, LB_GETCURSEL).low()).bits()};
  // The commit can change the outline and the line may be out of date, so the item is tested after
  // it. On failure the list is filled anew, which also puts the selection back on the current
  // item.
  if (!AedCommitPendingEdit() || !ItemExists(item)) return EdcRefreshHiddenItems();
  const HWND window = AedWindowOfItem(item);
  WndShowItemWindow(window, true);
  AedMarkItem(item);
  SetCursorPos(GetWindowRect(window).center());
}

LResult AEDDLGFNHIDDENITEMS(HWND dialog, Message message, WParam wParam, LParam lParam) {
  if (message == WM_INITDIALOG) EdcRefreshHiddenItems();
  if (message == WM_COMMAND && wParam == kList && lParam.high() == LBN_SELCHANGE) {
    ChooseLine(Command::Unpack(wParam, lParam).control);
  }
  // Escape puts the list away, as it does every other tool box.
  if (message == WM_COMMAND && wParam == IDCANCEL) SendMessage(dialog, WM_CLOSE);
  return message == WM_INITDIALOG;
}

}  // namespace

void EdcOpenHiddenItemsDialog() {
  EdcOpenToolDialog(Editor().hiddenItemsDialog, kHiddenItemsDialog, kHiddenItemsPlace,
                    AEDDLGFNHIDDENITEMS);
}

void EdcRefreshHiddenItems() {
  const HWND list = GetDlgItem(Editor().hiddenItemsDialog, kList);
  // There is no list while the dialog is closed, so callers need not check for that first.
  if (!list) return;
  SendMessage(list, LB_RESETCONTENT);
  for (HITEM item : HiddenItems()) {
    // The line is taken from the answer and not counted here, because a list that sorts may put
    // the string anywhere.
    const WParam line = SendMessage(list, LB_ADDSTRING, 0, LineOf(item)).low();
    SendMessage(list, LB_SETITEMDATA, line, Raw(item));
    if (item == Editor().currentItem) SendMessage(list, LB_SETCURSEL, line);
  }
}

}  // namespace parlotte

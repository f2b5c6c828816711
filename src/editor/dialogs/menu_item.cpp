/*
 * Runs one dialog for whichever menu entry is the current item and reshapes it to suit the entry's
 * type and place. ShowEntry picks the controls, cuts the frame to fit them, ties the two fields to
 * the entry's texts and lists its siblings. Picking or moving an entry commits the pending edit
 * first, since the fields may be tied to another text next. The dialog keeps no entry of its own:
 * each refresh reads Editor().currentItem, and an item that is no menu entry closes it.
 */
#include "editor/dialogs/menu_item.h"

#include "editor/design/design.h"
#include "editor/dialogs/fields.h"
#include "editor/dialogs/spin_arrow.h"
#include "editor/dialogs/tool_dialogs.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/tree.h"
#include "outline/type_groups.h"
#include "platform/controls/list_box.h"
#include "platform/user/user.h"
#include "resources/editor/dialogs.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

using namespace menu_item_ids;

constexpr int kBottomMargin = 4;  // In dialog units.

HWND Control(uint16_t id) { return GetDlgItem(Editor().menuItemDialog, id); }

void Show(std::initializer_list<uint16_t> ids, bool show) {
  for (uint16_t id : ids) ShowWindow(Control(id), show ? SW_SHOWNA : SW_HIDE);
}

// An entry without a title, such as a separator, goes by the keyword of its type in the label and
// the list, and its title field is hidden.
bool HasTitle(ItemType type) {
  return type == ItemType::kMenuItem || type == ItemType::kMenuRow || TypeIsMenu(type);
}

std::string_view TitleLabel(ItemType type) {
  if (!HasTitle(type)) return ItemTypeKeyword(type);
  if (type == ItemType::kPopupMenu) return LoadString(StringId::kPulldownMenuTitleLabel);
  if (type == ItemType::kWindowsMenu) return LoadString(StringId::kWindowsMenuTitleLabel);
  return LoadString(TypeIsMenu(type) ? StringId::kNamedMenuTitleLabel
                                     : StringId::kMenuItemTitleLabel);
}

// The entries of the same menu, without the menu's own settings.
std::vector<HITEM> Siblings(HITEM entry) {
  std::vector<HITEM> siblings;
  for (HITEM item : ItemChildren(ItemParent(entry))) {
    if (EdcIsMenuEntry(item)) siblings.push_back(item);
  }
  return siblings;
}

std::string LineOf(HITEM entry) {
  if (!HasTitle(ItemGetType(entry))) return std::string(ItemTypeKeyword(ItemGetType(entry)));
  // The carrier is asked, so that the line shows the same text that the title field edits.
  return EdcItemLabel(AedViewCarrier(entry).item);
}

// A button that cannot be used any more hands the focus to its counterpart.
void EnablePair(uint16_t earlier, uint16_t later, bool isFirst, bool isLast) {
  // Read before the buttons change, as disabling a button may take the focus from it.
  const HWND focus = GetFocus();
  EnableWindow(Control(earlier), !isFirst);
  EnableWindow(Control(later), !isLast);
  if (isFirst && focus == Control(earlier)) SetFocus(Control(later));
  if (isLast && focus == Control(later)) SetFocus(Control(earlier));
}

void ShowPlace(HITEM entry) {
  const std::vector<HITEM> siblings = Siblings(entry);
  const HWND list = Control(kSiblings);
  SendMessage(list, LB_RESETCONTENT);
  for (HITEM sibling : siblings) {
    const WParam line = SendMessage(list, LB_ADDSTRING, 0, LineOf(sibling)).low();
    if (sibling == entry) SendMessage(list, LB_SETCURSEL, line);
  }
  // The entry is among its own siblings, because the dialog shows only items that pass
  // EdcIsMenuEntry; front and back therefore exist. Both pairs are set, though ShowEntry leaves
  // just one of them visible.
  EnablePair(kUp, kDown, siblings.front() == entry, siblings.back() == entry);
  EnablePair(kMoveLeft, kMoveRight, siblings.front() == entry, siblings.back() == entry);
}

// Moves the lower edge of the frame by the difference between the client height that is needed and
// the present one, so caption and borders need no measuring. A control that ends at 120 in a
// client area 150 high, with a margin of 8 pixels, changes the frame by 120 - 150 + 8 = -22.
void EndDialogBelow(uint16_t lowest) {
  const HWND dialog = Editor().menuItemDialog;
  RECT frame = GetWindowRect(dialog);
  frame.bottom += GetWindowRectInParent(Control(lowest)).bottom - GetClientRect(dialog).bottom +
                  MapDialogRect(dialog, {.height = kBottomMargin}).height();
  MoveWindow(dialog, frame);
}

void ShowEntry(HITEM entry) {
  const ItemType type = ItemGetType(entry);
  // Entries whose parent is itself a menu get the list with Up and Down; the others get Move Left
  // and Move Right.
  const bool isInPopup = TypeIsMenu(ItemGetType(ItemParent(entry)));
  const bool hasAccelerator = type == ItemType::kMenuItem;
  SetWindowText(Control(kTitleLabel), TitleLabel(type));
  Show({kTitle}, HasTitle(type));
  Show({kSiblings, kMoveLabel, kUp, kDown}, isInPopup);
  Show({kMoveLeft, kMoveRight}, !isInPopup);
  Show({kAcceleratorLabel, kAccelerator, kSpinUp, kSpinDown}, hasAccelerator);
  EndDialogBelow(hasAccelerator ? kAccelerator : isInPopup ? kSiblings : kMoveRight);
  // Both fields are tied anew even when they are hidden, so that neither goes on editing the entry
  // shown before.
  AedFieldFill(Control(kTitle), AedViewCarrier(entry));
  AedFieldFill(Control(kAccelerator), {entry, ItemType::kMenuAccelerator});
  ShowPlace(entry);
}

void ChooseSibling() {
  // Read before the commit, which may refill the list. Without a selection the answer is LB_ERR,
  // which is too large as an unsigned number to pass the size test below.
  const size_t line = SendMessage(Control(kSiblings), LB_GETCURSEL).bits();
  const std::vector<HITEM> siblings = Siblings(Editor().currentItem);
  if (AedCommitPendingEdit() && line < siblings.size()) {
    AedMarkItem(siblings[line]);
  } else {
    EdcRefreshMenuItemDialog();
  }
}

void MoveEntry(int places) {
  if (!AedCommitPendingEdit()) return;
  const HITEM entry = Editor().currentItem;
  const std::vector<HITEM> siblings = Siblings(entry);
  // The sum is unsigned, so moving the first entry by -1 gives a huge number, and the one test
  // below covers both ends of the menu.
  const size_t other = std::ranges::find(siblings, entry) - siblings.begin() + places;
  if (other >= siblings.size()) return;
  // Either way the earlier of the two entries is put after the later one: when B moves up in A, B,
  // it is A that goes after B.
  if (places < 0) {
    OutMoveItemAfter(entry, siblings[other]);
  } else {
    OutMoveItemAfter(siblings[other], entry);
  }
  AppMarkModified(entry);
  // The change is applied to the parent, since it is the order of its entries that is new.
  AedApplyItemChange(ItemParent(entry), ItemType::kSelf);
  EdcRefreshMenuItemDialog();
}

void Obey(const Command& command) {
  switch (command.id) {
    // Enter and Escape store what has been typed and leave the dialog open.
    case IDOK:
    case IDCANCEL: AedCommitField(); return;
    case kUp:
    case kMoveLeft: return MoveEntry(-1);
    case kDown:
    case kMoveRight: return MoveEntry(1);
    case kSiblings:
      if (command.notification == LBN_SELCHANGE) ChooseSibling();
  }
}

LResult AEDDLGFNITEMOPTIONS(HWND dialog, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SpinArrowReplace(dialog, kSpinUp, SpinDirection::kUp);
      SpinArrowReplace(dialog, kSpinDown, SpinDirection::kDown);
      ShowEntry(Editor().currentItem);
      return true;
    case WM_COMMAND: Obey(Command::Unpack(wParam, lParam)); return true;
    case WM_VSCROLL: AedSpinValue(Control(kAccelerator), wParam == SB_LINEUP ? -1 : 1); return true;
    default: return false;
  }
}

}  // namespace

bool EdcIsMenuEntry(HITEM item) {
  const ItemType type = ItemGetType(item);
  return HasTitle(type) ||
         TypeIsOneOf(type, ItemType::kMenuColumn, ItemType::kMenuSeparator, ItemType::kObjectMenu);
}

void EdcOpenMenuItemDialog() {
  if (!EdcIsMenuEntry(Editor().currentItem)) return;
  EdcOpenToolDialog(Editor().menuItemDialog, kMenuItemDialog, kMenuItemPlace, AEDDLGFNITEMOPTIONS);
}

void EdcRefreshMenuItemDialog() {
  if (!Editor().menuItemDialog) return;
  if (EdcIsMenuEntry(Editor().currentItem)) {
    ShowEntry(Editor().currentItem);
  } else {
    DestroyWindow(Editor().menuItemDialog);
  }
}

}  // namespace parlotte

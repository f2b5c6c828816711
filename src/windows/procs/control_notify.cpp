#include "windows/procs/control_notify.h"

#include <utility>

#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/focus.h"
#include "windows/identity.h"
#include "windows/item_state.h"
#include "windows/layer_state.h"
#include "windows/messaging.h"
#include "windows/pictures/picture_window.h"
#include "windows/shapes/shape_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

void MarkEdited(HWND control) {
  if (WindowData* data = WndFindData(control)) data->field.edited = true;
}

void RaiseEdit(HWND control) {
  WndSetFieldEdited(control, /*edited=*/true, /*valid=*/false);
  WndRaiseItemEvent(control, VEM_AnyEdit);
}

// The first click of a double click has selected the line already.
bool IsRepeatedSelection(HWND list, int index) {
  const SelectionRecord now{list, index, GetMessageTime()};
  const SelectionRecord last = std::exchange(Layer().lastSelection, now);
  return last.list == list && last.index == index && now.time - last.time <= GetDoubleClickTime();
}

bool ButtonClicked(HWND button) {
  if (const HWND undrawn = std::exchange(Layer().undrawnButton, HWND{})) {
    InvalidateRect(undrawn, {}, false);
  }
  if (WndGetItemType(button) == ItemType::kPushbutton &&
      !WndValidateFocusItem(button, AfterValidation::kKeepOwner)) {
    return true;
  }
  if (WndRadioNeedsClick(button)) WndRaiseItemEvent(button, VEM_Click);
  MarkEdited(button);
  return false;
}

void ListBoxNotified(HWND list, uint16_t code) {
  if (code == LBN_DBLCLK) WndRaiseItemEvent(list, VEM_DoubleClick);
  if (code != LBN_SELCHANGE) return;
  MarkEdited(list);
  if (!IsRepeatedSelection(list, SendMessage(list, LB_GETCURSEL).number())) {
    WndRaiseItemEvent(list, VEM_Click);
  }
}

void ComboSelectionChanged(HWND combo) {
  if (IsRepeatedSelection(combo, SendMessage(combo, CB_GETCURSEL).number())) return;
  if (WndGetComboEdit(combo) && WndData(combo).field.editable) {
    WndSetFieldEdited(combo, /*edited=*/true, /*valid=*/false);
    SendMessage(WndGetComboEdit(combo), EM_SETMODIFY, true);
  }
  WndRaiseItemEvent(combo, VEM_Click);
}

void ComboBoxNotified(HWND combo, uint16_t code) {
  switch (code) {
    case CBN_SELCHANGE: return ComboSelectionChanged(combo);
    case CBN_DBLCLK: return WndRaiseItemEvent(combo, VEM_DoubleClick);
    case CBN_SETFOCUS: return WndRaiseItemEvent(combo, VEM_SetFocus);
    case CBN_KILLFOCUS: return WndRaiseItemEvent(combo, VEM_KillFocus);
    case CBN_EDITCHANGE: return RaiseEdit(combo);
    case CBN_DROPDOWN: return WndRaiseItemEvent(combo, VEM_DropDown);
    default: return;
  }
}

void PictureNotified(HWND picture, uint16_t code) {
  if (code == PN_Changed) return RaiseEdit(picture);
  if (code != PN_Click && code != PN_DoubleClick) return;
  const POINT point = WndPictureClickPoint(picture);
  WndRaiseItemEvent(picture, code == PN_Click ? VEM_Click : VEM_DoubleClick, point.x, point.y);
}

}  // namespace

bool WndControlNotify(const Command& command) {
  const HWND control = command.control;
  const uint16_t code = command.notification;
  switch (WndGetItemType(control)) {
    case ItemType::kPushbutton:
    case ItemType::kRadioButton:
    case ItemType::kCheckBox:
    case ItemType::kOptionButton: return code == BN_CLICKED && ButtonClicked(control);
    case ItemType::kDataField:
    case ItemType::kMultilineField:
    case ItemType::kSpinField:
      if (code == EN_CHANGE) RaiseEdit(control);
      break;
    case ItemType::kListBox: ListBoxNotified(control, code); break;
    case ItemType::kComboBox: ComboBoxNotified(control, code); break;
    case ItemType::kPicture: PictureNotified(control, code); break;
    default: break;
  }
  return false;
}

}  // namespace parlotte

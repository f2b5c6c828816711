// The built-ins for the keyboard: the focus, the default button, and Enter as Tab.

#include "windows/focus.h"

#include "builtins/binding.h"
#include "platform/controls/button.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/app_state.h"
#include "windows/identity.h"
#include "windows/item_text.h"

namespace parlotte {
namespace {

constexpr auto VexSetFocus = WndSetAppFocus;

// The parts of a combo box and of a table are unknown to application code.
HWND VexGetFocus() {
  const HWND focus = GetFocus();
  if (WndGetItemType(GetParent(focus)) == ItemType::kComboBox) return GetParent(focus);
  HWND table = GetParent(focus);
  if (!WndIsItemWindow(table)) table = GetParent(table);
  if (!WndIsChildStyle(focus) || !WndIsTableClass(table)) return focus;
  TableFocus cell;
  SendMessage(table, TBM_QueryFocus, 0, &cell);
  return cell.column ? cell.column : table;
}

HWND VexGetDefButton(HWND form) {
  if (!WndIsFormClass(form)) return {};
  const LResult answer = SendMessage(form, DM_GETDEFID);
  if (answer.high() != DC_HASDEFID || answer.low() == 0) return {};
  return WndGetItemWindow({form, answer.low()});
}

bool VexSetDefButton(HWND button) {
  if (!WndIsPushButton(button)) return false;
  const HWND focus = GetFocus();
  // A push button that has the focus is the default one for the time being.
  if (WndIsPushButton(focus) && focus != button) {
    SetFocus(button);
    SendMessage(focus, BM_SETSTYLE, BS_PUSHBUTTON, true);
  }
  const HWND form = GetParent(button);
  SendMessage(form, DM_SETDEFID, 0);
  SendMessage(form, DM_SETDEFID, GetDlgCtrlID(button));
  SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, true);
  return true;
}

bool VexMapEnterToTab(bool on) {
  WndAppState().enterIsTab = on;
  return true;
}

}  // namespace

BuiltinFamily FocusBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexSetFocus),      PARLOTTE_BUILTIN(VexGetFocus),
      PARLOTTE_BUILTIN(VexGetDefButton),  PARLOTTE_BUILTIN(VexSetDefButton),
      PARLOTTE_BUILTIN(VexMapEnterToTab),
  };
}

}  // namespace parlotte

// DefDlgProc, and the calls that reach a dialog's controls by id.

#include "platform/controls/button.h"
#include "platform/gdi/gdi.h"
#include "platform/user/core/window_record.h"
#include "platform/user/dialogs/dialog_state.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace user {
namespace {

void SaveFocus(HWND dialog, DialogState& state) {
  // If the focus is outside the dialog, the control saved earlier stays on record.
  if (IsChild(dialog, GetFocus())) state.savedFocus = GetFocus();
}

void RestoreFocus(HWND dialog, DialogState& state) {
  // An ended dialog, a minimised one, and one whose control has the focus already are left as they
  // are.
  if (state.result || IsIconic(dialog) || IsChild(dialog, GetFocus())) return;
  const HWND saved = state.savedFocus;
  // The saved control may have been destroyed, hidden or disabled since.
  const bool isUsable =
      IsChild(dialog, saved) && IsWindowEnabled(saved) && (GetWindowStyle(saved) & WS_VISIBLE);
  // The exchange answers false the first time, so the saved control then goes through
  // MoveDialogFocus below, which selects its text and sets the default button. Later returns use
  // plain SetFocus, which leaves the user's selection and caret alone.
  if (isUsable && std::exchange(state.hasHadFocus, true)) {
    SetFocus(saved);
  } else if (const HWND first = isUsable ? saved : GetNextDlgTabItem(dialog, {})) {
    state.hasHadFocus = true;
    MoveDialogFocus(dialog, first);
  } else {
    // No tab stop at all: the dialog takes the keyboard itself.
    SetFocus(dialog);
  }
}

// `wParam` is either the control to go to, or a flag that is nonzero for the previous tab stop and
// zero for the next.
void GoToControl(HWND dialog, WParam wParam, bool isHandle) {
  const HWND focus = IsChild(dialog, GetFocus()) ? GetFocus() : HWND{};
  const HWND control = isHandle ? HWND{wParam} : GetNextDlgTabItem(dialog, focus, wParam != 0);
  if (IsChild(dialog, control)) MoveDialogFocus(dialog, control);
}

// Dialogs made from templates are grey, and so is whatever in them is not for typing or choosing.
LResult SetColors(HWND dialog, const DialogState& state, HDC dc, LParam who) {
  const uint16_t kind = who.high();
  const bool isField =
      kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || kind == CTLCOLOR_SCROLLBAR;
  if (isField || !state.baseUnits) return DefWindowProc(dialog, WM_CTLCOLOR, dc, who);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}

LResult Erase(HWND dialog, HDC dc) {
  if (IsIconic(dialog)) return DefWindowProc(dialog, WM_ERASEBKGND, dc, {});
  // The dialog asks itself by message, so that its procedure can choose the background. An answer
  // that is no live object falls back to the window colour.
  const HBRUSH brush{SendMessage(dialog, WM_CTLCOLOR, dc, MakeLong(dialog, CTLCOLOR_DLG)).low()};
  FillRect(dc, GetClientRect(dialog), GetObject(brush) ? brush : GetSysColorBrush(COLOR_WINDOW));
  return true;
}

// Closing is treated as a press of Cancel: if that button is disabled, the dialog just beeps and
// stays. The command is posted, so WM_CLOSE has returned before it is handled.
void Cancel(HWND dialog) {
  const HWND button = GetDlgItem(dialog, IDCANCEL);
  if (button && !IsWindowEnabled(button)) return MessageBeep();
  PostMessage(dialog, WM_COMMAND, IDCANCEL, MakeLong(button, BN_CLICKED));
}

LResult Manage(HWND dialog, DialogState& state, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_ERASEBKGND: return Erase(dialog, HDC{wParam});
    case WM_CTLCOLOR: return SetColors(dialog, state, HDC{wParam}, lParam);
    case WM_GETFONT: return state.font.get();
    case WM_ACTIVATE: (wParam == WA_INACTIVE ? SaveFocus : RestoreFocus)(dialog, state); return 0;
    case WM_SETFOCUS: RestoreFocus(dialog, state); return 0;
    case WM_NEXTDLGCTL: GoToControl(dialog, wParam, bool(lParam)); return 0;
    case WM_CLOSE: Cancel(dialog); return 0;
    case DM_GETDEFID: {
      const uint16_t id = DefaultButtonId(dialog);
      // Zero says that there is no default button, and Enter then falls back to IDOK.
      return id ? MakeLong(id, DC_HASDEFID) : 0;
    }
    case DM_SETDEFID:
      state.defaultId = wParam;
      ShowDefaultButton(dialog, {});
      return true;
    case WM_SHOWWINDOW:
    // Hiding or minimising may take the focus away, so it is saved before the default handling
    // runs.
    case WM_SYSCOMMAND: SaveFocus(dialog, state); [[fallthrough]];
    default: return DefWindowProc(dialog, message, wParam, lParam);
  }
}

}  // namespace
}  // namespace user

LResult DefDlgProc(HWND dialog, Message message, WParam wParam, LParam lParam) {
  // The dialog procedure may destroy the window, and `held` has to tell afterwards whether it did.
  const user::HeldWindow held = user::Hold(dialog);
  user::DialogState* state = EnsureWindowAttachment<user::DialogState>(dialog);
  if (!state) return 0;
  if (state->procedure) {
    const LResult answer = state->procedure(dialog, message, wParam, lParam);
    // A nonzero answer ends the matter. The answer to WM_INITDIALOG is passed on even if it is
    // zero, since Initialize reads it as "focus already set". After destruction nothing more is
    // done with the state.
    if (answer || message == WM_INITDIALOG || held->isGone()) return answer;
  }
  // A dialog without a procedure lets Initialize focus its first tab stop.
  if (message == WM_INITDIALOG) return true;
  return user::Manage(dialog, *state, message, wParam, lParam);
}

LResult SendDlgItemMessage(HWND dialog, uint16_t id, Message message, WParam wParam,
                           LParam lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

std::string GetDlgItemText(HWND dialog, uint16_t id) {
  return GetWindowText(GetDlgItem(dialog, id));
}

void SetDlgItemText(HWND dialog, uint16_t id, std::string_view text) {
  SetWindowText(GetDlgItem(dialog, id), text);
}

void CheckDlgButton(HWND dialog, uint16_t id, bool check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, check);
}

bool IsDlgButtonChecked(HWND dialog, uint16_t id) {
  return bool(SendDlgItemMessage(dialog, id, BM_GETCHECK));
}

// Sets one button and clears the others whose ids lie from `first` to `last`, both included. For
// 10, 12 and 11, buttons 10 and 12 are cleared, 11 is checked, and other ids are left alone.
void CheckRadioButton(HWND dialog, uint16_t first, uint16_t last, uint16_t id) {
  for (HWND button : ChildWindows(dialog)) {
    const uint16_t each = GetDlgCtrlID(button);
    if (each >= first && each <= last) SendMessage(button, BM_SETCHECK, each == id);
  }
}

}  // namespace parlotte

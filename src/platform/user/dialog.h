// The dialog manager: dialogs made from templates, and the keyboard interface of any window that
// holds controls.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/user/messages.h"
#include "platform/user/templates.h"

namespace parlotte {

inline constexpr Message DM_GETDEFID = WM_USER + 0;  // Answers the id and DC_HASDEFID.
inline constexpr Message DM_SETDEFID = WM_USER + 1;
inline constexpr uint16_t DC_HASDEFID = 0x534B;

// Returns 0 to leave a message to the dialog manager; anything else is the message's answer. For
// WM_INITDIALOG, true asks for the focus to be put on the first control.
using DLGPROC = std::function<LResult(HWND dialog, Message message, WParam wParam, LParam lParam)>;

// A modeless dialog, shown if its style has WS_VISIBLE. `param` comes with WM_INITDIALOG.
HWND CreateDialog(const DialogTemplate& dialog, HWND owner, DLGPROC procedure, LParam param = {});
// Runs a modal dialog and returns EndDialog's result, or -1 if it could not be made. The owner is
// disabled meanwhile, and enabled afterwards only if it was enabled before.
int DialogBox(const DialogTemplate& dialog, HWND owner, DLGPROC procedure, LParam param = {});
void EndDialog(HWND dialog, int result);

// Makes a template's control in an existing dialog, with the dialog's font.
HWND CreateDialogControl(HWND dialog, const DialogControl& control);

// The dialog class's procedure. It serves windows made by CreateWindow too.
LResult DefDlgProc(HWND dialog, Message message, WParam wParam, LParam lParam);

// Handles Tab, the arrows, Enter, Escape and mnemonics, and dispatches any other message meant for
// the dialog or its controls. Returns false for messages to other windows.
bool IsDialogMessage(HWND dialog, const MSG& message);

// The next visible, enabled control with WS_TABSTOP, or in the same group; from null, the first.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous = false);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous = false);

LResult SendDlgItemMessage(HWND dialog, uint16_t id, Message message, WParam wParam = 0,
                           LParam lParam = {});
std::string GetDlgItemText(HWND dialog, uint16_t id);
void SetDlgItemText(HWND dialog, uint16_t id, std::string_view text);
void CheckDlgButton(HWND dialog, uint16_t id, bool check);
bool IsDlgButtonChecked(HWND dialog, uint16_t id);
// Checks `id` and clears the other buttons from `first` to `last`.
void CheckRadioButton(HWND dialog, uint16_t first, uint16_t last, uint16_t id);

// The average width and the height of the system font.
SIZE GetDialogBaseUnits();
// Dialog units to pixels, by the dialog's font.
RECT MapDialogRect(HWND dialog, const DialogUnits& box);

}  // namespace parlotte

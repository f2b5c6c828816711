#include "install/installer/mode_dialogs.h"

#include <string>

#include "install/installer/frame.h"
#include "install/installer/splash.h"
#include "install/installer/state.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using namespace ws_ids;

// The task list is not to come up over these dialogs.
bool IsTaskList(Message message, WParam wParam) {
  return message == WM_SYSCOMMAND && (wParam & kSystemCommandMask) == SC_TASKLIST;
}

void InitMode(HWND dialog) {
  WsCenterDialog(dialog);
  if (!Ws().hasShownSplash && GetParent(dialog)) {
    Ws().hasShownSplash = true;
    Ws().splash = WsShowSplash();
  }
  // The buttons load their pictures again, for the screen's colours.
  for (uint16_t id : {kCmdWithDefaults, kCmdWithOptions}) {
    const HWND button = GetDlgItem(dialog, id);
    SetWindowText(button, GetWindowText(button));
  }
  SetFocus(GetDlgItem(dialog, kCmdWithDefaults));
}

LResult ModeCommand(HWND dialog, WParam command) {
  switch (command) {
    case kCmdWithDefaults:
    case kCmdWithOptions:
    case kCmdDefaultsRemote: EndDialog(dialog, command); break;
    case IDCANCEL:
      if (WsConfirm(WsString::kConfirmExit)) EndDialog(dialog, 0);
      break;
  }
  return 1;
}

LResult WSINSTALLDLG(HWND dialog, Message message, WParam wParam, LParam) {
  if (IsTaskList(message, wParam)) return 1;
  switch (message) {
    case WM_INITDIALOG: InitMode(dialog); return 0;
    case WM_SHOWWINDOW:
      if (wParam && Ws().splash) DestroyWindow(std::exchange(Ws().splash, HWND{}));
      return 0;
    case WM_COMMAND: return ModeCommand(dialog, wParam);
  }
  return 0;
}

void ShowDirectories(HWND dialog) {
  SetDlgItemText(dialog, kApplicationDirectory, Ws().applicationDirectory);
  SetDlgItemText(dialog, kDatabaseDirectory, Ws().databaseDirectory);
  for (uint16_t id : {kDatabaseDirectory, kApplicationDirectory}) {
    SendDlgItemMessage(dialog, id, EM_SETSEL, 0, MakeLong(0, 0xFFFF));
  }
  SetFocus(GetDlgItem(dialog, kApplicationDirectory));
}

bool IsTyped(HWND dialog, uint16_t id) {
  return static_cast<bool>(SendDlgItemMessage(dialog, id, EM_GETMODIFY, 0, 0));
}

// A directory is taken whole: the copy refuses one that is too long, where a cut one would put
// the files somewhere else.
void StoreDirectories(HWND dialog) {
  Ws().applicationDirectory = GetDlgItemText(dialog, kApplicationDirectory);
  Ws().databaseDirectory = GetDlgItemText(dialog, kDatabaseDirectory);
  Ws().isApplicationTyped = Ws().isApplicationTyped || IsTyped(dialog, kApplicationDirectory);
  Ws().isDatabaseTyped = Ws().isDatabaseTyped || IsTyped(dialog, kDatabaseDirectory);
}

LResult WSINSTALLALL(HWND dialog, Message message, WParam wParam, LParam) {
  if (IsTaskList(message, wParam)) return 1;
  switch (message) {
    case WM_INITDIALOG:
      WsCenterDialog(dialog);
      ShowDirectories(dialog);
      Ws().isRemote = false;
      return 0;
    case WM_COMMAND:
      if (wParam == IDOK) {
        StoreDirectories(dialog);
        Ws().isSelected.fill(true);
        EndDialog(dialog, IDOK);
      } else if (wParam == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      }
      return 1;
  }
  return 0;
}

void InitOptions(HWND dialog) {
  WsCenterDialog(dialog);
  ShowDirectories(dialog);
  for (size_t i = 0; i < Ws().componentCount; ++i) {
    CheckDlgButton(dialog, static_cast<uint16_t>(kComponentFirst + i), Ws().isSelected[i]);
  }
  CheckRadioButton(dialog, kFirstChoice, kSecondChoice, kFirstChoice);
}

// A component without a check box is not installed.
void AcceptOptions(HWND dialog) {
  bool anySelected = false;
  std::array<bool, kMaxComponents> selected{};
  for (size_t i = 0; i < Ws().componentCount; ++i) {
    const HWND box = GetDlgItem(dialog, static_cast<uint16_t>(kComponentFirst + i));
    selected[i] = box && IsDlgButtonChecked(dialog, static_cast<uint16_t>(kComponentFirst + i));
    anySelected |= selected[i];
  }
  if (!anySelected) {
    WsMessageBox(WsLoadString(WsString::kNothingSelected), MB_OK | MB_ICONEXCLAMATION, dialog);
    return;
  }
  StoreDirectories(dialog);
  Ws().isSelected = selected;
  Ws().isRemote = IsDlgButtonChecked(dialog, kSecondChoice);
  EndDialog(dialog, IDOK);
}

LResult WSINSTALLOPT(HWND dialog, Message message, WParam wParam, LParam) {
  if (IsTaskList(message, wParam)) return 1;
  switch (message) {
    case WM_INITDIALOG: InitOptions(dialog); return 0;
    case WM_COMMAND:
      if (wParam == IDOK) AcceptOptions(dialog);
      if (wParam == IDCANCEL) EndDialog(dialog, IDCANCEL);
      return 1;
  }
  return 0;
}

}  // namespace

int WsAskMode() { return WsDialogBox(WsDialog::kMode, WSINSTALLDLG); }
int WsAskDirectories() { return WsDialogBox(WsDialog::kDirectories, WSINSTALLALL); }
int WsAskOptions() { return WsDialogBox(WsDialog::kOptions, WSINSTALLOPT); }

}  // namespace parlotte

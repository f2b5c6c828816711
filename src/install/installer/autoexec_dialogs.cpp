#include "install/installer/autoexec_dialogs.h"

#include "base/format.h"
#include "install/installer/frame.h"
#include "install/installer/state.h"
#include "platform/controls/edit.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

using namespace ws_ids;

constexpr int kGoOn = kCmdContinue;
constexpr int kBack = IDCANCEL;

void ReportCannotCreate(std::string_view file, HWND owner) {
  WsMessageBox(Format(WsLoadString(WsString::kCannotCreateFile), file), MB_OK | MB_ICONEXCLAMATION,
               owner);
}

LResult WSAUTOEXEC1DLG(HWND dialog, Message message, WParam wParam, LParam) {
  if (message == WM_INITDIALOG) {
    WsCenterDialog(dialog);
    CheckRadioButton(dialog, kFirstChoice, kThirdChoice, kFirstChoice);
    return 1;
  }
  if (message == WM_COMMAND && wParam == kCmdContinue) {
    for (uint16_t id : {kFirstChoice, kSecondChoice, kThirdChoice}) {
      if (IsDlgButtonChecked(dialog, id)) EndDialog(dialog, id);
    }
  }
  return message == WM_COMMAND ? 1 : 0;
}

int Review(AutoexecEdit& edit) {
  return WsDialogBox(WsDialog::kAutoexecReview,
                     [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
                       if (message == WM_INITDIALOG) {
                         WsCenterDialog(dialog);
                         const std::optional<std::string> current = ReadCurrentAutoexec();
                         if (!current) return EndDialog(dialog, 0), 1;
                         SetDlgItemText(dialog, kNewText, edit.text);
                         SetDlgItemText(dialog, kCurrentText, *current);
                         return 1;
                       }
                       if (message != WM_COMMAND) return 0;
                       if (wParam == IDCANCEL) EndDialog(dialog, kBack);
                       if (wParam != kCmdContinue) return 1;
                       edit.text = GetDlgItemText(dialog, kNewText).substr(0, edit.capacity);
                       if (WsWriteAutoexec(edit.text)) return EndDialog(dialog, kGoOn), 1;
                       ReportCannotCreate(kAutoexecPath, dialog);
                       EndDialog(dialog, kBack);
                       return 1;
                     });
}

int SaveAs(const AutoexecEdit& edit) {
  return WsDialogBox(WsDialog::kAutoexecSaveAs,
                     [&](HWND dialog, Message message, WParam wParam, LParam) -> LResult {
                       if (message == WM_INITDIALOG) {
                         WsCenterDialog(dialog);
                         SetDlgItemText(dialog, kNewText, WsLoadString(WsString::kNewAutoexecName));
                         SendDlgItemMessage(dialog, kNewText, EM_SETSEL, 0, MakeLong(0, 0xFFFF));
                         SetFocus(GetDlgItem(dialog, kNewText));
                         return 0;
                       }
                       if (message != WM_COMMAND) return 0;
                       if (wParam == IDCANCEL) EndDialog(dialog, kBack);
                       if (wParam == kCmdDontSave) EndDialog(dialog, kGoOn);
                       if (wParam != kCmdSave) return 1;
                       const std::string path = AutoexecSavePath(GetDlgItemText(dialog, kNewText));
                       if (SaveAutoexecAs(path, edit.text)) return EndDialog(dialog, kGoOn), 1;
                       ReportCannotCreate(path, dialog);
                       EndDialog(dialog, kBack);
                       return 1;
                     });
}

}  // namespace

int WsOfferAutoexec(AutoexecEdit& edit) {
  while (true) {
    int result = 0;
    switch (WsDialogBox(WsDialog::kAutoexecChoice, WSAUTOEXEC1DLG)) {
      case kFirstChoice:
        if (WsWriteAutoexec(edit.text)) {
          MessageBox(Ws().mainWindow, WsLoadString(WsString::kAutoexecSaved), Ws().caption,
                     MB_OK | MB_ICONINFORMATION | MB_TASKMODAL);
          return 1;
        }
        ReportCannotCreate(kAutoexecPath, Ws().mainWindow);
        continue;
      case kSecondChoice: result = Review(edit); break;
      case kThirdChoice: result = SaveAs(edit); break;
      default: return 0;
    }
    if (result == kGoOn) return 1;
    if (result != kBack) return 0;
  }
}

}  // namespace parlotte

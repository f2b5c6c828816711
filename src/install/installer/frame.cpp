/*
 * Runs the installer's dialogs and message boxes with the windows, caption and INF held in the
 * state that Ws() returns. WsDialogBox blocks until the dialog ends; WsCenterDialog, meant for the
 * dialog's procedure, places it and has the INF fill in its texts.
 */
#include "install/installer/frame.h"

#include "install/installer/inf_reader.h"
#include "install/installer/state.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"

namespace parlotte {

int WsDialogBox(WsDialog dialog, DLGPROC procedure, HWND owner) {
  const HWND progress = Ws().progressDialog;
  // Only a progress dialog that was enabled is enabled again: an inner dialog finds it disabled
  // and leaves it so until the outer one ends.
  const bool disablesProgress = IsWindow(progress) && IsWindowEnabled(progress);
  if (disablesProgress) EnableWindow(progress, false);
  const int result =
      DialogBox(WsDialogTemplate(dialog), owner ? owner : Ws().mainWindow, std::move(procedure));
  if (disablesProgress && IsWindow(progress)) EnableWindow(progress, true);
  return result;
}

void WsCenterDialog(HWND dialog) {
  const RECT box = GetWindowRect(dialog);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - box.width()) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - box.height()) / 3;
  SetWindowPos(dialog, HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  WsSubstituteTexts(dialog);
  // A modal dialog disables its owner; this lets the main window take input while the dialog is
  // up.
  if (GetParent(dialog) == Ws().mainWindow) EnableWindow(Ws().mainWindow, true);
}

std::string WsSubstitute(std::string_view text) {
  // A dot alone proves nothing: "Install Tessaline 4.1 Using Defaults" is looked up too, and stays
  // as it is when the INF has no such value.
  if (!Ws().inf || text.find('.') == std::string_view::npos) return std::string(text);
  return InfGetValue(*Ws().inf, text).value_or(std::string(text));
}

void WsSubstituteTexts(HWND window) {
  const std::string text = GetWindowText(window);
  const std::string substituted = WsSubstitute(text);
  if (substituted != text) SetWindowText(window, substituted);
  for (HWND child : ChildWindows(window)) WsSubstituteTexts(child);
}

bool WsConfirm(WsString message) {
  return MessageBox(Ws().mainWindow, WsLoadString(message), WsLoadString(WsString::kInstallError),
                    MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2 | MB_SYSTEMMODAL) == IDYES;
}

int WsMessageBox(std::string_view text, uint16_t style, HWND owner) {
  return MessageBox(owner, text, Ws().caption, style);
}

void WsHourglass(bool isOn) { SetCursor(LoadCursor(isOn ? IDC_WAIT : IDC_ARROW)); }

}  // namespace parlotte

/*
 * Runs the modeless progress dialog and keeps it responsive while the installer works. The
 * dialog's handle, the number of openings, the position and the scale are in the shared installer
 * state, so nested steps work on one dialog. Long steps have to call WsPumpMessages regularly, or
 * Cancel and F3 go unnoticed.
 */
#include "install/installer/progress.h"

#include <algorithm>
#include <limits>

#include "install/installer/controls.h"
#include "install/installer/dialogs.h"
#include "install/installer/frame.h"
#include "install/installer/state.h"
#include "platform/user/user.h"

namespace parlotte {
namespace {

constexpr size_t kLongestLine = 200;
constexpr uint16_t kLines[] = {ws_ids::kLine1, ws_ids::kLine2, ws_ids::kLine3, ws_ids::kLine4};

HWND Bar() { return GetDlgItem(Ws().progressDialog, ws_ids::kBar); }

// The arrow over Cancel, the hourglass elsewhere.
LResult SetProgressCursor(HWND dialog, WParam over) {
  const bool overCancel = HWND{over} == GetDlgItem(dialog, IDCANCEL);
  SetCursor(LoadCursor(overCancel ? IDC_ARROW : IDC_WAIT));
  return 1;
}

LResult PRODLGPROC(HWND dialog, Message message, WParam wParam, LParam) {
  switch (message) {
    case WM_INITDIALOG:
      for (uint16_t line : kLines) SetDlgItemText(dialog, line, "");
      WsCenterDialog(dialog);
      WsHourglass(true);
      BringWindowToTop(dialog);
      return 1;
    case WM_SETCURSOR: return SetProgressCursor(dialog, wParam);
    case WM_ACTIVATE: WsHourglass(true); return 0;
    case WM_COMMAND:
      // Cancel does not close the dialog; it only posts the request to the main window, which
      // handles it when messages are next dispatched.
      if (wParam == IDCANCEL) PostMessage(Ws().mainWindow, WM_COMMAND, kCmdExitInstall);
      return 1;
  }
  return 0;
}

}  // namespace

void WsProgressOpen(HWND owner) {
  // A nested opening leaves the first one's owner, text and position alone.
  if (Ws().progressOpenings++ > 0) return;
  Ws().progressDialog = CreateDialog(WsDialogTemplate(WsDialog::kProgress), owner, PRODLGPROC);
  ShowWindow(Ws().progressDialog, SW_SHOW);
  UpdateWindow(Ws().progressDialog);
  // The range comes first because it sets the scale by which the position is divided.
  WsProgressRange(100);
  WsProgressPosition(0);
}

void WsProgressClose() {
  // With two openings the first close only lowers the count to 1. A close without an opening does
  // nothing.
  if (Ws().progressOpenings == 0 || --Ws().progressOpenings > 0) return;
  DestroyWindow(Ws().progressDialog);
  Ws().progressDialog = {};
}

bool WsProgressIsOpen() { return IsWindow(Ws().progressDialog); }

void WsProgressLine(uint16_t line, std::string_view text) {
  SetDlgItemText(Ws().progressDialog, line, text.substr(0, kLongestLine));
}

// The bar's range and position are words. A larger range is counted in coarser steps, so that
// the bar does not run backwards when more than 64 MB are copied.
void WsProgressRange(int range) {
  int& scale = Ws().progressScale;
  // A range of 200000 doubles the scale to 4 and sends 50000; position 100000 is then sent as
  // 25000.
  scale = 1;
  while (range / scale > std::numeric_limits<WParam>::max()) scale *= 2;
  SendMessage(Bar(), PBM_SETRANGE, static_cast<WParam>(range / scale));
}
void WsProgressPosition(int position) {
  // Kept unscaled, so that small steps add up: at scale 4, four advances of 1 move the bar by one.
  Ws().progressPosition = position;
  SendMessage(Bar(), PBM_SETPOS, static_cast<WParam>(position / Ws().progressScale));
}
void WsProgressAdvance(int steps) { WsProgressPosition(Ws().progressPosition + steps); }

bool WsPumpMessages() {
  while (const std::optional<MSG> message = PeekMessage(PM_REMOVE)) {
    if (message->message == WM_QUIT) {
      // Posted again so that the caller's own message loop also ends.
      PostQuitMessage(static_cast<int>(message->wParam));
      return false;
    }
    // Tested before the dialog sees the message, so F3 works whichever window has the focus.
    if (message->message == WM_KEYDOWN && message->wParam == VK_F3) {
      PostMessage(Ws().mainWindow, WM_COMMAND, kCmdExitInstall);
      continue;
    }
    // A message that the dialog has handled, such as Tab, must not be dispatched a second time.
    if (WsProgressIsOpen() && IsDialogMessage(Ws().progressDialog, *message)) continue;
    TranslateMessage(*message);
    DispatchMessage(*message);
  }
  return true;
}

}  // namespace parlotte

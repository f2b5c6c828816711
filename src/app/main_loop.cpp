#include "app/main_loop.h"

#include "base/bytes.h"
#include "editor/main_window.h"
#include "editor/run_control.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/run.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "windows/destruction.h"
#include "windows/form/keyboard.h"
#include "windows/identity.h"
#include "windows/menus/menus.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

bool IsApplicationMenuKey(const MSG& message) {
  if (!ExecIsRunning()) return false;
  if (message.message == WM_SYSCHAR) return WndMenuMnemonic(message);
  return (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) &&
         WndTranslateMenuAccel(message);
}

bool IsModelessDialogMessage(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_F1) return false;
  for (HWND dialog : AppModelessDialogs()) {
    const bool isForm = ExecIsRunning() && WndIsItemWindow(dialog);
    if (isForm ? WndTranslateFormKeys(dialog, message) : IsDialogMessage(dialog, message))
      return true;
  }
  return false;
}

// False when the program is to end.
bool Turn() {
  if (ExecIsRunning() && (ExecStopRequested() || WndAppWindowCount() == 0)) RunStopToEditor();
  const MSG message = GetMessage();
  if (message.message == WM_QUIT) return false;
  AppDispatchMessage(message);
  return true;
}

}  // namespace

// Damage that comes to light ends what was being done, and any run, but not the user's work.
void AppRun() {
  while (true) {
    try {
      if (!Turn()) return;
    } catch (const NonLocalExit&) {
      ExecSetStopFlag();
    } catch (const DamagedData&) {
      ExecSetStopFlag();
      ErrorBox(StringId::kCannotReadFile);
    }
  }
}

void AppDispatchMessage(const MSG& message) {
  if (!message.hwnd && message.message != WM_TIMER) {
    WndSendAppMessage(HWND{}, message.message, message.wParam, message.lParam);
    return;
  }
  if (IsApplicationMenuKey(message) || EdcTranslateAccelerator(message) ||
      IsModelessDialogMessage(message)) {
    return;
  }
  TranslateMessage(message);
  DispatchMessage(message);
}

}  // namespace parlotte

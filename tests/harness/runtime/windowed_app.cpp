#include "harness/runtime/windowed_app.h"

#include "builtins/lifecycle.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/run.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "windows/destruction.h"
#include "windows/form/keyboard.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

// The main loop's step, for the loops that application code runs.
void Dispatch(MSG& message) {
  if (!message.hwnd && message.message != WM_TIMER) {
    WndSendAppMessage(HWND{}, message.message, message.wParam, message.lParam);
    return;
  }
  for (HWND form : AppModelessDialogs()) {
    if (WndTranslateFormKeys(form, message)) return;
  }
  TranslateMessage(message);
  DispatchMessage(message);
}

}  // namespace

WithBuiltins::WithBuiltins() {
  BuiltinsStartup();
  ExecHooks().dispatchMessage = Dispatch;
  Services().hooks.isApplicationRunning = ExecIsRunning;
}

WithBuiltins::~WithBuiltins() { BuiltinsShutdown(); }

bool WindowedApp::Run() {
  if (!VexApp::Run()) return false;
  desktop.Pump();
  return true;
}

void WindowedApp::Stop() {
  WndDestroyAppWindows();
  ExecRunStop();
  WndDestroyAppWindows();
}

}  // namespace parlotte

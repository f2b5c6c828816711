/*
 * Runs a program with real windows on the test desktop by giving the interpreter a message
 * dispatcher and the services a way to ask whether it runs.
 */
#include "harness/runtime/windowed_app.h"

#include "language/interpreter/hooks.h"
#include "language/interpreter/run.h"
#include "platform/user/user.h"
#include "windows/destruction.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

// The main loop's step, for the loops that application code runs.
void Dispatch(MSG& message) {
  // A timer without a window goes on to DispatchMessage, which is what calls a timer's procedure.
  if (!message.hwnd && message.message != WM_TIMER) {
    WndSendAppMessage(HWND{}, message.message, message.wParam, message.lParam);
    return;
  }
  if (WindowLayer::TranslateKeys(message)) return;
  TranslateMessage(message);
  DispatchMessage(message);
}

}  // namespace

WindowedApp::WindowedApp(std::string_view program) : VexApp(program) {
  ExecHooks().dispatchMessage = Dispatch;
  Services().hooks.isApplicationRunning = ExecIsRunning;
}

bool WindowedApp::Run() {
  if (!VexApp::Run()) return false;
  desktop.Pump();
  return true;
}

void WindowedApp::Stop() {
  WndDestroyAppWindows();
  ExecRunStop();
  // Repeated for windows still there after the run has stopped.
  WndDestroyAppWindows();
}

}  // namespace parlotte

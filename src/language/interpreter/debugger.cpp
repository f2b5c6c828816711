/*
 * Stops the running code, shows the debug dialog and pumps messages in a nested loop until a
 * command arrives. ExecDebugStop sets up the stop, and WaitForCommand polls vm.debugger.command,
 * which ExecDebugCommand fills, often from ExecDebugFilter while that same loop dispatches a
 * message. The filter sees messages before their actions do: it swallows commands and reports
 * watched messages to the dialog.
 */
#include "language/interpreter/debugger.h"

#include "base/scope.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/machine.h"
#include "language/interpreter/statements.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "platform/user/placement.h"
#include "platform/user/window.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "windows/app_messages.h"
#include "windows/identity.h"

namespace parlotte {

using namespace exec;

namespace {

constexpr std::string_view kDialogName = "DebugDialog";

HWND FindOrCreateDialog() {
  if (IsWindow(vm.debugger.dialog)) return vm.debugger.dialog;
  const auto symbol = SymFindInScope(kDialogName);
  if (!symbol || symbol->type != ItemType::kDialogBox || !vm.hooks.createWindow) return {};
  // The dialog's handle is stored after createWindow returns, so ExecIsDebuggerWindow cannot
  // recognise the new window by it while its first messages run. The flag marks those actions as
  // the debugger's own in the meantime.
  const ScopedValue ownAction(vm.debugger.runsOwnAction, true);
  return vm.debugger.dialog = vm.hooks.createWindow(symbol->item, vm.context.hWndForm);
}

void AllowClosingMainWindow(bool allow) {
  EnableMenuItem(GetSystemMenu(MainWindow()), SC_CLOSE, allow ? MF_ENABLED : MF_GRAYED);
}

// Other windows go on painting, but none of their actions run.
DebugCommand WaitForCommand(HWND dialog) {
  while (!vm.debugger.command) {
    // Tested before the dialog, so a run that ends together with its dialog gives kStopRun and not
    // kGo.
    if (vm.stopRequested || !vm.gate.isRunning) return DebugCommand::kStopRun;
    if (!IsWindow(dialog)) return DebugCommand::kGo;
    if (auto message = TakeMessage({})) {
      const ScopedValue hold(vm.gate.holdsRun, !ExecIsDebuggerWindow(message->hwnd));
      // The action that runs here may set the command that ends the loop.
      DispatchAsMainLoop(*message);
    } else if (!vm.stopRequested) {
      // A stop requested while TakeMessage ran must be seen on the next pass, not slept through.
      WaitMessage();
    }
  }
  return *vm.debugger.command;
}

DebugCommand ShowDialog(HWND dialog, HWND active) {
  // Declared before the windows are disabled, and so runs after that object is gone, since locals
  // are destroyed in reverse order.
  const ScopeExit restore([active] {
    AllowClosingMainWindow(true);
    if (IsWindow(active)) SetActiveWindow(active);
  });
  SetWindowPos(MainWindow(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // A window that kept the mouse captured would go on getting the mouse input meant for the
  // dialog.
  ReleaseCapture();
  const TopWindowsDisabled others;
  for (const HWND window : TopLevelWindows()) {
    if (window == MainWindow() || ExecIsDebuggerWindow(window)) EnableWindow(window, true);
  }
  AllowClosingMainWindow(false);

  // A wParam of 0 lies below kGo, so the filter does not take this for a command and the dialog's
  // own action receives it. It runs before the dialog is shown.
  ExecDispatchMessage(dialog, VEM_DebugBreak, 0, 0);
  ShowWindow(WndOuterWindow(dialog), SW_SHOW);
  SetFocus(dialog);
  return WaitForCommand(dialog);
}

bool IsCommand(HWND window, Message message, uint16_t wParam) {
  return message == VEM_DebugBreak && ExecIsDebuggerWindow(window) &&
         wParam >= Raw(DebugCommand::kGo) && wParam <= Raw(DebugCommand::kStopRun);
}

// Leaving out the debugger's windows also ends the recursion: the report goes through
// ExecDispatchMessage and this test again, addressed to the dialog.
bool IsWatched(HWND window, Message message) {
  return vm.debugger.isWatching && IsWindow(vm.debugger.dialog) && !ExecIsDebuggerWindow(window) &&
         message != WM_PAINT && message != WM_CANCELMODE && message != WM_WINDOWPOSCHANGING;
}

}  // namespace

DebugCommand exec::ExecDebugStop() {
  // Code of the dialog that reaches a stop itself goes on at once, as a stop cannot nest.
  if (vm.debugger.stoppedAt) return DebugCommand::kGo;
  ++vm.changes;
  const ScopedValue stopped(vm.debugger.stoppedAt, vm.context);
  // Cleared so that the dialog's own code is not stepped through; a command left from an earlier
  // stop would end this one at once.
  vm.gate.singleStep = false;
  vm.debugger.command.reset();
  // Creating the dialog activates it, and the user's own window is the one to come back to.
  const HWND active = GetActiveWindow();
  const HWND dialog = FindOrCreateDialog();
  if (!dialog) {
    MessageBoxId(StringId::kNoResourcesForDialog, MB_OK | MB_ICONEXCLAMATION);
    return DebugCommand::kGo;
  }
  const DebugCommand command = ShowDialog(dialog, active);
  // Leaves by an exit, and stoppedAt is reset on the way out. A kStepOver reaches the caller
  // through the result alone, with singleStep off.
  if (command == DebugCommand::kStopRun) ExcThrow(kExitDebuggerStop);
  vm.gate.singleStep = command == DebugCommand::kStep;
  return command;
}

bool exec::ExecDebugFilter(HWND window, uint16_t message, uint16_t wParam, uint32_t lParam) {
  if (IsCommand(window, message, wParam)) {
    ExecDebugCommand(DebugCommand{wParam});
    return true;
  }
  if (IsWatched(window, message)) {
    // Set before the report, so that the dialog's action can ask for the message with
    // ExecDebugWatchedMessage.
    vm.debugger.watched = {window, message};
    ExecDispatchMessage(vm.debugger.dialog, VEM_DebugWatchMsgs, wParam, lParam);
  }
  return false;
}

void ExecDebugCommand(DebugCommand command) { vm.debugger.command = command; }

std::optional<ExecContext> ExecDebugStoppedContext() { return vm.debugger.stoppedAt; }

void ExecDebugBreakPointsChanged() {
  for (const auto& [item, routine] : vm.caches.routines) routine->ReadBreakPoints();
}

void ExecDebugSetWatch(bool on) { vm.debugger.isWatching = on; }

bool ExecDebugIsWatching() { return vm.debugger.isWatching; }

WatchedMessage ExecDebugWatchedMessage() { return vm.debugger.watched; }

bool ExecIsDebuggerWindow(HWND window) {
  if (!vm.debugger.dialog) return false;
  const HWND outer = WndOuterWindow(vm.debugger.dialog);
  while (window && window != outer) {
    const HWND parent = GetParent(window);
    // GetParent gives no owner for an owned window that is neither a child nor a popup, so the
    // owner is asked for separately.
    window = parent ? parent : GetWindow(window, GW_OWNER);
  }
  return window != HWND{};
}

}  // namespace parlotte

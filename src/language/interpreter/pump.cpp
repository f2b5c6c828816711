#include "language/interpreter/pump.h"

#include "base/scope.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/machine.h"
#include "platform/kernel/clock.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace parlotte {

using namespace exec;

namespace {

bool IsStopping() { return vm.stopRequested || !vm.gate.isRunning; }

// Asking the host for input costs as much as hundreds of statements, and the user needs no answer
// within a millisecond. Reading the clock costs as much as a few statements, so only every few
// calls look at it. Windows of the application that are being served get every pass.
bool IsTooSoon() {
  constexpr int kCallsPerReading = 8;
  if (vm.pump.window || IsClockVirtual()) return false;
  if (++vm.pump.callsSinceReading < kCallsPerReading) return true;
  vm.pump.callsSinceReading = 0;
  const uint32_t now = GetTickCount();
  return std::exchange(vm.pump.timeOfPass, now) == now;
}

void DispatchToMainWindow(MSG& message) {
  const auto& translate = vm.hooks.translateMainAccelerator;
  if (!translate || !translate(message)) DispatchMessage(message);
}

void Discard(MSG&) {}

void Serve(const MessageRange& range, void (*dispatch)(MSG&)) {
  while (!IsStopping()) {
    auto message = TakeMessage(range);
    if (!message) return;
    dispatch(*message);
  }
}

void Pass() {
  const ScopedValue pumping(vm.pump.isPumping, true);
  if (const HWND main = MainWindow()) Serve({main}, DispatchToMainWindow);
  const std::optional<HWND> served = vm.pump.window;
  if (served && (!*served || IsWindow(*served))) Serve({*served}, DispatchAsMainLoop);
  Serve({.first = WM_MOUSEMOVE, .last = WM_MOUSEMOVE}, Discard);
  if (IsStopping()) ExcThrow(kExitHalt);
}

// Whether a pass would find no message to serve. It looks as a pass looks, without taking any.
bool HasNothingToServe() {
  if (const HWND main = MainWindow(); main && PeekMessage(PM_NOREMOVE, {main})) return false;
  const std::optional<HWND> served = vm.pump.window;
  if (served && (!*served || IsWindow(*served)) && PeekMessage(PM_NOREMOVE, {*served})) {
    return false;
  }
  return !PeekMessage(PM_NOREMOVE, {.first = WM_MOUSEMOVE, .last = WM_MOUSEMOVE});
}

}  // namespace

void ExecPumpMessages() { CallPump(); }

void ExecServeMessagesUntil(const std::function<bool()>& isDone) {
  while (!IsStopping() && !isDone()) {
    if (auto message = TakeMessage({})) {
      DispatchAsMainLoop(*message);
    } else if (!IsStopping()) {
      WaitMessage();
    }
  }
}

void YieldDispatchMessage(MSG& message) { DispatchAsMainLoop(message); }

bool YieldIsPumping() { return vm.pump.isPumping; }

bool YieldIsEnabled() { return vm.pump.isEnabled; }

void YieldSetEnabled(bool enabled) {
  if (vm.pump.isEnabled != enabled) ++vm.changes;  // A tight loop asks only once a stretch.
  vm.pump.isEnabled = enabled;
}

std::optional<HWND> YieldGetMessageWindow() { return vm.pump.window; }

void YieldSetMessageWindow(std::optional<HWND> window) { vm.pump.window = window; }

namespace exec {

bool RunPumpPass() {
  vm.pump.calls = 0;
  if (IsStopping() || vm.options.neverPump || IsTooSoon()) return false;
  Pass();
  return true;
}

bool RunQuietPumpPass() {
  const PumpState before = vm.pump;
  vm.pump.calls = 0;
  if (IsStopping() || vm.options.neverPump || IsTooSoon()) return true;
  // Looking routes input, which sends messages that code may handle.
  const uint64_t changes = vm.changes;
  if (HasNothingToServe() && vm.changes == changes) return true;
  vm.pump = before;
  return false;
}

std::optional<MSG> TakeMessage(const MessageRange& range) {
  const auto message = PeekMessage(PM_REMOVE, range);
  if (!message || message->message != WM_QUIT) return message;
  PostQuitMessage(message->wParam);
  ExecSetStopFlag();
  return std::nullopt;
}

void DispatchAsMainLoop(MSG& message) {
  if (vm.hooks.dispatchMessage) return vm.hooks.dispatchMessage(message);
  TranslateMessage(message);
  DispatchMessage(message);
}

HWND MainWindow() { return vm.hooks.mainWindow ? vm.hooks.mainWindow() : HWND{}; }

}  // namespace exec
}  // namespace parlotte

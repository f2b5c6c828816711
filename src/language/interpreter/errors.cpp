#include "language/interpreter/errors.h"

#include <pthread.h>

#include "language/interpreter/machine.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "windows/destruction.h"

namespace parlotte {

using exec::vm;

namespace {

// Gives the user's answer; nothing when the run has had its one box already, or is over.
std::optional<int> Report(StringId error, uint16_t buttons) {
  if (vm.errorsAreSilent) ExcThrow(kExitHalt);
  if (!vm.gate.isRunning || std::exchange(vm.gate.inErrorState, true)) return std::nullopt;
  return MessageBoxId(error, buttons | MB_ICONEXCLAMATION);
}

uintptr_t LowestStackAddress() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  size_t size = 0;
  pthread_attr_getstack(&attributes, &lowest, &size);
  pthread_attr_destroy(&attributes);
  return reinterpret_cast<uintptr_t>(lowest);
}

}  // namespace

void ExecFatalError(StringId error) {
  // After its first error the run goes on in its error state: a later one only abandons the code.
  if (Report(error, MB_OK)) ExecSetStopFlag();
  ExcThrow(kExitHalt);
}

void ExecRecoverableError(StringId question) {
  if (Report(question, MB_YESNO) == IDYES) VexQuit();
}

bool ExecInErrorState() { return vm.gate.inErrorState; }

void ExecSetStopFlag() { vm.stopRequested = true; }

bool ExecStopRequested() { return vm.stopRequested; }

void ExecClearHalt() {
  vm.stopRequested = false;
  vm.gate.inErrorState = false;
}

bool VexQuit() {
  ExecSetStopFlag();
  // While the run's windows are closed, each VEM_Destroy action runs to its end.
  if (ExcActive() && !WndIsDestroyingAppWindows()) ExcThrow(kExitHalt);
  return true;
}

ScopedValue<bool> ExecSilenceErrors(bool silent) { return {vm.errorsAreSilent, silent}; }

namespace exec {

void FailTooDeep() { ExecFatalError(StringId::kCallsTooDeep); }

void FailDamaged() { ExecFatalError(StringId::kCompiledCodeDamaged); }

uintptr_t StackLimit() {
  // Enough for the deepest expression, with a built-in or a message box at its bottom.
  constexpr uintptr_t kReserve = 1 << 20;
  return LowestStackAddress() + kReserve;
}

void FailStackExhausted() {
  if (!std::exchange(vm.stopRequested, true)) {
    MessageBoxId(StringId::kStackExhausted, MB_OK | MB_ICONEXCLAMATION);
  }
  ExcThrow(Raw(StringId::kStackExhausted));
}

}  // namespace exec
}  // namespace parlotte

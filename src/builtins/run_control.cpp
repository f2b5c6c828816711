// The built-ins that end a run, pause it, and decide what goes on while it is busy.

#include <algorithm>

#include "builtins/binding.h"
#include "builtins/run_state.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/pump.h"
#include "platform/user/cursor.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "services/non_local_exit.h"
#include "windows/app_state.h"

namespace parlotte {
namespace {

// Longer requests are cut to this, so a pause of 70000 ends after 65535 milliseconds.
constexpr int32_t kLongestPause = 65535;

// The reason is ignored; each call throws the same kExitHalt.
bool VexAbort(int /*reason*/) { ExcThrow(kExitHalt); }

bool VexPause(int32_t milliseconds) {
  bool isOver = false;
  const std::optional<uint16_t> timer =
      SetTimer({}, 0, std::clamp(milliseconds, 0, kLongestPause), [&](HWND, uint16_t id) {
        // A timer repeats until it is killed, so the first tick ends it.
        KillTimer({}, id);
        isOver = true;
      });
  if (!timer) return false;
  // The callback writes to a local variable, so the timer must not outlive this call, even if
  // served code throws.
  const ScopeExit cancel([&] {
    if (!isOver) KillTimer({}, *timer);
  });
  ExecServeMessagesUntil([&] { return isOver; });
  // Serving can end before the tick; VexQuit then supplies the result.
  return isOver || VexQuit();
}

bool VexYieldStopMessages() {
  YieldSetMessageWindow(std::nullopt);
  return true;
}

// Turning it off also drops the message window. The result is true both ways.
bool VexYieldEnable(bool enable) {
  YieldSetEnabled(enable);
  return enable || VexYieldStopMessages();
}

constexpr auto VexYieldQueryState = YieldIsEnabled;

// No window means all of them.
bool VexYieldStartMessages(HWND window) {
  // A stale handle is refused before any setting changes.
  if (window && !IsWindow(window)) return false;
  YieldSetMessageWindow(window);
  return VexYieldEnable(true);
}

// False if the hourglass is on, or off, already.
bool VexWaitCursor(bool on) {
  const bool wasOn = std::exchange(WndAppState().waitCursor, on);
  if (on) {
    const HCURSOR shown = SetCursor(LoadCursor(IDC_WAIT));
    // Saved only on the change from off to on. A second "on" would otherwise save the hourglass
    // itself as the cursor to restore.
    if (!wasOn) RunState().cursorBeforeWait = shown;
  } else if (wasOn) {
    SetCursor(RunState().cursorBeforeWait);
  }
  return on != wasOn;
}

}  // namespace

BuiltinFamily RunControlBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexQuit),
      PARLOTTE_BUILTIN(VexAbort),
      PARLOTTE_BUILTIN(VexPause),
      PARLOTTE_BUILTIN(VexYieldStopMessages),
      PARLOTTE_BUILTIN(VexYieldEnable),
      PARLOTTE_BUILTIN(VexYieldQueryState),
      PARLOTTE_BUILTIN(VexYieldStartMessages),
      PARLOTTE_BUILTIN(VexWaitCursor),
  };
}

}  // namespace parlotte

/*
 * Keeps the one state that built-ins share during a run, and undoes it together with the window,
 * table, yield and DDE settings.
 */
#include "builtins/run_state.h"

#include "builtins/dde/dde_state.h"
#include "builtins/tables/background_fills.h"
#include "language/interpreter/pump.h"
#include "platform/user/cursor.h"
#include "windows/app_state.h"
#include "windows/focus.h"

namespace parlotte {

BuiltinRunState& RunState() {
  static BuiltinRunState state;
  return state;
}

void ResetRunState() {
  RunState().disabledWindows.reset();
  // Must come before the next line, which clears the flag that says a cursor was saved.
  if (WndAppState().waitCursor) SetCursor(RunState().cursorBeforeWait);
  WndAppState() = {};
  TblCancelBackgroundFills();
  WndClearFocusOwner();
  YieldSetMessageWindow(std::nullopt);
  DdeReset();
}

}  // namespace parlotte

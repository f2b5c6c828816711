// What application code has asked of the program as a whole, and may not have taken back.
#pragma once

#include <map>
#include <optional>

#include "services/dialogs.h"

namespace parlotte {

struct BuiltinRunState {
  std::optional<TopWindowsDisabled> disabledWindows;  // by VexAppDisable
  HCURSOR cursorBeforeWait{};
  std::map<HWND, int> backgroundFills;  // The row that each of these tables fetches next.
  std::optional<uint16_t> fillTimer;
};

BuiltinRunState& RunState();

// Takes all of it back, at the end of a run.
void ResetRunState();

}  // namespace parlotte

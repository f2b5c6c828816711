// What application code has asked of the program as a whole, and may not have taken back.
#pragma once

#include <optional>

#include "services/dialogs.h"

namespace parlotte {

struct BuiltinRunState {
  std::optional<TopWindowsDisabled> disabledWindows;  // by VexAppDisable
  HCURSOR cursorBeforeWait{};
};

BuiltinRunState& RunState();

// Takes all of it back, at the end of a run.
void ResetRunState();

}  // namespace parlotte

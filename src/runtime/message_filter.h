// The last word on the messages of containers before their default procedure: closing, activation,
// the menus of MDI windows, and the editor's share in design mode.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

std::optional<LResult> WndAppWindowFilter(const MSG& message);

}  // namespace parlotte

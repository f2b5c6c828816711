// A design window without a sizing border is sized by a band just inside its client area, and a
// tool bar by its edge that faces the form.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

// For WM_NCHITTEST and WM_NCLBUTTONDOWN. Gives nothing to leave the message to the window.
std::optional<LResult> FedFrameNcHandler(const MSG& message);

}  // namespace parlotte

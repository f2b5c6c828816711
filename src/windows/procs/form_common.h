// What the procedures of forms, dialog boxes, tool bars and frame windows share.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

// Gives the application and the editor their turn, and handles scrolling, painting, colours and
// the notifications of controls. Gives nothing if the message is left to the default procedure.
std::optional<LResult> WndFormProcCommon(const MSG& message);

}  // namespace parlotte

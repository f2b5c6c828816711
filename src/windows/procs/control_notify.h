// Turns the notifications that a live form gets from its controls into application messages.
#pragma once

#include "platform/user/messages.h"

namespace parlotte {

// True if the notification has to go no further.
bool WndControlNotify(const Command& command);

}  // namespace parlotte

// What the queue needs of timers.
#pragma once

#include "platform/user/queue.h"

namespace parlotte::user {

std::optional<MSG> FetchTimerMessage(PeekMode mode, const MessageRange& range);
// The tick count at which the next timer runs out, of those that had not by `since`.
std::optional<uint32_t> NextTimerAfter(uint32_t since);
// Empty if the timer has none, or is gone.
TIMERPROC TimerProcedure(HWND window, uint16_t id);

}  // namespace parlotte::user

// What the queue needs to make the caret blink.
#pragma once

#include <cstdint>
#include <optional>

namespace parlotte::user {

// The tick count of the next blink, if the caret shows.
std::optional<uint32_t> NextCaretBlink();
void BlinkCaretIfDue();

}  // namespace parlotte::user

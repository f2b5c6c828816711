// The status dialog of long operations: two lines of text, a counter and a Cancel button. There is
// one at a time, and the program's other windows are disabled while it is open. While message
// boxes are routed away from the screen, every call succeeds and nothing appears.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

enum class StringId : uint16_t;

// Creates the dialog, still hidden, and without Cancel under option -B.
bool ProgressOpen(HWND owner = {});
// Shows and paints it.
void ProgressShow();
void ProgressClose();

// These open the dialog when it is not open.
void ProgressSetTitle(StringId text);
void ProgressSetDetail(StringId text);

// The end of the operation's range. The position starts at 0.
void ProgressSetRange(uint32_t total);
// Advances the position by one, or with any other value sets it, and counts one step.
inline constexpr uint32_t kProgressAdvance = 1;
void ProgressStep(uint32_t position = kProgressAdvance);

// To be called often. Every so many calls it lets windows paint and the Cancel button work.
// Returns true when the user has cancelled.
bool ProgressPumpMessages();

}  // namespace parlotte

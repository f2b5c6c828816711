// The millisecond clock. Without a display it is virtual and moves only when told to.
#pragma once

#include <cstdint>

namespace parlotte {

uint32_t GetTickCount();

// Stops the clock at its first tick; from then on only AdvanceVirtualClock moves it.
void UseVirtualClock();
void UseRealClock();
bool IsClockVirtual();
void AdvanceVirtualClock(uint32_t milliseconds);

}  // namespace parlotte

/*
 * Answers ticks from a steady clock, or from a stored count while that count is set.
 */
#include "platform/kernel/clock.h"

#include <chrono>
#include <optional>

namespace parlotte {
namespace {

// Not 0, which callers keep to mean "never".
constexpr uint32_t kFirstTick = 10'000;

struct Clock {
  // Set at the first call to any function here, so real ticks count from then.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  std::optional<uint32_t> virtualTicks;
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

}  // namespace

uint32_t GetTickCount() {
  const Clock& clock = TheClock();
  if (clock.virtualTicks) return *clock.virtualTicks;
  const auto elapsed = std::chrono::steady_clock::now() - clock.start;
  return kFirstTick + static_cast<uint32_t>(elapsed / std::chrono::milliseconds(1));
}

void UseVirtualClock() { TheClock().virtualTicks = kFirstTick; }
// The start time is untouched, so real ticks include the time spent on the virtual clock.
void UseRealClock() { TheClock().virtualTicks.reset(); }
bool IsClockVirtual() { return TheClock().virtualTicks.has_value(); }

// Does nothing while the clock is real.
void AdvanceVirtualClock(uint32_t milliseconds) {
  if (std::optional<uint32_t>& ticks = TheClock().virtualTicks) *ticks += milliseconds;
}

}  // namespace parlotte

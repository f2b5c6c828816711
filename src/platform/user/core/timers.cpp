/*
 * Keeps the program's timers in one list and turns those that have run out into WM_TIMER messages
 * on request. SetTimer and KillTimer change the list, and FetchTimerMessage picks the timer that
 * has been due longest. Due times are compared through HasCome, because tick counts wrap round.
 */
#include "platform/user/core/timers.h"

#include "platform/kernel/clock.h"
#include "platform/user/input/input_queue.h"

namespace parlotte {
namespace user {
namespace {

constexpr uint32_t kShortestInterval = 10;
// HasCome reads a difference as signed, so a longer interval, say 0x80000001, would count as run
// out at once.
constexpr uint32_t kLongestInterval = INT32_MAX;

std::vector<Timer>& Timers() { return GetState().queue.timers; }

Timer* FindTimer(HWND window, uint16_t id) {
  for (Timer& timer : Timers()) {
    if (timer.window == window && timer.id == id) return &timer;
  }
  return nullptr;
}

uint16_t UnusedProgramTimerId() {
  uint16_t& id = GetState().queue.lastTimerId;
  while (++id == 0 || FindTimer({}, id)) continue;
  return id;
}

}  // namespace

std::optional<MSG> FetchTimerMessage(PeekMode mode, const MessageRange& range) {
  const uint32_t now = GetTickCount();
  Timer* mostOverdue = nullptr;
  for (Timer& timer : Timers()) {
    if (!HasCome(timer.due, now) || !Matches(range, {timer.window, WM_TIMER})) continue;
    if (!mostOverdue || !HasCome(mostOverdue->due, timer.due)) mostOverdue = &timer;
  }
  if (!mostOverdue) return std::nullopt;
  // The next period counts from now, so missed ones are dropped: due at 1000 with an interval of
  // 50 and fetched at 1230, the timer is next due at 1280. A mere peek leaves it due.
  if (mode == PM_REMOVE) mostOverdue->due = now + mostOverdue->interval;
  return MSG{mostOverdue->window, WM_TIMER, mostOverdue->id};
}

std::optional<uint32_t> NextTimerAfter(uint32_t since) {
  std::optional<uint32_t> next;
  for (const Timer& timer : Timers()) {
    if (!HasCome(timer.due, since) && (!next || HasCome(timer.due, *next))) next = timer.due;
  }
  return next;
}

TIMERPROC TimerProcedure(HWND window, uint16_t id) {
  const Timer* timer = FindTimer(window, id);
  return timer ? timer->procedure : TIMERPROC();
}

}  // namespace user

std::optional<uint16_t> SetTimer(HWND window, uint16_t id, uint32_t milliseconds,
                                 TIMERPROC procedure) {
  if (window && !IsWindow(window)) return std::nullopt;
  // A windowless timer keeps the id it was given only if it replaces one; otherwise it gets an
  // unused id.
  if (!KillTimer(window, id) && !window) id = user::UnusedProgramTimerId();
  const uint32_t interval =
      std::clamp(milliseconds, user::kShortestInterval, user::kLongestInterval);
  user::Timers().push_back({window, id, interval, GetTickCount() + interval, std::move(procedure)});
  return id;
}

bool KillTimer(HWND window, uint16_t id) {
  return std::erase_if(user::Timers(), [&](const user::Timer& timer) {
           return timer.window == window && timer.id == id;
         }) > 0;
}

}  // namespace parlotte

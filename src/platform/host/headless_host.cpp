/*
 * Plays a queue of events and pauses to a program, moving the virtual clock instead of sleeping.
 * Wait takes one step at a time and leaves an event in happened_, which the next Poll hands over.
 * A program that only polls is served from Poll itself.
 */
#include "platform/host/headless_host.h"

#include <algorithm>
#include <utility>

#include "platform/kernel/clock.h"

namespace parlotte {
namespace {

// A program that polls this often without waiting is busy, and so much time has passed meanwhile.
constexpr int kBusyPolls = 500;
constexpr uint32_t kBusyTime = 20;

// How long the program's own timers get to end a wait that no input will end.
constexpr uint32_t kLongestUnattendedTime = 60'000;

}  // namespace

HeadlessHost::HeadlessHost(SIZE screen) : screen_(screen) { UseVirtualClock(); }

HeadlessHost::~HeadlessHost() { UseRealClock(); }

void HeadlessHost::Enqueue(HostEvent event) {
  // Set when queued, not when played, so that pointer() tells where the queue will end.
  if (const auto* moved = std::get_if<PointerMoved>(&event)) pointer_ = moved->position;
  steps_.emplace_back(std::move(event));
}

void HeadlessHost::EnqueuePause(uint32_t milliseconds) { steps_.emplace_back(Pause{milliseconds}); }

uint32_t HeadlessHost::TimeAfterPendingSteps() const {
  uint32_t time = GetTickCount();
  for (const auto& step : steps_) {
    if (const auto* pause = std::get_if<Pause>(&step)) time += pause->milliseconds;
  }
  return time;
}

void HeadlessHost::MovePointer(POINT position) {
  // While steps are pending, pointer_ already stands for their end, which the program's own move
  // must not overwrite.
  if (steps_.empty()) pointer_ = position;
}

std::vector<HostEvent> HeadlessHost::Poll() {
  if (++pollsSinceWait_ >= kBusyPolls) ServeBusyProgram();
  return std::exchange(happened_, {});
}

void HeadlessHost::Wait(std::optional<uint32_t> milliseconds) {
  pollsSinceWait_ = 0;
  if (!steps_.empty()) return TakeStep(milliseconds);
  // What the director has queued is taken by the next Wait.
  if (director_ && director_(false)) {
    unattendedTime_ = 0;
    return;
  }
  // Without a time limit no timer would end the wait, so it fails at once.
  if (!milliseconds || unattendedTime_ >= kLongestUnattendedTime) throw Stalled();
  unattendedTime_ += *milliseconds;
  AdvanceVirtualClock(*milliseconds);
}

void HeadlessHost::ServeBusyProgram() {
  pollsSinceWait_ = 0;
  if (steps_.empty() && director_) director_(true);
  // Checked again because the director may have queued something.
  if (steps_.empty()) return AdvanceVirtualClock(kBusyTime);
  TakeStep(kBusyTime);
}

void HeadlessHost::TakeStep(std::optional<uint32_t> longestPause) {
  unattendedTime_ = 0;
  if (auto* pause = std::get_if<Pause>(&steps_.front())) {
    const uint32_t time = std::min(pause->milliseconds, longestPause.value_or(UINT32_MAX));
    AdvanceVirtualClock(time);
    // A pause of 300 ms met by a wait of 100 stays in front with 200 left.
    pause->milliseconds -= time;
    if (pause->milliseconds > 0) return;
  } else {
    happened_.push_back(std::get<HostEvent>(std::move(steps_.front())));
  }
  steps_.pop_front();
}

}  // namespace parlotte

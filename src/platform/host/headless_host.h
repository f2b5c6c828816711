// A host without a display. Its clock is virtual, and its input comes from a list of things to do.
// Like a person, it does the next of them only when the program has dealt with the last.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>

#include "platform/host/host.h"

namespace parlotte {

// The program waits for input that will never come.
struct Stalled : std::runtime_error {
  Stalled() : std::runtime_error("the program waits for input, and there is none left") {}
};

class HeadlessHost : public Host {
 public:
  static constexpr SIZE kDefaultScreen{1024, 768};

  // Asked when nothing is left to do, with whether the program is still busy, polling without ever
  // waiting. Returns false if it has nothing to add either.
  using Director = std::function<bool(bool programIsBusy)>;

  explicit HeadlessHost(SIZE screen = kDefaultScreen);
  ~HeadlessHost() override;

  void Enqueue(HostEvent event);
  // Lets time pass, waking the program for each of its timers.
  void EnqueuePause(uint32_t milliseconds);
  bool hasPendingSteps() const { return !steps_.empty(); }
  void SetDirector(Director director) { director_ = std::move(director); }

  // Where the pointer is, and what the time is, once the pending steps are done.
  POINT pointer() const { return pointer_; }
  uint32_t TimeAfterPendingSteps() const;
  int beepCount() const { return beepCount_; }

  SIZE screenSize() const override { return screen_; }
  void Present(Surface& screen) override { screen.TakeDirty(); }
  std::vector<HostEvent> Poll() override;
  // With nothing to do, lets the program's timers run for a while and then throws Stalled.
  void Wait(std::optional<uint32_t> milliseconds) override;
  void SetPointerShape(const Image*, POINT) override {}
  void MovePointer(POINT position) override;
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  void Beep() override { ++beepCount_; }

 private:
  struct Pause {
    uint32_t milliseconds;
  };

  void TakeStep(std::optional<uint32_t> longestPause);
  void ServeBusyProgram();

  SIZE screen_;
  std::deque<std::variant<HostEvent, Pause>> steps_;
  std::vector<HostEvent> happened_;
  Director director_;
  POINT pointer_;
  std::string clipboard_;
  int beepCount_ = 0;
  int pollsSinceWait_ = 0;
  uint32_t unattendedTime_ = 0;
};

}  // namespace parlotte

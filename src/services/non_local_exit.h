// Non-local exits: work that must be abandoned (a compile error, a halt, a run-time error) leaves
// for the innermost exception frame with a code that says why.
#pragma once

#include <optional>

namespace parlotte {

// Exit codes. Besides these, an error leaves with the id of its message.
inline constexpr int kExitHalt = -1;
inline constexpr int kExitDebuggerStop = 1;
inline constexpr int kExitArrayWriteCancelled = 98;
inline constexpr int kExitArrayReadCancelled = 99;

// What ExcThrow throws. The main loop catches an exit that no frame takes.
struct NonLocalExit {
  int code;
};

// Marks a region that deals with exits, for as long as it lives. A region that only has to clean
// up uses scope guards and lets the exit pass; one that ends an exit uses ExcCatch.
class ExcFrame {
 public:
  ExcFrame() { ++count_; }
  ~ExcFrame() { --count_; }
  ExcFrame(const ExcFrame&) = delete;
  ExcFrame& operator=(const ExcFrame&) = delete;

 private:
  friend bool ExcActive();
  static inline int count_ = 0;
};

// Whether any frame exists: application code or a compile is under way.
inline bool ExcActive() { return ExcFrame::count_ > 0; }

[[noreturn]] inline void ExcThrow(int code) { throw NonLocalExit{code}; }

// Runs `body` under a frame. Gives the code of the exit that ended it, or nothing if it returned.
template <typename Body>
std::optional<int> ExcCatch(Body&& body) {
  try {
    ExcFrame frame;
    body();
    return std::nullopt;
  } catch (const NonLocalExit& exit) {
    return exit.code;
  }
}

}  // namespace parlotte

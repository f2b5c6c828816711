// The quickest way of a tight loop, for one whose every statement computes on integers of a machine
// word: it keeps the loop's variables in registers while it runs, and stores them back as soon as
// it stops, before any other code could read them.
#pragma once

#include <array>
#include <cstdint>

#include "language/interpreter/shortcut.h"

namespace parlotte::exec {

// A While of no more than this many Sets, Ifs and Calls runs as a tight loop.
inline constexpr size_t kMaxTightStatements = 16;

// A statement of such a loop, as it runs on the registers.
struct WordStep {
  WordRun run = nullptr;
  std::array<int64_t, 2> constants{};  // of the operands that are constants
  std::array<uint8_t, 2> registers{};  // of those that are variables
  uint8_t target = 0;                  // of a store
  const WordStep* whenTrue = nullptr;
  const WordStep* whenFalse = nullptr;
};

class WordLoop {
 public:
  // The loop's own step comes first, and the end of the loop after the last of its statements.
  static constexpr size_t kSteps = kMaxTightStatements + 1;
  static constexpr size_t kEnd = kSteps;

  // The step of a statement whose placed form goes on to `whenTrue` or `whenFalse` by its value;
  // false when the form does not compute in words.
  bool Add(size_t index, const PlacedShortcut& placed, size_t whenTrue, size_t whenFalse);
  // That of an Else If or an Else that is passed over.
  void AddPassOver(size_t index, size_t next);

  // Gives each variable of the first `count` steps a register, once the placed forms have looked
  // up their places for a stretch; false when two variables' bytes overlap.
  bool Bind(size_t count);
  // The places are to be looked up again: no step runs on the registers until the next Bind.
  void Unbind() { isBound_ = triesWords_ = false; }
  // After a result that did not fit a word, or a variable that held no word, the registers are
  // taken up again only once this is called, at the next call of the pump.
  void Retry() { triesWords_ = isBound_; }
  bool IsTrying() const { return triesWords_; }

  // Takes the variables into the registers; false, and tries no more until Retry, when one holds
  // another number than a word.
  bool Take();

  // Where Run stopped.
  struct Stop {
    size_t step = kEnd;      // that the registers cannot run, or kEnd where the loop ended
    bool hasPumped = false;  // the pump has been called before it
    bool ranCode = false;    // by that call, after which the registers are not to be used
  };

  // Runs the steps from `first` on the registers that it took, while each result fits a word, and
  // stores them back when it stops. Before each step, `untilPass` counts its call of the pump down
  // as the tight loop does; `pumpBefore(index, untilPass)` makes the call that makes a pass, counts
  // anew, and tells whether the pass ran code. The variables are stored back before it. The step
  // that Run stops at has been counted, but has not run. Out of line, so that the steps keep what
  // they need in the processor's registers.
  template <typename PumpBefore>
  [[gnu::noinline]] Stop Run(size_t first, int64_t& untilPass, PumpBefore pumpBefore) {
    const WordStep* step = &steps_[first];
    int64_t count = untilPass;
    while (step != &steps_[kEnd]) {
      const WordStep* next = nullptr;
      if (--count != 0) {
        next = step->run(*step, words_.data());
        if (!next) {
          untilPass = count;
          return DidNotFit(*step, /*hasPumped=*/false);
        }
      } else {
        StoreBack();
        if (pumpBefore(IndexOf(*step), count)) {
          untilPass = count;
          return {IndexOf(*step), /*hasPumped=*/true, /*ranCode=*/true};
        }
        next = step->run(*step, words_.data());
        if (!next) {
          untilPass = count;
          return DidNotFit(*step, /*hasPumped=*/true);
        }
      }
      step = next;
    }
    untilPass = count;
    StoreBack();
    return {};
  }

 private:
  void StoreBack() const;
  // Where a step's result does not fit a word: the step runs the other way.
  Stop DidNotFit(const WordStep& step, bool hasPumped);
  size_t IndexOf(const WordStep& step) const { return static_cast<size_t>(&step - steps_.data()); }
  uint8_t RegisterOf(const uint8_t* place);

  static constexpr size_t kMaxRegisters = 3 * kSteps;  // each operand and target a variable

  std::array<WordStep, kSteps + 1> steps_;
  std::array<const PlacedShortcut*, kSteps> placed_{};
  std::array<int64_t, kMaxRegisters> words_{};
  std::array<const uint8_t*, kMaxRegisters> places_{};
  std::array<uint8_t*, kSteps> stored_{};  // of the first registers, which steps store into
  size_t registers_ = 0;
  size_t storedRegisters_ = 0;
  bool isBound_ = false;
  bool triesWords_ = false;
};

}  // namespace parlotte::exec

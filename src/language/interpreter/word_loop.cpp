/*
 * Lets a loop work on variables as machine words instead of stored numbers. Add and AddPassOver
 * link the steps by index, Bind gives each distinct variable a register, and Take loads the
 * registers, provided that every number fits a word. StoreBack writes the results to the
 * variables. If a value stops fitting, DidNotFit stores back, turns words off and reports the step
 * that was reached.
 */
#include "language/interpreter/word_loop.h"

#include "support/numbers/number.h"

namespace parlotte::exec {
namespace {

const WordStep* PassOver(const WordStep& step, int64_t*) { return step.whenTrue; }

// Whether the bytes of two variables at different places overlap, which no register could show.
bool Overlap(const uint8_t* a, const uint8_t* b) {
  // Compared as integers, since pointers into different blocks have no guaranteed order. Equal
  // places are no overlap: they share one register.
  const auto first = reinterpret_cast<uintptr_t>(a);
  const auto second = reinterpret_cast<uintptr_t>(b);
  return first != second && (first < second ? second - first : first - second) < NumberValue::kSize;
}

}  // namespace

bool WordLoop::Add(size_t index, const PlacedShortcut& placed, size_t whenTrue, size_t whenFalse) {
  // A store's step goes on to one step, whatever its value.
  if (!placed.inWords || (placed.target && whenTrue != whenFalse)) return false;
  // Only the pointer is kept, so the shortcut must stay where it is while the loop is in use. The
  // links to other steps may point at steps not filled in yet.
  placed_[index] = &placed;
  steps_[index] = {.run = placed.inWords,
                   .constants = {placed.left.smallConstant, placed.right.smallConstant},
                   .whenTrue = &steps_[whenTrue],
                   .whenFalse = &steps_[whenFalse]};
  return true;
}

void WordLoop::AddPassOver(size_t index, size_t next) {
  steps_[index] = {.run = PassOver, .whenTrue = &steps_[next], .whenFalse = &steps_[next]};
}

uint8_t WordLoop::RegisterOf(const uint8_t* place) {
  // One place has one register throughout, so what a step stores is what later steps read.
  size_t index = 0;
  while (index < registers_ && places_[index] != place) ++index;
  if (index == registers_) places_[registers_++] = place;
  return static_cast<uint8_t>(index);
}

bool WordLoop::Bind(size_t count) {
  registers_ = 0;
  // The variables that steps store into come first, so that only those are stored back.
  for (size_t index = 0; index < count; ++index) {
    const PlacedShortcut* placed = placed_[index];
    if (!placed || !placed->target) continue;
    steps_[index].target = RegisterOf(placed->targetPlace);
    stored_[steps_[index].target] = placed->targetPlace;
  }
  // In a loop that adds 1 to i while i is below n, i gets register 0 and n register 1. This count
  // is then 1, and n is never written.
  storedRegisters_ = registers_;
  const auto registerOf = [this](const PlacedShortcut::Operand& operand) {
    return operand.variable ? RegisterOf(operand.place) : uint8_t{0};
  };
  for (size_t index = 0; index < count; ++index) {
    const PlacedShortcut* placed = placed_[index];
    if (placed) steps_[index].registers = {registerOf(placed->left), registerOf(placed->right)};
  }
  for (size_t a = 0; a < registers_; ++a) {
    for (size_t b = a + 1; b < registers_; ++b) {
      if (Overlap(places_[a], places_[b])) return false;
    }
  }
  isBound_ = triesWords_ = true;
  return true;
}

bool WordLoop::Take() {
  for (size_t index = 0; index < registers_; ++index) {
    const NumberPieces pieces = NumberPieces::Load(places_[index]);
    // One number that does not fit is enough to give up. Nothing has been written to a variable
    // yet, so there is nothing to undo, and words stay off until the next Bind.
    if (!pieces.HoldsWord()) return triesWords_ = false;
    words_[index] = pieces.low;
  }
  return true;
}

void WordLoop::StoreBack() const {
  for (size_t index = 0; index < storedRegisters_; ++index) {
    NumberPieces::Of(words_[index]).Store(stored_[index]);
  }
}

WordLoop::Stop WordLoop::DidNotFit(const WordStep& step, bool hasPumped) {
  // The results so far exist only in the registers, so they must reach the variables before the
  // loop is left at this step.
  StoreBack();
  triesWords_ = false;
  return {IndexOf(step), hasPumped};
}

}  // namespace parlotte::exec

// A second form of the code that computes with numbers of one machine word (counters, indexes and
// amounts with a few decimals), which needs no frame and no decimal arithmetic. A shortcut gives
// up, with kGivesUp, as soon as it meets any other value, or anything to report. It has changed
// nothing by then, so the nodes can run in its place.
#pragma once

#include <deque>
#include <optional>

#include "language/interpreter/machine.h"
#include "language/interpreter/storage.h"
#include "language/model/opcode.h"
#include "support/numbers/small_integer.h"

namespace parlotte::exec {

struct Node;
struct WordStep;

inline constexpr ScaledNumber kGivesUp{0, kNotScaled};

inline bool GaveUp(ScaledNumber value) { return value.exponent == kNotScaled; }

struct Shortcut {
  // Null for a constant or a variable, which are too quick to be worth a call.
  ScaledNumber (*compute)(const Shortcut&) = nullptr;
  const Shortcut* left = nullptr;
  const Shortcut* right = nullptr;
  ScaledNumber constant;
  VariableKind kind{};  // of the variable that is read or stored, or that holds the array
  uint16_t offset = 0;
  std::optional<HITEM> bindContext;  // that a bind or INTO variable was compiled for
  const Node* call = nullptr;        // of a built-in that it calls straight
  const Node* text = nullptr;        // the literal string that it joins
  bool stores = false;               // into a variable through its call: it cannot be an operand

  // Null when the variable is not there, or not in the context that it was compiled for.
  uint8_t* Variable(size_t size) const {
    if (bindContext && *bindContext != vm.bindContext) return nullptr;
    if (kind == VariableKind::kSqlBuffer) return PlaceIn(vm.sqlBuffer, size);
    if (kind > VariableKind::kParameter) return VariableInBlock(size);
    if (!vm.locals) return nullptr;
    return PlaceIn(kind == VariableKind::kLocal ? vm.locals->locals() : vm.parameters->parameters(),
                   size);
  }

  // Null likewise, of a local variable or a parameter.
  const uint8_t* FrameVariable() const {
    if (!vm.locals) return nullptr;
    const Bytes area =
        kind == VariableKind::kLocal ? vm.locals->locals() : vm.parameters->parameters();
    return PlaceIn(area, NumberValue::kSize);
  }

  // Small enough to be made where it is called; most shortcuts that run whole have a compute.
  [[gnu::always_inline]] ScaledNumber Run() const { return compute ? compute(*this) : ReadLeaf(); }

  bool IsLeaf() const { return !compute; }
  bool IsFrameVariable() const {
    return IsLeaf() && !bindContext &&
           (kind == VariableKind::kLocal || kind == VariableKind::kParameter);
  }
  bool IsInteger() const { return IsLeaf() && kind == VariableKind{} && constant.exponent == 0; }
  // The value of a constant or a variable.
  ScaledNumber Leaf() const {
    if (kind == VariableKind{}) return constant;
    const uint8_t* variable = Variable(NumberValue::kSize);
    return variable ? ScaledOf(variable) : kGivesUp;
  }

 private:
  uint8_t* PlaceIn(Bytes area, size_t size) const {
    return offset + size <= area.size() ? area.data() + offset : nullptr;
  }
  uint8_t* VariableInBlock(size_t size) const;
  ScaledNumber ReadLeaf() const;
};

// Computes a step of a loop on the registers that hold its variables (word_loop.h), and gives the
// step that follows; null when the result would not fit a machine word.
using WordRun = const WordStep* (*)(const WordStep& step, int64_t* words);

// A shortcut of "variable = operand op operand", or of "operand op operand", whose operands are
// constants or variables that only other code could move. Once their places have been looked up, it
// can run any number of times on them, for as long as no other code runs.
struct PlacedShortcut {
  struct Operand {
    const Shortcut* variable = nullptr;  // null for a constant
    ScaledNumber constant;
    int64_t smallConstant = kNotSmall;
    // That of an element is reached anew at each run, as a store may make its array grow and move.
    mutable const uint8_t* place = nullptr;

    ScaledNumber Read() const { return place ? ScaledOf(place) : constant; }
    int64_t Small() const {
      return place ? NumberPieces::Load(place).SmallInteger() : smallConstant;
    }
  };

  // The one element that a form may read or store, whose index is a constant or a variable that
  // stays put. The array is found with the other places, and checked and reached at each run.
  struct Element {
    const Shortcut* shortcut = nullptr;  // that reads or stores it; null in a form without one
    Operand index;
    const uint8_t* handlePlace = nullptr;  // of the variable that holds the array
    HARRAY array{};
    Array* found = nullptr;
    // The form that runs once the element's place is known.
    ScaledNumber (*runOnPlaces)(const PlacedShortcut&) = nullptr;

    // Finds the array; true also for a form without an element.
    bool Place();
    // Null where the shortcut would give up.
    uint8_t* Reach() const;
  };

  // Nothing for a shortcut of another form.
  static std::optional<PlacedShortcut> Of(const Shortcut& shortcut);
  // Likewise, of a shortcut that reads or stores one element of an array, and no more.
  static std::optional<PlacedShortcut> OfElement(const Shortcut& shortcut);

  // Looks up the places as the shortcut would; false when it would give up for want of one.
  bool Place();
  // What the shortcut would give, and store, on the same places.
  ScaledNumber Run() const { return run(*this); }

  ScaledNumber (*run)(const PlacedShortcut&) = nullptr;
  Operand left;
  Operand right;
  const Shortcut* target = nullptr;  // of a store into a variable
  mutable uint8_t* targetPlace = nullptr;
  Element element;
  // The form that runs on a loop's registers, of an operator on variables and integer constants.
  WordRun inWords = nullptr;
};

using PlacedRun = ScaledNumber (*)(const PlacedShortcut&);

// Whether the bytes of such variables stay where they are until other code runs.
bool StaysPut(VariableKind kind);
// Of a constant or a variable that stays put; nothing for a variable of another kind.
std::optional<PlacedShortcut::Operand> PlacedOperand(const Shortcut& leaf);
// Looks up the place of a variable; false when it is not there.
bool PlaceOperand(PlacedShortcut::Operand& operand);
// Whether the shortcut stores the value of another into a variable.
bool StoresVariable(const Shortcut& shortcut);
// The placed form of the operator that a shortcut applies, on operands that are constants or have
// places, either; null for a shortcut of another kind.
PlacedRun PlacedOperatorOf(const Shortcut& shortcut);

// What a call of the built-in of this number gives for a scaled argument, as its shortcut computes
// it; kGivesUp for a built-in without one.
ScaledNumber ScaledBuiltin(uint16_t number, ScaledNumber argument);
// Likewise of a built-in of two Numbers.
ScaledNumber ScaledBuiltin(uint16_t number, ScaledNumber a, ScaledNumber b);

// external_call.cpp: of the conversion of an integer result of a built-in, which the shortcut calls
// through its direct entry (builtin_call.h); nothing for a call of any other arguments than
// constants, literals, and variables of Numbers and Strings.
std::optional<Shortcut> ShortcutOfDirectCall(const Node& conversion);

// The shortcut of an operand, when it has one that stores nothing, which could not be taken back.
const Shortcut* ValueShortcutOf(const Node& operand);

// Makes the shortcut of a node, if it has one; those of its operands must have been made before.
const Shortcut* MakeShortcut(const Node& node, std::deque<Shortcut>& store);

// How a shortcut finds the variable of a node that reads or stores one at a fixed offset from a
// base; nothing for a variable of a window or an address, or a node of another kind.
std::optional<Shortcut> ShortcutOfVariable(const Node& variable);

}  // namespace parlotte::exec

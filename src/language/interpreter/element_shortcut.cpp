#include "language/interpreter/element_shortcut.h"

#include <limits>

#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/string_place.h"

namespace parlotte::exec {
namespace {

HARRAY HandleIn(const uint8_t* variable) {
  return HARRAY{ConstBytes(variable, sizeof(HARRAY)).U16(0)};
}

uint8_t* ElementPlace(const Shortcut& shortcut) {
  const ScaledNumber index = shortcut.left->Run();
  const uint8_t* variable = shortcut.Variable(sizeof(HARRAY));
  if (index.exponent != 0 || !variable) return nullptr;
  Array* array = ArrHoldingNumbers(HandleIn(variable));
  return array ? ArrNumberPlace(*array, static_cast<int32_t>(index.coefficient)) : nullptr;
}

// The value of the first operand goes to the target as a store of it would put it.
ScaledNumber RunPlacedCopy(const PlacedShortcut& placed) {
  if (const int64_t small = placed.left.Small(); small != kNotSmall) {
    NumberPieces::Of(small).Store(placed.targetPlace);
    return {small, 0};
  }
  const ScaledNumber value = placed.left.Read();
  if (!GaveUp(value)) PiecesOf(value).Store(placed.targetPlace);
  return value;
}

// Each reaches the element where the form has it, and then runs as the form on places does. An
// element that the form reads is reached before the value is computed, as the nodes reach it. One
// that it stores into is reached first too: the other operands are variables and constants, which
// reaching it leaves as they are, and should the form give up, the nodes reach it again and find
// it grown already.
ScaledNumber RunOnLeftElement(const PlacedShortcut& placed) {
  placed.left.place = placed.element.Reach();
  return placed.left.place ? placed.element.runOnPlaces(placed) : kGivesUp;
}

ScaledNumber RunOnRightElement(const PlacedShortcut& placed) {
  placed.right.place = placed.element.Reach();
  return placed.right.place ? placed.element.runOnPlaces(placed) : kGivesUp;
}

ScaledNumber RunOnTargetElement(const PlacedShortcut& placed) {
  placed.targetPlace = placed.element.Reach();
  return placed.targetPlace ? placed.element.runOnPlaces(placed) : kGivesUp;
}

// Of an operand of a placed form: a leaf, or the element, of which there may be one.
std::optional<PlacedShortcut::Operand> OperandOf(const Shortcut& operand, PlacedShortcut& placed,
                                                 PlacedRun onElement) {
  if (operand.IsLeaf()) return PlacedOperand(operand);
  if (operand.compute != ReadElement || placed.element.shortcut) return std::nullopt;
  placed.element.shortcut = &operand;
  placed.run = onElement;
  return PlacedShortcut::Operand{};
}

// What an index of a Number gives the nodes when it is a whole number of the arrays' range.
std::optional<int32_t> WholeIndex(ScaledNumber index) {
  const bool fits = index.exponent == 0 &&
                    index.coefficient >= std::numeric_limits<int32_t>::min() &&
                    index.coefficient <= std::numeric_limits<int32_t>::max();
  return fits ? std::optional(static_cast<int32_t>(index.coefficient)) : std::nullopt;
}

// The element's string is read where it lies, without a reference of its own: nothing runs
// between the read and the store. What the nodes would report (an element out of bounds, a string
// that is not valid) and any index but a whole number are left to them. Reaching the element may
// make a dynamic array grow, as the nodes would; they then find it grown already.
ScaledNumber StoreJoinOfElement(const Shortcut& shortcut) {
  const auto index = WholeIndex(shortcut.left->Run());
  const uint8_t* array = shortcut.right->Variable(sizeof(HARRAY));
  uint8_t* target = shortcut.Variable(sizeof(HSTRING));
  if (!index || !array || !target) return kGivesUp;
  KeepLentStrings();  // as a frame does, before anything is stored
  const uint8_t* element = ArrElementPlace(HandleIn(array), *index);
  if (!element) return kGivesUp;
  const HSTRING head = exec::HandleIn({element, sizeof(HSTRING)});
  const HSTRING literal = exec::HandleIn(shortcut.text->literal);
  const Bytes place(target, sizeof(HSTRING));
  if (StrJoinTextInto(exec::HandleIn(place), head, literal)) return {0, 0};
  const ConstBytes whole = StrLock(head);
  const ConstBytes tail = StrLock(literal);
  if (whole.empty() || tail.empty()) return kGivesUp;
  PutHandleIn(place, Share(StrJoin(whole.First(whole.size() - 1), tail)));
  return {0, 0};
}

}  // namespace

std::optional<Shortcut> ShortcutOfStoredJoin(const Node& node, std::deque<Shortcut>& store) {
  if (node.opcode != Opcode::kStoreString || node.last().opcode != Opcode::kConcatenate) {
    return std::nullopt;
  }
  const Node& join = node.last();
  const Node& element = join[0];
  if (element.opcode != Opcode::kReadStringElement || !join[1].isLeaf() ||
      element[0].opcode != Opcode::kReadHandle) {
    return std::nullopt;
  }
  const Shortcut* index = ValueShortcutOf(element[1]);
  const auto array = ShortcutOfVariable(element[0]);
  auto shortcut = index && array ? ShortcutOfVariable(node) : std::nullopt;
  if (!shortcut) return std::nullopt;
  shortcut->compute = StoreJoinOfElement;
  shortcut->left = index;
  shortcut->right = &store.emplace_back(*array);
  shortcut->text = &join[1];
  shortcut->stores = true;
  return shortcut;
}

ScaledNumber ReadElement(const Shortcut& shortcut) {
  const uint8_t* element = ElementPlace(shortcut);
  return element ? ScaledOf(element) : kGivesUp;
}

ScaledNumber StoreElement(const Shortcut& shortcut) {
  const ScaledNumber value = shortcut.right->Run();
  uint8_t* element = ElementPlace(shortcut);
  if (GaveUp(value) || !element) return kGivesUp;
  PiecesOf(value).Store(element);
  return value;
}

std::optional<PlacedShortcut> PlacedShortcut::OfElement(const Shortcut& shortcut) {
  PlacedShortcut placed;
  const Shortcut* value = &shortcut;
  if (shortcut.compute == StoreElement) {
    placed.element.shortcut = &shortcut;
    placed.run = RunOnTargetElement;
    value = shortcut.right;
  } else if (StoresVariable(shortcut)) {
    if (!StaysPut(shortcut.kind)) return std::nullopt;
    placed.target = &shortcut;
    value = shortcut.right;
  }
  const PlacedRun operation = PlacedOperatorOf(*value);
  const bool stores = placed.target || placed.element.shortcut;
  if (!operation && !stores) return std::nullopt;  // a condition of one operand

  const auto left = OperandOf(operation ? *value->left : *value, placed, RunOnLeftElement);
  if (!left) return std::nullopt;
  placed.left = *left;
  if (operation) {
    const auto right = OperandOf(*value->right, placed, RunOnRightElement);
    if (!right) return std::nullopt;
    placed.right = *right;
  }
  const Shortcut* element = placed.element.shortcut;
  const bool hasLeafIndex = element && element->left->IsLeaf() && StaysPut(element->kind);
  const auto index = hasLeafIndex ? PlacedOperand(*element->left) : std::nullopt;
  if (!index) return std::nullopt;
  placed.element.index = *index;
  placed.element.runOnPlaces = operation ? operation : RunPlacedCopy;
  return placed;
}

bool PlacedShortcut::Element::Place() {
  if (!shortcut) return true;
  handlePlace = shortcut->Variable(sizeof(HARRAY));
  if (!handlePlace || !PlaceOperand(index)) return false;
  array = HandleIn(handlePlace);
  found = ArrHoldingNumbers(array);
  return found;
}

// The variable may have been given another array by code that ran since the places were looked up.
uint8_t* PlacedShortcut::Element::Reach() const {
  const int64_t at = index.Small();
  if (at == kNotSmall || HandleIn(handlePlace) != array) return nullptr;
  return ArrNumberPlace(*found, static_cast<int32_t>(at));
}

}  // namespace parlotte::exec

#include "language/interpreter/shortcut.h"

#include <functional>

#include "language/interpreter/instructions/instruction_set.h"

namespace parlotte::exec {
namespace {

using enum Opcode;
using Compute = int64_t (*)(const Shortcut&);

template <int64_t (*Operation)(int64_t, int64_t)>
int64_t Apply(const Shortcut& shortcut) {
  return Operation(shortcut.left->Run(), shortcut.right->Run());
}

template <typename Relation>
int64_t Relate(int64_t a, int64_t b) {
  return a == kNotSmall || b == kNotSmall ? kNotSmall : Relation{}(a, b);
}

Compute OperatorOf(Opcode opcode) {
  switch (opcode) {
    case kAdd: return Apply<SmallSum>;
    case kSubtract: return Apply<SmallDifference>;
    case kMultiply: return Apply<SmallProduct>;
    case kNumberLess: return Apply<Relate<std::less<>>>;
    case kNumberGreater: return Apply<Relate<std::greater<>>>;
    case kNumberEqual: return Apply<Relate<std::equal_to<>>>;
    case kNumberLessOrEqual: return Apply<Relate<std::less_equal<>>>;
    case kNumberGreaterOrEqual: return Apply<Relate<std::greater_equal<>>>;
    case kNumberNotEqual: return Apply<Relate<std::not_equal_to<>>>;
    default: return nullptr;
  }
}

int64_t Put(int64_t value, uint8_t* place) {
  if (value == kNotSmall || !place) return kNotSmall;
  NumberPieces::Of(value).Store(place);
  return value;
}

// Reaching an element may make its array grow, but no more than the nodes would.
uint8_t* Element(const Shortcut& shortcut) {
  const int64_t index = shortcut.left->Run();
  const uint8_t* variable = shortcut.Variable(sizeof(HARRAY));
  if (index == kNotSmall || !variable) return nullptr;
  const HARRAY array{ConstBytes(variable, sizeof(HARRAY)).U16(0)};
  const auto element = ArrElement(array, static_cast<int32_t>(index));
  return element && element->size() >= NumberValue::kSize ? element->data() : nullptr;
}

int64_t ReadElement(const Shortcut& shortcut) {
  const uint8_t* element = Element(shortcut);
  return element ? NumberPieces::Load(element).SmallInteger() : kNotSmall;
}

int64_t StoreElement(const Shortcut& shortcut) {
  const int64_t value = shortcut.right->Run();
  return Put(value, Element(shortcut));
}

int64_t StoreVariable(const Shortcut& shortcut) {
  const int64_t value = shortcut.right->Run();
  return Put(value, shortcut.Variable(NumberValue::kSize));
}

int64_t Return(const Shortcut& shortcut) {
  const int64_t value = shortcut.right->Run();
  return Put(value, vm.returnValue ? vm.returnValue->number.bytes().data() : nullptr);
}

const FarPtr* BaseOf(VariableKind kind) {
  switch (kind) {
    case VariableKind::kGlobal: return &vm.globals;
    case VariableKind::kForm: return &vm.context.formBase;
    case VariableKind::kObject: return &vm.context.objectBase;
    case VariableKind::kClass: return &vm.context.classBase;
    default: return nullptr;
  }
}

// For a node that names a variable by a fixed offset from a base.
std::optional<Shortcut> OnVariable(const Node& variable, Shortcut shortcut) {
  const VariableKind kind = KindOfVariable(variable);
  const bool hasBase =
      kind == VariableKind::kLocal || kind == VariableKind::kParameter || BaseOf(kind);
  if (!hasBase || !(variable.typeByte & kVariableOffsetFlag) || !variable[0].isLeaf()) {
    return std::nullopt;
  }
  shortcut.kind = kind;
  shortcut.offset = variable[0].literal.U16(0);
  return shortcut;
}

// The shortcut of an operand, unless it stores something: that could not be taken back.
const Shortcut* ValueOf(const Node& operand) {
  const bool stores = operand.opcode == kStoreNumber || operand.opcode == kStoreNumberElement ||
                      operand.opcode == kReturnNumber;
  return stores ? nullptr : operand.shortcut;
}

std::optional<Shortcut> OnElement(const Node& node, Compute compute, const Shortcut* value) {
  if (node[0].opcode != kReadHandle || !ValueOf(node[1])) return std::nullopt;
  return OnVariable(node[0], {compute, ValueOf(node[1]), value});
}

std::optional<Shortcut> Translate(const Node& node) {
  if (node.isLeaf()) {
    if (node.literal.size() < NumberValue::kSize) return std::nullopt;
    const int64_t constant = NumberPieces::Load(node.literal.data()).SmallInteger();
    return constant == kNotSmall ? std::nullopt : std::optional(Shortcut{.constant = constant});
  }
  if (node.opcode == kReadNumber) return OnVariable(node, {});
  if (node.opcode == kReadNumberElement) return OnElement(node, ReadElement, nullptr);

  const Shortcut* value =
      node.operands.empty() || !node.operands.back() ? nullptr : ValueOf(node.last());
  if (!value) return std::nullopt;
  if (node.opcode == kStoreNumber) return OnVariable(node, {StoreVariable, nullptr, value});
  if (node.opcode == kStoreNumberElement) return OnElement(node, StoreElement, value);
  if (node.opcode == kReturnNumber) return Shortcut{Return, nullptr, value};
  const Compute compute = OperatorOf(node.opcode);
  if (!compute || !ValueOf(node[0])) return std::nullopt;
  return Shortcut{compute, ValueOf(node[0]), value};
}

}  // namespace

uint8_t* Shortcut::VariableInBlock(size_t size) const {
  const auto place = vm.blocks.Resolve(*BaseOf(kind) + offset, size);
  return place ? place->data() : nullptr;
}

const Shortcut* MakeShortcut(const Node& node, std::deque<Shortcut>& store) {
  const auto shortcut = Translate(node);
  return shortcut ? &store.emplace_back(*shortcut) : nullptr;
}

}  // namespace parlotte::exec

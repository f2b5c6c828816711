#include "language/interpreter/shortcut.h"

#include <functional>

#include "language/interpreter/instructions/instruction_set.h"

namespace parlotte::exec {
namespace {

using enum Opcode;
using Compute = ScaledNumber (*)(const Shortcut&);

// A result that no operand of the nodes could hold gives up as well.
template <ScaledNumber (*Operation)(ScaledNumber, ScaledNumber)>
ScaledNumber Apply(const Shortcut& shortcut) {
  const ScaledNumber result = Operation(shortcut.left->Run(), shortcut.right->Run());
  return result.exponent < -kMaxScaledDecimals ? kGivesUp : result;
}

ScaledNumber Difference(ScaledNumber a, ScaledNumber b) { return ScaledSum(a, ScaledNegation(b)); }

template <typename Relation>
ScaledNumber Relate(ScaledNumber a, ScaledNumber b) {
  const int order = ScaledOrder(a, b);
  return order == kNoOrder ? kGivesUp : ScaledNumber{Relation{}(order, 0), 0};
}

Compute OperatorOf(Opcode opcode) {
  switch (opcode) {
    case kAdd: return Apply<ScaledSum>;
    case kSubtract: return Apply<Difference>;
    case kMultiply: return Apply<ScaledProduct>;
    case kNumberLess: return Apply<Relate<std::less<>>>;
    case kNumberGreater: return Apply<Relate<std::greater<>>>;
    case kNumberEqual: return Apply<Relate<std::equal_to<>>>;
    case kNumberLessOrEqual: return Apply<Relate<std::less_equal<>>>;
    case kNumberGreaterOrEqual: return Apply<Relate<std::greater_equal<>>>;
    case kNumberNotEqual: return Apply<Relate<std::not_equal_to<>>>;
    default: return nullptr;
  }
}

ScaledNumber Put(ScaledNumber value, uint8_t* place) {
  if (GaveUp(value) || !place) return kGivesUp;
  PiecesOf(value).Store(place);
  return value;
}

// Reaching an element may make its array grow, but no more than the nodes would.
uint8_t* Element(const Shortcut& shortcut) {
  const ScaledNumber index = shortcut.left->Run();
  const uint8_t* variable = shortcut.Variable(sizeof(HARRAY));
  if (index.exponent != 0 || !variable) return nullptr;
  const HARRAY array{ConstBytes(variable, sizeof(HARRAY)).U16(0)};
  const auto element = ArrElement(array, static_cast<int32_t>(index.coefficient));
  return element && element->size() >= NumberValue::kSize ? element->data() : nullptr;
}

ScaledNumber ReadElement(const Shortcut& shortcut) {
  const uint8_t* element = Element(shortcut);
  return element ? ScaledOf(element) : kGivesUp;
}

ScaledNumber StoreElement(const Shortcut& shortcut) {
  const ScaledNumber value = shortcut.right->Run();
  return Put(value, Element(shortcut));
}

ScaledNumber StoreVariable(const Shortcut& shortcut) {
  const ScaledNumber value = shortcut.right->Run();
  return Put(value, shortcut.Variable(NumberValue::kSize));
}

// A variable's bytes go back as they stand, whatever number they hold, as the nodes give them.
ScaledNumber Return(const Shortcut& shortcut) {
  uint8_t* place = vm.returnValue ? vm.returnValue->number.bytes().data() : nullptr;
  const Shortcut& operand = *shortcut.right;
  if (operand.compute || operand.kind == VariableKind{}) return Put(operand.Run(), place);
  const uint8_t* variable = operand.Variable(NumberValue::kSize);
  if (!variable || !place) return kGivesUp;
  NumberPieces::Load(variable).Store(place);
  return {};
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

// A literal, or a 32-bit one read from a literal.
const Node* LiteralOf(const Node& node) {
  if (node.opcode == kLongLiteral && node[0].isLeaf()) return &node[0];
  return node.isLeaf() ? &node : nullptr;
}

// The offset of a bind or INTO variable comes through a check of the context that it was compiled
// for, which the shortcut makes each time.
bool TakeOffset(const Node& offset, Shortcut& shortcut) {
  if (offset.isLeaf()) {
    shortcut.offset = offset.literal.U16(0);
    return true;
  }
  const Node* context = offset.opcode == kCheckBindContext ? LiteralOf(offset[0]) : nullptr;
  if (!context || !offset[1].isLeaf()) return false;
  shortcut.bindContext = HITEM{context->literal.U32(0)};
  shortcut.offset = offset[1].literal.U16(0);
  return true;
}

// For a node that names a variable by a fixed offset from a base.
std::optional<Shortcut> OnVariable(const Node& variable, Shortcut shortcut) {
  const VariableKind kind = KindOfVariable(variable);
  const bool hasBase = kind == VariableKind::kLocal || kind == VariableKind::kParameter ||
                       kind == VariableKind::kSqlBuffer || BaseOf(kind);
  if (!hasBase || !(variable.typeByte & kVariableOffsetFlag) || !TakeOffset(variable[0], shortcut))
    return std::nullopt;
  shortcut.kind = kind;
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
    const ScaledNumber constant = ScaledOf(node.literal.data());
    return GaveUp(constant) ? std::nullopt : std::optional(Shortcut{.constant = constant});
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

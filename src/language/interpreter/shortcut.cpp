#include "language/interpreter/shortcut.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "language/interpreter/element_shortcut.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/word_loop.h"
#include "language/interpreter/word_operations.h"
#include "language/model/call_records.h"
#include "language/model/catalogue.h"
#include "support/numbers/date.h"

namespace parlotte::exec {
namespace {

using enum Opcode;
using Compute = ScaledNumber (*)(const Shortcut&);

using Operation = ScaledNumber (*)(ScaledNumber, ScaledNumber);
using SmallOperation = int64_t (*)(int64_t, int64_t);

constexpr ScaledNumber kHalf{5, -1};

// A result that no operand of the nodes could hold gives up as well.
ScaledNumber Checked(ScaledNumber result) {
  return result.exponent < -kMaxScaledDecimals ? kGivesUp : result;
}

ScaledNumber Put(ScaledNumber value, uint8_t* place) {
  if (GaveUp(value) || !place) return kGivesUp;
  PiecesOf(value).Store(place);
  return value;
}

template <Operation Operate>
ScaledNumber Apply(const Shortcut& shortcut) {
  return Checked(Operate(shortcut.left->Run(), shortcut.right->Run()));
}

// Most operands are constants and variables, which need no call of their own; and most results of
// those go straight into a variable, which needs none either.
template <Operation Operate>
[[gnu::flatten]] ScaledNumber ApplyToLeaves(const Shortcut& shortcut) {
  return Checked(Operate(shortcut.left->Leaf(), shortcut.right->Leaf()));
}

// The commonest operands of all, in a function: one of its own variables and a whole number. A
// whole result comes the quicker way, the same as the general one gives.
template <Operation Operate, SmallOperation Small>
ScaledNumber ApplyToFrameVariableAndInteger(const Shortcut& shortcut) {
  const uint8_t* variable = shortcut.left->FrameVariable();
  if (!variable) return kGivesUp;
  const NumberPieces pieces = NumberPieces::Load(variable);
  const ScaledNumber integer = shortcut.right->constant;
  if (const int64_t small = Small(pieces.SmallInteger(), integer.coefficient); small != kNotSmall) {
    return {small, 0};
  }
  return Checked(Operate(ScaledOf(pieces), integer));
}

// Likewise of a variable of the running function and an operand that is computed, such as a call
// of a built-in: Set n = n + VexStrScan(s, t). The operand changes no variable.
template <Operation Operate, SmallOperation Small>
ScaledNumber ApplyToFrameVariable(const Shortcut& shortcut) {
  const ScaledNumber operand = shortcut.right->Run();
  const uint8_t* variable = shortcut.left->FrameVariable();
  if (GaveUp(operand) || !variable) return kGivesUp;
  const NumberPieces pieces = NumberPieces::Load(variable);
  if (operand.exponent == 0) {
    const int64_t small = Small(pieces.SmallInteger(), operand.coefficient);
    if (small != kNotSmall) return {small, 0};
  }
  return Checked(Operate(ScaledOf(pieces), operand));
}

template <Operation Operate>
[[gnu::flatten]] ScaledNumber StoreOfLeaves(const Shortcut& shortcut) {
  const ScaledNumber value = ApplyToLeaves<Operate>(shortcut);
  return Put(value, shortcut.Variable(NumberValue::kSize));
}

ScaledNumber Difference(ScaledNumber a, ScaledNumber b) { return ScaledSum(a, ScaledNegation(b)); }

template <typename Relation>
ScaledNumber Relate(ScaledNumber a, ScaledNumber b) {
  const int order = ScaledOrder(a, b);
  return order == kNoOrder ? kGivesUp : ScaledNumber{Relation{}(order, 0), 0};
}

ScaledNumber DateMinusDays(ScaledNumber date, ScaledNumber days) {
  return ScaledDateAddDays(date, ScaledNegation(days));
}

// Only an exact quotient; a division by zero is for the nodes to report.
int64_t SmallQuotient(int64_t a, int64_t b) {
  const bool exact = a != kNotSmall && b != kNotSmall && b != 0 && a % b == 0;
  return exact ? a / b : kNotSmall;
}

int64_t SmallDateMinusDays(int64_t date, int64_t days) {
  return days == kNotSmall ? kNotSmall : SmallDateAddDays(date, -days);
}

template <typename Relation>
int64_t SmallRelation(int64_t a, int64_t b) {
  return a == kNotSmall || b == kNotSmall ? kNotSmall : Relation{}(a, b);
}

// Out of line, so that the way of integers saves no more registers than it needs.
template <Operation Operate>
[[gnu::noinline]] ScaledNumber RunPlacedScaled(const PlacedShortcut& placed) {
  uint8_t* target = placed.targetPlace;
  const ScaledNumber value = Checked(Operate(placed.left.Read(), placed.right.Read()));
  if (target && !GaveUp(value)) PiecesOf(value).Store(target);
  return value;
}

// The rest go by the small integers, and leave -2^63 to the other ways.
template <SmallOperation Small>
bool WordBySmall(int64_t a, int64_t b, int64_t& result) {
  result = Small(a, b);
  return result != kNotSmall;
}

// What an operand of a placed form is known to be: a constant that is an integer, which has it at
// hand; one with a place, whose bytes are read; or either, as an element's form has it.
enum class OperandForm : uint8_t { kInteger, kPlace, kEither };

// Whether the operand holds an integer of a machine word, which it then gives in `word`.
template <OperandForm Form>
bool ReadWord(const PlacedShortcut::Operand& operand, int64_t& word) {
  if (Form == OperandForm::kInteger || (Form == OperandForm::kEither && !operand.place)) {
    word = operand.smallConstant;
    return Form == OperandForm::kInteger || word != kNotSmall;
  }
  const NumberPieces pieces = NumberPieces::Load(operand.place);
  word = pieces.low;
  return pieces.HoldsWord();
}

// Integers take a quicker way to the same result. A condition has no target, and stores nothing.
template <Operation Operate, WordOperation Word, OperandForm Left, OperandForm Right>
ScaledNumber RunPlaced(const PlacedShortcut& placed) {
  int64_t left = 0;
  int64_t right = 0;
  int64_t result = 0;
  const bool isWord = ReadWord<Left>(placed.left, left) && ReadWord<Right>(placed.right, right) &&
                      Word(left, right, result);
  if (!isWord) return RunPlacedScaled<Operate>(placed);
  if (placed.targetPlace) NumberPieces::Of(result).Store(placed.targetPlace);
  return {result, 0};
}

// An operand of a loop's step on its registers: a constant that is an integer, or a variable.
template <OperandForm Form>
int64_t WordOperand(const WordStep& step, size_t index, const int64_t* words) {
  return Form == OperandForm::kInteger ? step.constants[index] : words[step.registers[index]];
}

// The same as RunPlaced on integers, which the registers always hold: a store goes on to the one
// step after it, and a condition picks one of two by its value.
template <WordOperation Word, OperandForm Left, OperandForm Right, bool Stores>
const WordStep* RunInWords(const WordStep& step, int64_t* words) {
  int64_t result = 0;
  if (!Word(WordOperand<Left>(step, 0, words), WordOperand<Right>(step, 1, words), result)) {
    return nullptr;
  }
  if (Stores) {
    words[step.target] = result;
    return step.whenTrue;
  }
  return result != 0 ? step.whenTrue : step.whenFalse;
}

template <WordOperation Word, bool Stores>
constexpr std::array<WordRun, 4> kWordRuns{
    RunInWords<Word, OperandForm::kPlace, OperandForm::kPlace, Stores>,
    RunInWords<Word, OperandForm::kPlace, OperandForm::kInteger, Stores>,
    RunInWords<Word, OperandForm::kInteger, OperandForm::kPlace, Stores>,
    RunInWords<Word, OperandForm::kInteger, OperandForm::kInteger, Stores>};

// By whether the left operand is an integer constant, then the right; a constant of another number
// leaves only the scaled way. Any operands also have a form.
struct PlacedRuns {
  std::array<PlacedRun, 4> onIntegers;
  PlacedRun scaled = nullptr;
  PlacedRun onAny = nullptr;
  // As onIntegers, of a condition and of a store.
  const std::array<WordRun, 4>* decidesInWords = nullptr;
  const std::array<WordRun, 4>* storesInWords = nullptr;
};

template <Operation Operate, WordOperation Word>
constexpr PlacedRuns kPlacedRuns{
    {RunPlaced<Operate, Word, OperandForm::kPlace, OperandForm::kPlace>,
     RunPlaced<Operate, Word, OperandForm::kPlace, OperandForm::kInteger>,
     RunPlaced<Operate, Word, OperandForm::kInteger, OperandForm::kPlace>,
     RunPlaced<Operate, Word, OperandForm::kInteger, OperandForm::kInteger>},
    RunPlacedScaled<Operate>,
    RunPlaced<Operate, Word, OperandForm::kEither, OperandForm::kEither>,
    &kWordRuns<Word, false>,
    &kWordRuns<Word, true>};

// The forms of one operator: on any operands, on two leaves, on two leaves into a variable, and on
// places looked up before. Two leaves of which the first is a variable of the running function and
// the second a whole number have a form of their own, which stands for the one on leaves.
struct Operator {
  Opcode opcode = kLeaf;
  Compute apply = nullptr;
  Compute onLeaves = nullptr;
  Compute storeOfLeaves = nullptr;
  const PlacedRuns* placed = nullptr;
  Compute onFrameVariableAndInteger = nullptr;
  Compute onFrameVariable = nullptr;

  bool IsOnLeaves(Compute compute) const {
    return compute && (compute == onLeaves || compute == onFrameVariableAndInteger);
  }
  // Sets the placed form's runs by the form of its operands.
  void PlaceOn(PlacedShortcut& shortcut) const {
    const auto isInteger = [](const PlacedShortcut::Operand& constant) {
      return constant.smallConstant != kNotSmall;
    };
    const PlacedShortcut::Operand& left = shortcut.left;
    const PlacedShortcut::Operand& right = shortcut.right;
    if ((!left.variable && !isInteger(left)) || (!right.variable && !isInteger(right))) {
      shortcut.run = placed->scaled;
      return;
    }
    const size_t form = size_t{!left.variable} * 2 + size_t{!right.variable};
    shortcut.run = placed->onIntegers[form];
    shortcut.inWords = (shortcut.target ? *placed->storesInWords : *placed->decidesInWords)[form];
  }
};

template <Opcode Code, Operation Operate, SmallOperation Small,
          WordOperation Word = WordBySmall<Small>>
constexpr Operator kOperator{Code,
                             Apply<Operate>,
                             ApplyToLeaves<Operate>,
                             StoreOfLeaves<Operate>,
                             &kPlacedRuns<Operate, Word>,
                             ApplyToFrameVariableAndInteger<Operate, Small>,
                             ApplyToFrameVariable<Operate, Small>};

template <Opcode Code, typename Relation>
constexpr Operator kRelation =
    kOperator<Code, Relate<Relation>, SmallRelation<Relation>, WordRelation<Relation>>;

constexpr std::array kOperators{
    kOperator<kAdd, ScaledSum, SmallSum, WordSum>,
    kOperator<kSubtract, Difference, SmallDifference, WordDifference>,
    kOperator<kMultiply, ScaledProduct, SmallProduct, WordProduct>,
    kOperator<kDivide, ScaledQuotient, SmallQuotient>,
    kOperator<kDatePlusDays, ScaledDateAddDays, SmallDateAddDays>,
    kOperator<kDateMinusDays, DateMinusDays, SmallDateMinusDays>,
    kRelation<kNumberLess, std::less<>>,
    kRelation<kNumberGreater, std::greater<>>,
    kRelation<kNumberEqual, std::equal_to<>>,
    kRelation<kNumberLessOrEqual, std::less_equal<>>,
    kRelation<kNumberGreaterOrEqual, std::greater_equal<>>,
    kRelation<kNumberNotEqual, std::not_equal_to<>>,
    kRelation<kDateLess, std::less<>>,
    kRelation<kDateGreater, std::greater<>>,
    kRelation<kDateEqual, std::equal_to<>>,
    kRelation<kDateLessOrEqual, std::less_equal<>>,
    kRelation<kDateGreaterOrEqual, std::greater_equal<>>,
    kRelation<kDateNotEqual, std::not_equal_to<>>,
};

Operator OperatorOf(Opcode opcode) {
  const auto* found = std::ranges::find(kOperators, opcode, &Operator::opcode);
  return found == kOperators.end() ? Operator{} : *found;
}

// Halves go upwards: -2.5 gives -2.
ScaledNumber RoundedUpwards(ScaledNumber x) {
  const ScaledNumber rounded = ScaledShortened(x, 0, /*rounds=*/true);
  if (x.coefficient >= 0) return rounded;
  const int order = ScaledOrder(ScaledSum(x, ScaledNegation(rounded)), kHalf);
  if (order == kNoOrder) return kGivesUp;
  return order == 0 ? ScaledShortened(x, 0, /*rounds=*/false) : rounded;
}

// Only from a number in its stored form, which the built-in keeps as it is.
ScaledNumber Absolute(ScaledNumber x) {
  const bool isStoredForm = x.exponent == 0 || x.coefficient % 10 != 0;
  return isStoredForm ? ScaledNumber{x.coefficient < 0 ? -x.coefficient : x.coefficient, x.exponent}
                      : kGivesUp;
}

using NumberFunction = ScaledNumber (*)(ScaledNumber);

struct NumberBuiltin {
  BuiltinId id;
  NumberFunction function;
  Compute call;
};

// A call made without the built-in, which needs no frame. The built-in's own checks come first: the
// one that the nodes would call must be there.
template <NumberFunction Function>
ScaledNumber CallNumberBuiltin(const Shortcut& shortcut) {
  const ScaledNumber argument = shortcut.left->Run();
  if (GaveUp(argument) || !vm.hooks.findBuiltin) return kGivesUp;
  return Checked(Function(argument));
}

template <BuiltinId Id, NumberFunction Function>
constexpr NumberBuiltin kNumberBuiltin{Id, Function, CallNumberBuiltin<Function>};

constexpr std::array kNumberBuiltins{
    kNumberBuiltin<BuiltinId::VexNumberRound, RoundedUpwards>,
    kNumberBuiltin<BuiltinId::VexNumberAbs, Absolute>,
};

const NumberBuiltin* NumberBuiltinOf(uint16_t number) {
  const auto* found = std::ranges::find(kNumberBuiltins, BuiltinId{number}, &NumberBuiltin::id);
  return found == kNumberBuiltins.end() ? nullptr : found;
}

// The remainder of a division that cuts toward zero, of two whole numbers.
ScaledNumber Remainder(ScaledNumber a, ScaledNumber b) {
  if (a.exponent != 0 || b.exponent != 0 || b.coefficient == 0) return kGivesUp;
  return {a.coefficient % b.coefficient, 0};
}

// Only of a whole divisor other than 0, as Remainder.
int64_t SmallRemainder(int64_t a, int64_t b) {
  return a == kNotSmall || b == kNotSmall || b == 0 ? kNotSmall : a % b;
}

using PairFunction = ScaledNumber (*)(ScaledNumber, ScaledNumber);

struct NumberPairBuiltin {
  BuiltinId id;
  PairFunction function;
  Compute call;
  Compute onFrameVariableAndInteger;  // a variable of the running function, and a whole number
};

template <PairFunction Function>
ScaledNumber CallNumberPairBuiltin(const Shortcut& shortcut) {
  const ScaledNumber a = shortcut.left->Run();
  if (GaveUp(a)) return kGivesUp;
  const ScaledNumber b = shortcut.right->Run();
  if (GaveUp(b) || !vm.hooks.findBuiltin) return kGivesUp;
  return Checked(Function(a, b));
}

// Such as the index of names[VexNumberMod(i, 8)]. A whole result comes the quicker way.
template <PairFunction Function, SmallOperation Small>
ScaledNumber CallOnFrameVariableAndInteger(const Shortcut& shortcut) {
  const uint8_t* variable = shortcut.left->FrameVariable();
  if (!variable || !vm.hooks.findBuiltin) return kGivesUp;
  const NumberPieces pieces = NumberPieces::Load(variable);
  const ScaledNumber integer = shortcut.right->constant;
  if (const int64_t small = Small(pieces.SmallInteger(), integer.coefficient); small != kNotSmall) {
    return {small, 0};
  }
  const ScaledNumber a = ScaledOf(pieces);
  return GaveUp(a) ? kGivesUp : Checked(Function(a, integer));
}

template <BuiltinId Id, PairFunction Function, SmallOperation Small>
constexpr NumberPairBuiltin kNumberPairBuiltin{Id, Function, CallNumberPairBuiltin<Function>,
                                               CallOnFrameVariableAndInteger<Function, Small>};

constexpr std::array kNumberPairBuiltins{
    kNumberPairBuiltin<BuiltinId::VexNumberMod, Remainder, SmallRemainder>,
};

const NumberPairBuiltin* NumberPairBuiltinOf(uint16_t number) {
  const auto* found =
      std::ranges::find(kNumberPairBuiltins, BuiltinId{number}, &NumberPairBuiltin::id);
  return found == kNumberPairBuiltins.end() ? nullptr : found;
}

// The number of the built-in that a call of so many Numbers, giving a Number, calls.
std::optional<uint16_t> NumberCallOf(const Node& call, size_t arguments = 1) {
  bool takesNumbers = call.opcode == kCallExternal && call.operands.size() == 2 * arguments + 1 &&
                      call[0].isLeaf() && call[0].literal.size() >= CallDescriptor::kSize;
  for (size_t i = 0; takesNumbers && i < arguments; ++i) {
    takesNumbers = Argument(call, i).opcode == kPassNumber && !CopyBackOf(call, i);
  }
  if (!takesNumbers) return std::nullopt;
  const CallDescriptor callee = CallDescriptor::Read(call[0].literal);
  if (callee.library || callee.returnType != ExternalType::kNumber) return std::nullopt;
  return callee.number;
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

// Likewise, of a variable of the running function.
ScaledNumber ReturnFrameVariable(const Shortcut& shortcut) {
  const uint8_t* variable = shortcut.right->FrameVariable();
  if (!variable || !vm.returnValue) return kGivesUp;
  NumberPieces::Load(variable).Store(vm.returnValue->number.bytes().data());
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

// Without the store's variable: an operator on two leaves is done by the store itself.
Shortcut StoreOf(const Node& value, const Shortcut& shortcut) {
  const Operator operation = OperatorOf(value.opcode);
  if (!operation.IsOnLeaves(shortcut.compute)) return {StoreVariable, nullptr, &shortcut};
  return {operation.storeOfLeaves, shortcut.left, shortcut.right};
}

// A Date/Time is held as a Number of days, and moves as one.
bool IsStore(Opcode opcode) { return opcode == kStoreNumber || opcode == kStoreDate; }

// The shortcut of an operand, unless it stores something: that could not be taken back.
const Shortcut* ValueOf(const Node& operand) {
  const bool stores = IsStore(operand.opcode) || operand.opcode == kStoreNumberElement ||
                      operand.opcode == kReturnNumber ||
                      (operand.shortcut && operand.shortcut->stores);
  return stores ? nullptr : operand.shortcut;
}

std::optional<Shortcut> OnElement(const Node& node, Compute compute, const Shortcut* value) {
  if (node[0].opcode != kReadHandle || !ValueOf(node[1])) return std::nullopt;
  return OnVariable(node[0], {compute, ValueOf(node[1]), value});
}

std::optional<Shortcut> OnNumberPairCall(const Node& call) {
  const auto number = NumberCallOf(call, 2);
  const NumberPairBuiltin* builtin = number ? NumberPairBuiltinOf(*number) : nullptr;
  const Shortcut* a = builtin ? ValueOf(Argument(call, 0)[0]) : nullptr;
  const Shortcut* b = a ? ValueOf(Argument(call, 1)[0]) : nullptr;
  if (!b) return std::nullopt;
  if (a->IsFrameVariable() && b->IsInteger()) {
    return Shortcut{builtin->onFrameVariableAndInteger, a, b};
  }
  return Shortcut{builtin->call, a, b};
}

std::optional<Shortcut> OnNumberCall(const Node& result) {
  if (result.operands.size() != 1 || !result.operands[0]) return std::nullopt;
  const auto number = NumberCallOf(result[0]);
  const NumberBuiltin* builtin = number ? NumberBuiltinOf(*number) : nullptr;
  const Shortcut* argument = builtin ? ValueOf(Argument(result[0], 0)[0]) : nullptr;
  if (!argument) return OnNumberPairCall(result[0]);
  return Shortcut{builtin->call, argument};
}

// The conversions of the integer results of external functions and built-ins.
bool IsIntegerResult(Opcode opcode) {
  switch (opcode) {
    case kResultLong:
    case kResultInt:
    case kResultChar:
    case kResultUnsigned: return true;
    default: return false;
  }
}

std::optional<Shortcut> Translate(const Node& node) {
  if (node.isLeaf()) {
    if (node.literal.size() < NumberValue::kSize) return std::nullopt;
    const ScaledNumber constant = ScaledOf(node.literal.data());
    return GaveUp(constant) ? std::nullopt : std::optional(Shortcut{.constant = constant});
  }
  if (node.opcode == kReadNumber || node.opcode == kReadDate) return OnVariable(node, {});
  if (node.opcode == kReadNumberElement) return OnElement(node, ReadElement, nullptr);
  if (node.opcode == kResultNumber) return OnNumberCall(node);
  if (IsIntegerResult(node.opcode)) return ShortcutOfDirectCall(node);

  const Shortcut* value =
      node.operands.empty() || !node.operands.back() ? nullptr : ValueOf(node.last());
  if (!value) return std::nullopt;
  if (IsStore(node.opcode)) return OnVariable(node, StoreOf(node.last(), *value));
  if (node.opcode == kStoreNumberElement) return OnElement(node, StoreElement, value);
  if (node.opcode == kReturnNumber) {
    return Shortcut{value->IsFrameVariable() ? ReturnFrameVariable : Return, nullptr, value};
  }
  const Shortcut* left = ValueOf(node[0]);
  const Operator operation = OperatorOf(node.opcode);
  if (!operation.apply || !left) return std::nullopt;
  if (left->IsFrameVariable() && value->IsInteger()) {
    return Shortcut{operation.onFrameVariableAndInteger, left, value};
  }
  if (left->IsFrameVariable() && !value->IsLeaf()) {
    return Shortcut{operation.onFrameVariable, left, value};
  }
  const bool onLeaves = left->IsLeaf() && value->IsLeaf();
  return Shortcut{onLeaves ? operation.onLeaves : operation.apply, left, value};
}

}  // namespace

ScaledNumber Shortcut::ReadLeaf() const { return Leaf(); }

uint8_t* Shortcut::VariableInBlock(size_t size) const {
  const auto place = vm.blocks.Resolve(*BaseOf(kind) + offset, size);
  return place ? place->data() : nullptr;
}

bool StaysPut(VariableKind kind) {
  switch (kind) {
    case VariableKind::kLocal:
    case VariableKind::kParameter:
    case VariableKind::kForm:
    case VariableKind::kGlobal:
    case VariableKind::kSqlBuffer: return true;
    default: return false;
  }
}

std::optional<PlacedShortcut::Operand> PlacedOperand(const Shortcut& leaf) {
  if (leaf.kind == VariableKind{}) {
    const bool isInteger = leaf.constant.exponent == 0;
    return PlacedShortcut::Operand{
        .constant = leaf.constant,
        .smallConstant = isInteger ? leaf.constant.coefficient : kNotSmall};
  }
  if (!StaysPut(leaf.kind)) return std::nullopt;
  return PlacedShortcut::Operand{.variable = &leaf};
}

bool PlaceOperand(PlacedShortcut::Operand& operand) {
  if (operand.variable) operand.place = operand.variable->Variable(NumberValue::kSize);
  return !operand.variable || operand.place;
}

std::optional<PlacedShortcut> PlacedShortcut::Of(const Shortcut& shortcut) {
  const auto* operation = std::ranges::find_if(kOperators, [&](const Operator& candidate) {
    return candidate.IsOnLeaves(shortcut.compute) || shortcut.compute == candidate.storeOfLeaves;
  });
  if (operation == kOperators.end()) return OfElement(shortcut);
  const bool stores = shortcut.compute == operation->storeOfLeaves;
  const auto left = PlacedOperand(*shortcut.left);
  const auto right = PlacedOperand(*shortcut.right);
  if (!left || !right || (stores && !StaysPut(shortcut.kind))) return std::nullopt;
  PlacedShortcut placed{.left = *left, .right = *right, .target = stores ? &shortcut : nullptr};
  operation->PlaceOn(placed);
  return placed;
}

bool PlacedShortcut::Place() {
  if (vm.evaluationDepth >= kMaxNesting || !PlaceOperand(left) || !PlaceOperand(right) ||
      !element.Place()) {
    return false;
  }
  if (target) targetPlace = target->Variable(NumberValue::kSize);
  return !target || targetPlace;
}

ScaledNumber ScaledBuiltin(uint16_t number, ScaledNumber argument) {
  const NumberBuiltin* builtin = NumberBuiltinOf(number);
  return builtin && !GaveUp(argument) ? Checked(builtin->function(argument)) : kGivesUp;
}

ScaledNumber ScaledBuiltin(uint16_t number, ScaledNumber a, ScaledNumber b) {
  const NumberPairBuiltin* builtin = NumberPairBuiltinOf(number);
  return builtin && !GaveUp(a) && !GaveUp(b) ? Checked(builtin->function(a, b)) : kGivesUp;
}

namespace {

// Of numbers or of Date/Times, which are numbers of days.
bool IsRelation(Opcode opcode) {
  return (opcode >= kNumberLess && opcode <= kNumberNotEqual) ||
         (opcode >= kDateLess && opcode <= kDateNotEqual);
}

// A date literal keeps its kind (a day, a time, or both) in its first byte, which no order looks
// at: compared, it is the number of days that it holds.
const Shortcut* OrderedOperand(const Node& operand, std::deque<Shortcut>& store) {
  if (const Shortcut* value = ValueOf(operand)) return value;
  if (!operand.isLeaf() || operand.literal.size() < NumberValue::kSize) return nullptr;
  std::array<uint8_t, NumberValue::kSize> days{};
  std::copy_n(operand.literal.data(), days.size(), days.begin());
  days[0] &= NumberValue::kLengthMask;
  const ScaledNumber constant = ScaledOf(days.data());
  return GaveUp(constant) ? nullptr : &store.emplace_back(Shortcut{.constant = constant});
}

// A relation of which an operand is a date literal.
std::optional<Shortcut> TranslateOrder(const Node& node, std::deque<Shortcut>& store) {
  if (!IsRelation(node.opcode) || node.operands.size() != 2 || !node.operands[0] ||
      !node.operands[1]) {
    return std::nullopt;
  }
  const Shortcut* left = OrderedOperand(node[0], store);
  const Shortcut* right = left ? OrderedOperand(node[1], store) : nullptr;
  if (!right) return std::nullopt;
  const Operator operation = OperatorOf(node.opcode);
  if (left->IsFrameVariable() && right->IsInteger()) {
    return Shortcut{operation.onFrameVariableAndInteger, left, right};
  }
  const bool onLeaves = left->IsLeaf() && right->IsLeaf();
  return Shortcut{onLeaves ? operation.onLeaves : operation.apply, left, right};
}

}  // namespace

const Shortcut* MakeShortcut(const Node& node, std::deque<Shortcut>& store) {
  auto shortcut = Translate(node);
  if (!shortcut) shortcut = TranslateOrder(node, store);
  if (!shortcut) shortcut = ShortcutOfStoredJoin(node, store);
  return shortcut ? &store.emplace_back(*shortcut) : nullptr;
}

const Shortcut* ValueShortcutOf(const Node& operand) { return ValueOf(operand); }

std::optional<Shortcut> ShortcutOfVariable(const Node& variable) {
  return OnVariable(variable, {});
}

bool StoresVariable(const Shortcut& shortcut) { return shortcut.compute == StoreVariable; }

PlacedRun PlacedOperatorOf(const Shortcut& shortcut) {
  const auto* operation = std::ranges::find_if(kOperators, [&](const Operator& candidate) {
    return shortcut.compute &&
           (shortcut.compute == candidate.apply || shortcut.compute == candidate.onFrameVariable ||
            candidate.IsOnLeaves(shortcut.compute));
  });
  return operation == kOperators.end() ? nullptr : operation->placed->onAny;
}

}  // namespace parlotte::exec

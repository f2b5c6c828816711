// Arithmetic, logic, comparisons and concatenation.
#include <algorithm>
#include <functional>

#include "language/interpreter/errors.h"
#include "language/interpreter/instructions/instruction_set.h"
#include "language/interpreter/instructions/transfer.h"
#include "resources/string_id.h"
#include "support/numbers/date.h"

namespace parlotte::exec {
namespace {

using enum Opcode;

template <NumberValue (*Operation)(const NumberValue&, const NumberValue&)>
void Compute(const Node& node, Frame& frame) {
  frame.SetNumber(node, Operation(frame.Number(node[0]), frame.Number(node[1])));
}

ScaledNumber ScaledDifference(ScaledNumber a, ScaledNumber b) {
  return ScaledSum(a, ScaledNegation(b));
}

// Out of line, so that counters need no room for it.
template <ScaledNumber (*ScaledOperation)(ScaledNumber, ScaledNumber),
          NumberValue (*Operation)(const NumberValue&, const NumberValue&)>
[[gnu::noinline]] void ComputeAmount(const Node& node, Frame& frame) {
  if (frame.SetScaled(node, ScaledOperation(frame.Scaled(node[0]), frame.Scaled(node[1])))) return;
  Compute<Operation>(node, frame);
}

// Counters, then amounts, are computed in machine words; anything else in decimal.
template <int64_t (*SmallOperation)(int64_t, int64_t),
          ScaledNumber (*ScaledOperation)(ScaledNumber, ScaledNumber),
          NumberValue (*Operation)(const NumberValue&, const NumberValue&)>
void ComputeQuickFirst(const Node& node, Frame& frame) {
  if (frame.SetSmall(node, SmallOperation(frame.Small(node[0]), frame.Small(node[1])))) return;
  ComputeAmount<ScaledOperation, Operation>(node, frame);
}

void Divide(const Node& node, Frame& frame) {
  if (!frame.IsTrue(node[1])) ExecRecoverableError(StringId::kDivisionByZero);
  if (frame.SetScaled(node, ScaledQuotient(frame.Scaled(node[0]), frame.Scaled(node[1])))) return;
  Compute<NumDivide>(node, frame);
}

void Negate(const Node& node, Frame& frame) {
  frame.SetNumber(node, NumNegate(frame.Number(node[0])));
}

template <typename Operation>
NumberValue CombineBits(const NumberValue& a, const NumberValue& b) {
  return NumFromInteger(Operation{}(NumToDword(a), NumToDword(b)));
}

// OR is decided by the first true operand, AND by the first false one.
template <bool kDeciding>
void RunUntilDecided(const Node& node, Frame& frame) {
  for (const Node* operand : node.operands) {
    frame.Run(*operand);
    if (frame.IsTrue(*operand) == kDeciding) return frame.SetTruth(node, kDeciding);
  }
  frame.SetTruth(node, !kDeciding);
}

void Not(const Node& node, Frame& frame) { frame.SetTruth(node, !frame.IsTrue(node[0])); }

// Application code can make a string of any number, so the handle is not to be trusted.
ConstBytes ValidBytes(ConstBytes bytes) {
  if (bytes.empty()) ExecFatalError(StringId::kStringNotValid);
  return bytes;
}

int OrderOfNumbers(const Node& node, Frame& frame) {
  const int order = ScaledOrder(frame.Scaled(node[0]), frame.Scaled(node[1]));
  return order != kNoOrder ? order : NumCompare(frame.Number(node[0]), frame.Number(node[1]));
}

int OrderOfStrings(const Node& node, Frame& frame) {
  const StringRef left = frame.ReadString(node[0]);
  const StringRef right = frame.ReadString(node[1]);
  return ValidBytes(left.bytes()).Text().compare(ValidBytes(right.bytes()).Text());
}

int OrderOfHandles(const Node& node, Frame& frame) {
  return frame.Word(node[0]) - frame.Word(node[1]);
}

using Order = int (*)(const Node&, Frame&);

template <Order OrderOf, typename Relation>
void Compare(const Node& node, Frame& frame) {
  frame.SetTruth(node, Relation{}(OrderOf(node, frame), 0));
}

// The six comparisons of a value class have consecutive opcodes.
template <Order OrderOf>
void DefineComparisons(InstructionSet& set, Opcode less) {
  uint8_t opcode = Raw(less);
  for (const Handler handler :
       {Compare<OrderOf, std::less<>>, Compare<OrderOf, std::greater<>>,
        Compare<OrderOf, std::equal_to<>>, Compare<OrderOf, std::less_equal<>>,
        Compare<OrderOf, std::greater_equal<>>, Compare<OrderOf, std::not_equal_to<>>}) {
    set[Opcode{opcode++}] = {handler, 2};
  }
}

// Strings may hold binary data, so their lengths count, not their first zeros.
void Concatenate(const Node& node, Frame& frame) {
  const StringRef left = frame.ReadString(node[0]);
  const StringRef right = frame.ReadString(node[1]);
  const ConstBytes head = ValidBytes(left.bytes());
  const HSTRING joined = StrJoin(head.First(head.size() - 1), ValidBytes(right.bytes()));
  PutHandleIn(frame.Out(node), Share(joined));
}

// Stores the join of the two texts in the variable: in its own string when nothing else holds it,
// else in a new one.
void PutJoin(const Node& store, Frame& frame, ConstBytes left, ConstBytes right) {
  const ConstBytes whole = ValidBytes(left);
  const ConstBytes head = whole.First(whole.size() - 1);
  const ConstBytes tail = ValidBytes(right);
  PutJoinIn(PlaceOfVariable(store, frame, sizeof(HSTRING)), head, tail);
}

// The store of a join whose operands have run.
void StoreJoin(const Node& store, Frame& frame) {
  const Node& join = store.last();
  const StringRef left = frame.ReadString(join[0]);
  const StringRef right = frame.ReadString(join[1]);
  PutJoin(store, frame, left.bytes(), right.bytes());
}

// The string that a literal or a plain variable holds, read where it lies without a reference.
HSTRING HandleOfOperand(const Node& operand, Frame& frame) {
  return HandleIn(operand.isLeaf() ? frame.In(operand)
                                   : PlaceOfVariable(operand, frame, sizeof(HSTRING)));
}

// The store of a join that reads its operands itself. Nothing runs before the join is stored, so
// neither string can be released while it is read.
[[gnu::flatten]] void StoreJoinOfReads(const Node& store, Frame& frame) {
  const Node& join = store.last();
  const HSTRING left = HandleOfOperand(join[0], frame);
  const HSTRING right = HandleOfOperand(join[1], frame);
  PutJoin(store, frame, StrLock(left), StrLock(right));
}

bool IsSet(const Node& operand, ValueClass valueClass, Frame& frame) {
  switch (valueClass) {
    case ValueClass::kString: return frame.ReadString(operand).bytes().size() > 1;
    case ValueClass::kHandle: return frame.Word(operand) != 0;
    case ValueClass::kDateTime: return !NumIsNull(frame.Number(operand));
    default: return false;
  }
}

void TestIsSet(const Node& node, Frame& frame) {
  frame.SetTruth(node, IsSet(node[0], TypeByteClass(node.typeByte), frame));
}

}  // namespace

void PrepareStoreOfJoin(Node& store) {
  const Node& join = store.last();
  const auto at = std::ranges::find(store.computed, &join);
  if (join.opcode != kConcatenate || at == store.computed.end()) return;
  const bool readsVariables = std::ranges::all_of(join.operands, [](const Node* operand) {
    return operand->isLeaf() || IsLendableString(*operand);
  });
  const auto after = store.computed.erase(at);
  if (!readsVariables) store.computed.insert(after, join.computed.begin(), join.computed.end());
  join.isDoneAbove = true;
  for (const Node* operand : join.operands) operand->isDoneAbove |= readsVariables;
  store.handler = readsVariables ? StoreJoinOfReads : StoreJoin;
}

void DefineOperators(InstructionSet& set) {
  set[kAdd] = {ComputeQuickFirst<SmallSum, ScaledSum, NumAdd>, 2};
  set[kSubtract] = {ComputeQuickFirst<SmallDifference, ScaledDifference, NumSubtract>, 2};
  set[kMultiply] = {ComputeQuickFirst<SmallProduct, ScaledProduct, NumMultiply>, 2};
  set[kDivide] = {Divide, 2};
  set[kNegate] = {Negate, 1};
  set[kBitAnd] = {Compute<CombineBits<std::bit_and<>>>, 2};
  set[kBitOr] = {Compute<CombineBits<std::bit_or<>>>, 2};
  set[kDatePlusDays] = {Compute<DateAddDays>, 2};
  set[kDateMinusDays] = {Compute<DateSubtractDays>, 2};
  set[kDateDifference] = {Compute<DateDiffDays>, 2};
  set[kOr] = {RunUntilDecided<true>, 1, Operands::kRunByHandler};
  set[kAnd] = {RunUntilDecided<false>, 1, Operands::kRunByHandler};
  set[kNot] = {Not, 1};
  set[kIsSet] = {TestIsSet, 1};
  set[kConcatenate] = {Concatenate, 2};
  DefineComparisons<OrderOfNumbers>(set, kNumberLess);
  DefineComparisons<OrderOfStrings>(set, kStringLess);
  DefineComparisons<OrderOfNumbers>(set, kDateLess);
  DefineComparisons<OrderOfHandles>(set, kHandleLess);
}

}  // namespace parlotte::exec

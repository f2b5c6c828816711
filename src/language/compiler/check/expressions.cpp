#include "language/compiler/check/expressions.h"

#include <algorithm>

#include "base/words.h"
#include "language/compiler/check/calls.h"
#include "language/compiler/check/places.h"
#include "language/compiler/check/window_handles.h"
#include "language/compiler/syntax/parser.h"
#include "language/model/declaration_types.h"

namespace parlotte::compiler {
namespace {

using enum Opcode;

constexpr ValueClass kNumber = ValueClass::kNumber;
constexpr ValueClass kString = ValueClass::kString;
constexpr ValueClass kHandle = ValueClass::kHandle;
constexpr ValueClass kDate = ValueClass::kDateTime;

// What an operator does with operands of two classes.
struct Operation {
  TokenKind token;
  ValueClass left;
  ValueClass right;
  Opcode opcode;
  ValueClass result = kNumber;
};

constexpr Operation kOperations[] = {
    {TokenKind::kPlus, kNumber, kNumber, kAdd},
    {TokenKind::kPlus, kDate, kNumber, kDatePlusDays, kDate},
    {TokenKind::kMinus, kNumber, kNumber, kSubtract},
    {TokenKind::kMinus, kDate, kNumber, kDateMinusDays, kDate},
    {TokenKind::kMinus, kDate, kDate, kDateDifference},
    {TokenKind::kStar, kNumber, kNumber, kMultiply},
    {TokenKind::kSlash, kNumber, kNumber, kDivide},
    {TokenKind::kAmpersand, kNumber, kNumber, kBitAnd},
    {TokenKind::kBar, kNumber, kNumber, kBitOr},
    {TokenKind::kConcatenate, kString, kString, kConcatenate, kString},

    {TokenKind::kEqual, kNumber, kNumber, kNumberEqual},
    {TokenKind::kEqual, kString, kString, kStringEqual},
    {TokenKind::kEqual, kDate, kDate, kDateEqual},
    {TokenKind::kEqual, kHandle, kHandle, kHandleEqual},
    {TokenKind::kNotEqual, kNumber, kNumber, kNumberNotEqual},
    {TokenKind::kNotEqual, kString, kString, kStringNotEqual},
    {TokenKind::kNotEqual, kDate, kDate, kDateNotEqual},
    {TokenKind::kNotEqual, kHandle, kHandle, kHandleNotEqual},
    {TokenKind::kLess, kNumber, kNumber, kNumberLess},
    {TokenKind::kLess, kString, kString, kStringLess},
    {TokenKind::kLess, kDate, kDate, kDateLess},
    {TokenKind::kGreater, kNumber, kNumber, kNumberGreater},
    {TokenKind::kGreater, kString, kString, kStringGreater},
    {TokenKind::kGreater, kDate, kDate, kDateGreater},
    {TokenKind::kLessOrEqual, kNumber, kNumber, kNumberLessOrEqual},
    {TokenKind::kLessOrEqual, kString, kString, kStringLessOrEqual},
    {TokenKind::kLessOrEqual, kDate, kDate, kDateLessOrEqual},
    {TokenKind::kGreaterOrEqual, kNumber, kNumber, kNumberGreaterOrEqual},
    {TokenKind::kGreaterOrEqual, kString, kString, kStringGreaterOrEqual},
    {TokenKind::kGreaterOrEqual, kDate, kDate, kDateGreaterOrEqual},
};

// The message for operands that an operator does not take.
StringId MisuseOf(TokenKind token) {
  switch (token) {
    case TokenKind::kPlus:
    case TokenKind::kMinus:
    case TokenKind::kStar:
    case TokenKind::kSlash:
    case TokenKind::kAmpersand:
    case TokenKind::kBar: return StringId::kNumericRequired;
    case TokenKind::kConcatenate: return StringId::kConcatenationNeedsStrings;
    default: return StringId::kComparisonMismatch;
  }
}

Operand CheckOperation(CheckContext& context, const Binary& binary, size_t position) {
  Operand left = CmpCheckValue(context, *binary.left);
  Operand right = CmpCheckValue(context, *binary.right);
  if (binary.operation == TokenKind::kPlus && right.valueClass == kDate) std::swap(left, right);

  for (const Operation& operation : kOperations) {
    if (operation.token == binary.operation && operation.left == left.valueClass &&
        operation.right == right.valueClass) {
      return {Instruction(operation.opcode, operation.result, {left.code, right.code}),
              operation.result};
    }
  }
  FailAt(position, MisuseOf(binary.operation));
}

// A chain such as "a AND b AND c" becomes one instruction.
Operand CheckAndOr(CheckContext& context, const Binary& last) {
  std::vector<const Syntax*> terms;
  const Syntax* first = nullptr;
  for (const Binary* link = &last; link && link->operation == last.operation;
       link = first->As<Binary>()) {
    terms.push_back(link->right);
    first = link->left;
  }
  terms.push_back(first);
  std::ranges::reverse(terms);

  std::vector<CodePtr> operands;
  for (const Syntax* term : terms) operands.push_back(CmpCheckCondition(context, *term).code);
  const Opcode opcode = last.operation == TokenKind::kAnd ? kAnd : kOr;
  return {Instruction(opcode, kNumber, std::move(operands)), kNumber};
}

Operand CheckUnary(CheckContext& context, const Unary& unary, size_t position) {
  if (unary.operation == TokenKind::kNot) {
    return {Instruction(kNot, kNumber, {CmpCheckCondition(context, *unary.operand).code}), kNumber};
  }
  const Operand operand = CmpCheckValue(context, *unary.operand);
  if (operand.valueClass != kNumber) FailAt(position, StringId::kInvalidNegation);
  return {Instruction(kNegate, kNumber, {operand.code}), kNumber};
}

Operand CheckLiteral(CheckContext& context, const Token& token, size_t position) {
  if (token.kind == TokenKind::kString) return {context.StringLeaf(token.text, position), kString};
  return {NumberLeaf(token.value), token.kind == TokenKind::kDateTime ? kDate : kNumber};
}

Place TargetOf(const CheckContext& context, const Reference& target) {
  const size_t position = target.position;
  if (target.isWholeArray()) FailAt(position, StringId::kAssignmentToArray);
  if (target.namesObjectVariable()) {
    FailAt(position, StringId::kObjectHasNoValue, target.symbol.name);
  }
  if (target.symbol.flags.Has(SymbolFlag::kConstant)) FailAt(position, StringId::kNotAssignable);
  std::optional<Place> place = PlaceOf(context, target);
  if (!place || !place->store) FailAt(position, StringId::kAssignmentMismatch);
  return std::move(*place);
}

Operand CheckAssignment(CheckContext& context, const Syntax& node) {
  const Assignment& assignment = *node.As<Assignment>();
  if (!IsReference(*assignment.target) || assignment.target->As<Parenthesized>()) {
    FailAt(node.position, StringId::kNotAssignable);
  }
  const Place place = TargetOf(context, CmpResolveName(context, *assignment.target));
  const auto check = place.isBoolean               ? CmpCheckCondition
                     : place.valueClass == kHandle ? CmpCheckHandle
                                                   : CmpCheckValue;
  const Operand value = check(context, *assignment.value);
  if (value.valueClass != place.valueClass) FailAt(node.position, StringId::kAssignmentMismatch);
  return {.code = place.Store(value.code),
          .valueClass = place.valueClass,
          .isLongString = place.isLongString};
}

Operand CheckReturn(CheckContext& context, const Syntax& node) {
  const ValueClass wanted = ReturnClassOf(context.site.function);
  const Operand value = CmpCheckValue(context, node);
  for (const auto& [valueClass, opcode] : {std::pair{kNumber, kReturnNumber},
                                           {kString, kReturnString},
                                           {kHandle, kReturnHandle},
                                           {kDate, kReturnDate}}) {
    if (valueClass == wanted && valueClass == value.valueClass) {
      return {Instruction(opcode, valueClass, {value.code}), valueClass};
    }
  }
  FailAt(node.position, StringId::kReturnTypeMismatch);
}

}  // namespace

Operand CmpCheckValue(CheckContext& context, const Syntax& written) {
  const Syntax& node = WithoutParentheses(written);
  if (const auto* literal = node.As<Literal>()) {
    return CheckLiteral(context, literal->token, node.position);
  }
  if (const auto* unary = node.As<Unary>()) return CheckUnary(context, *unary, node.position);
  if (const auto* binary = node.As<Binary>()) {
    const bool isLogical =
        binary->operation == TokenKind::kAnd || binary->operation == TokenKind::kOr;
    return isLogical ? CheckAndOr(context, *binary)
                     : CheckOperation(context, *binary, node.position);
  }
  if (node.As<Call>()) return CmpCheckCall(context, node, CallUse::kValue);
  return CmpCompileRead(context, CmpResolveName(context, node));
}

Operand CmpCheckHandle(CheckContext& context, const Syntax& node) {
  if (!IsReference(node)) return CmpCheckValue(context, node);
  const Reference reference = CmpResolveName(context, node);
  if (!reference.namesChildWindow() && !reference.namesTopLevelWindow()) {
    return CmpCompileRead(context, reference);
  }
  return {CmpWindowHandleOf(context, reference), kHandle};
}

Operand CmpCheckCondition(CheckContext& context, const Syntax& node) {
  const Operand value = CmpCheckValue(context, node);
  if (value.valueClass == kNumber) return value;
  if (value.valueClass != kString && value.valueClass != kHandle && value.valueClass != kDate) {
    FailAt(0, StringId::kBooleanExpected);
  }
  return {Instruction(kIsSet, kNumber, {value.code}, Raw(value.valueClass)), kNumber};
}

Operand CmpCheckText(CheckContext& context, std::string_view text, TextKind kind) {
  switch (kind) {
    case TextKind::kCondition:
      return CmpCheckCondition(context, CmpParse(text, TokenKind::kStartExpression).root());
    case TextKind::kSet:
      return CheckAssignment(context, CmpParse(text, TokenKind::kStartSet).root());
    case TextKind::kCall:
      return CmpCheckCall(context, CmpParse(text, TokenKind::kStartCall).root(),
                          CallUse::kStatement);
    case TextKind::kReturn:
      return CheckReturn(context, CmpParse(text, TokenKind::kStartReturn).root());
    default: return CmpCheckValue(context, CmpParse(text, TokenKind::kStartExpression).root());
  }
}

}  // namespace parlotte::compiler

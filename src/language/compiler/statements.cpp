/*
 * Walks the items below a parent depth first, compiles the text of each one that holds code, and
 * stores the result as data on that same item. A function is done by compiling its actions and
 * then storing a record of its parts and sizes. The sizes of locals and parameters are read from
 * their items, so the variables must be laid out first.
 */
#include "language/compiler/statements.h"

#include "base/text.h"
#include "base/words.h"
#include "language/compiler/check/expressions.h"
#include "language/interpreter/evaluator.h"
#include "language/model/call_records.h"
#include "language/model/declaration_types.h"

namespace parlotte::compiler {
namespace {

constexpr size_t kLongestLoopName = 39;

// The text is cut before it is trimmed, so leading blanks count towards the limit, and names that
// differ only beyond it are the same name. Upper case makes the comparison ignore case.
std::string LoopName(HITEM item) {
  return ToUpper(Trim(ItemValueText(item).substr(0, kLongestLoopName)));
}

// A Break without a name leaves the nearest loop or Select Case; one with a name, that Loop.
void CmpCheckBreak(HITEM item) {
  const std::string name = LoopName(item);
  // Goes outwards, so the first match is the innermost. With a name, While and Select Case blocks
  // are passed over, as are Loops of other names: "Break outer" within Loop Inner within Loop
  // OUTER stores the handle of the second.
  for (HITEM block : ItemAndAncestors(item)) {
    const ItemType type = ItemGetType(block);
    const bool isLeft = type == ItemType::kLoop ? name.empty() || name == LoopName(block)
                                                : name.empty() && (type == ItemType::kWhile ||
                                                                   type == ItemType::kSelectCase);
    if (isLeft) return Store(item, DataCode::kLong, Raw(block));
  }
  FailOn(item, StringId::kBreakWithoutLoop);
}

void CheckFollowsIf(HITEM item) {
  const ItemType previous = ItemGetType(ItemPrevSibling(item));
  // Only the sibling directly before counts, so an Else after another Else fails, as does one cut
  // off from its If by some other statement.
  if (previous != ItemType::kIf && previous != ItemType::kElseIf) {
    FailOn(item, StringId::kElseWithoutIf);
  }
}

// Nothing for an item whose text is no code.
std::optional<TextKind> KindOfText(ItemType type) {
  switch (type) {
    case ItemType::kCheckedWhen:
    case ItemType::kEnabledWhen:
    case ItemType::kIf:
    case ItemType::kElseIf:
    case ItemType::kWhile: return TextKind::kCondition;
    case ItemType::kSelectCase:
    case ItemType::kCase: return TextKind::kExpression;
    case ItemType::kCall: return TextKind::kCall;
    case ItemType::kReturn: return TextKind::kReturn;
    case ItemType::kSet: return TextKind::kSet;
    default: return std::nullopt;
  }
}

// A label is worked out now and stored as a number, not as code. A label that is no number skips
// the evaluation and fails with the same message as one that is not constant.
void StoreCaseLabel(HITEM item, const Operand& label) {
  const auto value = label.valueClass == ValueClass::kNumber
                         ? ExecEvalConstant(CmpFlattenToCode(*label.code), ValueClass::kNumber)
                         : std::nullopt;
  if (!value) FailOn(item, StringId::kConstantRequired);
  Store(item, DataCode::kLong, NumToDword(NumberOfLeaf(*Leaf(*value))));
}

void CmpCompileItem(CheckContext& context, HITEM item, TextKind kind) {
  const ItemType type = ItemGetType(item);
  const std::string text = ItemValueText(item);
  // A blank menu condition is no error. Code from an earlier compile is removed and the length set
  // to 0, so that the old condition does not linger.
  if ((type == ItemType::kCheckedWhen || type == ItemType::kEnabledWhen) && Trim(text).empty()) {
    ItemRemoveData(item, DataCode::kCode);
    return Store(item, DataCode::kInt, 0);
  }
  const Operand root = CmpCheckText(context, text, kind);
  // Leaves before the code is stored: a Case keeps only its number.
  if (type == ItemType::kCase) return StoreCaseLabel(item, root);
  if (type == ItemType::kSelectCase && root.valueClass != ValueClass::kNumber) {
    FailOn(item, StringId::kNumericRequired);
  }
  const ByteVector block = CmpFlattenToCode(*root.code);
  Store(item, DataCode::kCode, block);
  Store(item, DataCode::kInt, static_cast<uint16_t>(block.size()));
}

void CompileStatement(Compilation& compilation, HITEM item) {
  const ItemType type = ItemGetType(item);
  // These two checks come before the test for current items, since they depend on the items around
  // this one and not on its text alone.
  if (type == ItemType::kBreak) CmpCheckBreak(item);
  if (type == ItemType::kElseIf || type == ItemType::kElse) CheckFollowsIf(item);

  const std::optional<TextKind> kind = KindOfText(type);
  if (!kind || (compilation.keepsDeclarations() && IsCurrent(item))) return;
  compilation.ForItem(item, [&](CheckContext& context) { CmpCompileItem(context, item, *kind); });
  MarkCurrent(item);
}

}  // namespace

void CmpCompileStatements(Compilation& compilation, HITEM parent) {
  for (HITEM item : ItemChildren(parent)) {
    // Skips the item with everything below it, since the recursive call is passed over too.
    if (ItemGetType(item) == ItemType::kTemplateMethods) continue;
    CompileStatement(compilation, item);
    CmpCompileStatements(compilation, item);
  }
}

void CmpCompileFunctions(Compilation& compilation, HITEM owner) {
  for (HITEM function : FunctionsOf(owner)) {
    FunctionInfo info{.actions = ItemFindChild(function, ItemType::kActions),
                      .parameters = ItemFindChild(function, ItemType::kParameters),
                      .locals = ItemFindChild(function, ItemType::kLocalVariables),
                      .returnClass = ReturnClassOf(function)};
    info.localsSize = ItemGetVarOffset(info.locals);
    info.parametersSize = ItemGetVarOffset(info.parameters);
    CmpCompileStatements(compilation, info.actions);
    Store(function, DataCode::kStruct, info.Encode());
  }
}

}  // namespace parlotte::compiler

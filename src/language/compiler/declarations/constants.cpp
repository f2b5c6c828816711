/*
 * Evaluates each constant's declaration as an expression and stores the bytes of the value, and
 * their count, with the item. One set of string handles is passed through the whole run, so that
 * each string constant ends up with a handle of its own. That handle also goes into the symbol
 * table.
 */
#include "language/compiler/declarations/constants.h"

#include <set>

#include "base/text.h"
#include "language/compiler/check/expressions.h"
#include "language/compiler/declarations/declaration_text.h"
#include "language/compiler/syntax/parser.h"
#include "language/interpreter/evaluator.h"
#include "language/model/declaration_types.h"

namespace parlotte::compiler {
namespace {

// The editor changes the text of a constant in place, so no two may share a string.
void GiveOwnString(HITEM constant, Bytes value, std::set<HSTRING>& taken) {
  // If an expression yields a handle that an earlier constant has taken, a copy is stored in its
  // place. A null handle goes through StrDuplicate as well, and the constant fails if the result
  // is null.
  HSTRING string{value.U32(0)};
  if (!string || taken.contains(string)) string = StrDuplicate(string);
  RequireStored(static_cast<bool>(string), constant);
  taken.insert(string);
  value.SetU32(0, Raw(string));
}

void CompileConstant(CheckContext& context, HITEM constant, std::set<HSTRING>& strings) {
  const std::string text = ItemValueText(constant);
  const SyntaxTree tree = CmpParse(text, TokenKind::kStartConstant);
  const Operand root = CmpCheckValue(context, tree.root());
  // The item's type fixes the class of the value; nothing is converted to fit it.
  if (root.valueClass != ItemTypeValueClass(ItemGetType(constant))) {
    FailAt(tree.root().position, StringId::kConstantTypeMismatch);
  }
  std::optional<ByteVector> value = ExecEvalConstant(CmpFlattenToCode(*root.code), root.valueClass);
  if (!value) FailOn(constant, StringId::kConstantExpressionExpected);
  if (root.valueClass == ValueClass::kString) GiveOwnString(constant, *value, strings);

  Store(constant, DataCode::kStruct, *value);
  Store(constant, DataCode::kInt, static_cast<uint16_t>(value->size()));
  if (root.valueClass == ValueClass::kString) {
    // Reads the handle back from the value, since GiveOwnString may have replaced it with that of
    // a copy.
    SymSetValue(SymFindInScope(LeadingIdentifier(text))->index, ConstBytes(*value).U32(0));
  }
}

}  // namespace

std::vector<HITEM> ConstantItems() {
  const HITEM section = ItemFindChild(GlobalDeclarations(), ItemType::kConstants);
  std::vector<HITEM> constants;
  for (ItemType group : {ItemType::kSystemConstants, ItemType::kUserConstants}) {
    for (HITEM constant : ItemsIn(section, group)) {
      if (!Trim(ItemValueText(constant)).empty()) constants.push_back(constant);
    }
  }
  return constants;
}

void CmpCompileConstants(Compilation& compilation) {
  DiscardConstantValues();
  std::set<HSTRING> strings;
  for (HITEM constant : ConstantItems()) {
    compilation.ForItem(
        constant, [&](CheckContext& context) { CompileConstant(context, constant, strings); });
  }
}

void DiscardConstantValues() {
  // Removes the byte count and leaves the bytes under kStruct, which the next CompileConstant
  // overwrites.
  for (HITEM constant : ConstantItems()) ItemRemoveData(constant, DataCode::kInt);
}

}  // namespace parlotte::compiler

#include "language/compiler/check/places.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/words.h"
#include "language/compiler/check/window_handles.h"
#include "language/model/constants.h"
#include "language/model/declaration_types.h"
#include "outline/attributes.h"
#include "outline/item_data.h"
#include "outline/predicates.h"
#include "outline/query_definition.h"

namespace parlotte::compiler {
namespace {

struct OpcodePair {
  Opcode read;
  Opcode store;
};

struct ValueOpcodes {
  ValueClass valueClass;
  OpcodePair variable;
  OpcodePair element;
  std::optional<OpcodePair> field;
};

using enum Opcode;

constexpr ValueOpcodes kValueOpcodes[] = {
    {ValueClass::kNumber,
     {kReadNumber, kStoreNumber},
     {kReadNumberElement, kStoreNumberElement},
     {{kReadFieldNumber, kSetFieldNumber}}},
    {ValueClass::kString,
     {kReadString, kStoreString},
     {kReadStringElement, kStoreStringElement},
     {{kReadFieldString, kSetFieldString}}},
    {ValueClass::kDateTime,
     {kReadDate, kStoreDate},
     {kReadDateElement, kStoreDateElement},
     {{kReadFieldDate, kSetFieldDate}}},
    {ValueClass::kHandle, {kReadHandle, kStoreHandle}, {kReadHandleElement, kStoreHandleElement}},
};

// Null for a class whose values no variable holds.
const ValueOpcodes* OpcodesFor(ValueClass valueClass) {
  const auto* row = std::ranges::find(kValueOpcodes, valueClass, &ValueOpcodes::valueClass);
  return row == std::end(kValueOpcodes) ? nullptr : row;
}

// For a class that the stored item or declaration says it holds, where any other is damage.
const ValueOpcodes& StoredOpcodesFor(ValueClass valueClass) {
  const ValueOpcodes* row = OpcodesFor(valueClass);
  if (!row) ThrowDamagedData();
  return *row;
}

WindowValue ValueOfDataType(HITEM field, ItemType attribute) {
  switch (AttrGetList(field, attribute)) {
    case choice::kDateTime: return {ValueClass::kDateTime};
    case choice::kNumber: return {ValueClass::kNumber};
    case choice::kLongString: return {ValueClass::kString, true};
    default: return {ValueClass::kString};
  }
}

// A query table's columns are described by its stored column settings, not by items.
WindowValue ValueOfQueryColumn(const Reference& column) {
  switch (QryColumnGetDataType(column.owner, column.symbol.value - kFirstColumnId)) {
    case QueryValueKind::kNumber: return {ValueClass::kNumber};
    case QueryValueKind::kDateTime: return {ValueClass::kDateTime};
    case QueryValueKind::kString:
    case QueryValueKind::kNone: return {ValueClass::kString};
  }
  return {ValueClass::kString};
}

WindowValue ValueOfChild(const Reference& child) {
  if (child.form != Reference::Form::kColumnNumber) return WindowValueOf(child.symbol.item);
  if (ItemIsQueryTable(child.owner)) return ValueOfQueryColumn(child);
  return !child.symbol.item ? WindowValue{ValueClass::kString} : WindowValueOf(child.symbol.item);
}

Place ChildWindowPlace(const CheckContext& context, const Reference& child) {
  const WindowValue value = ValueOfChild(child);
  ChildLocator locator = LocateChild(context, child);
  const uint8_t container = Raw(locator.container);
  const auto place = [&](Opcode read, std::optional<Opcode> store = std::nullopt) {
    return Place{value.valueClass,
                 {read, container},
                 store ? std::optional(Place::Access{*store, container}) : std::nullopt,
                 std::move(locator.operands),
                 value.isLongString,
                 ItemTypeIsBooleanKind(child.symbol.type)};
  };

  switch (child.symbol.type) {
    case ItemType::kPushbutton: return place(kReadCheck);
    case ItemType::kRadioButton:
    case ItemType::kCheckBox:
    case ItemType::kOptionButton: return place(kReadCheck, kSetCheck);
    case ItemType::kHorizontalScrollBar:
    case ItemType::kVerticalScrollBar: return place(kReadScrollPosition, kSetScrollPosition);
    case ItemType::kListBox: return place(kReadFieldString);
    default:
      const std::optional<OpcodePair> field = StoredOpcodesFor(value.valueClass).field;
      return field ? place(field->read, field->store) : place(kChildWindow);
  }
}

CodePtr ArrayNumber(const CheckContext& context, const Reference& array) {
  return VariablePlace(CmpRefPath(context, array), ValueClass::kHandle).Read();
}

Place ElementPlace(const CheckContext& context, const Reference& element,
                   const ValueOpcodes& opcodes) {
  return {opcodes.valueClass,
          {opcodes.element.read},
          {{opcodes.element.store}},
          {ArrayNumber(context, element), element.index}};
}

CodePtr PredefinedValue(const Reference& constant) {
  const PredefinedConstant* predefined = FindPredefinedConstant(constant.symbol.name);
  if (!predefined) FailAt(constant.position, StringId::kUndefinedSymbol, constant.symbol.name);
  if (constant.symbol.valueClass == ValueClass::kTemplate) {
    return LongLeaf(static_cast<uint32_t>(predefined->value.value_or(0)));
  }
  return NumberLeaf(predefined->value ? NumFromInteger(*predefined->value) : NumberValue());
}

// The literal of a String constant is the constant's own string, so that editing the string table
// changes every use of it.
CodePtr DeclaredValue(const Reference& constant) {
  const HITEM item = constant.symbol.item;
  const std::optional<ConstBytes> value = ItemFindData(item, DataCode::kStruct);
  if (!value || ItemGetInt(item) == 0) {
    FailAt(constant.position, StringId::kConstantExpressionExpected);
  }
  return Leaf(value->First(ValueSize(constant.symbol.valueClass)).ToVector());
}

}  // namespace

WindowValue WindowValueOf(HITEM item) {
  switch (const ItemType type = ObjectTypeOf(item)) {
    case ItemType::kDataField:
    case ItemType::kColumn:
    case ItemType::kSpinField: return ValueOfDataType(item, ItemType::kDataType);
    case ItemType::kMultilineField:
    case ItemType::kComboBox: return ValueOfDataType(item, ItemType::kStringType);
    case ItemType::kListBox: return {ValueClass::kString};
    case ItemType::kChildTable:
    case ItemType::kQueryChildTable: return {ValueClass::kHandle};
    default: return {ItemTypeHasWindow(type) ? ItemTypeValueClass(type) : ValueClass::kNone};
  }
}

CodePtr Place::Read() const {
  return Instruction(read.opcode, valueClass, operands, read.typeByte);
}

CodePtr Place::Store(const CodePtr& value) const {
  std::vector<CodePtr> all = operands;
  all.push_back(value);
  return Instruction(store->opcode, valueClass, std::move(all), store->typeByte);
}

Place Place::FoundEarlier() const {
  Place place = *this;
  std::ranges::transform(operands, place.operands.begin(), ValueOfEarlier);
  return place;
}

Place VariablePlace(const AccessPath& path, ValueClass valueClass) {
  if (!path.isInElement()) {
    const OpcodePair opcodes = StoredOpcodesFor(valueClass).variable;
    const uint8_t kind = path.TypeByte();
    return {valueClass, {opcodes.read, kind}, {{opcodes.store, kind}}, path.Operands()};
  }
  std::vector<CodePtr> operands = path.anchor->operands;
  operands.push_back(WordLeaf(path.offset));
  const auto readType = static_cast<uint8_t>(Raw(valueClass) | kMemberReadFlag);
  return {valueClass,
          {kElementMember, readType},
          {{kElementMember, Raw(valueClass)}},
          std::move(operands)};
}

std::optional<Place> PlaceOf(const CheckContext& context, const Reference& reference) {
  if (reference.namesChildWindow()) return ChildWindowPlace(context, reference);

  const Symbol& symbol = reference.symbol;
  const ValueOpcodes* opcodes = OpcodesFor(symbol.valueClass);
  if (!opcodes || reference.isWholeArray() || symbol.flags.Has(SymbolFlag::kConstant)) {
    return std::nullopt;
  }
  Place place = reference.index ? ElementPlace(context, reference, *opcodes)
                                : VariablePlace(CmpRefPath(context, reference), symbol.valueClass);
  place.isLongString = symbol.flags.Has(SymbolFlag::kLongString);
  place.isBoolean = symbol.flags.Has(SymbolFlag::kBoolean);
  return place;
}

Operand CmpCompileRead(const CheckContext& context, const Reference& reference) {
  if (const std::optional<Place> place = PlaceOf(context, reference)) {
    return {.code = place->Read(),
            .valueClass = place->valueClass,
            .isLongString = place->isLongString};
  }
  const Symbol& symbol = reference.symbol;
  if (symbol.flags.Has(SymbolFlag::kPredefined)) {
    return {PredefinedValue(reference), symbol.valueClass};
  }
  if (symbol.flags.Has(SymbolFlag::kConstant)) return {DeclaredValue(reference), symbol.valueClass};
  if (reference.isWholeArray()) {
    return {ArrayNumber(context, reference), ValueClass::kHandle, symbol.valueClass};
  }
  if (reference.namesObjectVariable()) {
    return {ObjectReferenceTo(context, reference, 0), ValueClass::kObject};
  }
  return {.code = Instruction(kLongLiteral, ValueClass::kTemplate, {ItemLeaf(symbol.item)}),
          .valueClass = ValueClass::kTemplate,
          .namedItem = symbol.item};
}

}  // namespace parlotte::compiler

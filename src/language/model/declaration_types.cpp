/*
 * Answers questions about declaration types from one constant table, whose rows give a type its
 * value class and a set of traits. Describe looks up the row and the five small accessors each
 * read one property of it, so a type without a row has class kNone and no traits.
 * ObjTypeIsNamedWindow asks the outline predicates instead, and ReturnClassOf goes from a function
 * to its return declaration and then through the same table. Nothing here changes at run time, so
 * calls may come in any order.
 */
#include "language/model/declaration_types.h"

#include <algorithm>

#include "base/flags.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

// Each value is a bit of its own, so a row can carry several at once, as kReceiveLongString does
// with three.
enum class Trait : uint8_t { kVariable = 1, kReceive = 2, kLongString = 4, kBoolean = 8 };

struct DeclarationType {
  ItemType type{};
  // kNone alone does not mean that a type has no row: kRadioButtonClass and kCheckBoxClass have it
  // together with the kBoolean trait.
  ValueClass valueClass = ValueClass::kNone;
  Flags<Trait> traits;
};

using enum Trait;

// The order of the rows is free, but a type must not appear twice, because the search stops at the
// first match. Booleans share kNumber with numbers and long strings share kString with strings, so
// only the traits tell them apart.
constexpr DeclarationType kDeclarationTypes[] = {
    {ItemType::kBoolean, ValueClass::kNumber, {kVariable, kBoolean}},
    {ItemType::kNumber, ValueClass::kNumber, kVariable},
    {ItemType::kString, ValueClass::kString, kVariable},
    {ItemType::kLongString, ValueClass::kString, {kVariable, kLongString}},
    {ItemType::kDateTime, ValueClass::kDateTime, kVariable},
    {ItemType::kFileHandle, ValueClass::kHandle, kVariable},
    {ItemType::kSqlHandle, ValueClass::kHandle, kVariable},
    {ItemType::kWindowHandle, ValueClass::kHandle, kVariable},
    {ItemType::kFunctionalObject, ValueClass::kObject, kVariable},
    {ItemType::kReceiveBoolean, ValueClass::kNumber, {kVariable, kReceive, kBoolean}},
    {ItemType::kReceiveNumber, ValueClass::kNumber, {kVariable, kReceive}},
    {ItemType::kReceiveString, ValueClass::kString, {kVariable, kReceive}},
    {ItemType::kReceiveLongString, ValueClass::kString, {kVariable, kReceive, kLongString}},
    {ItemType::kReceiveDateTime, ValueClass::kDateTime, {kVariable, kReceive}},
    {ItemType::kReceiveFileHandle, ValueClass::kHandle, {kVariable, kReceive}},
    {ItemType::kReceiveSqlHandle, ValueClass::kHandle, {kVariable, kReceive}},
    {ItemType::kReceiveWindowHandle, ValueClass::kHandle, {kVariable, kReceive}},

    // The parameters of built-in and external functions.
    {ItemType::kExternalBoolean, ValueClass::kNumber, kBoolean},
    {ItemType::kExternalNumber, ValueClass::kNumber},
    {ItemType::kExternalString, ValueClass::kString},
    {ItemType::kExternalLongString, ValueClass::kString, kLongString},
    {ItemType::kExternalDateTime, ValueClass::kDateTime},
    {ItemType::kExternalFileHandle, ValueClass::kHandle},
    {ItemType::kExternalSqlHandle, ValueClass::kHandle},
    {ItemType::kExternalWindowHandle, ValueClass::kHandle},
    {ItemType::kExternalTemplate, ValueClass::kTemplate},
    {ItemType::kExternalReceiveBoolean, ValueClass::kNumber, {kReceive, kBoolean}},
    {ItemType::kExternalReceiveNumber, ValueClass::kNumber, kReceive},
    {ItemType::kExternalReceiveString, ValueClass::kString, kReceive},
    {ItemType::kExternalReceiveLongString, ValueClass::kString, {kReceive, kLongString}},
    {ItemType::kExternalReceiveDateTime, ValueClass::kDateTime, kReceive},
    {ItemType::kExternalReceiveFileHandle, ValueClass::kHandle, kReceive},
    {ItemType::kExternalReceiveSqlHandle, ValueClass::kHandle, kReceive},
    {ItemType::kExternalReceiveWindowHandle, ValueClass::kHandle, kReceive},

    // The members of their structures.
    {ItemType::kMemberString, ValueClass::kString},
    {ItemType::kMemberReceiveBoolean, ValueClass::kNumber, {kReceive, kBoolean}},
    {ItemType::kMemberReceiveNumber, ValueClass::kNumber, kReceive},
    {ItemType::kMemberReceiveString, ValueClass::kString, kReceive},
    {ItemType::kMemberReceiveDateTime, ValueClass::kDateTime, kReceive},
    {ItemType::kMemberReceiveFileHandle, ValueClass::kHandle, kReceive},
    {ItemType::kMemberReceiveSqlHandle, ValueClass::kHandle, kReceive},
    {ItemType::kMemberReceiveWindowHandle, ValueClass::kHandle, kReceive},

    // Window objects and their classes.
    {ItemType::kPushbutton, ValueClass::kNumber},
    {ItemType::kOptionButton, ValueClass::kNumber},
    {ItemType::kRadioButton, ValueClass::kNumber, kBoolean},
    {ItemType::kCheckBox, ValueClass::kNumber, kBoolean},
    {ItemType::kRadioButtonClass, ValueClass::kNone, kBoolean},
    {ItemType::kCheckBoxClass, ValueClass::kNone, kBoolean},
    {ItemType::kHorizontalScrollBar, ValueClass::kNumber},
    {ItemType::kVerticalScrollBar, ValueClass::kNumber},
    {ItemType::kPicture, ValueClass::kHandle},
    {ItemType::kCustomControl, ValueClass::kHandle},
};

DeclarationType Describe(ItemType type) {
  const auto* row = std::ranges::find(kDeclarationTypes, type, &DeclarationType::type);
  // The default object has kNone and no traits, so the accessors need no case for an unknown type.
  return row == std::end(kDeclarationTypes) ? DeclarationType() : *row;
}

}  // namespace

ValueClass ItemTypeValueClass(ItemType type) { return Describe(type).valueClass; }
// Receive parameters of internal functions count as variables too; parameters of external
// functions and members of their structures do not.
bool ItemTypeIsVariable(ItemType type) { return Describe(type).traits.Has(kVariable); }
bool ItemTypeIsReceiveParam(ItemType type) { return Describe(type).traits.Has(kReceive); }
bool ItemTypeIsLongString(ItemType type) { return Describe(type).traits.Has(kLongString); }
// Besides the boolean declarations this holds for radio buttons, check boxes and their classes.
bool ItemTypeIsBooleanKind(ItemType type) { return Describe(type).traits.Has(kBoolean); }

bool ObjTypeIsNamedWindow(ItemType type) {
  return ItemTypeHasWindow(type) && ItemTypeHasActionCode(type);
}

// Only the first item under kReturns decides. A boolean there gives kNumber, and a type without a
// row in the table gives kNone; the fallback to kNumber is just for a missing declaration.
ValueClass ReturnClassOf(HITEM function) {
  const HITEM declaration = ItemFirstChild(ItemFindChild(function, ItemType::kReturns));
  return !declaration ? ValueClass::kNumber : ItemTypeValueClass(ItemGetType(declaration));
}

}  // namespace parlotte

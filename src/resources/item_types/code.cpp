// The item types of the language: declarations, functions and statements.
#include "resources/item_types/builder.h"

namespace parlotte::item_types {
namespace {

using enum ItemType;

void AddVariables(Table& t) {
  // Source brings kSourceText, and Counts sets the declaration counter and a progress weight of 1.
  // The rows below can then add flags, since Is adds to those already set.
  const auto add = [&](ItemType type, std::string_view keyword) {
    return t.Source(type, keyword).Counts(CounterKind::kDeclaration);
  };
  // These four also declare constants, whose values can be long.
  add(kBoolean, "Boolean:").Is(Flag::kMultiLine);
  add(kDateTime, "Date/Time:").Is(Flag::kMultiLine);
  add(kNumber, "Number:").Is(Flag::kMultiLine);
  add(kString, "String:").Is(Flag::kMultiLine);
  // Made with Text instead of add, so it counts as a declaration but lacks kSourceText: a run-only
  // file keeps its text.
  t.Text(kLongString, "Long String:").Counts(CounterKind::kDeclaration);
  add(kFileHandle, "File Handle:");
  add(kSqlHandle, "Sql Handle:");
  add(kWindowHandle, "Window Handle:");
  add(kReceiveBoolean, "Receive Boolean:");
  add(kReceiveDateTime, "Receive Date/Time:");
  add(kReceiveFileHandle, "Receive File Handle:");
  add(kReceiveLongString, "Receive Long String:");
  add(kReceiveNumber, "Receive Number:");
  add(kReceiveSqlHandle, "Receive Sql Handle:");
  add(kReceiveString, "Receive String:");
  add(kReceiveWindowHandle, "Receive Window Handle:");
  // The unqualified name is the item type, the other one the flag. Packs adds kWinAttrRecord, so
  // the entry ends with three flags: kSourceText, kFunctionalObject and kWinAttrRecord.
  add(kFunctionalObject, "Object:").Is(Flag::kFunctionalObject).Packs({kClass});
  // Without a call of Counts it keeps the counter kOther and a progress weight of 0. VariableTypes
  // does not list it, so the variable sections do not allow it.
  t.Text(kMappedObject, "Mapped Object:").Packs({kUdvMap});

  const ItemTypes constants = {kBoolean, kDateTime, kNumber, kString};
  // System and User have no kOwnSegment, so they lie in the segment of Constants.
  t.Section(kConstants, "Constants").Is(Flag::kOwnSegment).Has({kSystemConstants, kUserConstants});
  t.Section(kSystemConstants, "System").Takes(constants);
  t.Section(kUserConstants, "User").Takes(constants);
  t.Section(kVariables, "Variables").Is(Flag::kOwnSegment).Takes(VariableTypes());
}

void AddFunctions(Table& t) {
  t.Section(kInternalFunctions, "Internal Functions").Takes({kFunction});
  // Has the same keyword and children as kClassFunctions. They are two types all the same, and the
  // keyword does not tell them apart.
  t.Section(kFunctions, "Functions").Takes({kFunction});
  t.Section(kClassFunctions, "Functions").Takes({kFunction});
  // The function carries kActionCode and kOwnSegment for its whole subtree; the Actions section
  // below it has neither. The six sections appear in a new function in this order.
  t.Source(kFunction, "Function:")
      .Is({Flag::kActionCode, Flag::kScope, Flag::kOwnSegment})
      .Counts(CounterKind::kDeclaration)
      .Has({kDescription, kReturns, kParameters, kStaticVariables, kLocalVariables, kActions});
  // These are the types of VariableTypes except kFunctionalObject, eight out of nine. The list is
  // written out, so a type added there does not become a return type by itself.
  t.Section(kReturns, "Returns")
      .Takes({kBoolean, kDateTime, kFileHandle, kLongString, kNumber, kSqlHandle, kString,
              kWindowHandle});
  t.Section(kParameters, "Parameters").Takes(ParameterTypes());
  t.Section(kStaticVariables, "Static Variables").Takes(VariableTypes());
  t.Section(kLocalVariables, "Local variables").Takes(VariableTypes());
}

void AddActions(Table& t) {
  // Statements stand directly under Actions, but under Message Actions they need an On in between.
  // Application Actions does not use these flags and so lacks kCopyActions.
  const Flags<Flag> actions = {Flag::kSourceText, Flag::kCopyActions};
  t.Section(kActions, "Actions").Is(actions).Takes(StatementTypes());
  t.Section(kMessageActions, "Message Actions")
      .Is(actions | Flag::kPlacedThroughClone)
      .Takes({kOn, kTemplateMethods});
  t.Section(kApplicationActions, "Application Actions")
      .Is({Flag::kSourceText, Flag::kActionCode, Flag::kOwnSegment})
      .Takes({kOn});
  t.Section(kTemplateMethods, "Template Methods").Takes({kOn});
}

void AddStatements(Table& t) {
  // One list serves every block. It includes kElseIf and kElse, so an Else stands beside its If as
  // a sibling and not under it. The list allows types and says nothing of their sequence: it does
  // not demand that an If comes first.
  const ItemTypes body = StatementTypes();
  // For statements whose text follows the keyword without a colon, as in "Set" or "If". Rows that
  // do not go on to call Takes allow no children.
  const auto withText = [&](ItemType type, std::string_view keyword) {
    return t.Source(type, keyword)
        .Is({Flag::kBareValue, Flag::kMultiLine})
        .Counts(CounterKind::kStatement);
  };
  // For statements that are a keyword and nothing more. They store no data code, but still count
  // as statements.
  const auto alone = [&](ItemType type, std::string_view keyword) {
    return t.Section(type, keyword).Is(Flag::kSourceText).Counts(CounterKind::kStatement);
  };
  // StatementTypes leaves out kOn, so an On cannot stand inside another block of statements.
  withText(kOn, "On").Takes(body);
  withText(kSet, "Set");
  withText(kCall, "Call");
  withText(kReturn, "Return");
  withText(kBreak, "Break");
  withText(kIf, "If").Takes(body);
  withText(kElseIf, "Else If").Takes(body);
  alone(kElse, "Else").Takes(body);
  withText(kWhile, "While").Takes(body);
  withText(kLoop, "Loop").Takes(body);
  // Statements cannot stand directly under Select Case: they go under a Case or Default, which in
  // turn are allowed nowhere in StatementTypes.
  withText(kSelectCase, "Select Case").Takes({kCase, kDefault});
  withText(kCase, "Case").Takes(body);
  alone(kDefault, "Default").Takes(body);
  // The one statement whose value comes from a list. It stores kList and not a text, and has
  // neither kSourceText nor kMultiLine.
  t.Choice(kWhen, "When", List::kWhenCondition, choice::kSqlError)
      .Is(Flag::kBareValue)
      .Counts(CounterKind::kStatement)
      .Takes(body);
}

void AddExternalFunctions(Table& t) {
  const ItemTypes scalars = {kExternalBoolean, kExternalDateTime,  kExternalFileHandle,
                             kExternalNumber,  kExternalSqlHandle, kExternalWindowHandle};
  // The lists build on one another: 6 scalars, 8 values with the two strings, and 10 members from
  // the scalars, 2 groups and 2 types of their own. A type added to scalars therefore reaches
  // returns, parameters and structs alike.
  const ItemTypes values = scalars + ItemTypes{kExternalString, kExternalLongString};
  const ItemTypes groups = {kStruct, kStructPointer};
  // Holds kStruct, kStructPointer and kNestedStruct, so structs can nest to any depth.
  const ItemTypes members = scalars + groups + ItemTypes{kMemberString, kNestedStruct};
  const ItemTypes receivedMembers = {kMemberReceiveBoolean,     kMemberReceiveDateTime,
                                     kMemberReceiveFileHandle,  kMemberReceiveNumber,
                                     kMemberReceiveSqlHandle,   kMemberReceiveString,
                                     kMemberReceiveWindowHandle};

  t.Section(kExternalFunctions, "External Functions")
      .Is({Flag::kSourceText, Flag::kOwnSegment})
      .Takes({kLibraryName});
  t.Text(kLibraryName, "Library name:").Takes({kExternalFunction});
  t.Source(kExternalFunction, "Function:")
      .Counts(CounterKind::kDeclaration)
      .Has({kDescription, kExportOrdinal, kExternalReturns, kExternalParameters});
  t.Number(kExportOrdinal, "Export Ordinal:");
  // The second Takes appends to the first, giving 9 types. The groups are left out, so a struct
  // can be a parameter but not a return value.
  t.Section(kExternalReturns, "Returns").Takes(values).Takes({kExternalNothing});
  // Allows 19 types: 8 values, 2 groups, the template and 8 receive types.
  t.Section(kExternalParameters, "Parameters")
      .Takes(values + groups)
      .Takes({kExternalTemplate, kExternalReceiveBoolean, kExternalReceiveDateTime,
              kExternalReceiveFileHandle, kExternalReceiveLongString, kExternalReceiveNumber,
              kExternalReceiveSqlHandle, kExternalReceiveString, kExternalReceiveWindowHandle});
  t.Section(kStruct, "struct").Takes(members);
  t.Section(kStructPointer, "structPointer").Takes(members + receivedMembers);
  t.Section(kNestedStruct, "Nested struct").Takes(members + receivedMembers);
}

// The value of each is the C type in which it is passed, at first the first of its list.
void AddExternalTypes(Table& t) {
  const auto add = [&](ItemType type, std::string_view keyword, List list) {
    // The list must not be empty, as front() would then be undefined. The order of its choices
    // matters: a list that begins with kBool gives new items the value 22, and moving another
    // choice to the front changes that. Choice narrows the value to uint8_t, so it must not exceed
    // 255.
    return t.Choice(type, keyword, list, DescribeChoiceList(list).choices.front().value);
  };
  add(kExternalNothing, "Nothing:", List::kExternalNothing);
  add(kExternalTemplate, "Template:", List::kExternalTemplate);
  add(kExternalBoolean, "Boolean:", List::kExternalBoolean);
  add(kExternalDateTime, "Date/Time:", List::kExternalDateTime);
  add(kExternalFileHandle, "File Handle:", List::kExternalFileHandle);
  // Shares its list with kExternalString, so both start with the same C type.
  add(kExternalLongString, "Long String:", List::kExternalString);
  add(kExternalNumber, "Number:", List::kExternalNumber);
  add(kExternalSqlHandle, "Sql Handle:", List::kExternalSqlHandle);
  add(kExternalString, "String:", List::kExternalString);
  add(kExternalWindowHandle, "Window Handle:", List::kExternalWindowHandle);

  add(kExternalReceiveBoolean, "Receive Boolean:", List::kExternalReceiveBoolean);
  add(kExternalReceiveDateTime, "Receive Date/Time:", List::kExternalReceiveDateTime);
  add(kExternalReceiveFileHandle, "Receive File Handle:", List::kExternalReceiveFileHandle);
  add(kExternalReceiveLongString, "Receive Long String:", List::kExternalReceiveString);
  add(kExternalReceiveNumber, "Receive Number:", List::kExternalReceiveNumber);
  add(kExternalReceiveSqlHandle, "Receive Sql Handle:", List::kExternalReceiveSqlHandle);
  add(kExternalReceiveString, "Receive String:", List::kExternalReceiveString);
  add(kExternalReceiveWindowHandle, "Receive Window Handle:", List::kExternalReceiveWindowHandle);

  // Stores replaces the {kList} set by Choice. kList stays first, so a new member starts with the
  // list value chosen above.
  add(kMemberString, "String:", List::kMemberString).Stores({Code::kList, Code::kInt});
  add(kMemberReceiveString, "Receive String:", List::kMemberReceiveString)
      .Stores({Code::kList, Code::kInt});
  // The receive types of members have the keywords of those of parameters, but lists of their own.
  add(kMemberReceiveBoolean, "Receive Boolean:", List::kMemberReceiveBoolean);
  add(kMemberReceiveDateTime, "Receive Date/Time:", List::kMemberReceiveDateTime);
  add(kMemberReceiveFileHandle, "Receive File Handle:", List::kMemberReceiveFileHandle);
  add(kMemberReceiveNumber, "Receive Number:", List::kMemberReceiveNumber);
  add(kMemberReceiveSqlHandle, "Receive Sql Handle:", List::kMemberReceiveSqlHandle);
  add(kMemberReceiveWindowHandle, "Receive Window Handle:", List::kMemberReceiveWindowHandle);
}

}  // namespace

ItemTypes VariableTypes() {
  return {kBoolean,   kDateTime, kFileHandle,   kLongString,      kNumber,
          kSqlHandle, kString,   kWindowHandle, kFunctionalObject};
}

// Adds 8 receive types to the 9 variable types, so a new variable type becomes a parameter type
// too.
ItemTypes ParameterTypes() {
  return VariableTypes() + ItemTypes{kReceiveBoolean,    kReceiveDateTime,    kReceiveFileHandle,
                                     kReceiveLongString, kReceiveNumber,      kReceiveSqlHandle,
                                     kReceiveString,     kReceiveWindowHandle};
}

// Used for menu actions, function actions and the blocks of statements. kOn, kCase and kDefault
// are left out on purpose of structure: they are allowed only under the parents that name them.
ItemTypes StatementTypes() {
  return {kSet, kCall, kReturn, kBreak, kIf, kElseIf, kElse, kWhile, kLoop, kSelectCase, kWhen};
}

// These calls can run in any order, since each type is added once and the shared lists come from
// functions, not from entries already in the table.
void AddCode(Table& table) {
  AddVariables(table);
  AddFunctions(table);
  AddActions(table);
  AddStatements(table);
  AddExternalFunctions(table);
  AddExternalTypes(table);
}

}  // namespace parlotte::item_types

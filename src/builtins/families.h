// The families of built-in functions, which together make up the dispatch table.
#pragma once

#include <vector>

#include "language/interpreter/builtin_call.h"
#include "language/model/catalogue.h"

namespace parlotte {

// Families are returned by value as lists of these, so a binding is copied freely and owns
// nothing. A row written by hand, such as the two random-number rows in numbers.cpp, gives only an
// id and an entry, and leaves the last member null through its default.
struct BuiltinBinding {
  // Can be built from a bare number, as LogBuiltins does with BuiltinId{106} for a function that
  // no name leads to.
  BuiltinId id;
  BuiltinEntry entry;
  // A borrowed pointer that every copy of the binding shares, so its target has to outlive them
  // all. Check for null before using it.
  const DirectBuiltin* direct = nullptr;  // for one bound with PARLOTTE_DIRECT_BUILTIN
};

using BuiltinFamily = std::vector<BuiltinBinding>;

// Each is defined in the file of its subject, and listed in dispatch.cpp.
BuiltinFamily AppearanceBuiltins();
BuiltinFamily ApplicationBuiltins();
BuiltinFamily ClassMessageBuiltins();
BuiltinFamily CommonDialogBuiltins();
BuiltinFamily CompressionBuiltins();
BuiltinFamily DataQueryBuiltins();
BuiltinFamily DateBuiltins();
BuiltinFamily DdeBlockBuiltins();
BuiltinFamily DdeClientBuiltins();
BuiltinFamily DdeServerBuiltins();
BuiltinFamily DirectoryBuiltins();
BuiltinFamily DraggingBuiltins();
BuiltinFamily EditingBuiltins();
BuiltinFamily EvaluationBuiltins();
BuiltinFamily ExternalServiceBuiltins();
BuiltinFamily FieldBuiltins();
BuiltinFamily FileBuiltins();
BuiltinFamily FormatBuiltins();
BuiltinFamily FocusBuiltins();
BuiltinFamily ImageBuiltins();
BuiltinFamily ListBuiltins();
BuiltinFamily ListFillBuiltins();
BuiltinFamily LogBuiltins();
BuiltinFamily MenuBuiltins();
BuiltinFamily MessageBuiltins();
BuiltinFamily NumberBuiltins();
BuiltinFamily ObjectBuiltins();
BuiltinFamily PrintingBuiltins();
BuiltinFamily ProfileBuiltins();
BuiltinFamily ProgramBuiltins();
BuiltinFamily QueryTableBuiltins();
BuiltinFamily ReportBuiltins();
BuiltinFamily RunControlBuiltins();
BuiltinFamily OutlineBuiltins();
BuiltinFamily SqlBuiltins();
BuiltinFamily StringBuiltins();
BuiltinFamily TableClipboardBuiltins();
BuiltinFamily TableColumnBuiltins();
BuiltinFamily TableFillBuiltins();
BuiltinFamily TablePresentationBuiltins();
BuiltinFamily TableRowBuiltins();
BuiltinFamily TableValueBuiltins();
BuiltinFamily TableWriteBackBuiltins();
BuiltinFamily WindowCreationBuiltins();
BuiltinFamily WindowGeometryBuiltins();
BuiltinFamily WindowHierarchyBuiltins();
BuiltinFamily WindowTextBuiltins();
BuiltinFamily WindowVisibilityBuiltins();

// How a Value holds an argument or result of a type.
enum class ValueForm { kInteger, kNumber, kString };

// Only the external type counts. A plain type and its kLp counterpart give the same form, so
// kNumber and kLpNumber both give kNumber, and dates are held as Numbers too.
constexpr ValueForm FormOf(TypePair type) {
  switch (type.external) {
    case ExternalType::kNumber:
    case ExternalType::kLpNumber:
    case ExternalType::kDateTime:
    case ExternalType::kLpDateTime: return ValueForm::kNumber;
    case ExternalType::kHString:
    case ExternalType::kLpHString:
    case ExternalType::kLpStr: return ValueForm::kString;
    // Takes in every type not listed above, without a compiler warning. A new external type held
    // as a Number or a string needs its own case, or its values are treated as integers.
    default: return ValueForm::kInteger;
  }
}

}  // namespace parlotte

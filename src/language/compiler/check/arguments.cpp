#include "language/compiler/check/arguments.h"

#include <algorithm>

#include "base/words.h"
#include "language/compiler/check/access_paths.h"
#include "language/compiler/check/expressions.h"
#include "language/compiler/check/places.h"
#include "language/model/call_records.h"
#include "language/model/classes.h"
#include "language/model/declaration_types.h"
#include "language/model/variable_records.h"
#include "outline/class_lookup.h"
#include "outline/navigation.h"

namespace parlotte::compiler {
namespace {

using enum Opcode;
using Passing = Parameter::Passing;

constexpr size_t kAddressSize = kLongSize;

// How a value of a class is handed over as an external type, and how it comes back.
struct Conversion {
  ValueClass valueClass;
  ExternalType external;
  Opcode pass;
  size_t size;
  std::optional<Opcode> receive;
};

constexpr ValueClass kNumber = ValueClass::kNumber;
constexpr ValueClass kString = ValueClass::kString;
constexpr ValueClass kHandle = ValueClass::kHandle;
constexpr ValueClass kDate = ValueClass::kDateTime;

// A String type has two rows: the first for a plain parameter, the second for a receive parameter.
constexpr Conversion kConversions[] = {
    {kNumber, ExternalType::kBool, kPassBool, kWordSize},
    {kNumber, ExternalType::kChar, kPassChar, kWordSize},
    {kNumber, ExternalType::kByte, kPassByte, kWordSize},
    {kNumber, ExternalType::kInt, kPassInt, kWordSize},
    {kNumber, ExternalType::kWord, kPassWord, kWordSize},
    {kNumber, ExternalType::kLong, kPassLong, kLongSize},
    {kNumber, ExternalType::kDword, kPassDword, kLongSize},
    {kNumber, ExternalType::kFloat, kPassFloat, sizeof(float)},
    {kNumber, ExternalType::kDouble, kPassDouble, sizeof(double)},
    {kNumber, ExternalType::kNumber, kPassNumber, NumberValue::kSize},
    {kNumber, ExternalType::kLpBool, kPassBoolRef, kAddressSize, kReceiveBool},
    {kNumber, ExternalType::kLpChar, kPassCharRef, kAddressSize, kReceiveChar},
    {kNumber, ExternalType::kLpByte, kPassByteRef, kAddressSize, kReceiveByte},
    {kNumber, ExternalType::kLpInt, kPassIntRef, kAddressSize, kReceiveInt},
    {kNumber, ExternalType::kLpWord, kPassWordRef, kAddressSize, kReceiveWord},
    {kNumber, ExternalType::kLpLong, kPassLongRef, kAddressSize, kReceiveLong},
    {kNumber, ExternalType::kLpDword, kPassDwordRef, kAddressSize, kReceiveDword},
    {kNumber, ExternalType::kLpFloat, kPassFloatRef, kAddressSize, kReceiveFloat},
    {kNumber, ExternalType::kLpDouble, kPassDoubleRef, kAddressSize, kReceiveDouble},
    {kNumber, ExternalType::kLpNumber, kPassNumberRef, kAddressSize, kReceiveNumber},

    {kString, ExternalType::kHString, kPassHString, kLongSize},
    {kString, ExternalType::kHString, kPassReceiveHString, kAddressSize, kReceiveHString},
    {kString, ExternalType::kLpStr, kPassText, kAddressSize},
    {kString, ExternalType::kLpStr, kPassReceiveText, kAddressSize, kReceiveText},
    {kString, ExternalType::kCharArray, kPassText, kAddressSize},
    {kString, ExternalType::kCharArray, kPassReceiveText, kAddressSize, kReceiveText},
    {kString, ExternalType::kLpVoid, kPassBuffer, kAddressSize},
    {kString, ExternalType::kLpVoid, kPassReceiveBuffer, kAddressSize, kReceiveBuffer},
    {kString, ExternalType::kLpHString, kPassHStringRef, kAddressSize, kReceiveHStringRef},

    {kHandle, ExternalType::kHwnd, kPassHandle, kWordSize},
    {kHandle, ExternalType::kHSqlHandle, kPassHandle, kWordSize},
    {kHandle, ExternalType::kHFile, kPassHandle, kWordSize},
    {kHandle, ExternalType::kHArray, kPassHandle, kWordSize},
    {kHandle, ExternalType::kLpHwnd, kPassHandleRef, kAddressSize, kReceiveHandle},
    {kHandle, ExternalType::kLpHSqlHandle, kPassHandleRef, kAddressSize, kReceiveHandle},
    {kHandle, ExternalType::kLpHFile, kPassHandleRef, kAddressSize, kReceiveHandle},

    {kDate, ExternalType::kDateTime, kPassDate, NumberValue::kSize},
    {kDate, ExternalType::kLpDateTime, kPassDateRef, kAddressSize, kReceiveDate},
    {ValueClass::kTemplate, ExternalType::kTemplate, kPassTemplate, kLongSize},
    {ValueClass::kObject, ExternalType::kLpStr, kPassObject, ObjectReference::kSize},
};

// The form in which a window parameter is passed by value.
ExternalType CmpWinParamTypeId(ValueClass valueClass) {
  switch (valueClass) {
    case kNumber: return ExternalType::kNumber;
    case kString: return ExternalType::kHString;
    case kDate: return ExternalType::kDateTime;
    case ValueClass::kObject: return ExternalType::kLpStr;
    default: return ExternalType::kHwnd;
  }
}

// The place of a converted argument holds its size and then its value.
CodePtr Pass(Opcode opcode, size_t size, const CodePtr& value) {
  return Instruction(opcode, 1 + size, {value});
}

// One argument and the parameter that it is for.
struct Binding {
  void CheckType(const Operand& value) const {
    if (parameter.valueClass == kHandle) {
      if (value.valueClass != kHandle) Fail(StringId::kHandleRequired);
    } else if ((parameter.isArray ? value.elementClass : value.valueClass) !=
               parameter.valueClass) {
      Fail(StringId::kArgumentMismatch);
    }
  }

  const Conversion& FindConversion(ValueClass valueClass, bool receives) const {
    const auto* found = std::ranges::find_if(kConversions, [&](const Conversion& row) {
      return row.valueClass == valueClass && row.external == parameter.external &&
             row.receive.has_value() == receives;
    });
    if (found == std::end(kConversions)) Fail(StringId::kArgumentMismatch);
    return *found;
  }

  Argument ByValue(const Operand& value) const {
    CheckType(value);
    if (parameter.passing == Passing::kInternal) return {value.code};

    const Conversion& conversion = FindConversion(value.valueClass, false);
    Argument argument{Pass(conversion.pass, conversion.size, value.code)};
    const bool lendsText = conversion.pass == kPassText || conversion.pass == kPassBuffer;
    if (lendsText && !value.code->isLeaf()) {
      argument.copyBack = Instruction(kReleaseString, kString, {ValueOfEarlier(value.code)});
    }
    return argument;
  }

  // The callee gets the part of the object that is of the parameter's class. The elements of an
  // array cannot be moved so, and must begin with that part.
  Argument ByObject(CheckContext& context, const Syntax& node) const {
    if (!IsReference(node)) Fail(StringId::kArgumentMismatch);
    const Reference object = CmpResolveName(context, node);
    if (!object.namesObjectVariable()) Fail(StringId::kArgumentMismatch);
    const auto offset =
        ClsBaseOffset(ClsOfObject(object.symbol.item, ClassLink::kStored), parameter.classItem);
    if (!offset || (object.isWholeArray() && *offset != 0)) Fail(StringId::kArgumentMismatch);

    if (object.isWholeArray()) return ByValue(CmpCompileRead(context, object));
    return ByValue({ObjectReferenceTo(context, object, *offset), ValueClass::kObject});
  }

  Argument ByReceiving(CheckContext& context, const Syntax& node) const {
    const StringId notVariable = parameter.passing == Passing::kWindow
                                     ? StringId::kInvalidReceiveWindowArgument
                                     : StringId::kReceiveNeedsVariable;
    if (!IsReference(node)) {
      CheckType(CmpCheckValue(context, node));
      Fail(notVariable);
    }
    const Reference variable = CmpResolveName(context, node);
    CheckType(CmpCompileRead(context, variable));
    const std::optional<Place> place = PlaceOf(context, variable);
    if (!place || !place->store) Fail(notVariable);

    if (parameter.passing == Passing::kWindow) return ByAddress(context, variable);
    if (IsReceiveWindowParameter(variable.symbol)) Fail(StringId::kReceiveWindowParameterPassed);
    return parameter.passing == Passing::kInternal ? CopiedFromParameter(*place)
                                                   : CopiedFromExternal(*place);
  }

  Argument CopiedFromExternal(const Place& place) const {
    const Conversion& conversion = FindConversion(place.valueClass, true);
    const CodePtr value = place.Read();
    const CodePtr received =
        Instruction(*conversion.receive, place.valueClass, {ValueOfEarlier(value)});
    return {Pass(conversion.pass, conversion.size, value), place.FoundEarlier().Store(received)};
  }

  // While the copy-back runs, the parameters are still the callee's.
  Argument CopiedFromParameter(const Place& place) const {
    const AccessPath source{.kind = VariableKind::kParameter, .offset = parameter.offset};
    Place target = place.FoundEarlier();
    if (target.store->typeByte == source.TypeByte()) {
      target.store->typeByte = AccessPath{VariableKind::kCallerParameter}.TypeByte();
    }
    return {place.Read(), target.Store(VariablePlace(source, place.valueClass).Read())};
  }

  // The window keeps the address, so the variable must be one that stays where it is.
  Argument ByAddress(const CheckContext& context, const Reference& variable) const {
    if (variable.namesChildWindow() || variable.index ||
        IsReceiveWindowParameter(variable.symbol)) {
      Fail(StringId::kInvalidReceiveWindowArgument);
    }
    const AccessPath path = CmpRefPath(context, variable);
    if (path.kind == VariableKind::kParameter || path.isInElement()) {
      Fail(StringId::kInvalidReceiveWindowArgument);
    }
    return {Pass(kPassTemplate, kAddressSize, path.Apply(kVariableAddress, kAddressSize))};
  }

  [[noreturn]] void Fail(StringId message) const { FailAt(position, message, number); }

  const Parameter& parameter;
  size_t number;
  size_t position;
};

}  // namespace

Parameter Parameter::Declared(HITEM declaration, Passing passing) {
  const VarDesc variable = DescribeVariable(declaration);
  const bool isArray = variable.bounds.has_value();
  return {.passing = passing,
          .valueClass = variable.valueClass,
          .external = isArray ? ExternalType::kHArray : CmpWinParamTypeId(variable.valueClass),
          .isArray = isArray,
          .isReceive = !isArray && ItemTypeIsReceiveParam(ItemGetType(declaration)),
          .offset = variable.offset,
          .classItem = variable.classItem};
}

Parameter Parameter::External(TypePair type) {
  const bool isArray = type.external == ExternalType::kHArray;
  return {.passing = Passing::kExternal,
          .valueClass = isArray ? kHandle : ItemTypeValueClass(type.declared),
          .external = type.external,
          .isReceive = !isArray && ItemTypeIsReceiveParam(type.declared)};
}

Argument CmpCheckArgument(CheckContext& context, const Syntax& node, const Parameter& parameter,
                          size_t number) {
  const Binding binding{parameter, number, node.position};
  if (parameter.isReceive) return binding.ByReceiving(context, node);
  if (parameter.valueClass == ValueClass::kObject) return binding.ByObject(context, node);
  const auto check = parameter.valueClass == kHandle ? CmpCheckHandle : CmpCheckValue;
  return binding.ByValue(check(context, node));
}

Argument PassValue(const Operand& value, const Parameter& parameter, size_t number,
                   size_t position) {
  return Binding{parameter, number, position}.ByValue(value);
}

}  // namespace parlotte::compiler

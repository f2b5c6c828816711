/*
 * Moves values between the places of Vex code and the machine forms that callees take and give.
 * Integer forms travel as int64_t and are cut to the form's width; kFloat and kDouble are
 * converted to and from a Number; the other forms are loaded and stored unchanged under the class
 * that ClassOf names. Narrow and ReadExternal produce a Value, while Widen and WriteExternal fill
 * a place.
 */
#include "language/interpreter/calls/external_form.h"

#include <bit>

#include "support/numbers/small_integer.h"

namespace parlotte::exec {
namespace {

using enum Form;

constexpr bool IsFloatingForm(Form form) { return form == kFloat || form == kDouble; }

// The class of a value whose external form is the one that Vex code uses.
ValueClass ClassOf(Form form) {
  switch (form) {
    case kVoid: return ValueClass::kNone;
    case kHandle: return ValueClass::kHandle;
    case kItem: return ValueClass::kTemplate;
    case kObject: return ValueClass::kObject;
    // Integer and floating forms also end up here as kNumber, which lets Widen store a float or
    // double result as a Number.
    default: return IsStringForm(form) ? ValueClass::kString : ValueClass::kNumber;
  }
}

inline int64_t ReadInteger(ConstBytes external, Form form) {
  // The width alone picks the read, and WrappedInteger then restores the sign: a byte 0xFF becomes
  // -1 as kInt8 but 255 as kUInt8.
  switch (SizeOf(form)) {
    case sizeof(uint8_t): return WrappedInteger(external.U8(0), form);
    case sizeof(uint16_t): return WrappedInteger(external.U16(0), form);
    default: return WrappedInteger(external.U32(0), form);
  }
}

void WriteInteger(Bytes external, Form form, int64_t value) {
  switch (SizeOf(form)) {
    case sizeof(uint8_t): return external.SetU8(0, static_cast<uint8_t>(value));
    case sizeof(uint16_t): return external.SetU16(0, static_cast<uint16_t>(value));
    default: return external.SetU32(0, static_cast<uint32_t>(value));
  }
}

double ReadDouble(ConstBytes external) {
  // The low half comes first. The high half must be 64 bits wide before the shift, as shifting a
  // 32-bit value by 32 is undefined.
  return std::bit_cast<double>(uint64_t{external.U32(sizeof(uint32_t))} << 32 | external.U32(0));
}

void WriteFloating(Bytes external, Form form, double value) {
  if (form == kFloat) return external.SetU32(0, std::bit_cast<uint32_t>(static_cast<float>(value)));
  external.Put(0, std::bit_cast<std::array<uint8_t, sizeof value>>(value));
}

int64_t LoadInteger(ConstBytes place) {
  const int64_t small = NumberPieces::Load(place.First(NumberValue::kSize).data()).SmallInteger();
  // kNotSmall marks a Number that the quick path can't give as an integer, so the full conversion
  // takes over.
  return small == kNotSmall ? NumToInteger(LoadNumber(place)) : small;
}

}  // namespace

size_t SizeOf(Form form) {
  switch (form) {
    case kInt8:
    case kUInt8: return 1;
    case kInt16:
    case kUInt16: return 2;
    case kInt32:
    case kUInt32:
    case kFloat: return 4;
    case kDouble: return 8;
    default: return ValueSize(ClassOf(form));
  }
}

std::optional<Form> FormOfResult(ExternalType type) {
  static constexpr std::pair<ExternalType, Form> kResults[] = {
      {ExternalType::kNone, kVoid},        {ExternalType::kVoid, kVoid},
      {ExternalType::kBool, kUInt16},      {ExternalType::kChar, kInt8},
      {ExternalType::kByte, kUInt8},       {ExternalType::kInt, kInt16},
      {ExternalType::kWord, kUInt16},      {ExternalType::kLong, kInt32},
      {ExternalType::kDword, kUInt32},     {ExternalType::kFloat, kFloat},
      {ExternalType::kDouble, kDouble},    {ExternalType::kNumber, kDecimal},
      {ExternalType::kDateTime, kDecimal}, {ExternalType::kHString, kString},
      {ExternalType::kLpStr, kText},       {ExternalType::kLpVoid, kText},
      {ExternalType::kHwnd, kHandle},      {ExternalType::kHSqlHandle, kHandle},
      {ExternalType::kHFile, kHandle},     {ExternalType::kTemplate, kItem},
      {ExternalType::kLpHFile, kUInt32},
  };
  for (const auto& [listed, form] : kResults) {
    if (listed == type) return form;
  }
  // Of any other address, Vex code has room for the low half only.
  const bool isAddress = type >= ExternalType::kLpBool && type <= ExternalType::kLpHSqlHandle;
  // The range depends on the order of the ExternalType enumerators. The table is searched first,
  // so its own entries, such as kText for kLpStr, win over this rule.
  return isAddress ? std::optional(kUInt32) : std::nullopt;
}

Value Narrow(ConstBytes place, Form form) {
  if (IsIntegerForm(form)) return Value(NarrowInteger(place, form));
  // A floating form is still a Number here; WriteExternal turns it into a float or double.
  return LoadValue(place, ClassOf(form));
}

int64_t NarrowInteger(ConstBytes place, Form form) {
  // A value too large for the form wraps instead of failing: 70000 gives 4464 as kInt16, and 40000
  // gives -25536.
  return WrappedInteger(LoadInteger(place), form);
}

void Widen(ConstBytes external, Form form, Bytes place) {
  if (!IsIntegerForm(form)) return StoreValue(place, ClassOf(form), ReadExternal(external, form));
  NumberPieces::Of(ReadInteger(external, form)).Store(place.First(NumberValue::kSize).data());
}

void WidenInteger(int64_t value, Form form, Bytes place) {
  // Bits above the form's width are dropped first, so 0xFFFF left as kInt16 is stored as -1.
  NumberPieces::Of(WrappedInteger(value, form)).Store(place.First(NumberValue::kSize).data());
}

void WriteExternal(Bytes external, Form form, const Value& value) {
  // For these forms the Value must hold an integer, as those from Narrow and ReadExternal do.
  if (IsIntegerForm(form)) return WriteInteger(external, form, value.integer());
  if (IsFloatingForm(form)) return WriteFloating(external, form, NumToDouble(value.number()));
  StoreValue(external, ClassOf(form), value);
}

Value ReadExternal(ConstBytes external, Form form) {
  if (IsIntegerForm(form)) return Value(ReadInteger(external, form));
  if (form == kFloat) return Value(NumFromFloat(std::bit_cast<float>(external.U32(0))));
  if (form == kDouble) return Value(NumFromDouble(ReadDouble(external)));
  return LoadValue(external, ClassOf(form));
}

}  // namespace parlotte::exec

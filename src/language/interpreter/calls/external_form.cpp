#include "language/interpreter/calls/external_form.h"

#include <bit>

namespace parlotte::exec {
namespace {

using enum Form;

constexpr bool IsIntegerForm(Form form) { return form >= kInt8 && form <= kUInt32; }
constexpr bool IsFloatingForm(Form form) { return form == kFloat || form == kDouble; }

// The class of a value whose external form is the one that Vex code uses.
ValueClass ClassOf(Form form) {
  switch (form) {
    case kVoid: return ValueClass::kNone;
    case kHandle: return ValueClass::kHandle;
    case kItem: return ValueClass::kTemplate;
    case kObject: return ValueClass::kObject;
    default: return IsStringForm(form) ? ValueClass::kString : ValueClass::kNumber;
  }
}

int64_t Wrap(int64_t value, Form form) {
  switch (form) {
    case kInt8: return static_cast<int8_t>(value);
    case kUInt8: return static_cast<uint8_t>(value);
    case kInt16: return static_cast<int16_t>(value);
    case kUInt16: return static_cast<uint16_t>(value);
    case kInt32: return static_cast<int32_t>(value);
    default: return static_cast<uint32_t>(value);
  }
}

uint64_t ReadBits(ConstBytes external, Form form) {
  uint64_t bits = 0;
  for (size_t i = SizeOf(form); i-- > 0;) bits = bits << 8 | external.U8(i);
  return bits;
}

void WriteBits(Bytes external, Form form, uint64_t bits) {
  for (size_t i = 0; i < SizeOf(form); ++i, bits >>= 8)
    external.SetU8(i, static_cast<uint8_t>(bits));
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
  return isAddress ? std::optional(kUInt32) : std::nullopt;
}

Value Narrow(ConstBytes place, Form form) {
  if (IsIntegerForm(form)) return Value(Wrap(NumToInteger(LoadNumber(place)), form));
  return LoadValue(place, ClassOf(form));
}

void Widen(ConstBytes external, Form form, Bytes place) {
  const Value value = ReadExternal(external, form);
  StoreValue(place, ClassOf(form),
             IsIntegerForm(form) ? Value(NumFromInteger(value.integer())) : value);
}

void WriteExternal(Bytes external, Form form, const Value& value) {
  if (IsIntegerForm(form)) return WriteBits(external, form, static_cast<uint64_t>(value.integer()));
  if (!IsFloatingForm(form)) return StoreValue(external, ClassOf(form), value);
  const double number = NumToDouble(value.number());
  WriteBits(external, form,
            form == kDouble ? std::bit_cast<uint64_t>(number)
                            : std::bit_cast<uint32_t>(static_cast<float>(number)));
}

Value ReadExternal(ConstBytes external, Form form) {
  if (IsIntegerForm(form)) return Value(Wrap(static_cast<int64_t>(ReadBits(external, form)), form));
  if (form == kFloat) return Value(NumFromFloat(std::bit_cast<float>(external.U32(0))));
  if (form == kDouble) return Value(NumFromDouble(std::bit_cast<double>(ReadBits(external, form))));
  return LoadValue(external, ClassOf(form));
}

}  // namespace parlotte::exec

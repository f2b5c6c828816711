// The machine forms in which built-in and external functions take and give values.
#pragma once

#include "language/interpreter/value.h"
#include "resources/external_type.h"

namespace parlotte::exec {

enum class Form : uint8_t {
  kVoid,
  // Of a Number.
  kInt8,
  kUInt8,
  kInt16,
  kUInt16,
  kInt32,
  kUInt32,
  kFloat,
  kDouble,
  // As Vex code holds them.
  kDecimal,  // a Number or Date/Time
  kHandle,
  kItem,  // a template or an address
  kObject,
  kString,
  // A String that an external function sees as the address of its bytes.
  kText,    // which end at the first zero
  kBuffer,  // which keep their length
};

constexpr bool IsStringForm(Form form) { return form >= Form::kString; }

// The bytes that the form takes in a place. A String is always its handle there.
size_t SizeOf(Form form);

// Nothing for a type that no function can return.
std::optional<Form> FormOfResult(ExternalType type);

// From the value in a place of Vex code to the Value that a callee gets. Not for Strings.
Value Narrow(ConstBytes place, Form form);
// From a place in external form to one of Vex code. Not for Strings.
void Widen(ConstBytes external, Form form, Bytes place);

constexpr bool IsIntegerForm(Form form) { return form >= Form::kInt8 && form <= Form::kUInt32; }
// An integer as the form holds it.
inline int64_t WrappedInteger(int64_t value, Form form) {
  switch (form) {
    case Form::kInt8: return static_cast<int8_t>(value);
    case Form::kUInt8: return static_cast<uint8_t>(value);
    case Form::kInt16: return static_cast<int16_t>(value);
    case Form::kUInt16: return static_cast<uint16_t>(value);
    case Form::kInt32: return static_cast<int32_t>(value);
    default: return static_cast<uint32_t>(value);
  }
}
// What Narrow gives, for an integer form.
int64_t NarrowInteger(ConstBytes place, Form form);
// What Widen gives for an integer that a callee left in that form.
void WidenInteger(int64_t value, Form form, Bytes place);

// A Value in external form. Writing a String replaces, and releases, the one that was there.
void WriteExternal(Bytes external, Form form, const Value& value);
Value ReadExternal(ConstBytes external, Form form);

}  // namespace parlotte::exec

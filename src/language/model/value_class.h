// The kinds of value that Vex code computes with, and their sizes in variables and temporaries.
#pragma once

#include <cstddef>
#include <cstdint>

namespace parlotte {

enum class ValueClass : uint8_t {
  kNone = 0,
  kNumber = 1,    // Number or Boolean: a NumberValue
  kString = 2,    // String or Long String: an HSTRING
  kHandle = 3,    // Window, Sql or File Handle; also the number of an array
  kDateTime = 4,  // a NumberValue
  kTemplate = 5,  // an HITEM, or any other 32-bit value
  kObject = 7,    // an object of a functional class; as a value, an ObjectReference
};

constexpr size_t ValueSize(ValueClass valueClass) {
  switch (valueClass) {
    case ValueClass::kNumber:
    case ValueClass::kDateTime: return 13;
    case ValueClass::kString:
    case ValueClass::kTemplate: return 4;
    case ValueClass::kHandle: return 2;
    case ValueClass::kObject: return 8;
    default: return 0;
  }
}

// A value class and an array flag in one byte, as late-bound calls describe their arguments.
inline constexpr uint8_t kTypeByteKindMask = 0x0F;
inline constexpr uint8_t kTypeByteArrayFlag = 0x80;

constexpr uint8_t MakeTypeByte(ValueClass valueClass, bool isArray) {
  return static_cast<uint8_t>(valueClass) | (isArray ? kTypeByteArrayFlag : 0);
}

constexpr ValueClass TypeByteClass(uint8_t typeByte) {
  return static_cast<ValueClass>(typeByte & kTypeByteKindMask);
}

}  // namespace parlotte

/*
 * Turns the records that describe calls and functions into bytes and back. An Encode writes the
 * fields in the order in which the matching Read takes them, so the two must change together,
 * along with the size that the record declares. Booleans share a flag byte, and a bit that has no
 * field in the record is lost by a Read followed by an Encode.
 */
#include "language/model/call_records.h"

namespace parlotte {
namespace {

constexpr uint8_t kHasStructuresFlag = 0x02;

constexpr uint8_t kOptionalFlag = 0x01;
constexpr uint8_t kNothingToRunFlag = 0x02;

constexpr uint8_t kOpensStructureFlag = 0x01;
constexpr uint8_t kOpensStructurePointerFlag = 0x02;
constexpr uint8_t kClosesStructureFlag = 0x04;

uint8_t FlagIf(bool condition, uint8_t flag) { return condition ? flag : 0; }

}  // namespace

CallDescriptor CallDescriptor::Read(ConstBytes bytes) {
  // Braced initializers are evaluated from left to right, so the reader advances through the
  // fields as they are written here; another order would give them other bytes.
  ByteReader reader(bytes);
  return {.library = HITEM{reader.U32()},
          .function = HITEM{reader.U32()},
          .number = reader.U16(),
          .returnType = ExternalType{reader.U8()},
          .hasStructures = (reader.U8() & kHasStructuresFlag) != 0};
}

ByteVector CallDescriptor::Encode() const {
  ByteVector bytes;
  AppendU32(bytes, Raw(library));
  AppendU32(bytes, Raw(function));
  AppendU16(bytes, number);
  bytes.push_back(static_cast<uint8_t>(returnType));
  bytes.push_back(FlagIf(hasStructures, kHasStructuresFlag));
  return bytes;
}

FunctionReference FunctionReference::Read(ConstBytes bytes) {
  // The flags follow the four bytes of the item, as the fifth byte of kSize.
  const uint8_t flags = bytes.U8(sizeof(HITEM));
  return {HITEM{bytes.U32(0)}, (flags & kOptionalFlag) != 0, (flags & kNothingToRunFlag) != 0};
}

// Overwrites bytes that are already there, so a stored reference can be updated in place; Encode
// therefore sizes its vector first.
void FunctionReference::Write(Bytes bytes) const {
  bytes.SetU32(0, Raw(function));
  bytes.SetU8(sizeof(HITEM),
              FlagIf(isOptional, kOptionalFlag) | FlagIf(nothingToRun, kNothingToRunFlag));
}

ByteVector FunctionReference::Encode() const {
  ByteVector bytes(kSize);
  Write(bytes);
  return bytes;
}

LateBoundCall LateBoundCall::Read(ConstBytes bytes) {
  ByteReader reader(bytes);
  // The record begins with the five bytes of a FunctionReference, of which only the optional flag
  // is kept. With two argument types it takes 5 + 6 + 1 + 1 + 2 = 15 bytes.
  return {.isOptional = FunctionReference::Read(reader.Take(FunctionReference::kSize)).isOptional,
          .key = reader.U16(),
          .classOffset = reader.U16(),
          .objectOffset = reader.U16(),
          .returnClass = ValueClass{reader.U8()},
          .argumentTypes = reader.Take(reader.U8()).ToVector()};
}

ByteVector LateBoundCall::Encode() const {
  ByteVector bytes = FunctionReference{.isOptional = isOptional}.Encode();
  AppendU16(bytes, key);
  AppendU16(bytes, classOffset);
  AppendU16(bytes, objectOffset);
  bytes.push_back(Raw(returnClass));
  bytes.push_back(static_cast<uint8_t>(argumentTypes.size()));
  AppendBytes(bytes, argumentTypes);
  return bytes;
}

// The return class takes two bytes here, but one in a LateBoundCall: 3 * 4 + 3 * 2 makes the 18 of
// kSize.
FunctionInfo FunctionInfo::Read(ConstBytes bytes) {
  ByteReader reader(bytes);
  return {.actions = HITEM{reader.U32()},
          .parameters = HITEM{reader.U32()},
          .locals = HITEM{reader.U32()},
          .returnClass = static_cast<ValueClass>(reader.U16()),
          .localsSize = reader.U16(),
          .parametersSize = reader.U16()};
}

ByteVector FunctionInfo::Encode() const {
  ByteVector bytes;
  AppendU32(bytes, Raw(actions));
  AppendU32(bytes, Raw(parameters));
  AppendU32(bytes, Raw(locals));
  AppendU16(bytes, Raw(returnClass));
  AppendU16(bytes, localsSize);
  AppendU16(bytes, parametersSize);
  return bytes;
}

std::vector<ParameterSlot> ReadParameterLayout(ConstBytes bytes) {
  std::vector<ParameterSlot> layout;
  // The list has no count and ends with its data, so empty data gives an empty layout. The only
  // member of a structure passed by value has the flags 0x01 | 0x04 = 0x05.
  for (ByteReader reader(bytes); !reader.atEnd();) {
    const uint8_t flags = reader.U8();
    layout.push_back({.opensStructure = (flags & kOpensStructureFlag) != 0,
                      .opensStructurePointer = (flags & kOpensStructurePointerFlag) != 0,
                      .closesStructure = (flags & kClosesStructureFlag) != 0,
                      .textLength = reader.U8()});
  }
  return layout;
}

ByteVector EncodeParameterLayout(const std::vector<ParameterSlot>& layout) {
  ByteVector bytes;
  for (const ParameterSlot& slot : layout) {
    bytes.push_back(FlagIf(slot.opensStructure, kOpensStructureFlag) |
                    FlagIf(slot.opensStructurePointer, kOpensStructurePointerFlag) |
                    FlagIf(slot.closesStructure, kClosesStructureFlag));
    bytes.push_back(slot.textLength);
  }
  return bytes;
}

ObjectReference ObjectReference::Read(ConstBytes bytes) {
  ByteReader reader(bytes);
  return {.address = FarPtr::Unpack(reader.U32()), .classItem = HITEM{reader.U32()}};
}

void ObjectReference::Write(Bytes bytes) const {
  bytes.SetU32(0, address.Pack());
  bytes.SetU32(sizeof(uint32_t), Raw(classItem));
}

}  // namespace parlotte

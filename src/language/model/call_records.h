// The stored records that describe calls and functions. Each reads from, and encodes to, its exact
// bytes.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/far_ptr.h"
#include "language/model/value_class.h"
#include "outline/handles.h"
#include "resources/external_type.h"

namespace parlotte {

// The literal that names the callee of a kCallExternal.
struct CallDescriptor {
  static constexpr size_t kSize = 12;

  HITEM library{};      // none for a built-in
  HITEM function{};     // none for a built-in
  uint16_t number = 0;  // of the built-in, or the ordinal in the library
  ExternalType returnType{};
  bool hasStructures = false;

  static CallDescriptor Read(ConstBytes bytes);
  ByteVector Encode() const;
};

// The literal that names the callee of a kCallFunction.
struct FunctionReference {
  static constexpr size_t kSize = 5;

  HITEM function{};
  bool isOptional = false;    // a Call statement: a late-bound call may come to nothing
  bool nothingToRun = false;  // it did; set only while running

  static FunctionReference Read(ConstBytes bytes);
  void Write(Bytes bytes) const;
  ByteVector Encode() const;
};

// The literal of a kLateBound: a FunctionReference without a function, and what finds one.
struct LateBoundCall {
  bool isOptional = false;
  uint16_t key = 0;  // the symbol index of the function's name
  uint16_t classOffset = 0;
  uint16_t objectOffset = 0;
  ValueClass returnClass = ValueClass::kNumber;
  ByteVector argumentTypes;  // see MakeTypeByte

  static LateBoundCall Read(ConstBytes bytes);
  ByteVector Encode() const;
};

// The STRUCT data of an internal function.
struct FunctionInfo {
  static constexpr size_t kSize = 18;

  HITEM actions{};
  HITEM parameters{};
  HITEM locals{};
  ValueClass returnClass = ValueClass::kNumber;
  uint16_t localsSize = 0;
  uint16_t parametersSize = 0;

  static FunctionInfo Read(ConstBytes bytes);
  ByteVector Encode() const;
};

// One plain parameter or structure member of an external function. The STRUCT data of a function
// that takes structures is a list of these.
struct ParameterSlot {
  static constexpr size_t kSize = 2;

  bool opensStructure = false;         // the first member of one passed by value
  bool opensStructurePointer = false;  // the first member of one passed by address
  bool closesStructure = false;
  uint8_t textLength = 0;  // of a char[] member
};

std::vector<ParameterSlot> ReadParameterLayout(ConstBytes bytes);
ByteVector EncodeParameterLayout(const std::vector<ParameterSlot>& layout);

// An object of a functional class as a value: where its variables lie, and its class.
struct ObjectReference {
  static constexpr size_t kSize = 8;

  FarPtr address;
  HITEM classItem{};

  static ObjectReference Read(ConstBytes bytes);
  void Write(Bytes bytes) const;
};

}  // namespace parlotte

// What the interpreter must know of a variable to create and release it, and the stored list of
// such descriptions for the static and class variables that lie among the globals.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "base/bytes.h"
#include "language/model/value_class.h"
#include "outline/handles.h"

namespace parlotte {

// The ARRAYBOUNDS data of a declaration.
struct ArrayBounds {
  static constexpr size_t kSize = 8;
  // As the upper bound: the array grows as it is used.
  static constexpr int32_t kDynamic = std::numeric_limits<int32_t>::min();

  int32_t lower = 0;
  int32_t upper = kDynamic;

  bool isDynamic() const { return upper == kDynamic; }
  bool operator==(const ArrayBounds&) const = default;

  static ArrayBounds Read(ConstBytes bytes);
  ByteVector Encode() const;
};

struct VarDesc {
  uint16_t offset = 0;  // in its block
  ValueClass valueClass = ValueClass::kNone;
  uint16_t elementSize = 0;           // of one value
  std::optional<ArrayBounds> bounds;  // of an array, whose place holds its 16-bit number
  HITEM classItem{};                  // of an object
};

// The description that the compiler left with a declaration item.
VarDesc DescribeVariable(HITEM declaration);

// The stored object that the RESOURCE data of the Variables section names.
std::vector<VarDesc> ReadVariableList(ConstBytes bytes);
ByteVector EncodeVariableList(const std::vector<VarDesc>& variables);

}  // namespace parlotte

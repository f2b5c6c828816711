// The arrays of a run. An array variable holds a number that names one of them.
#pragma once

#include <optional>

#include "language/interpreter/value.h"
#include "language/model/variable_records.h"

namespace parlotte {

enum class HARRAY : uint16_t { kNone = 0 };

struct ArrayInfo {
  ValueClass kind = ValueClass::kNone;
  int32_t lower = 0;
  int32_t upper = 0;   // of a dynamic array, the highest index used so far
  uint32_t count = 0;  // elements held, which a dynamic array has ahead; 0 while it holds nothing
  bool isDynamic = false;

  // The elements from the lower bound to the upper.
  uint32_t used() const {
    return count == 0 ? 0 : static_cast<uint32_t>(int64_t{upper} - lower + 1);
  }
};

// Elements start as 0, the empty string or a NULL date. kNone when the bounds are reversed or
// memory is short.
HARRAY ArrCreate(ValueClass kind, ArrayBounds bounds = {});
HARRAY ArrCreateObjects(HITEM classItem, uint16_t objectSize, ArrayBounds bounds);

// Releases the elements too. Does nothing for a number that is not in use.
void ArrFree(HARRAY array);

std::optional<ArrayInfo> ArrGetInfo(HARRAY array);

// An upper bound of -1 empties a dynamic array, and kDynamic makes any array dynamic. Elements keep
// their distance from the lower bound; those beyond the new end are released. A dynamic array that
// is reached beyond its end grows to kArrayGrowth elements past the index.
inline constexpr int32_t kArrayGrowth = 16;
bool ArrSetBounds(HARRAY array, int32_t lower, int32_t upper);

// The bytes of an element, valid until the array next changes size. Reaching beyond the end of a
// dynamic array makes it grow. Nothing for an index that is out of bounds.
std::optional<Bytes> ArrElement(HARRAY array, int32_t index);

// The same by value. They fail for an array of objects. The value must be of the array's kind.
std::optional<Value> ArrGetElement(HARRAY array, int32_t index);
bool ArrSetElement(HARRAY array, int32_t index, const Value& value);

}  // namespace parlotte

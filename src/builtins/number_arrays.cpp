/*
 * Checks that the array holds Numbers, fits its bounds to the list, and stores the integers in
 * order as Numbers.
 */
#include "builtins/number_arrays.h"

namespace parlotte {

bool ArrFillWithIntegers(HARRAY array, std::span<const int> integers) {
  if (ArrGetInfo(array).value_or(ArrayInfo{}).kind != ValueClass::kNumber) return false;
  // Five integers give the bounds 0 to 4, and an empty list 0 to -1.
  if (!ArrSetBounds(array, 0, static_cast<int32_t>(integers.size()) - 1)) return false;
  for (int32_t index = 0; const int integer : integers) {
    ArrSetElement(array, index++, Value(NumFromInteger(integer)));
  }
  return true;
}

}  // namespace parlotte

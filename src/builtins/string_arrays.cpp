/*
 * Writes lists of texts into application arrays, after checking that the array holds strings.
 */
#include "builtins/string_arrays.h"

namespace parlotte {

bool IsStringArray(HARRAY array) {
  return ArrGetInfo(array).value_or(ArrayInfo{}).kind == ValueClass::kString;
}

bool ArrStoreStrings(HARRAY array, std::span<const std::string> texts) {
  if (!IsStringArray(array)) return false;
  int32_t index = 0;
  for (const std::string& text : texts) {
    // Stops at the first failure; texts stored before it remain.
    if (!ArrSetElement(array, index++, Value(StringRef(text)))) return false;
  }
  return true;
}

bool ArrFillWithStrings(HARRAY array, std::span<const std::string> texts) {
  // Three texts give bounds 0 to 2, and an empty list 0 to -1.
  return IsStringArray(array) && ArrSetBounds(array, 0, static_cast<int32_t>(texts.size()) - 1) &&
         ArrStoreStrings(array, texts);
}

bool ArrAssignStrings(HARRAY array, std::span<const std::string> texts) {
  // Emptying the array before storing keeps old elements from surviving behind a shorter list.
  return IsStringArray(array) && ArrSetBounds(array, 0, ArrayBounds::kDynamic) &&
         ArrSetBounds(array, 0, -1) && ArrStoreStrings(array, texts);
}

}  // namespace parlotte

// Handing a list of integers to application code.
#pragma once

#include <span>

#include "language/interpreter/arrays.h"

namespace parlotte {

// Gives a Number array exactly these elements, from index 0. False for any other array.
bool ArrFillWithIntegers(HARRAY array, std::span<const int> integers);

}  // namespace parlotte

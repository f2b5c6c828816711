// Handing a list of texts to application code.
#pragma once

#include <span>
#include <string>

#include "language/interpreter/arrays.h"

namespace parlotte {

bool IsStringArray(HARRAY array);

// Stores the texts from index 0 on; the elements behind them stay.
bool ArrStoreStrings(HARRAY array, std::span<const std::string> texts);

// Gives the array the bounds that these texts need, from index 0, and stores them.
bool ArrFillWithStrings(HARRAY array, std::span<const std::string> texts);

// Makes the array a dynamic one that holds exactly these texts, from index 0.
bool ArrAssignStrings(HARRAY array, std::span<const std::string> texts);

}  // namespace parlotte

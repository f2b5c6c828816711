// A number goes to SQLite as an integer or a double when that gives it back unchanged, and a
// double comes back as the number of its shortest digits.
#pragma once

#include <optional>

#include "support/numbers/number.h"

namespace parlotte {

// The double that holds a fraction of at most 15 digits, found from its coefficient and exponent
// alone; nothing for any other number, which DoubleThatKeeps then decides.
std::optional<double> QuickDouble(const NumberValue& number);

// The double whose shortest digits give the number back, found through the digits of both.
std::optional<double> DoubleThatKeeps(const NumberValue& number);

// The number of a double that a decimal of at most 15 digits gives, found without its digits;
// nothing for any other double, which NumFromDouble then reads.
std::optional<NumberValue> QuickNumber(double real);

}  // namespace parlotte

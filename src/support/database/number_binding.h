// A number goes to SQLite as an integer or a double when that gives it back unchanged.
#pragma once

#include <optional>

#include "support/numbers/number.h"

namespace parlotte {

// The double of a fraction of at most 15 digits, which always gives the fraction back; nothing
// for any other number, which DoubleThatKeeps then decides.
std::optional<double> QuickDouble(const NumberValue& number);

// The double whose shortest digits give the number back, checked by reading them.
std::optional<double> DoubleThatKeeps(const NumberValue& number);

}  // namespace parlotte

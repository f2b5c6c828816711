// The string built-ins that other built-ins rely on.
#pragma once

#include <string_view>

#include "support/numbers/number.h"

namespace parlotte {

// Reads a decimal number or an amount of money by the program's profile. NULL if it is neither.
NumberValue VexStrToNumber(std::string_view text);
// Reads a date/time by the program's profile. NULL if it is none.
NumberValue VexStrToDate(std::string_view text);

}  // namespace parlotte

// The dialog that shows an SQL error which the application did not handle.
#pragma once

#include <string>
#include <string_view>

#include "base/flags.h"
#include "support/database/errors.h"

namespace parlotte {

enum class SqlErrorChoice { kHalt = 0, kContinue = 1 };

SqlErrorChoice SqlShowErrorDialog(const DatabaseError& error, std::string_view statement);

// The SQLERROR_ constants.
enum class SqlErrorDetail : uint16_t { kReason = 2, kRemedy = 4 };

// What ERROR.SQL says about a number, a line for each detail; empty if it says nothing.
std::string SqlErrorDetails(int number, Flags<SqlErrorDetail> details);

}  // namespace parlotte

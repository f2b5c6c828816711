// The values that travel to and from a database, and the conversions between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "support/numbers/date.h"

namespace parlotte {

struct DbDate {
  NumberValue moment;
};

// NULL, a number, a date or time, or a text. A text that holds a zero is binary data.
using DbValue = std::variant<std::monostate, NumberValue, DbDate, std::string>;

bool DbIsNull(const DbValue& value);
bool DbIsBinary(const std::string& text);
// ASCII without a zero: a text that goes to every database as it stands, as most do.
bool DbIsPlainText(std::string_view text);

// NULL and the empty text give a NULL number or date. These throw DatabaseError for a value that
// cannot be converted.
NumberValue DbToNumber(const DbValue& value);
NumberValue DbToDate(const DbValue& value);

// Empty for NULL. A date reads "1994-05-31", "1994-05-31 14:30:00.250000" or "14:30:00".
std::string DbToText(const DbValue& value);

}  // namespace parlotte

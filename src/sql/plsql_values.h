// How the arguments of a stored procedure that are arrays, and the dates in them, travel to and
// from the database.
//
// A block holds the elements' type (11 Number, 2 String, 12 Date/Time, in 16 bits), the size of an
// element (16 bits), their count (32 bits), a 16-bit length for each (-1 for NULL) and then the
// elements, each at that size. In a block that we send, a Number or Date/Time is its 13 bytes; in
// one that comes back, a Number is a double and a Date/Time is the database's 7-byte date.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/database/driver.h"

namespace parlotte {

constexpr size_t kPlsqlDateSize = 7;

// Text lengths are cut at the element size; other elements keep their 13 bytes.
std::string PlsqlArrayBlock(DbParameterKind kind, size_t elementSize,
                            std::span<const DbValue> elements);
// Nothing for a block that is damaged or of another kind.
std::optional<std::vector<DbValue>> PlsqlReadArrayBlock(std::string_view block,
                                                        DbParameterKind kind);

// "1994-05-31-14.30.00.000000", or empty for a date that is not valid.
std::string PlsqlDateToText(std::span<const uint8_t, kPlsqlDateSize> date);

}  // namespace parlotte

// The digits of a number, laid out and read back. Private to this folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/formats/country_profile.h"
#include "support/numbers/number.h"

namespace parlotte::formats {

inline constexpr size_t kDigitsPerGroup = 3;

// The digits on either side of the point, without zeros at the outer ends.
struct SplitDigits {
  std::string whole;
  std::string fraction;
};

SplitDigits SplitAtPoint(const NumberValue& value);

// Reads unsigned digits with the profile's separators. A thousands separator must stand between
// groups of three, so that a mistyped decimal separator is not silently dropped.
std::optional<NumberValue> ReadDigits(std::string_view text, const CountryProfile& profile);

}  // namespace parlotte::formats

// The settings of a country profile, by the numbers that application code knows them by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/formats/country_profile.h"

namespace parlotte {

// The FMT_Parm_ constants.
enum class ProfileParameter {
  kCurrencyPlacement = 1,
  kDateOrder = 2,
  kDigits = 3,
  kLeadingZero = 4,
  kHas24Hours = 5,
  kMorning = 6,
  kAfternoon = 7,
  kCurrency = 8,
  kDateSeparator = 9,
  kDecimalSeparator = 10,
  kThousandSeparator = 11,
  kTimeSeparator = 12,
  kDateType = 13,
  kShortDate = 14,
  kLongDate = 15,
  kHourLeadingZero = 16,
  kCurrencyDigits = 17,
  kNegativeCurrency = 18,
  kEmperorDateBound = 20,
};

// Nothing for a parameter of the other kind.
std::optional<int> GetProfileNumber(const CountryProfile& profile, ProfileParameter parameter);
std::optional<std::string> GetProfileText(const CountryProfile& profile,
                                          ProfileParameter parameter);

// False for a value that is out of range or too long, and for no separator of dates, times or
// decimals. A parameter of the other kind is ignored, and so is a date picture that is not valid.
bool SetProfileNumber(CountryProfile& profile, ProfileParameter parameter, int value);
bool SetProfileText(CountryProfile& profile, ProfileParameter parameter, std::string_view value);

}  // namespace parlotte

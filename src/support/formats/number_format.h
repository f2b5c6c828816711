// Numbers and amounts as text, by a country profile or by a picture (see docs/formats.md).
// NULL shows as the empty text unless a picture says otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/formats/country_profile.h"
#include "support/numbers/number.h"

namespace parlotte {

// The picture of very large numbers; text in this form is accepted wherever a number is.
inline constexpr std::string_view kExponentPicture = "0.0#E+0#";

// Every digit, without grouping: -1234.5
std::string FormatPlainNumber(const NumberValue& value, const CountryProfile& profile);
// Rounded to that many decimals, and grouped by the profile's separator if it has one: -1,234.50
std::string FormatDecimal(const NumberValue& value, int decimals, const CountryProfile& profile);
// ($1,234.50)
std::string FormatCurrency(const NumberValue& value, const CountryProfile& profile);

// Digits with the profile's separators and a sign before or after them.
std::optional<NumberValue> ParseDecimal(std::string_view text, const CountryProfile& profile);
// The same with or without the currency symbol; parentheses mean a negative amount too.
std::optional<NumberValue> ParseCurrency(std::string_view text, const CountryProfile& profile);

bool IsValidNumberPicture(std::string_view picture);
// Nothing for a picture that is not valid.
std::optional<std::string> FormatNumberPicture(const NumberValue& value, std::string_view picture,
                                               const CountryProfile& profile);
// Reads what the picture shows. The count of digits need not be the picture's.
std::optional<NumberValue> ParseNumberPicture(std::string_view text, std::string_view picture,
                                              const CountryProfile& profile);

// Pictures are stored with "," and "."; the user sees them with the separators of a profile.
std::string NumberPictureForDisplay(std::string_view picture, const CountryProfile& profile);
std::string NumberPictureFromDisplay(std::string_view shown, const CountryProfile& profile);

}  // namespace parlotte

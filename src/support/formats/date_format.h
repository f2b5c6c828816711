// Dates and times as text, by a country profile or by a picture (see docs/formats.md).
// NULL shows as the empty text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/formats/country_profile.h"
#include "support/numbers/date.h"

namespace parlotte {

// The form of Date/Time literals and of unformatted values.
inline constexpr std::string_view kIsoDatePicture = "yyyy-MM-dd-hhhh.mm.ss.mmmmmm";

std::string FmtDateToIsoText(const NumberValue& value);

// The date, the time or both in the profile's form.
std::string FormatDateTime(const NumberValue& value, DateKind kind, const CountryProfile& profile);

// Reads a date, a time or both in any usual form. kDateOnly needs a date, kTimeOnly a time alone,
// and kDateAndTime takes any. The value is marked with what the text held.
std::optional<NumberValue> ParseDateTime(std::string_view text, DateKind kind,
                                         const CountryProfile& profile);

bool IsValidDatePicture(std::string_view picture);
// Nothing for a picture that is not valid.
std::optional<std::string> FormatDatePicture(const NumberValue& value, std::string_view picture,
                                             const CountryProfile& profile);
std::optional<NumberValue> ParseDatePicture(std::string_view text, std::string_view picture,
                                            const CountryProfile& profile);

DateOrder DateOrderOfPicture(std::string_view picture);

// A Date/Time literal at the start of a text.
struct DateLiteral {
  size_t length = 0;  // with any blanks before it
  NumberValue value;  // NULL when it has the shape of one but names no moment: 1994-13-01
};
// Takes yyyy-MM-dd, hh.mm.ss with up to six decimals, or both joined by "-". Nothing for any other
// text, numbers and sums of numbers included.
std::optional<DateLiteral> FmtParseDateLiteral(std::string_view text);

}  // namespace parlotte

// Between the text of a field and its Number or Date/Time value, by the field's format settings.
// Nothing here knows of windows or shows a message: a failure says what is to be reported.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/formats/country_profile.h"
#include "support/numbers/number.h"

namespace parlotte {

// The FMT_Format_ constants.
enum class FormatCode : int16_t {
  kPicture = -1,
  kUnformatted = 0,
  kCurrency = 1,
  kDate = 2,
  kDateTime = 3,
  kDecimal = 4,
  kInvisible = 5,
  kPercentage = 6,
  kTime = 7,
  kLowerCase = 8,
  kUpperCase = 9,
};

// The default stands for no field at all: unformatted, by the program's profile.
struct FieldFormat {
  FormatCode code = FormatCode::kUnformatted;
  std::string picture;  // for kPicture
  std::string mask;     // the input mask, if there is one
  CountryProfile profile = FmtDefaultProfile();
};

enum class ConversionError {
  kNone,
  kInvalidFormat,  // the format does not suit the data type
  kInvalidDate,
  kInvalidNumber,
};

template <typename T>
struct Converted {
  T value{};
  ConversionError error = ConversionError::kNone;

  explicit operator bool() const { return error == ConversionError::kNone; }
};

// Blank text gives NULL, and NULL gives empty text.
Converted<NumberValue> TextToNumber(std::string_view text, const FieldFormat& format);
Converted<NumberValue> TextToDate(std::string_view text, const FieldFormat& format);
Converted<std::string> DateToText(const NumberValue& value, const FieldFormat& format);

// Whether a number of more than 16 digits is shown with an exponent.
enum class LargeNumbers { kInFull, kWithExponent };
Converted<std::string> NumberToText(const NumberValue& value, const FieldFormat& format,
                                    LargeNumbers largeNumbers = LargeNumbers::kInFull);

// The plain form in which the text of a formatted Number field is edited: "($1,234.50)" gives
// "-1234.5", and "" or "$" give "0". Nothing for an unformatted field, and for a text that is no
// number of its format.
enum class DecimalMark { kPeriod, kOfProfile };
std::optional<std::string> StripNumberText(std::string_view text, const FieldFormat& format,
                                           DecimalMark mark);

// The text without the literals of the field's mask; unchanged if it has none or does not fit it.
std::string StripInputMask(std::string_view text, const FieldFormat& format);

}  // namespace parlotte

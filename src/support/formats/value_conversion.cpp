/*
 * Turns the text of a field into a Number or Date/Time value and back, with the format code
 * choosing the parser, the formatter and the separators. A number's text loses its mask literals
 * and has its digits counted, then goes to the parser of its format and last to the exponent
 * picture before it is refused. Unformatted and invisible fields use the default profile, the
 * others mostly their own. No state is kept between calls, and a failure comes back as an error or
 * as nothing.
 */
#include "support/formats/value_conversion.h"

#include <algorithm>

#include "base/text.h"
#include "support/formats/date_format.h"
#include "support/formats/input_mask.h"
#include "support/formats/number_format.h"

namespace parlotte {
namespace {

constexpr int kPercentPlaces = 2;
// The comparison with this limit is strict, so the limit itself is still written in full.
constexpr int64_t kLargestInFull = 2'147'483'647'000'000;

// An invisible field hides its text, but that text is the unformatted one.
bool IsUnformatted(FormatCode code) {
  return code == FormatCode::kUnformatted || code == FormatCode::kInvisible;
}

bool IsNumberFormat(FormatCode code) {
  // kPicture is listed here and in KindShownBy too, because a picture can belong to a number or a
  // date; the function called decides which it is.
  return code == FormatCode::kCurrency || code == FormatCode::kDecimal ||
         code == FormatCode::kPercentage || code == FormatCode::kPicture;
}

// What a format shows of a Date/Time; nothing for a format of another data type.
std::optional<DateKind> KindShownBy(FormatCode code) {
  if (code == FormatCode::kDate) return DateKind::kDateOnly;
  if (code == FormatCode::kTime) return DateKind::kTimeOnly;
  if (code == FormatCode::kDateTime || code == FormatCode::kPicture || IsUnformatted(code)) {
    return DateKind::kDateAndTime;
  }
  // Currency, decimal, percentage and the two letter-case formats end here, and callers report
  // them as kInvalidFormat.
  return std::nullopt;
}

template <typename T>
Converted<T> OrError(const std::optional<T>& value, ConversionError error) {
  return value ? Converted<T>{*value} : Converted<T>{.error = error};
}

std::optional<NumberValue> ParseByFormat(std::string text, const FieldFormat& format) {
  switch (format.code) {
    case FormatCode::kCurrency: return ParseCurrency(text, format.profile);
    case FormatCode::kDecimal: return ParseDecimal(text, format.profile);
    case FormatCode::kPercentage: {
      // Only the first percent sign is removed, wherever it stands. "12.5%" is read as 12.5 and
      // then shifted to 0.125, the value that the field holds.
      if (const size_t sign = text.find('%'); sign != std::string::npos) text.erase(sign, 1);
      const auto value = ParseDecimal(text, format.profile);
      return value ? NumShift(*value, -kPercentPlaces) : value;
    }
    case FormatCode::kPicture: {
      // A plain decimal is accepted even where the picture asks for literals; the picture is tried
      // only when that fails.
      const auto value = ParseDecimal(text, format.profile);
      return value ? value : ParseNumberPicture(text, format.picture, format.profile);
    }
    // Besides unformatted fields, this serves masked fields of a format that is not numeric, which
    // StripNumberText lets through.
    default: return ParseDecimal(text, FmtDefaultProfile());
  }
}

std::optional<std::string> FormatByFormat(const NumberValue& value, const FieldFormat& format) {
  const CountryProfile& profile = format.profile;
  switch (format.code) {
    case FormatCode::kCurrency: return FormatCurrency(value, profile);
    case FormatCode::kDecimal: return FormatDecimal(value, profile.digits, profile);
    case FormatCode::kPercentage:
      // The shift comes first, so the profile's digits count places of the percentage and not of
      // the fraction: 0.125 is formatted as 12.5.
      return FormatDecimal(NumShift(value, kPercentPlaces), profile.digits, profile) + '%';
    case FormatCode::kPicture: return FormatNumberPicture(value, format.picture, profile);
    default: return FormatPlainNumber(value, FmtDefaultProfile());
  }
}

// What the edited form of a formatted number drops; a text of nothing else is zero.
std::string DecorationOf(const FieldFormat& format) {
  std::string decoration = "- ";
  // A separator of zero means that the profile has none, and must not become a character of the
  // set.
  if (format.profile.groupSeparator() != 0) decoration += format.profile.groupSeparator();
  if (format.code == FormatCode::kPercentage) decoration += '%';
  if (format.code == FormatCode::kCurrency) decoration += "()" + format.profile.currency;
  return decoration;
}

// The digits of a number's text that a value must keep to be the number typed: those from the
// first one that is not zero to the last one that is not, before any exponent.
size_t SignificantDigits(std::string_view text) {
  // "007.500" collects 007500 and counts 2, for the 75 in the middle. "1.5E10" stops at the E and
  // also counts 2.
  std::string digits;
  for (size_t at = 0; at < text.size(); ++at) {
    // The letter must directly follow a digit, so the E of a currency name in "EUR 5" does not end
    // the count.
    const bool isExponent =
        (text[at] == 'E' || text[at] == 'e') && !digits.empty() && at > 0 && IsDigit(text[at - 1]);
    if (isExponent) break;
    if (IsDigit(text[at])) digits += text[at];
  }
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return digits.find_last_not_of('0') - first + 1;
}

// The profile whose separators the field's text has.
const CountryProfile& ProfileOfText(const FieldFormat& format) {
  return IsUnformatted(format.code) ? FmtDefaultProfile() : format.profile;
}

}  // namespace

Converted<NumberValue> TextToNumber(std::string_view text, const FieldFormat& format) {
  const std::string unmasked = StripInputMask(text, format);
  // Tested before the format, so blank text gives NULL without an error even for a date format.
  if (Trim(unmasked).empty()) return {};
  if (!IsUnformatted(format.code) && !IsNumberFormat(format.code)) {
    return {.error = ConversionError::kInvalidFormat};
  }
  // A number of more digits than a value holds would be rounded without a word.
  if (SignificantDigits(unmasked) > static_cast<size_t>(kNumberPrecision)) {
    return {.error = ConversionError::kInvalidNumber};
  }
  auto value = ParseByFormat(unmasked, format);
  // Lets a number with an exponent be typed into a field of any number format, and reads back what
  // NumberToText writes for large values.
  if (!value) value = ParseNumberPicture(unmasked, kExponentPicture, ProfileOfText(format));
  return OrError(value, ConversionError::kInvalidNumber);
}

Converted<std::string> NumberToText(const NumberValue& value, const FieldFormat& format,
                                    LargeNumbers largeNumbers) {
  if (NumIsNull(value)) return {};
  if (!IsUnformatted(format.code) && !IsNumberFormat(format.code)) {
    return {.error = ConversionError::kInvalidFormat};
  }
  // With a usable mask, an unformatted field ignores largeNumbers. A number that the mask cannot
  // take is shown plain instead of failing.
  if (const auto mask = InputMask::Parse(format.mask); mask && IsUnformatted(format.code)) {
    const std::string plain = FormatPlainNumber(value, FmtDefaultProfile());
    return {mask->Apply(plain).value_or(plain)};
  }
  const bool withExponent = largeNumbers == LargeNumbers::kWithExponent &&
                            NumCompare(value, NumFromInteger(kLargestInFull)) > 0;
  return OrError(withExponent ? FormatNumberPicture(value, kExponentPicture, ProfileOfText(format))
                              : FormatByFormat(value, format),
                 ConversionError::kInvalidFormat);
}

Converted<NumberValue> TextToDate(std::string_view text, const FieldFormat& format) {
  const auto kind = KindShownBy(format.code);
  if (!kind) return {.error = ConversionError::kInvalidFormat};
  // The kind has to be known by now, because even an empty value is given one. So, unlike in
  // TextToNumber, blank text with an unsuitable format is an error.
  if (Trim(text).empty()) return {DateWithKind({}, *kind)};
  std::optional<NumberValue> value;
  if (format.code == FormatCode::kPicture) {
    value = ParseDatePicture(text, format.picture, format.profile);
  }
  // Reached for the fixed formats, and for a picture that the text does not fit, so an ordinary
  // date is still accepted there.
  if (!value) value = ParseDateTime(text, *kind, ProfileOfText(format));
  // Narrows the result to the part that the field shows; a value of both parts stays as it was
  // parsed.
  if (value && kind != DateKind::kDateAndTime) value = DateWithKind(*value, *kind);
  return OrError(value, ConversionError::kInvalidDate);
}

Converted<std::string> DateToText(const NumberValue& value, const FieldFormat& format) {
  if (NumIsNull(value)) return {};
  const auto kind = KindShownBy(format.code);
  if (!kind) return {.error = ConversionError::kInvalidFormat};
  // The profile plays no part in this form, nor does a picture that may be set.
  if (IsUnformatted(format.code)) return {FmtDateToIsoText(value)};
  if (format.code != FormatCode::kPicture) return {FormatDateTime(value, *kind, format.profile)};
  return OrError(FormatDatePicture(value, format.picture, format.profile),
                 ConversionError::kInvalidFormat);
}

std::optional<std::string> StripNumberText(std::string_view text, const FieldFormat& format,
                                           DecimalMark mark) {
  const bool isMasked = !format.mask.empty();
  if (!isMasked && !IsNumberFormat(format.code)) return std::nullopt;
  // "$" or "-" alone would fail in the parser, so it is answered here. Pictures and masks are left
  // out because DecorationOf does not know their literals.
  if (!isMasked && format.code != FormatCode::kPicture &&
      Trim(text, DecorationOf(format)).empty()) {
    return "0";
  }
  const auto number = ParseByFormat(StripInputMask(text, format), format);
  if (!number) return std::nullopt;

  // A percentage is edited as its count of hundredths.
  const bool isPercentage = format.code == FormatCode::kPercentage;
  // Undoes the shift made while parsing: "12.5%" became 0.125 and is edited as 12.5.
  std::string plain = NumToText(NumShift(*number, isPercentage ? kPercentPlaces : 0));
  if (mark == DecimalMark::kOfProfile) {
    std::ranges::replace(plain, '.', ProfileOfText(format).decimalSeparator);
  }
  return plain;
}

std::string StripInputMask(std::string_view text, const FieldFormat& format) {
  const auto mask = InputMask::Parse(format.mask);
  // A missing mask and a text that does not fit both end as nothing, and then the caller gets a
  // copy of the text as it came.
  return (mask ? mask->Strip(text) : std::nullopt).value_or(std::string(text));
}

}  // namespace parlotte

/*
 * Reads and changes single settings of a CountryProfile, picked by a parameter number. Numbers and
 * texts have separate getters and setters, each a switch that leads to a field or to a small
 * helper that checks the new value before storing it. The date settings hang together: a new date
 * order or date separator also rewrites the short date picture and sets the date type back to the
 * short Gregorian one. All state is in the profile the caller passes in, and a setter that returns
 * false has left it unchanged.
 */
#include "builtins/profile_parameters.h"

#include <algorithm>

#include "base/text.h"
#include "base/words.h"
#include "support/formats/date_format.h"

namespace parlotte {
namespace {

using enum ProfileParameter;

// The limit itself is allowed. Settings may be integers or enumerations, as the value is checked
// as an int and cast only afterwards; an enumeration must therefore count up from 0 without gaps
// for each accepted value to have a name.
template <typename Setting, typename Limit>
bool SetUpTo(Setting& setting, int value, Limit highest) {
  if (value < 0 || value > static_cast<int>(highest)) return false;
  setting = static_cast<Setting>(value);
  return true;
}

// A text of exactly the given length still fits. A longer one is refused whole, not cut.
bool SetUnlessLonger(std::string& setting, std::string_view value, size_t length) {
  if (value.size() > length) return false;
  setting = value;
  return true;
}

// Length is judged before validity, so a picture that is too long gives false even if it is also
// invalid, while a short invalid one gives true and leaves the old picture in place.
bool SetDatePicture(std::string& setting, std::string_view picture, size_t length) {
  if (picture.size() > length) return false;
  if (IsValidDatePicture(picture)) setting = picture;
  return true;
}

// In the profile a zero character means no separator, which application code sees as an empty
// text. Appending the zero itself would give a text of length one.
std::string AsText(char separator) { return separator ? std::string(1, separator) : ""; }
// Only the first character of the text counts, so "./" sets a point.
char AsSeparator(std::string_view text) { return text.empty() ? '\0' : text.front(); }

bool SetDateOrder(CountryProfile& profile, int order) {
  constexpr std::string_view kPictures[] = {"MM/dd/yy", "dd/MM/yy", "yy/MM/dd"};
  // This check must come before the lookup, as it keeps the order within kPictures. The pictures
  // stand in the order of the DateOrder values, with kYearMonthDay as the last.
  if (!SetUpTo(profile.dateOrder, order, DateOrder::kYearMonthDay)) return false;
  // The pictures are written with slashes, which give way to the profile's own separator: order 1
  // with a point gives "dd.MM.yy".
  profile.shortDate = ReplaceAll(kPictures[order], "/", AsText(profile.dateSeparator));
  profile.dateType = DateType::kShortGregorian;
  return true;
}

// Without its separator a date or a time would run its parts together, and could not be read back.
bool SetDateSeparator(CountryProfile& profile, char separator) {
  if (!separator) return false;
  // With no old separator there is nothing in the picture to look for, so the picture is left
  // alone and only the new separator is stored.
  if (profile.dateSeparator) {
    profile.shortDate =
        ReplaceAll(profile.shortDate, AsText(profile.dateSeparator), AsText(separator));
  }
  // The new separator is stored only after the replacement, which needs the old one to find its
  // places: "dd/MM/yy" with a hyphen becomes "dd-MM-yy".
  profile.dateSeparator = separator;
  profile.dateType = DateType::kShortGregorian;
  return true;
}

// The thousands separator may be none, the decimal separator not.
bool SetDecimalSeparator(CountryProfile& profile, char separator) {
  if (!separator) return false;
  profile.decimalSeparator = separator;
  return true;
}

}  // namespace

// Truth values come out as 0 or 1 and enumerations as their numbers. A number that names no
// parameter, such as 19, ends in the default branch.
std::optional<int> GetProfileNumber(const CountryProfile& profile, ProfileParameter parameter) {
  switch (parameter) {
    case kCurrencyPlacement: return Raw(profile.currencyPlacement);
    case kDateOrder: return Raw(profile.dateOrder);
    case kDigits: return profile.digits;
    case kLeadingZero: return profile.leadingZero;
    case kHas24Hours: return profile.has24Hours;
    case kDateType: return Raw(profile.dateType);
    case kHourLeadingZero: return profile.hourLeadingZero;
    case kCurrencyDigits: return profile.currencyDigits;
    case kNegativeCurrency: return profile.negativeCurrency;
    case kEmperorDateBound: return profile.emperorDateBound;
    default: return std::nullopt;
  }
}

std::optional<std::string> GetProfileText(const CountryProfile& profile,
                                          ProfileParameter parameter) {
  switch (parameter) {
    case kMorning: return profile.morning;
    case kAfternoon: return profile.afternoon;
    case kCurrency: return profile.currency;
    case kDateSeparator: return AsText(profile.dateSeparator);
    case kDecimalSeparator: return AsText(profile.decimalSeparator);
    case kThousandSeparator: return AsText(profile.thousandSeparator);
    case kTimeSeparator: return profile.timeSeparator;
    case kShortDate: return profile.shortDate;
    case kLongDate: return profile.longDate;
    default: return std::nullopt;
  }
}

bool SetProfileNumber(CountryProfile& profile, ProfileParameter parameter, int value) {
  constexpr int kMaxDigits = CountryProfile::kMaxDigits;
  switch (parameter) {
    case kCurrencyPlacement:
      return SetUpTo(profile.currencyPlacement, value, CurrencyPlacement::kSuffixSeparated);
    case kDateOrder: return SetDateOrder(profile, value);
    // Too many digits are not an error but are cut down to the maximum; a negative count is still
    // refused by SetUpTo. The local kMaxDigits is an int, so that std::min gets two arguments of
    // one type.
    case kDigits: return SetUpTo(profile.digits, std::min(value, kMaxDigits), kMaxDigits);
    case kLeadingZero: profile.leadingZero = value != 0; return true;
    case kHas24Hours: profile.has24Hours = value != 0; return true;
    case kHourLeadingZero: profile.hourLeadingZero = value != 0; return true;
    case kDateType: return SetUpTo(profile.dateType, value, DateType::kJapanEmperor);
    case kCurrencyDigits:
      return SetUpTo(profile.currencyDigits, value, CountryProfile::kMaxCurrencyDigits);
    case kNegativeCurrency:
      // The constant counts the styles, which are numbered from 0, so the highest one allowed is
      // one less.
      return SetUpTo(profile.negativeCurrency, value, CountryProfile::kNegativeCurrencyStyles - 1);
    case kEmperorDateBound: return SetUpTo(profile.emperorDateBound, value, 1);
    default: return true;
  }
}

bool SetProfileText(CountryProfile& profile, ProfileParameter parameter, std::string_view value) {
  using Limits = CountryProfile;
  switch (parameter) {
    case kMorning: return SetUnlessLonger(profile.morning, value, Limits::kMaxHalfDayLength);
    case kAfternoon: return SetUnlessLonger(profile.afternoon, value, Limits::kMaxHalfDayLength);
    case kCurrency: return SetUnlessLonger(profile.currency, value, Limits::kMaxCurrencyLength);
    case kTimeSeparator:
      // The time separator is a text and may have several characters, unlike the others, of which
      // only the first character is kept. The test for empty stands here because SetUnlessLonger
      // would accept an empty text.
      return !value.empty() &&
             SetUnlessLonger(profile.timeSeparator, value, Limits::kMaxTimeSeparatorLength);
    case kShortDate: return SetDatePicture(profile.shortDate, value, Limits::kMaxShortDateLength);
    case kLongDate: return SetDatePicture(profile.longDate, value, Limits::kMaxLongDateLength);
    case kDateSeparator: return SetDateSeparator(profile, AsSeparator(value));
    case kDecimalSeparator: return SetDecimalSeparator(profile, AsSeparator(value));
    case kThousandSeparator: profile.thousandSeparator = AsSeparator(value); return true;
    default: return true;
  }
}

}  // namespace parlotte

// Country profiles: the settings by which numbers, amounts, dates and times are shown and read.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace parlotte {

enum class CurrencyPlacement : uint8_t { kPrefix, kSuffix, kPrefixSeparated, kSuffixSeparated };

enum class DateOrder : uint8_t { kMonthDayYear, kDayMonthYear, kYearMonthDay };

// How the Date and DateTime formats show a date.
enum class DateType : uint8_t { kLongGregorian, kShortGregorian, kJapanGregorian, kJapanEmperor };

// The defaults are those of the United States.
struct CountryProfile {
  static constexpr int kMaxDigits = 18;
  static constexpr int kMaxCurrencyDigits = 9;
  static constexpr int kNegativeCurrencyStyles = 8;
  static constexpr size_t kMaxCurrencyLength = 4;
  static constexpr size_t kMaxHalfDayLength = 3;
  static constexpr size_t kMaxTimeSeparatorLength = 2;
  static constexpr size_t kMaxShortDateLength = 19;
  static constexpr size_t kMaxLongDateLength = 39;

  int country = 1;  // its telephone code
  std::string name = "United States";

  std::string currency = "$";
  CurrencyPlacement currencyPlacement = CurrencyPlacement::kPrefix;
  int currencyDigits = 2;
  int negativeCurrency = 0;  // ($1)  -$1  $-1  $1-  (1$)  -1$  1-$  1$-

  int digits = 2;
  char thousandSeparator = ',';  // 0 for none
  char decimalSeparator = '.';
  bool leadingZero = true;

  DateOrder dateOrder = DateOrder::kMonthDayYear;
  char dateSeparator = '/';
  std::string shortDate = "M/d/yy";
  std::string longDate = "dddd, MMMM dd, yyyy";
  DateType dateType = DateType::kShortGregorian;
  bool emperorDateBound = false;  // a date that is entered with an era must lie within it

  bool has24Hours = false;
  bool hourLeadingZero = false;
  std::string timeSeparator = ":";
  std::string morning = "AM";
  std::string afternoon = "PM";

  // The separator that numbers are shown with between groups of thousands. There is none while
  // it is the decimal separator too, as it is for a moment when an application changes the two
  // in turn: a number shown with both could not be read back.
  char groupSeparator() const {
    return thousandSeparator == decimalSeparator ? '\0' : thousandSeparator;
  }
};

// The 16 built-in profiles, in the order of their codes.
std::span<const CountryProfile> FmtCountryProfiles();

// Null for a code that has none.
const CountryProfile* FmtCountryProfile(int country);

// The program's own profile: the settings of [intl] in WIN.INI, read at first use.
const CountryProfile& FmtDefaultProfile();

// Has the settings read again, as every run does when it starts.
void FmtResetDefaultProfile();

}  // namespace parlotte

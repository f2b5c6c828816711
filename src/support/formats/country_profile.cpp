/*
 * Builds country profiles from a compact table and lays the user's [intl] settings over one of
 * them to make the program's own. The built-in profiles are made once and then stay unchanged. The
 * program's profile starts as a copy of the one that iCountry names, and each further key replaces
 * a single field if its value fits. A reset assigns to the same object, so a reference from
 * FmtDefaultProfile stays valid and shows the new settings.
 */
#include "support/formats/country_profile.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/text.h"
#include "base/words.h"
#include "platform/kernel/profile.h"
#include "support/formats/date_format.h"

namespace parlotte {
namespace {

// One row of the table, in plain types so that the table can be constant. It holds just what
// differs between the countries; MakeProfile derives the date order, the date separator and the
// leading zero of the hour.
struct Locale {
  int country;
  const char* name;
  const char* currency;
  CurrencyPlacement placement;
  int currencyDigits;
  // An index into the eight styles listed at CountryProfile::negativeCurrency: 0 is ($1), 3 is
  // $1-, 5 is -1$.
  int negativeCurrency;
  char thousandSeparator;
  char decimalSeparator;
  const char* shortDate;
  const char* longDate;
  bool has24Hours;
  const char* timeSeparator;
};

constexpr auto kBefore = CurrencyPlacement::kPrefix;
constexpr auto kAfter = CurrencyPlacement::kSuffix;
constexpr auto kApart = CurrencyPlacement::kSuffixSeparated;

// clang-format off
constexpr Locale kLocales[] = {
    {1,   "United States",  "$",    kBefore, 2, 0, ',',  '.', "M/d/yy",     "dddd, MMMM dd, yyyy",         false, ":"},
    {31,  "Netherlands",    "Fl",   kBefore, 2, 3, '.',  ',', "d/M/yy",     "dddd d MMMM yyyy",            true,  ":"},
    {32,  "Belgium",        "F",    kApart,  2, 5, '.',  ',', "d/M/yy",     "dddd d MMMM yyyy",            true,  ":"},
    {33,  "France",         "F",    kApart,  2, 5, ' ',  ',', "d.MM.yy",    "dddd d MMMM yyyy",            true,  ":"},
    {34,  "Spain",          "Pts",  kApart,  0, 5, '.',  ',', "d/MM/yy",    "dddd d' de 'MMMM' de 'yyyy",  true,  ":"},
    {39,  "Italy",          "L.",   kAfter,  0, 5, '.',  ',', "dd/MM/yy",   "dddd, dd MMMM yyyy",          true,  "."},
    {41,  "Switzerland",    "SF",   kAfter,  2, 5, '\'', '.', "d.M.yy",     "dddd, dd. MMMM yyyy",         true,  ":"},
    {44,  "United Kingdom", "\xA3", kBefore, 2, 1, ',',  '.', "dd/MM/yy",   "dd MMMM yyyy",                true,  ":"},
    {45,  "Denmark",        "Kr",   kApart,  2, 5, '.',  ',', "dd-MM-yy",   "dd. MMMM yyyy",               true,  "."},
    {46,  "Sweden",         "Kr",   kApart,  2, 5, ' ',  ',', "yy-MM-dd",   "dd MMMM yyyy",                true,  "."},
    {47,  "Norway",         "Kr",   kApart,  2, 5, '.',  ',', "d.MM.yy",    "dd. MMMM yyyy",               true,  ":"},
    {49,  "West Germany",   "DM",   kApart,  2, 5, '.',  ',', "dd.MM.yyyy", "dddd, d. MMMM yyyy",          true,  ":"},
    {55,  "Brazil",         "Cz$",  kBefore, 2, 0, '.',  ',', "dd/MM/yy",   "dddd, d' de 'MMMM' de 'yyyy", true,  ":"},
    {61,  "Australia",      "$",    kBefore, 2, 1, ',',  '.', "d/M/yy",     "d MMMM yyyy",                 false, ":"},
    {81,  "Japan",          "\xA5", kBefore, 0, 1, ',',  '.', "yy/M/d",     "yyyy MMMM dd",                true,  ":"},
    {358, "Finland",        "MK",   kApart,  2, 5, ' ',  ',', "d.M.yyyy",   "dd. MMMM yyyy",               true,  "."},
};
// clang-format on

CountryProfile MakeProfile(const Locale& locale) {
  const std::string_view shortDate = locale.shortDate;
  // Fields that are not named here, such as digits, morning and afternoon, keep the defaults of
  // CountryProfile. The separator is the first character of the short date that is not d, M or y,
  // "-" for "dd-MM-yy", so the short date of each row must have one.
  return {.country = locale.country,
          .name = locale.name,
          .currency = locale.currency,
          .currencyPlacement = locale.placement,
          .currencyDigits = locale.currencyDigits,
          .negativeCurrency = locale.negativeCurrency,
          .thousandSeparator = locale.thousandSeparator,
          .decimalSeparator = locale.decimalSeparator,
          .dateOrder = DateOrderOfPicture(shortDate),
          .dateSeparator = shortDate[shortDate.find_first_not_of("dMy")],
          .shortDate = locale.shortDate,
          .longDate = locale.longDate,
          .has24Hours = locale.has24Hours,
          .hourLeadingZero = locale.has24Hours,
          .timeSeparator = locale.timeSeparator};
}

// Each reader leaves its setting alone when the key is missing or its value is unfit.
std::string InternationalSetting(std::string_view key) { return GetProfileString("intl", key, ""); }

// Serves int, bool and enum settings alike. The range is checked before the cast, so an enum never
// gets a value beyond its last name; `highest` is itself allowed.
template <typename T>
void ReadNumber(std::string_view key, int highest, T& setting) {
  const auto value = ParseInteger(InternationalSetting(key));
  if (value && *value >= 0 && *value <= highest) setting = static_cast<T>(*value);
}

// A value that is too long is ignored, not cut off. An empty one counts as missing, because the
// default asked for in InternationalSetting is empty too, so a text cannot be cleared this way.
void ReadText(std::string_view key, size_t maxLength, std::string& setting) {
  const std::string value = InternationalSetting(key);
  if (!value.empty() && value.size() <= maxLength) setting = value;
}

// Uses the first character of a longer value. An empty value does not switch a separator off.
void ReadCharacter(std::string_view key, char& setting) {
  const std::string value = InternationalSetting(key);
  if (!value.empty()) setting = value.front();
}

// An invalid picture would make FormatDatePicture return nothing and every date show as empty, so
// it is turned down here. ReadText then fetches the same key again and applies the limit on its
// length.
void ReadDatePicture(std::string_view key, size_t maxLength, std::string& setting) {
  if (IsValidDatePicture(InternationalSetting(key))) ReadText(key, maxLength, setting);
}

CountryProfile ReadSystemProfile() {
  const CountryProfile* country =
      FmtCountryProfile(static_cast<int>(LeadingInteger(InternationalSetting("iCountry"))));
  // The country comes first because the readers below only replace what they find. A code without
  // a profile starts from the defaults of the United States.
  CountryProfile profile = country ? *country : CountryProfile{};
  ReadText("sCurrency", CountryProfile::kMaxCurrencyLength, profile.currency);
  ReadNumber("iCurrency", Raw(CurrencyPlacement::kSuffixSeparated), profile.currencyPlacement);
  ReadNumber("iCurrDigits", CountryProfile::kMaxCurrencyDigits, profile.currencyDigits);
  // Styles count from 0, so the highest is one less than their number: 7 is taken, 8 is ignored.
  ReadNumber("iNegCurr", CountryProfile::kNegativeCurrencyStyles - 1, profile.negativeCurrency);
  ReadNumber("iDigits", CountryProfile::kMaxDigits, profile.digits);
  ReadCharacter("sThousand", profile.thousandSeparator);
  ReadCharacter("sDecimal", profile.decimalSeparator);
  ReadNumber("iLzero", 1, profile.leadingZero);
  // Replaces the order that came from the country's short date, whatever picture sShortDate
  // brings.
  ReadNumber("iDate", Raw(DateOrder::kYearMonthDay), profile.dateOrder);
  ReadCharacter("sDate", profile.dateSeparator);
  ReadDatePicture("sShortDate", CountryProfile::kMaxShortDateLength, profile.shortDate);
  ReadDatePicture("sLongDate", CountryProfile::kMaxLongDateLength, profile.longDate);
  ReadNumber("iTime", 1, profile.has24Hours);
  ReadNumber("iTLZero", 1, profile.hourLeadingZero);
  ReadText("sTime", CountryProfile::kMaxTimeSeparatorLength, profile.timeSeparator);
  ReadText("s1159", CountryProfile::kMaxHalfDayLength, profile.morning);
  ReadText("s2359", CountryProfile::kMaxHalfDayLength, profile.afternoon);
  return profile;
}

CountryProfile& ProgramProfile() {
  // Read at the first call, not at program start. Changes to the settings show only after
  // FmtResetDefaultProfile.
  static CountryProfile profile = ReadSystemProfile();
  return profile;
}

}  // namespace

std::span<const CountryProfile> FmtCountryProfiles() {
  // Static, so that the spans and pointers handed out stay valid while the program runs.
  static const std::vector<CountryProfile> profiles = [] {
    std::vector<CountryProfile> made;
    for (const Locale& locale : kLocales) made.push_back(MakeProfile(locale));
    return made;
  }();
  return profiles;
}

const CountryProfile* FmtCountryProfile(int country) {
  const auto profiles = FmtCountryProfiles();
  // The span is local, but it views the static vector, so the address of the element found can be
  // returned.
  const auto found = std::ranges::find(profiles, country, &CountryProfile::country);
  return found == profiles.end() ? nullptr : &*found;
}

const CountryProfile& FmtDefaultProfile() { return ProgramProfile(); }

void FmtResetDefaultProfile() { ProgramProfile() = ReadSystemProfile(); }

}  // namespace parlotte

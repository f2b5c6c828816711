// The names and conventions that showing and reading dates share. Private to this folder.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "support/formats/country_profile.h"
#include "support/numbers/date.h"

namespace parlotte::formats {

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
inline constexpr size_t kShortNameLength = 3;
inline constexpr int kHoursPerHalfDay = 12;
inline constexpr size_t kMicrosecondDigits = 6;

// The eras of the Japanese emperors, with their first days.
struct Era {
  char letter;
  DateParts start;
};
inline constexpr std::array<Era, 5> kEras = {{{'M', {1868, 9, 8}},
                                              {'T', {1912, 7, 30}},
                                              {'S', {1926, 12, 25}},
                                              {'H', {1989, 1, 8}},
                                              {'R', {2019, 5, 1}}}};

// Null for a date before the first.
const Era* EraOf(const NumberValue& date);

// The position of the name that a word is, or abbreviates to three letters or more.
std::optional<int> FindName(std::span<const std::string_view> names, std::string_view word);

enum class HalfDay { kMorning, kAfternoon };

// Takes the profile's word for a half of the day, or AM or PM, off the front of a text.
std::optional<HalfDay> TakeHalfDay(std::string_view& text, const CountryProfile& profile);

// Takes digits off the front of a text, `maxLength` at most.
std::string_view TakeDigits(std::string_view& text, size_t maxLength = std::string_view::npos);
std::string_view TakeLetters(std::string_view& text);

// A year of one or two digits lies between 1950 and 2049.
int ReadYear(std::string_view digits);
// The digits after the point of a second.
int ReadMicroseconds(std::string_view digits);

// What a text has said so far.
struct DateReading {
  DateParts parts;
  std::optional<HalfDay> halfDay;
  bool hasDate = false;
  bool hasTime = false;

  // The value, marked with what the text held; nothing when it names no moment.
  std::optional<NumberValue> Finish() const;
};

}  // namespace parlotte::formats

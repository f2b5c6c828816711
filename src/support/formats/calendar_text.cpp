/*
 * Takes the pieces of a date or time off the front of a text and turns them into a value. Each
 * taker shortens the caller's view by what it took, so calls in sequence walk through the text.
 * The fields gather in a DateReading, and Finish applies the half of the day and checks the whole
 * at the end.
 */
#include "support/formats/calendar_text.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace parlotte::formats {
namespace {

std::string_view TakeWhile(std::string_view& text, bool (*accepts)(char), size_t maxLength) {
  const auto length = static_cast<size_t>(std::ranges::find_if_not(text, accepts) - text.begin());
  const std::string_view taken = text.substr(0, std::min(length, maxLength));
  text.remove_prefix(taken.size());
  return taken;
}

}  // namespace

const Era* EraOf(const NumberValue& date) {
  // Searched from the latest era back, so the first start that is not after the date wins:
  // 1989-01-07 gives S, the next day H.
  const auto found = std::find_if(kEras.rbegin(), kEras.rend(), [&](const Era& era) {
    return NumCompare(date, DateFromParts(era.start)) >= 0;
  });
  return found == kEras.rend() ? nullptr : &*found;
}

std::optional<int> FindName(std::span<const std::string_view> names, std::string_view word) {
  const auto found = std::ranges::find_if(names, [&](std::string_view name) {
    return word.size() >= kShortNameLength && StartsWithIgnoringCase(name, word);
  });
  return found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

std::optional<HalfDay> TakeHalfDay(std::string_view& text, const CountryProfile& profile) {
  const std::pair<std::string_view, HalfDay> words[] = {{profile.morning, HalfDay::kMorning},
                                                        {profile.afternoon, HalfDay::kAfternoon},
                                                        {"AM", HalfDay::kMorning},
                                                        {"PM", HalfDay::kAfternoon}};
  for (const auto& [word, halfDay] : words) {
    if (word.empty() || !StartsWithIgnoringCase(text, word)) continue;
    // A word must end where the letters do: if the profile's morning is "A", the text "AM" is left
    // for the later entry.
    if (text.size() > word.size() && IsCharAlpha(text[word.size()])) continue;
    text.remove_prefix(word.size());
    return halfDay;
  }
  return std::nullopt;
}

std::string_view TakeDigits(std::string_view& text, size_t maxLength) {
  return TakeWhile(text, IsDigit, maxLength);
}

std::string_view TakeLetters(std::string_view& text) {
  return TakeWhile(text, IsCharAlpha, text.size());
}

int ReadYear(std::string_view digits) {
  constexpr int kPivot = 50;
  const auto year = static_cast<int>(LeadingInteger(digits));
  // The number of digits decides, not the value: "94" is 1994, but "0094" is the year 94.
  if (digits.size() > 2) return year;
  return year + (year < kPivot ? 2000 : 1900);
}

int ReadMicroseconds(std::string_view digits) {
  std::string padded(digits);
  // Fills up or cuts off to six digits: "25" gives 250000, "1234567" gives 123456.
  padded.resize(kMicrosecondDigits, '0');
  return static_cast<int>(LeadingInteger(padded));
}

std::optional<NumberValue> DateReading::Finish() const {
  DateParts moment = parts;
  if (halfDay == HalfDay::kMorning) {
    if (moment.hour > kHoursPerHalfDay) return std::nullopt;
    // 12 AM is hour 0. In the afternoon 12 stays, 1 becomes 13, and hours above 12 are kept as
    // they are.
    moment.hour %= kHoursPerHalfDay;
  } else if (halfDay == HalfDay::kAfternoon && moment.hour < kHoursPerHalfDay) {
    moment.hour += kHoursPerHalfDay;
  }
  const NumberValue value = DateFromParts(moment);
  if (NumIsNull(value) || (!hasDate && !hasTime)) return std::nullopt;
  if (hasDate && hasTime) return value;
  return DateWithKind(value, hasDate ? DateKind::kDateOnly : DateKind::kTimeOnly);
}

}  // namespace parlotte::formats

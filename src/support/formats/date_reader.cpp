// Reads dates and times without a picture: as users type them, and as literals of the language.
#include <algorithm>
#include <utility>
#include <vector>

#include "base/text.h"
#include "support/formats/calendar_text.h"
#include "support/formats/date_format.h"

namespace parlotte {
namespace {

using namespace formats;

// These are trimmed as a run after each piece, so "5. 3. 2024" and "5/3/2024" split alike.
constexpr std::string_view kDateSeparators = " \t/-.,";
// A longer run of digits makes the date fail, so "20240305" without separators is not read as one.
constexpr size_t kMaxDateDigits = 4;
constexpr size_t kPartsOfDate = 3;

int ToInt(std::string_view digits) { return static_cast<int>(LeadingInteger(digits)); }

// The pieces of a date in the order of the text, before it is known which is which.
struct DatePieces {
  std::vector<std::string_view> numbers;
  // Counted from 1, unlike the index that FindName gives.
  std::optional<int> namedMonth;
  const Era* era = nullptr;

  // An era is not a part of its own: after its letter the text must still give year, month and
  // day.
  size_t count() const { return numbers.size() + (namedMonth ? 1 : 0); }
};

// Takes one run of letters and tells whether a date may hold it. False makes the caller give up,
// so what is left in the pieces then does not matter.
bool TakeWord(std::string_view& text, DatePieces& pieces, const CountryProfile& profile) {
  const std::string_view word = TakeLetters(text);
  if (const auto month = FindName(kMonthNames, word)) {
    // std::exchange hands back the earlier month, so a second month name in the same date fails.
    return !std::exchange(pieces.namedMonth, *month + 1);
  }
  // With this date type a single letter is either an era or an error; it is not tried as a filler.
  if (word.size() == 1 && profile.dateType == DateType::kJapanEmperor) {
    const auto era = std::ranges::find(kEras, ToUpper(word.front()), &Era::letter);
    pieces.era = era == kEras.end() ? nullptr : &*era;
    return pieces.era != nullptr;
  }
  // The long date may have words of its own between the parts.
  const bool isFiller = profile.longDate.find(' ' + std::string(word) + ' ') != std::string::npos;
  // An empty word must fail: nothing was taken from the text, and the loop in TakeDatePieces would
  // otherwise not move on. This also ends the loop when the text runs out before the third part.
  return !word.empty() && (isFiller || FindName(kWeekdayNames, word));
}

// Stops at the third part and leaves the rest for the time: "5 Mar 2024 10:30" gives the numbers 5
// and 2024, the named month 3, and leaves "10:30".
std::optional<DatePieces> TakeDatePieces(std::string_view& text, const CountryProfile& profile) {
  const std::string separators = std::string(kDateSeparators) + profile.dateSeparator;
  DatePieces pieces;
  while (pieces.count() < kPartsOfDate) {
    if (const std::string_view digits = TakeDigits(text); !digits.empty()) {
      if (digits.size() > kMaxDateDigits) return std::nullopt;
      pieces.numbers.push_back(digits);
    } else if (!TakeWord(text, pieces, profile)) {
      return std::nullopt;
    }
    text = TrimStart(text, separators);
  }
  return pieces;
}

bool TakeDate(std::string_view& text, DateReading& reading, const CountryProfile& profile) {
  auto pieces = TakeDatePieces(text, profile);
  if (!pieces) return false;
  // At most one of the three parts is a named month, so there are at least two numbers here.
  auto& numbers = pieces->numbers;
  const DateOrder order = DateOrderOfPicture(profile.shortDate);
  // The year leads after an era letter, when the first number has three or four digits, or when
  // the profile says so and the last number is not itself a long year.
  const bool yearComesFirst = pieces->era || numbers.front().size() > 2 ||
                              (order == DateOrder::kYearMonthDay && numbers.back().size() <= 2);
  // Moves the year to the back and keeps the order of the others: 2024, 03, 05 becomes 03, 05,
  // 2024.
  if (yearComesFirst) std::rotate(numbers.begin(), numbers.begin() + 1, numbers.end());
  // Beside a named month the numbers are just day and year. After a leading year the month
  // precedes the day, whatever the profile's order.
  const bool dayComesFirst =
      pieces->namedMonth || (!yearComesFirst && order != DateOrder::kMonthDayYear);

  DateParts& parts = reading.parts;
  // The first year of an era is the year it starts in: year 5 of an era from 1989 is 1989 + 5 - 1
  // = 1993.
  parts.year =
      pieces->era ? pieces->era->start.year + ToInt(numbers.back()) - 1 : ReadYear(numbers.back());
  parts.month = pieces->namedMonth.value_or(ToInt(numbers[dayComesFirst ? 1 : 0]));
  parts.day = ToInt(numbers[dayComesFirst ? 0 : 1]);
  reading.hasDate = true;
  // If the profile binds dates to their era, a year that runs past the era's end fails.
  return !pieces->era || !profile.emperorDateBound || EraOf(DateFromParts(parts)) == pieces->era;
}

// Takes a separator and the number after it; empty when the text goes on otherwise.
std::string_view TakeTimePart(std::string_view& text, size_t maxLength,
                              const CountryProfile& profile) {
  for (const std::string_view separator : {std::string_view(profile.timeSeparator), {":"}, {"."}}) {
    std::string_view rest = text;
    if (!ConsumePrefix(rest, separator)) continue;
    if (const std::string_view digits = TakeDigits(rest, maxLength); !digits.empty()) {
      // The text moves on only when a digit follows the separator, so a trailing "." stays and
      // makes ReadTime fail.
      text = rest;
      return digits;
    }
  }
  return {};
}

// The whole text must be a time. An hour alone needs its half of the day.
bool ReadTime(std::string_view text, DateReading& reading, const CountryProfile& profile) {
  // At most two digits, so "1030" leaves "30" behind without a separator and fails.
  const std::string_view hour = TakeDigits(text, 2);
  const std::string_view minute = TakeTimePart(text, 2, profile);
  reading.parts.hour = ToInt(hour);
  reading.parts.minute = ToInt(minute);
  reading.parts.second = ToInt(TakeTimePart(text, 2, profile));
  reading.parts.microsecond = ReadMicroseconds(TakeTimePart(text, kMicrosecondDigits, profile));
  text = TrimStart(text);
  reading.halfDay = TakeHalfDay(text, profile);
  reading.hasTime = true;
  // "3 pm" passes without minutes, "3" does not.
  return !hour.empty() && (!minute.empty() || reading.halfDay) && text.empty();
}

std::optional<NumberValue> ReadDateFirst(std::string_view text, const CountryProfile& profile) {
  DateReading reading;
  if (!TakeDate(text, reading, profile)) return std::nullopt;
  return text.empty() || ReadTime(text, reading, profile) ? reading.Finish() : std::nullopt;
}

std::optional<NumberValue> ReadTimeAlone(std::string_view text, const CountryProfile& profile) {
  DateReading reading;
  return ReadTime(text, reading, profile) ? reading.Finish() : std::nullopt;
}

// Takes a prefix that has a digit wherever the shape has "9", and the shape's other characters.
bool TakeShape(std::string_view& text, std::string_view shape) {
  const auto fits = [](char place, char character) {
    return place == '9' ? IsDigit(character) : place == character;
  };
  // A text shorter than the shape differs in length and so does not fit; the text is then left as
  // it was.
  if (!std::ranges::equal(shape, text.substr(0, shape.size()), fits)) return false;
  text.remove_prefix(shape.size());
  return true;
}

}  // namespace

std::optional<NumberValue> ParseDateTime(std::string_view text, DateKind kind,
                                         const CountryProfile& profile) {
  text = Trim(text);
  if (kind == DateKind::kTimeOnly) return ReadTimeAlone(text, profile);
  const auto value = ReadDateFirst(text, profile);
  // This kind rules out a time alone, but not a time after the date.
  if (kind == DateKind::kDateOnly) return value;
  return value ? value : ReadTimeAlone(text, profile);
}

std::optional<DateLiteral> FmtParseDateLiteral(std::string_view text) {
  std::string_view rest = TrimStart(text);
  const size_t start = text.size() - rest.size();
  const bool hasDate = TakeShape(rest, "9999-99-99");
  // After a date the time is joined by "-", which TakeDatePieces later trims as a separator.
  const bool hasTime = TakeShape(rest, hasDate ? "-99.99.99" : "99.99.99");
  if (hasTime && TakeShape(rest, ".9")) TakeDigits(rest, kMicrosecondDigits - 1);
  // With a further digit, 1000-10-100 is a subtraction.
  if ((!hasDate && !hasTime) || (!hasTime && !TakeDigits(rest).empty())) return std::nullopt;

  // Counts from the start of the text, leading blanks included.
  const size_t length = text.size() - rest.size();
  // The default profile will do, since a year of four digits settles the order by itself.
  const auto value = ParseDateTime(text.substr(start, length - start),
                                   hasDate ? DateKind::kDateOnly : DateKind::kTimeOnly, {});
  // When the shape fits but the value cannot be read, the literal still has its length, with a
  // default NumberValue.
  return DateLiteral{length, value.value_or(NumberValue{})};
}

}  // namespace parlotte

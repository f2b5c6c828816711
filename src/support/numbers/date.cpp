/*
 * Converts between calendar dates and numbers that count days, with whole microseconds since
 * 0001-01-01 as the form in between. Elapsed turns a stored value into such a count and refuses
 * what lies outside the calendar; ToDays turns a count back into days. Reading and shifting dates
 * goes through Elapsed, while the two word-sized additions do the same arithmetic on machine
 * integers and report failure instead of NULL. The conversions to and from host time rest on the C
 * library's local time and touch no NumberValue.
 */
#include "support/numbers/date.h"

#include <chrono>
#include <ctime>

namespace parlotte {
namespace {

constexpr int kFirstHostYear = 1900;
namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year{kLastYear + 1} / 1 / 1;

NumberValue MicrosecondsPerDay() {
  return NumFromInteger(chrono::microseconds{chrono::days{1}}.count());
}

// A day count below 9999 years has at most 7 digits before the point, which leaves 15 decimals.
// The rounding error is then far below a microsecond, so Elapsed gets the same count back.
NumberValue ToDays(chrono::microseconds time) {
  return NumDivide(NumFromInteger(time.count()), MicrosecondsPerDay());
}

// The time since the first day; nothing for a value that is no date.
std::optional<chrono::microseconds> Elapsed(const NumberValue& date) {
  constexpr chrono::microseconds kEnd = kDayAfterLast - kFirstDay;
  // Rounding absorbs the error of a quotient that does not end: 8 hours are stored as
  // 0.3333333333333333333333 and come back as 28,800,000,000 microseconds. A negative value that
  // rounds to zero counts as the first moment.
  const NumberValue count = NumRound(NumMultiply(date, MicrosecondsPerDay()), 0);
  if (NumIsNull(count) || NumIsNegative(count)) return std::nullopt;
  // This has to come before NumToInteger, which would wrap a larger number around instead of
  // rejecting it.
  if (NumCompare(count, NumFromInteger(kEnd.count())) >= 0) return std::nullopt;
  return chrono::microseconds{NumToInteger(count)};
}

bool IsWithin(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

}  // namespace

NumberValue DateFromParts(const DateParts& parts) {
  // The fields are checked before chrono sees them, because its month and day types do not keep
  // values far out of range intact. A second of 60 is refused.
  const bool inRange = IsWithin(parts.year, 1, kLastYear) && IsWithin(parts.month, 1, 12) &&
                       IsWithin(parts.day, 1, 31) && IsWithin(parts.hour, 0, 23) &&
                       IsWithin(parts.minute, 0, 59) && IsWithin(parts.second, 0, 59) &&
                       IsWithin(parts.microsecond, 0, 999'999);
  if (!inRange) return {};
  const chrono::year_month_day date = chrono::year{parts.year} / parts.month / parts.day;
  // Catches days that their month lacks, such as February 30, which pass the check for 1 to 31.
  if (!date.ok()) return {};
  return ToDays(chrono::sys_days{date} - kFirstDay + chrono::hours{parts.hour} +
                chrono::minutes{parts.minute} + chrono::seconds{parts.second} +
                chrono::microseconds{parts.microsecond});
}

std::optional<DateParts> DateToParts(const NumberValue& date) {
  const auto elapsed = Elapsed(date);
  if (!elapsed) return std::nullopt;
  // For 1.5 this gives one day, hence 0001-01-02, and leaves 12 hours for the time of day.
  const auto days = chrono::floor<chrono::days>(*elapsed);
  const chrono::year_month_day day{kFirstDay + days};
  const chrono::hh_mm_ss time{*elapsed - days};
  return DateParts{
      .year = static_cast<int>(day.year()),
      .month = static_cast<int>(static_cast<unsigned>(day.month())),
      .day = static_cast<int>(static_cast<unsigned>(day.day())),
      .hour = static_cast<int>(time.hours().count()),
      .minute = static_cast<int>(time.minutes().count()),
      .second = static_cast<int>(time.seconds().count()),
      .microsecond = static_cast<int>(time.subseconds().count()),
  };
}

NumberValue DateWithKind(NumberValue date, DateKind kind) {
  // Only the high half of the byte changes. The length in the low half stays, so NULL remains NULL
  // and a number's 0x0C becomes 0x2C for kDateOnly.
  uint8_t& head = date.bytes()[0];
  head = (head & NumberValue::kLengthMask) | static_cast<uint8_t>(kind);
  return date;
}

DateKind DateKindOf(const NumberValue& date) {
  const auto kind = static_cast<DateKind>(date.bytes()[0] & ~NumberValue::kLengthMask);
  // Any other high half, which bytes from a file may hold, counts as a date with a time.
  return kind == DateKind::kDateOnly || kind == DateKind::kTimeOnly ? kind : DateKind::kDateAndTime;
}

NumberValue DateAddDays(const NumberValue& date, const NumberValue& days) {
  // Going through microseconds keeps one value for each moment, so that equal moments compare so.
  const auto elapsed = Elapsed(NumAdd(date, days));
  return elapsed ? ToDays(*elapsed) : NumberValue{};
}

NumberValue DateSubtractDays(const NumberValue& date, const NumberValue& days) {
  return DateAddDays(date, NumNegate(days));
}

// The steps of DateAddDays, in a machine word. A day is 864 followed by 8 zeros of microseconds,
// so the count in microseconds only needs its digits shifted.
ScaledNumber ScaledDateAddDays(ScaledNumber date, ScaledNumber days) {
  constexpr ScaledNumber kFails{0, kNotScaled};
  constexpr int64_t kDigitsOfDay = 864;
  constexpr int kZerosOfDay = 8;
  constexpr ScaledNumber kDay{chrono::microseconds{chrono::days{1}}.count(), 0};
  static_assert(kDigitsOfDay * kWordPowersOfTen[kZerosOfDay] == kDay.coefficient);
  constexpr int64_t kEnd = chrono::microseconds{kDayAfterLast - kFirstDay}.count();

  const ScaledNumber sum = ScaledSum(date, days);
  int64_t digits = 0;
  if (sum.exponent == kNotScaled ||
      __builtin_mul_overflow(sum.coefficient, kDigitsOfDay, &digits)) {
    return kFails;
  }
  // For the sum 1.5, held as 15 and exponent -1, digits is 12,960 and shift is 7, which makes
  // 129,600,000,000 microseconds. A negative shift means that the sum has more than 8 decimals, so
  // digits finer than a microsecond are rounded off as in Elapsed.
  const int shift = sum.exponent + kZerosOfDay;
  int64_t count = 0;
  if (shift < 0) {
    count = ScaledShortened({digits, shift}, 0, /*rounds=*/true).coefficient;
  } else if (__builtin_mul_overflow(digits, kWordPowersOfTen[size_t(shift)], &count)) {
    return kFails;
  }
  return count < 0 || count >= kEnd ? kFails : ScaledQuotient({count, 0}, kDay);
}

// A whole number of days from a day at midnight is another day at midnight.
int64_t SmallDateAddDays(int64_t date, int64_t days) {
  constexpr int64_t kDays = (kDayAfterLast - kFirstDay).count();
  // A failed SmallSum yields kNotSmall on either branch. Day 3,652,058 is 9999-12-31, so adding 1
  // to it reaches kDays and fails.
  const int64_t sum = SmallSum(date, days);
  return sum >= 0 && sum < kDays ? sum : kNotSmall;
}

// The difference may be negative, as ToDays checks no range. A value outside the calendar gives 0
// just as NULL does.
NumberValue DateDiffDays(const NumberValue& first, const NumberValue& second) {
  const auto from = Elapsed(second);
  const auto to = Elapsed(first);
  return from && to ? ToDays(*to - *from) : NumFromInteger(0);
}

std::optional<int> DateDayNumber(const NumberValue& date) {
  const auto elapsed = Elapsed(date);
  if (!elapsed) return std::nullopt;
  return static_cast<int>(chrono::floor<chrono::days>(*elapsed).count());
}

// The C library counts years from 1900 and months from 0. The microsecond is left out and so keeps
// its default of 0.
DateParts LocalDateParts(int64_t hostTime) {
  const time_t seconds = hostTime;
  tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + kFirstHostYear,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec};
}

// The -1 for tm_isdst lets mktime work out whether daylight saving time applies at that date.
// Microseconds are dropped.
int64_t HostTimeOf(const DateParts& local) {
  tm fields{.tm_sec = local.second,
            .tm_min = local.minute,
            .tm_hour = local.hour,
            .tm_mday = local.day,
            .tm_mon = local.month - 1,
            .tm_year = local.year - kFirstHostYear,
            .tm_isdst = -1};
  return mktime(&fields);
}

}  // namespace parlotte

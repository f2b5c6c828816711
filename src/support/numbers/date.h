// Date/Time values: a NumberValue that counts days from 0001-01-01 of the proleptic Gregorian
// calendar, a Monday. Its fraction is the time of day, exact to the microsecond.
#pragma once

#include "support/numbers/number.h"
#include "support/numbers/small_integer.h"

namespace parlotte {

// What a value was entered as; kept in the high half of its first byte.
enum class DateKind : uint8_t { kDateAndTime = 0x00, kDateOnly = 0x20, kTimeOnly = 0x70 };

// The date that a time without a date stands on is January 1 of this year.
inline constexpr int kYearOfBareTimes = 1899;

struct DateParts {
  int year = kYearOfBareTimes;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int microsecond = 0;

  bool operator==(const DateParts&) const = default;
};

// NULL unless the parts name a moment of the years 1 to 9999.
NumberValue DateFromParts(const DateParts& parts);
// Nothing for NULL and for a value outside those years.
std::optional<DateParts> DateToParts(const NumberValue& date);

// The same value, NULL included, marked as being of that kind.
NumberValue DateWithKind(NumberValue date, DateKind kind);
DateKind DateKindOf(const NumberValue& date);

// The days may have a fraction. NULL when an operand is, or when the result leaves the calendar.
NumberValue DateAddDays(const NumberValue& date, const NumberValue& days);
NumberValue DateSubtractDays(const NumberValue& date, const NumberValue& days);
// The same on numbers of a machine word. Each fails (kNotScaled, kNotSmall) where the result would
// be NULL or need more than a machine word.
ScaledNumber ScaledDateAddDays(ScaledNumber date, ScaledNumber days);
int64_t SmallDateAddDays(int64_t date, int64_t days);
// `first` minus `second` in days; 0 when either is NULL.
NumberValue DateDiffDays(const NumberValue& first, const NumberValue& second);

// The whole days since 0001-01-01. Modulo 7, that is the day of the week, from 0 for Monday.
std::optional<int> DateDayNumber(const NumberValue& date);

// Between the host's seconds since 1970 and the local date and time.
DateParts LocalDateParts(int64_t hostTime);
int64_t HostTimeOf(const DateParts& local);

}  // namespace parlotte

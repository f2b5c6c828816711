// The built-ins that build Date/Time values and take them apart.

#include <chrono>

#include "builtins/binding.h"
#include "support/numbers/date.h"

namespace parlotte {
namespace {

constexpr int kNoPart = -1;
constexpr int kMonthsPerQuarter = 3;
constexpr int kDaysPerWeek = 7;
constexpr int kWeekdayOfMonday = 2;
constexpr int kMicrosecondsPerHundredth = 10'000;

NumberValue VexDateConstruct(int year, int month, int day, int hour, int minute, int second) {
  return DateFromParts({year, month, day, hour, minute, second});
}

NumberValue VexDateCurrent() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  DateParts parts = LocalDateParts(system_clock::to_time_t(now));
  const auto hundredths = now.time_since_epoch() % seconds(1) / duration<int, std::centi>(1);
  parts.microsecond = static_cast<int>(hundredths) * kMicrosecondsPerHundredth;
  return DateFromParts(parts);
}

template <int DateParts::*kPart>
int PartOf(const NumberValue& date) {
  const std::optional<DateParts> parts = DateToParts(date);
  return parts ? *parts.*kPart : kNoPart;
}

constexpr auto VexDateYear = PartOf<&DateParts::year>;
constexpr auto VexDateMonth = PartOf<&DateParts::month>;
constexpr auto VexDateDay = PartOf<&DateParts::day>;
constexpr auto VexDateHour = PartOf<&DateParts::hour>;
constexpr auto VexDateMinute = PartOf<&DateParts::minute>;
constexpr auto VexDateSecond = PartOf<&DateParts::second>;

int VexDateQuarter(const NumberValue& date) {
  const int month = VexDateMonth(date);
  return month == kNoPart ? kNoPart : (month - 1) / kMonthsPerQuarter + 1;
}

int VexDateWeekday(const NumberValue& date) {
  const std::optional<int> day = DateDayNumber(date);
  return day ? (*day + kWeekdayOfMonday) % kDaysPerWeek : kNoPart;
}

// The start of the period of so many months in which a date lies.
template <int kMonths>
NumberValue PeriodBegin(const NumberValue& date) {
  const std::optional<DateParts> parts = DateToParts(date);
  if (!parts) return {};
  return DateFromParts({parts->year, (parts->month - 1) / kMonths * kMonths + 1});
}

constexpr auto VexDateMonthBegin = PeriodBegin<1>;
constexpr auto VexDateQuarterBegin = PeriodBegin<kMonthsPerQuarter>;
constexpr auto VexDateYearBegin = PeriodBegin<4 * kMonthsPerQuarter>;

// The Monday, at the same time of day.
NumberValue VexDateWeekBegin(const NumberValue& date) {
  const std::optional<int> day = DateDayNumber(date);
  return day ? DateSubtractDays(date, NumFromInteger(*day % kDaysPerWeek)) : NumberValue();
}

}  // namespace

BuiltinFamily DateBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDateCurrent),      PARLOTTE_BUILTIN(VexDateConstruct),
      PARLOTTE_BUILTIN(VexDateDay),          PARLOTTE_BUILTIN(VexDateHour),
      PARLOTTE_BUILTIN(VexDateMinute),       PARLOTTE_BUILTIN(VexDateMonth),
      PARLOTTE_BUILTIN(VexDateMonthBegin),   PARLOTTE_BUILTIN(VexDateQuarter),
      PARLOTTE_BUILTIN(VexDateQuarterBegin), PARLOTTE_BUILTIN(VexDateSecond),
      PARLOTTE_BUILTIN(VexDateWeekBegin),    PARLOTTE_BUILTIN(VexDateWeekday),
      PARLOTTE_BUILTIN(VexDateYear),         PARLOTTE_BUILTIN(VexDateYearBegin),
  };
}

}  // namespace parlotte

// Amounts of money and dates, as applications compute with them, against the same in Python with
// decimal.Decimal for the money, datetime.date for the dates and int for the counts.
#include "bench/harness.h"
#include "harness/builtins/windowless_app.h"

namespace parlotte {
namespace {

// An order line is a price times a quantity, rounded to cents.
constexpr char kProgram[] = R"(
  Internal Functions
    Function: OrderTotal
      Parameters
        Number: n
      Local variables
        Number: i
        Number: price
        Number: total
      Actions
        Set price = 0.05
        While i < n
          Set price = price + 0.05
          If price > 99.95
            Set price = 0.05
          Set total = total + VexNumberRound(price * 1.5 * 100) / 100
          Set i = i + 1
        Return total
    Function: LateDates
      Parameters
        Number: n
      Local variables
        Number: i
        Number: late
        Date/Time: day
      Actions
        Set day = 2020-01-01
        While i < n
          If day + 90 > 3000-01-01
            Set late = late + 1
          Set day = day + 1
          Set i = i + 1
        Return late
)";

Measurement Vex(std::string call, std::string expected) {
  return [=](benchmark::State& state) {
    WindowlessApp app(kProgram);
    for ([[maybe_unused]] auto iteration : state) {
      if (app.Evaluate(call) != expected) return state.SkipWithError("wrong result");
    }
  };
}

// Python's constants are made once, before the loop, as a careful Python programmer writes them;
// Vex reads its literals where they stand.
const Comparison kMoney("vex-money", Vex("OrderTotal(1000000)", "74974432.5"),
                        PythonPeer(R"(
from decimal import Decimal, ROUND_HALF_UP
def run():
    i, n = 0, 1000000
    price, step, top, start = Decimal('0.05'), Decimal('0.05'), Decimal('99.95'), Decimal('0.05')
    quantity, cent, total = Decimal('1.5'), Decimal('0.01'), Decimal(0)
    while i < n:
        price = price + step
        if price > top:
            price = start
        total = total + (price * quantity).quantize(cent, ROUND_HALF_UP)
        i = i + 1
    return total
)",
                                   "74974432.50"));

const Comparison kDates("vex-dates", Vex("LateDates(1000000)", "642151"),
                        PythonPeer(R"(
from datetime import date, timedelta
def run():
    i, n, late = 0, 1000000, 0
    day, last = date(2020, 1, 1), date(3000, 1, 1)
    term, step = timedelta(days=90), timedelta(days=1)
    while i < n:
        if day + term > last:
            late = late + 1
        day = day + step
        i = i + 1
    return late
)",
                                   "642151"));

}  // namespace
}  // namespace parlotte

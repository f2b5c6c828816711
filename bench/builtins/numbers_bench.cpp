// Amounts of money and dates, as applications compute with them, against the same in Python with
// decimal.Decimal and datetime.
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
        Date/Time: last
      Actions
        Set day = VexDateConstruct(2020, 1, 1, 0, 0, 0)
        Set last = VexDateConstruct(3000, 1, 1, 0, 0, 0)
        While i < n
          If day + 30 > last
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

const Comparison kMoney("vex-money", Vex("OrderTotal(1000000)", "74974432.5"), PythonPeer(R"(
from decimal import Decimal, ROUND_HALF_UP
def run():
    i, n, one = Decimal(0), Decimal(1000000), Decimal(1)
    price, step, top, start = Decimal('0.05'), Decimal('0.05'), Decimal('99.95'), Decimal('0.05')
    quantity, cent, total = Decimal('1.5'), Decimal('0.01'), Decimal(0)
    while i < n:
        price = price + step
        if price > top:
            price = start
        total = total + (price * quantity).quantize(cent, ROUND_HALF_UP)
        i = i + one
)"));

const Comparison kDates("vex-dates", Vex("LateDates(1000000)", "642091"), PythonPeer(R"(
from datetime import datetime, timedelta
from decimal import Decimal
def run():
    i, n, one, late = Decimal(0), Decimal(1000000), Decimal(1), Decimal(0)
    day, last = datetime(2020, 1, 1), datetime(3000, 1, 1)
    term, step = timedelta(days=30), timedelta(days=1)
    while i < n:
        if day + term > last:
            late = late + one
        day = day + step
        i = i + one
)"));

}  // namespace
}  // namespace parlotte

// Vex programs against the same in Python, with decimal.Decimal for its numbers.
#include "bench/harness.h"
#include "harness/language/vex_app.h"

namespace parlotte {
namespace {

constexpr std::string_view kProgram = R"(
  Internal Functions
    Function: Count
      Parameters
        Number: n
      Local variables
        Number: i
        Number: s
      Actions
        While i < n
          Set s = s + i
          Set i = i + 1
        Return s
    Function: Fibonacci
      Parameters
        Number: n
      Actions
        If n < 2
          Return n
        Return Fibonacci(n - 1) + Fibonacci(n - 2)
    Function: FillAndSum
      Parameters
        Number: n
      Local variables
        Number: a[*]
        Number: i
        Number: s
      Actions
        While i < n
          Set a[i] = i
          Set i = i + 1
        Set i = 0
        While i < n
          Set s = s + a[i]
          Set i = i + 1
        Return s
)";

Measurement Vex(std::string_view call, std::string_view expected) {
  return [=](benchmark::State& state) {
    VexApp app(kProgram);
    if (!app.Run()) return state.SkipWithError("the program does not run");
    for (auto _ : state) {
      if (app.Evaluate(call) != expected) return state.SkipWithError("wrong result");
    }
  };
}

const Comparison kLoop("vex-loop", Vex("Count(10000000)", "49999995000000"), PythonPeer(R"(
from decimal import Decimal
def run():
    i, s, n, one = Decimal(0), Decimal(0), Decimal(10000000), Decimal(1)
    while i < n:
        s = s + i
        i = i + one
)"));

const Comparison kCalls("vex-calls", Vex("Fibonacci(27)", "196418"), PythonPeer(R"(
from decimal import Decimal
one, two = Decimal(1), Decimal(2)
def fibonacci(n):
    if n < two:
        return n
    return fibonacci(n - one) + fibonacci(n - two)
def run():
    fibonacci(Decimal(27))
)"));

const Comparison kArrays("vex-arrays", Vex("FillAndSum(1000000)", "499999500000"), PythonPeer(R"(
from decimal import Decimal
def run():
    a, i, s, n, one = [], Decimal(0), Decimal(0), Decimal(1000000), Decimal(1)
    while i < n:
        a.append(i)
        i = i + one
    i = Decimal(0)
    while i < n:
        s = s + a[int(i)]
        i = i + one
)"));

}  // namespace
}  // namespace parlotte

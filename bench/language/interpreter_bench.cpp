// Vex programs against the same in Python, which counts with its int as a Python programmer does.
#include "bench/harness.h"
#include "harness/language/vex_app.h"

namespace parlotte {
namespace {

// The loops count on local numbers starting at 0 in each call, as nothing sets i or s beforehand.
// The benchmark calls the same function again and again and expects the same result.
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

// The views are captured as they are, without a copy of the text, so the arguments must outlive
// static initialization. String literals do; a temporary string would not. Loading the program
// happens before the loop and is not timed.
Measurement Vex(std::string_view call, std::string_view expected) {
  return [=](benchmark::State& state) {
    VexApp app(kProgram);
    if (!app.Run()) return state.SkipWithError("the program does not run");
    for (auto _ : state) {
      if (app.Evaluate(call) != expected) return state.SkipWithError("wrong result");
    }
  };
}

// The sum of 0 to n - 1 is n * (n - 1) / 2, here 10000000 * 9999999 / 2.
const Comparison kLoop("vex-loop", Vex("Count(10000000)", "49999995000000"),
                       PythonPeer(R"(
def run():
    i, s, n = 0, 0, 10000000
    while i < n:
        s = s + i
        i = i + 1
    return s
)",
                                  "49999995000000"));

// Almost pure call overhead: computing Fibonacci(30) this way takes 2692537 calls.
const Comparison kCalls("vex-calls", Vex("Fibonacci(30)", "832040"),
                        PythonPeer(R"(
def fibonacci(n):
    if n < 2:
        return n
    return fibonacci(n - 1) + fibonacci(n - 2)
def run():
    return fibonacci(30)
)",
                                   "832040"));

// The array grows by one element per step on both sides, then is read back in order.
const Comparison kArrays("vex-arrays", Vex("FillAndSum(1000000)", "499999500000"),
                         PythonPeer(R"(
def run():
    a, i, s, n = [], 0, 0, 1000000
    while i < n:
        a.append(i)
        i = i + 1
    i = 0
    while i < n:
        s = s + a[i]
        i = i + 1
    return s
)",
                                    "499999500000"));

}  // namespace
}  // namespace parlotte

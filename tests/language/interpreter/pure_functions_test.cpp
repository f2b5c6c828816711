// Functions that compute with their own Numbers alone, which run on machine words, against their
// statements: a break point that the debugger passes over leaves a function to its statements.
#include <gtest/gtest.h>

#include <string>

#include "base/scope.h"
#include "harness/language/vex_app.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/run.h"
#include "outline/item_flags.h"

namespace parlotte {
namespace {

constexpr std::string_view kProgram = R"(
  Variables
    Number: nWritten
  Internal Functions
    Function: Fib
      Parameters
        Number: n
      Actions
        If n < 2
          Return n
        Return Fib(n - 1) + Fib(n - 2)
    Function: Power
      Parameters
        Number: base
        Number: exponent
      Actions
        If exponent = 0
          Return 1
        Return base * Power(base, exponent - 1)
    Function: Ackermann
      Parameters
        Number: m
        Number: n
      Actions
        If m = 0
          Return n + 1
        If n = 0
          Return Ackermann(m - 1, 1)
        Return Ackermann(m - 1, Ackermann(m, n - 1))
    Function: Loops
      Parameters
        Number: n
      Local variables
        Number: i
        Number: s
      Actions
        While i < n
          Set i = i + 1
          If i > 3
            Set s = s + i * 2
          Else
            Set s = s - 100
        Return s
    Function: NoReturn
      Parameters
        Number: n
      Actions
        Set n = Fib(n) + 1
    Function: Deep
      Parameters
        Number: levels
      Actions
        If levels > 0
          Return Deep(levels - 1) + 1
        Return 0
    Function: Writes
      Parameters
        Number: n
      Actions
        Set nWritten = n
        Return Fib(n)
    Function: CallsWrites
      Parameters
        Number: n
      Actions
        Return Writes(n) + 1
)";

// The names of the functions that the cases call.
constexpr std::string_view kFunctions[] = {"Fib",      "Power", "Ackermann", "Loops",
                                           "NoReturn", "Deep",  "Writes",    "CallsWrites"};

struct Case {
  std::string_view call;
  std::string_view value;
};

// Each is run twice, as a site takes the quick way only once it has run.
constexpr Case kCases[] = {
    {"Fib(0)", "0"},
    {"Fib(1)", "1"},
    {"Fib(20)", "6765"},
    {"Fib(-3)", "-3"},
    {"Fib(3.5)", "3.5"},  // a fraction leaves the call to the statements
    {"Power(3, 4)", "81"},
    {"Power(4, 31)", "4611686018427387904"},
    {"Power(-8, 21)", "-9223372036854775808"},
    // Beyond a word, after many calls that fit one.
    {"Power(8, 21)", "9223372036854775808"},
    {"Power(10, 19)", "10000000000000000000"},
    {"Power(0.5, 3)", "0.125"},
    {"Ackermann(2, 3)", "9"},
    {"Ackermann(1, Ackermann(1, 2))", "6"},
    {"Loops(2)", "-200"},
    {"Loops(10)", "-202"},
    {"NoReturn(10)", "0"},
    {"Deep(50)", "50"},
    {"Deep(54)", "54"},  // as deep as calls nest
    {"Writes(7) + nWritten", "20"},
    {"Set nWritten = 0"},
    {"CallsWrites(6) + nWritten", "15"},
};

// Marks or clears a break point on each statement of the functions.
void MarkStatements(const VexApp& app, bool marked) {
  for (const std::string_view function : kFunctions) {
    ItemSetFlagInSubtree(app.ItemNamed(function), ItemFlag::kBreakpoint, marked);
  }
  ExecDebugBreakPointsChanged();
}

// The values and boxes of the calls, each on a line.
std::string Run(VexApp& app, std::span<const std::string_view> calls) {
  std::string outcome;
  for (const std::string_view call : calls) {
    for (int time = 0; time < 2; ++time) outcome += app.Evaluate(call) + app.TakeBoxes() + '\n';
  }
  return outcome;
}

std::string RunBothWays(std::span<const std::string_view> calls, std::string& general) {
  const ScopedValue passingOver(ExecRunOptions().ignoreBreakPoints, true);
  std::string quick;
  for (const bool marked : {false, true}) {
    VexApp app(kProgram);
    EXPECT_TRUE(app.Run()) << app.errors();
    MarkStatements(app, marked);
    (marked ? general : quick) = Run(app, calls);
  }
  return quick;
}

TEST(PureFunctions, GiveWhatTheirStatementsGive) {
  std::vector<std::string_view> calls;
  std::string expected;
  for (const auto& [call, value] : kCases) {
    calls.push_back(call);
    expected += std::string(value) + '\n' + std::string(value) + '\n';
  }
  std::string general;
  EXPECT_EQ(RunBothWays(calls, general), expected);
  EXPECT_EQ(general, expected);
}

// The calls nest as deep as the statements let them, and the error halts the run as the statements
// report it.
TEST(PureFunctions, HaltAtTheLimitOfNestingAsTheStatementsDo) {
  for (const std::string_view call : {"Deep(55)", "Power(2, -1)", "Ackermann(3, 10)"}) {
    SCOPED_TRACE(call);
    const std::string_view calls[] = {"Fib(5)", call};
    std::string general;
    const std::string quick = RunBothWays(calls, general);
    EXPECT_EQ(quick, general);
    EXPECT_NE(quick.find("halted"), std::string::npos) << quick;
    EXPECT_NE(quick.find("The depth of function calls"), std::string::npos) << quick;
  }
}

}  // namespace
}  // namespace parlotte

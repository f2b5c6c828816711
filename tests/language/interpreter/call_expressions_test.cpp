// Number expressions over calls of the application's own functions, which run without a frame
// once their sites have run.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "harness/language/vex_app.h"
#include "harness/services/message_boxes.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "windows/app_messages.h"

namespace parlotte {
namespace {

// Each Return, Set or condition calls Id, also in a loop. Id writes a system variable, which shows
// the caller's context again once the call has ended. The general form calls Held in its place,
// which also passes a variable back from every site, and so always runs the nodes.
constexpr std::string_view kCases = R"(
          Select Case op
            Case 1
              Return Id(x) + 7
            Case 2
              Return 7 - Id(x)
            Case 3
              Return Id(x) * Id(x - 1)
            Case 4
              Return Id(x) / 4
            Case 5
              Return Id(x - 1) + Id(x + 1)
            Case 6
              Return Id(Id(x) * 3) - 1
            Case 7
              Return Id(x / 3) + 1
            Case 8
              Return Id(x) + 9223372036854775807
            Case 9
              Return Id(x) >= Id(2)
            Case 10
              If Id(x) < 2
                Return 1
              Return 0
            Case 11
              If 0 != Id(x) * 2
                Return Id(x) - Id(1)
              Return -1
            Case 12
              Return Id(6) / (x - 3)
            Case 13
              Set y = Id(x) + 1
              Return y
            Case 14
              While Id(y) < 3
                Set y = y + 1
                If Id(y) = 2
                  Set y = Id(y) + 1
              Return y + x
            Case 15
              Return Id(x) * 0 + wParam
            Case 16
              Return Id(x - 9223372036854775807) + Id(x * 2))";

std::string Program() {
  const std::string general =
      std::regex_replace(std::string(kCases), std::regex(R"(Id\()"), "Held(spare, ");
  return R"(
    Internal Functions
      Function: Id
        Parameters
          Number: value
        Actions
          Set wParam = 99
          Return value
      Function: Held
        Parameters
          Receive Number: spare
          Number: value
        Actions
          Set wParam = 99
          Return value
)" + NumberFunction("Quick", "x", {"y"}, kCases) +
         NumberFunction("General", "x", {"y", "spare"}, general) + R"(
      Function: Deep
        Parameters
          Number: levels
        Actions
          If levels > 1
            If Deep(levels - 1) < 0
              Return 0
          Return levels
  )";
}

TEST(CallExpressions, GiveWhatTheNodesGiveForEveryNumber) {
  VexApp app(Program());
  ASSERT_TRUE(app.Run()) << app.errors();
  constexpr int kOperations = 16;
  constexpr int kDivisionByZero = 12;
  for (const std::string_view x :
       {"0", "1", "-1", "2", "2.5", "-0.125", "9223372036854775807", "-9223372036854775807 - 1",
        "99999999999999999999", "0.000000000000000001", "NUMBER_Null"}) {
    for (int op = 1; op <= kOperations; ++op) {
      // A division by zero halts the run, which ends it.
      if (op == kDivisionByZero) continue;
      const std::string arguments = "(" + std::string(x) + ", " + std::to_string(op) + ")";
      SCOPED_TRACE(arguments);
      const std::string general = app.Evaluate("General" + arguments);
      const std::string generalBoxes = app.TakeBoxes();
      for (const char* time : {"the first time", "once the sites have run"}) {
        EXPECT_EQ(app.Evaluate("Quick" + arguments), general) << time;
        EXPECT_EQ(app.TakeBoxes(), generalBoxes) << time;
      }
    }
  }
  app.ExpectValues({{"Quick(2, 3)", "2"},
                    {"Quick(2.5, 5)", "5"},
                    {"Quick(3, 6)", "8"},
                    {"Quick(1, 8)", "9223372036854775808"},
                    {"Quick(2, 9)", "1"},
                    {"Quick(1, 10)", "1"},
                    {"Quick(3, 11)", "2"},
                    {"Quick(-2, 13)", "-1"},
                    {"Quick(-2, 14)", "1"},
                    {"Quick(5, 15)", "0"}});
  app.ExpectValues({{"Quick(6, 12)", "2"}});
  EXPECT_EQ(app.Evaluate("Quick(3, 12)"), "halted") << "once the site has run";
  EXPECT_EQ(app.TakeBoxes(), "Division by zero -- Halt application?");
}

// A condition that calls counts as one evaluation more, as the nodes do.
TEST(CallExpressions, NestAsDeepAsTheNodesAndHaltBeyond) {
  VexApp app(Program());
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({{"Deep(55)", "55"}, {"Deep(55)", "55"}});
  EXPECT_EQ(app.Evaluate("Deep(56)"), "halted");
  EXPECT_TRUE(app.TakeBoxes().starts_with("Unrecoverable Error: The depth of function calls"));
}

}  // namespace
}  // namespace parlotte

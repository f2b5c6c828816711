// Statements, messages, contexts and strings in a run without windows.
#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <tuple>

#include "harness/language/vex_app.h"
#include "harness/services/message_boxes.h"
#include "language/interpreter/arrays.h"
#include "language/interpreter/context.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/run.h"
#include "language/interpreter/variables.h"
#include "language/model/catalogue.h"
#include "outline/item_flags.h"
#include "outline/strings.h"
#include "resources/string_id.h"
#include "support/numbers/number.h"
#include "windows/app_messages.h"

namespace parlotte {
namespace {

// Next has a side effect, so the empty While still counts: its condition raises n to 1, 2 and then
// 3, where it fails. The empty If at n = 3 must then skip its Else, which would return -1, and the
// When SqlError block must not run as an ordinary statement, which would return -2.
TEST(Statements, EmptyBlocksEndAtOnceAndACaseThatReachesDefaultEndsTheAction) {
  VexApp app(R"(
    Variables
      Number: n
    Internal Functions
      Function: Next
        Actions
          Set n = n + 1
          Return n
    Application Actions
      On VEM_User
        Set n = 0
        While Next() < 3
        If n = 3
        Else
          Return -1
        When SqlError
          Return -2
        Select Case wParam
          Case 1
            Set n = 10
          Default
        Return n
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // With wParam 2 no Case matches and the empty Default lets the action go on to Return n, which
  // gives the 3 that the While left.
  EXPECT_EQ(ExecDispatchMessage({}, VEM_User, 2, 0), 3);
  // Case 1 has no Break, so it runs on into Default, and there the action ends. Return n is not
  // reached, so the dispatch gives no value, while the 10 stored in n shows that the Case itself
  // ran.
  EXPECT_EQ(ExecDispatchMessage({}, VEM_User, 1, 0), std::nullopt);
  EXPECT_EQ(app.Evaluate("n"), "10");
}

// A statement whose code has a shortcut goes on to the statement that its value picks, without
// asking its type. The general form reads each variable through Held, which passes a variable back
// and so leaves every statement to the nodes, and to the statement loop's steps by type.
TEST(Statements, TakeTheSameQuickStepsAsTheirNodesDo) {
  // The digits of trace record which branches ran, so a jump to the wrong statement changes the
  // result even when x ends up the same. Each @ marks a read of a variable that can be turned into
  // a call; the names after Set carry none, as they are stored into and must stay plain variables.
  constexpr std::string_view kSteps = R"(
          Set trace = 1
          Set y = @x * 1000000000000
          If @x < 3
            Set trace = @trace * 10 + 1
          If @x > 5
          Else
            Set trace = @trace * 10 + 2
          If @x = 1
          While @passes < 5 And @x < 4
            Set passes = @passes + 1
            Set x = @x + 1
            If @x = 2
              Set trace = @trace * 10 + 3
            Else
              Set trace = @trace * 10 + 4
            If @x > 2
              While FALSE
          If @x >= 4
            If @x * 2 > 9
              Return @trace * 10 + @y
          Return @trace * 100 + @y)";
  // Builds one function from kSteps, with read as the replacement for each marked name: "$1"
  // leaves the bare variable, while "Held(spare, $1)" wraps it in a call. Both functions declare
  // spare, so that their variables are the same and only the reads differ.
  const auto function = [&](std::string_view name, const char* read) {
    return std::string("\n      Function: ") + std::string(name) + R"(
        Parameters
          Number: x
        Local variables
          Number: trace
          Number: y
          Number: passes
          Number: spare
        Actions)" +
           std::regex_replace(std::string(kSteps), std::regex(R"(@(\w+))"), read);
  };
  // Held hands back its second parameter and leaves spare alone. Its Receive parameter is what
  // makes each call pass a variable back, and so keeps the General function off the shortcuts.
  VexApp app(R"(
    Internal Functions
      Function: Held
        Parameters
          Receive Number: spare
          Number: value
        Actions
          Return value)" +
             function("Quick", "$1") + function("General", "Held(spare, $1)"));
  ASSERT_TRUE(app.Run()) << app.errors();
  // The list crosses the thresholds 2, 3, 4 and 5 of the conditions, then adds fractions, the
  // largest 64-bit integer, a number beyond it, and null, for which the comparisons must agree
  // too.
  for (const std::string_view x : {"0", "1", "2", "3", "4", "5", "6", "2.5", "-0.125",
                                   "9223372036854775807", "99999999999999999999", "NUMBER_Null"}) {
    const std::string arguments = "(" + std::string(x) + ")";
    SCOPED_TRACE(arguments);
    const std::string general = app.Evaluate("General" + arguments);
    EXPECT_EQ(app.Evaluate("Quick" + arguments), general);
  }
  // Fixed values guard against both forms being wrong alike. From x = 0, trace grows 1, 11, 112,
  // then 4, 3, 4, 4 are appended as x passes 1 to 4, giving 1124344; 4 * 2 is not above 9, so the
  // result is 1124344 * 100 + 0. From x = 6 the loop is skipped and the result is 1 * 10 +
  // 6000000000000.
  app.ExpectValues({{"Quick(0)", "112434400"}, {"Quick(6)", "6000000000010"}});
}

// Each pass stores a[i] * factor + a[i] - 1, so Repeat(2, 1) holds 2, 3, 5, 9 and returns 18.
// Starting at 4611686018427387904, the first pass gives 9223372036854775807, the last value that
// fits a signed 64-bit word, and the second outgrows it. In the next case n is the lowest such
// integer, whose negation does not fit.
TEST(Operators, GiveTheSameWhenNumbersOutgrowMachineIntegers) {
  VexApp app(R"(
    Variables
      Number: n
      Number: a[*]
    Internal Functions
      Function: Repeat
        Parameters
          Number: start
          Number: factor
        Local variables
          Number: i
        Actions
          Set a[0] = start
          While i < 3
            Set a[i + 1] = a[i] * factor + a[i] - 1
            Set i = i + 1
          Set n = a[i]
          If n > 0
            Return n + n
          Return 0 - n
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"Repeat(2, 1)", "18"},
      {"Repeat(2, 0.5)", "4"},
      {"Repeat(4611686018427387904, 1)", "73786976294838206450"},
      {"Repeat(-9223372036854775805, 0)", "9223372036854775808"},
      {"Repeat(3, 9999999)", "5999999799999979999998"},
      {"Repeat(NUMBER_Null, 1)", ""},
  });
}

// Scaled by ten, x is 9223372036854775807, so adding 0.1 already passes a signed 64-bit word
// although the amount looks small. The expected x * x and the quotients that do not end are
// rounded to 22 significant digits, and the values near 0.000000000000000001 need more decimal
// places than one word can scale.
TEST(Operators, GiveTheSameWhenAmountsOutgrowMachineWords) {
  VexApp app(R"(
    Variables
      Number: x
      Number: y
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"Set x = 922337203685477580.7"},
      {"Set y = 0.1"},
      {"x + y", "922337203685477580.8"},
      {"x - y", "922337203685477580.6"},
      {"y - x", "-922337203685477580.6"},
      {"x * y", "92233720368547758.07"},
      {"x * x", "850705917302346158474000000000000000"},
      {"x / y", "9223372036854775807"},
      {"y / x", "0.0000000000000000001084202172485504434125"},
      {"x > y AND y < x AND x != y", "1"},
      {"Set x = 1.5"},
      {"Set y = 0.25"},
      {"x * y - 0.375", "0"},
      {"x / y", "6"},
      {"y / x", "0.1666666666666666666667"},
      {"x - y * 6 = 0", "1"},
      {"x = 1.50 AND x > 1.499", "1"},
      {"Set x = 0.000000000000000001"},
      {"x * x", "0.000000000000000000000000000000000001"},
      {"x * x * 10 + x", "0.00000000000000000100000000000000001"},
      {"x + x / 10", "0.0000000000000000011"},
      {"x + 100000000000000000000", "100000000000000000000"},
  });
}

// Stand-ins for the built-ins, which lie above this folder.
Value SendMsg(BuiltinArguments arguments) {
  // The window in arguments[0] is ignored and the message goes to the application's own actions.
  // An action that returns nothing leaves an empty optional, which becomes kNoMessageResult, since
  // a built-in has to return some Value.
  return Value(ExecDispatchMessage({}, arguments[1].integer(), arguments[2].integer(),
                                   arguments[3].integer())
                   .value_or(kNoMessageResult));
}

// Encodes the context as it is at the moment of the call, so the bytes hold the wParam of the
// message being handled. A test can decode them later, or alter them first.
Value ContextCurrent(BuiltinArguments) {
  return Value(StringRef::FromBytes(ExecCurrentContext().Encode()));
}

// As when the user closes the application while a built-in lets messages through.
Value EndRun(BuiltinArguments) {
  ExecRunStop();
  return Value(1);
}

// Writes its second argument to check that a received string comes back to the caller. The result
// needs 33 bits on purpose: cut to 32 bits, 0x1'0000'0005 reads as 5, which is what the caller
// must see.
Value StrUpper(BuiltinArguments arguments) {
  arguments[1] = Value(StringRef("UPPER"));
  return Value(0x1'0000'0005);
}

Value Quit(BuiltinArguments) { return Value(VexQuit()); }

// Runs an action that stores into the variable of its first argument, then reads that argument.
Value ScanAfterAClick(BuiltinArguments arguments) {
  // The dispatch comes before the argument is read. VEM_Click in the fixture's program replaces s,
  // so the string in arguments[0] then lives only by the reference that the call holds.
  ExecDispatchMessage({}, VEM_Click, 0, 0);
  const size_t found = arguments[0].string().text().find(arguments[1].string().text());
  return Value(found == std::string_view::npos ? -1 : static_cast<int64_t>(found));
}

// Runs an action that stores into the variable that it receives, and leaves that argument alone.
Value LowerAfterAClick(BuiltinArguments) {
  ExecDispatchMessage({}, VEM_Click, 0, 0);
  return Value(0);
}

// Replaces the first of the strings that it receives.
Value ReplaceTheFirst(BuiltinArguments arguments) {
  arguments[0] = Value(StringRef("x"));
  return Value(1);
}

// What the stand-in of VexNumberTan does when its argument is the global `at`.
enum class Disturbance : uint8_t { kNone, kRunsCode, kStopsTheRun, kFails, kGrows, kSetsABreak };

// The name must be a global that the running program declares. Hence DisturbAt can be used only by
// programs with both `at` and `what`, and the kinds that look up more need `grown` and `last` as
// well.
int64_t GlobalInteger(std::string_view name) {
  return NumToInteger(ExecFindGlobal(name)->Get().number());
}

// The arguments that it was called with, in order.
std::string& DisturbancesAsked() {
  // Kept outside the running application, so the record can still be read after a disturbance has
  // stopped the run and its variables are gone. Tests clear it before each call that they check.
  static std::string asked;
  return asked;
}

// The statement that it put a break point on.
HITEM& BreakPointSet() {
  // Empty while no break point is pending. The test takes the item out with an exchange and clears
  // its flag, so that the break point does not reach the next function or case.
  static HITEM item{};
  return item;
}

// Does one thing that a built-in may do to the run that is calling it. After it returns, the
// caller may find other values in its globals, a moved array, an error or no run at all, so
// whatever it kept from before the call may be stale.
void Disturb(Disturbance disturbance) {
  switch (disturbance) {
    case Disturbance::kNone: break;
    case Disturbance::kRunsCode: ExecDispatchMessage({}, VEM_User, 0, 0); break;
    case Disturbance::kStopsTheRun: ExecRunStop(); break;
    case Disturbance::kFails: ExecRecoverableError(StringId::kDivisionByZero); break;
    case Disturbance::kGrows:
      // Asks for an element far beyond those in use, index 3000 when last is 3, so that the
      // dynamic array has to grow in the middle of a loop that may have remembered where its
      // elements lie.
      ArrElement(static_cast<HARRAY>(ExecFindGlobal("grown")->Get().integer()),
                 static_cast<int32_t>(GlobalInteger("last") * 1000));
      break;
    case Disturbance::kSetsABreak:
      // The statement is the one running now, which contains the call. Its break point can
      // therefore be met only when the loop comes round to it again.
      BreakPointSet() = ExecCurrentContext().statement;
      ItemSetFlag(BreakPointSet(), ItemFlag::kBreakpoint, true);
      ExecDebugBreakPointsChanged();
      break;
  }
}

// Records the call before disturbing, so the call that stops the run is in the list too. Both
// globals are read before Disturb starts, since a stopped run may no longer have them. The result
// 0 leaves the sums and conditions around the call unchanged.
Value DisturbAt(BuiltinArguments arguments) {
  const int64_t asked = NumToInteger(arguments[0].number());
  DisturbancesAsked() += std::to_string(asked) + " ";
  if (asked == GlobalInteger("at")) Disturb(static_cast<Disturbance>(GlobalInteger("what")));
  return Value(NumFromInteger(0));
}

// Maps the numbers of a few built-ins to the functions above, which need not do what the names
// say; VexNumberTan, for one, computes no tangent. Any other number gives nullptr, which
// AMissingOneIsFatal relies on when it calls VexNumberRandom.
BuiltinEntry FindStandIn(uint16_t number) {
  switch (BuiltinId{number}) {
    case BuiltinId::VexNumberTan: return DisturbAt;
    case BuiltinId::VexYieldStopMessages: return EndRun;
    case BuiltinId::VexSendMsg: return SendMsg;
    case BuiltinId::VexContextCurrent: return ContextCurrent;
    case BuiltinId::VexStrUpper: return StrUpper;
    case BuiltinId::VexQuit: return Quit;
    case BuiltinId::VexStrScan: return ScanAfterAClick;
    case BuiltinId::VexStrLower: return LowerAfterAClick;
    case BuiltinId::VexPrtSetup: return ReplaceTheFirst;
    default: return nullptr;
  }
}

// A function of a day and a count, with these actions.
std::string DayFunction(std::string_view name, const std::string& actions) {
  // The actions must begin with a line break and be indented below Actions, as the program's
  // blocks are told apart by their indentation. Declaring day as Date/Time makes the arithmetic on
  // it date arithmetic.
  return "\n      Function: " + std::string(name) + R"(
        Returns
          Date/Time:
        Parameters
          Date/Time: day
          Number: later
        Actions)" +
         actions + "\n";
}

// A variable of the running function and a whole number take a quicker way than other operands,
// and so does such a variable and an operand that is computed.
TEST(Operators, GiveTheSameOnAVariableOfTheFunctionAndAWholeNumberAsOnAnyOperands) {
  // Adds a whole number to a variable of the function and subtracts one from it, but with a date,
  // where the result must also stay within the range of dates.
  constexpr std::string_view kDayCases = R"(
          If later > 0
            Return day + 30
          Return day - 30)";
  // Cases 1 to 10 pair x with a constant. Case 11 first copies x to a local variable. Cases 12 to
  // 14 have a computed right operand: y starts at 0, so they come to x + 7, x * -3 and x < 2, with
  // the operand known only at run time.
  constexpr std::string_view kCases = R"(
          Select Case op
            Case 1
              Return x + 7
            Case 2
              Return x - 7
            Case 3
              Return x * 3
            Case 4
              Return x / 4
            Case 5
              Return x < 2
            Case 6
              Return x > 2
            Case 7
              Return x = 2
            Case 8
              Return x <= 2
            Case 9
              Return x >= 2
            Case 10
              Return x != 2
            Case 11
              Set y = x
              Return y - 1
            Case 12
              Return x + (y + 7)
            Case 13
              Return x * (y - 3)
            Case 14
              Return x < (y + 2))";
  // Id receives its argument: a call of it passes a variable back, and always runs the nodes.
  VexApp app(
      R"(
    Internal Functions
      Function: Id
        Parameters
          Receive Number: value
        Actions
          Return value)" +
      NumberFunction("Quick", "x", {"y"}, kCases) +
      NumberFunction("General", "given", {"y"},
                     std::regex_replace(std::string(kCases), std::regex(R"(\bx\b)"), "Id(given)")) +
      R"(
      Function: DayId
        Returns
          Date/Time:
        Parameters
          Date/Time: day
        Actions
          Return day
  )" + DayFunction("QuickDay", std::string(kDayCases)) +
      DayFunction("GeneralDay", std::regex_replace(std::string(kDayCases), std::regex(R"(\bday\b)"),
                                                   "DayId(day)")));
  ASSERT_TRUE(app.Run()) << app.errors();
  // Must equal the number of Cases in kCases. A Case added there without raising this is never
  // called.
  constexpr int kOperations = 14;
  // The values sit on both sides of the limits of a signed 64-bit integer, so that adding 7,
  // subtracting 7 or multiplying by 3 fits for some and overflows for others. The lowest integer
  // is written as a subtraction.
  for (const std::string_view x :
       {"0", "1", "-1", "2", "2.5", "-0.125", "9223372036854775800", "9223372036854775807",
        "-9223372036854775807", "-9223372036854775807 - 1", "99999999999999999999",
        "0.000000000000000001", "NUMBER_Null"}) {
    for (int op = 1; op <= kOperations; ++op) {
      const std::string arguments = "(" + std::string(x) + ", " + std::to_string(op) + ")";
      SCOPED_TRACE(arguments);
      // The General form is evaluated first and sets the expected text, so this loop needs no
      // table of results; the fixed values after it anchor a few of them.
      const std::string general = app.Evaluate("General" + arguments);
      EXPECT_EQ(app.Evaluate("Quick" + arguments), general);
      EXPECT_EQ(app.Evaluate("Quick" + arguments), general) << "once the call site has run";
    }
  }
  // 9223372036854775800 + 7 is the largest sum that still fits a word, and the next case goes 7
  // beyond it. With later at 1 and -1, QuickDay gives the day numbers 730149 and 730089, 30 either
  // side of 730119 for 2000-01-01. Thirty days after 9999-12-31 there is no date, so the result is
  // null and shows as empty text.
  app.ExpectValues({{"Quick(2.5, 2)", "-4.5"},
                    {"Quick(9223372036854775800, 1)", "9223372036854775807"},
                    {"Quick(9223372036854775807, 1)", "9223372036854775814"},
                    {"Quick(-9223372036854775807 - 1, 11)", "-9223372036854775809"},
                    {"Quick(2, 8)", "1"},
                    {"Quick(NUMBER_Null, 1)", ""},
                    {"QuickDay(2000-01-01, 1)", "730149"},
                    {"QuickDay(2000-01-01, -1)", "730089"},
                    {"QuickDay(9999-12-31, 1)", ""},
                    {"QuickDay(DATETIME_Null, 1)", ""}});
}

// A date literal keeps its kind in its stored bytes; compared, it takes the quicker way as the
// number of days that it holds, and must order as the nodes order it.
TEST(Operators, CompareDateLiteralsTheQuickerWayAsTheNodesDo) {
  // The literals are a date alone, a time alone, and dates with a time down to the microsecond.
  // They stand mostly on the right, but in Case 3 on the left, and Cases 1 and 7 compare a
  // computed day, so each shape of operand meets the comparison.
  constexpr std::string_view kCases = R"(
          Select Case op
            Case 1
              Return day + 30 > 2000-01-31
            Case 2
              Return day < 2000-01-01
            Case 3
              Return 2000-01-01-12.00.00.000000 >= day
            Case 4
              Return day = 2000-01-01
            Case 5
              Return day != 12.00.00
            Case 6
              Return day <= 1999-12-31-23.59.59.999999
            Case 7
              Return day - 1 = 1999-12-31)";
  // DayId returns its argument unchanged, so that General compares the result of a call where
  // Quick compares its own parameter. Only that operand differs between the two functions.
  VexApp app(R"(
    Internal Functions
      Function: DayId
        Returns
          Date/Time:
        Parameters
          Date/Time: day
        Actions
          Return day
      Function: Quick
        Parameters
          Date/Time: day
          Number: op
        Actions)" +
             std::string(kCases) + R"(
      Function: General
        Parameters
          Date/Time: day
          Number: op
        Actions)" +
             std::regex_replace(std::string(kCases), std::regex(R"(\bday\b)"), "DayId(day)"));
  ASSERT_TRUE(app.Run()) << app.errors();
  // Must match the seven Cases above, and the count of 35 checked at the end depends on it as
  // well.
  constexpr int kOperations = 7;
  // Counts the comparisons that hold. Without it, two forms that both failed or both answered 0
  // each time would still agree with one another.
  int holds = 0;
  // Adding 0 or 0.5 to a literal passes a computed day, midnight or noon of 2000-01-01, in place
  // of a literal that keeps its kind. Literal and computed value of the same moment must compare
  // alike.
  for (const std::string_view day :
       {"2000-01-01", "2000-01-01-12.00.00.000000", "1999-12-31", "2000-01-02", "12.00.00",
        "1899-12-30", "1999-12-31-23.59.59.999999", "2000-01-01 + 0", "2000-01-01 + 0.5",
        "DATETIME_Null"}) {
    for (int op = 1; op <= kOperations; ++op) {
      const std::string arguments = "(" + std::string(day) + ", " + std::to_string(op) + ")";
      SCOPED_TRACE(arguments);
      const std::string general = app.Evaluate("General" + arguments);
      EXPECT_EQ(app.Evaluate("Quick" + arguments), general);
      EXPECT_EQ(app.Evaluate("Quick" + arguments), general) << "once the call site has run";
      holds += general == "1";
    }
  }
  // Of the 70 pairs of a day and an operation, 35 hold. A change to either list changes this
  // number.
  EXPECT_EQ(holds, 35);
  EXPECT_EQ(app.TakeBoxes(), "");
}

// A While of Sets, Ifs and Calls of built-ins runs as a tight loop; one with any other statement in
// it does not.
TEST(Loops, GiveTheSameInTheirTightFormAsStatementByStatement) {
  // VexNumberTan is DisturbAt from here to the end of the test, after which the former lookup is
  // put back.
  const ScopedValue hook(ExecHooks().findBuiltin, FindStandIn);
  // passes tells the branches apart: 100 for the pass with i = 1, 2 where s is below -1, 1000
  // where s lies from -1 up to 0, and 1 for each pass. The empty Else checks that a branch without
  // statements goes on to the statement after the whole chain.
  constexpr std::string_view kLoop = R"(
          While i < n
            Set s = s * factor
            Set s = s + step
            If i = 1
              Set passes = passes + 100
            Else If s < 0
              If s < -1
                Set passes = passes + 2
              Else
                Set passes = passes + 1000
            Else
            Set passes = passes + 1
            Set i = i + 1)";
  const std::string declarations = R"(
        Parameters
          Number: s
          Number: step
          Number: factor
          Number: i
          Number: n
        Actions)";
  // Each call of the stand-in may run the application's code, stop the run, and so on.
  constexpr std::string_view kCalls = R"(
        Actions
          While pass < last + VexNumberTan(pass * 10 + 1)
            Call VexNumberTan(pass * 10 + 2)
            Set total = total + VexNumberTan(pass * 10 + 3)
            Set total = total + pass
            Set pass = pass + 1)";
  // Each General twin has the same text plus a While FALSE inside the loop, which does nothing but
  // is a statement that the tight form does not take. Doubled calls itself from within its loop:
  // each result is the sum of the earlier ones plus one apiece, so Doubled(n) is 2 to the power n,
  // less 1.
  VexApp app(R"(
    Variables
      Number: passes
      Number: pass
      Number: last
      Number: total
      Number: at
      Number: what
      Number: grown[*]
    Application Actions
      On VEM_User
        Set passes = passes + 1
        Set pass = pass + 2
    Internal Functions
      Function: CallsTight)" +
             std::string(kCalls) + R"(
      Function: CallsGeneral)" +
             std::string(kCalls) + R"(
            While FALSE
      Function: Tight)" +
             declarations + std::string(kLoop) + R"(
          Return s
      Function: General)" +
             declarations + std::string(kLoop) + R"(
            While FALSE
          Return s
      Function: Doubled
        Parameters
          Number: count
        Local variables
          Number: done
          Number: sum
        Actions
          While done < count
            Set sum = sum + Doubled(done)
            Set sum = sum + 1
            Set done = done + 1
          Return sum
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  struct Case {
    std::string_view arguments;
    std::string_view value;
    std::string_view passes;
  };
  // In the second case s stays below -1: 100 passes add 1, one adds 100 and the other 99 add 2,
  // giving 398. A null s compares as less than both 0 and -1, so the passes with i = 0 and 2 add 2
  // each, and with 100 and 3 that makes 107. A null n lets no pass run.
  for (const auto& [arguments, value, passes] : std::initializer_list<Case>{
           {"0, 1, 1, 0, 10", "10", "110"},
           {"-5, -0.05, 1, 0, 100", "-10", "398"},
           {"-0.5, 0, 1, 0, 2", "-0.5", "1102"},
           {"1, 0, 2, 0, 70", "1180591620717411303424", "170"},
           {"9223372036854775800, 1, 1, 0, 10", "9223372036854775810", "110"},
           {"-9223372036854775807, -1, 1, 0, 1", "-9223372036854775808", "3"},
           {"0.5, 0.25, 0.1, 0, 20", "0.27777777777777777778", "120"},
           {"0.001, 0, 1000, 0, 3", "1000000", "103"},
           {"NUMBER_Null, 1, 1, 0, 3", "", "107"},
           {"1, NUMBER_Null, 1, 0, 3", "", "107"},
           {"0, 1, 1, 99999999999999999998, 100000000000000000000", "2", "2"},
           {"7, 1, 1, 0, NUMBER_Null", "7", "0"},
       }) {
    for (const std::string_view function : {"Tight", "General"}) {
      const std::string call = std::string(function) + "(" + std::string(arguments) + ")";
      SCOPED_TRACE(call);
      // passes is set to 0 before each call, as it is a global that both forms add to. Comparing
      // it as well as the result shows that the same branches ran, not just that s came out the
      // same.
      app.ExpectValues({{"Set passes = 0"}, {call, value}, {"passes", passes}});
    }
  }
  // The callee's variables lie elsewhere, and the loop must not go on writing to them.
  EXPECT_EQ(app.Evaluate("Doubled(10)"), "1023");

  using enum Disturbance;
  struct CallCase {
    Disturbance what;
    int at;                  // the pass times ten, and one for the condition, two for the Call...
    std::string_view asked;  // the calls, likewise
    std::string_view total;  // nothing when the run ends
    size_t boxes;
    int answer = IDOK;
  };
  // The calls of an undisturbed run: three in each of the passes 0, 1 and 2, then 31 for the test
  // of the condition that ends the loop.
  constexpr std::string_view kEveryPass = "1 2 3 11 12 13 21 22 23 31 ";
  MessageBoxes boxes;
  // Only the calls may end a stretch of the tight loop, not a pass of the pump.
  const ScopedValue unpumped(ExecRunOptions().neverPump, true);
  // With code run at 12, pass goes from 1 to 3, so the next calls are 33 and 41. At 21 the left
  // side of the condition was read as 2 before the call raised pass to 4, so the body still runs,
  // asks 42 and 43, and total is 1 + 4. A break point set at 12 is met once more, in pass 2; one
  // set at 1 is met by the three later tests of the condition.
  for (const auto& [what, at, asked, total, shown, answer] : std::initializer_list<CallCase>{
           {kNone, 0, kEveryPass, "3", 0},
           {kRunsCode, 12, "1 2 3 11 12 33 41 ", "3", 0},
           {kRunsCode, 13, "1 2 3 11 12 13 41 ", "3", 0},
           {kRunsCode, 21, "1 2 3 11 12 13 21 42 43 51 ", "5", 0},
           {kStopsTheRun, 12, "1 2 3 11 12 ", "", 0},
           {kFails, 13, "1 2 3 11 12 13 ", "0", 1, IDNO},
           {kFails, 2, "1 2 ", "0", 1, IDYES},
           {kGrows, 22, kEveryPass, "3", 0},
           {kSetsABreak, 12, kEveryPass, "3", 1},
           {kSetsABreak, 1, kEveryPass, "3", 3},
       }) {
    for (const std::string_view function : {"CallsTight", "CallsGeneral"}) {
      SCOPED_TRACE(std::string(function) + " " + std::to_string(Raw(what)) + " at " +
                   std::to_string(at));
      // A case that stops the run leaves nothing to call, so the application is started again for
      // the next function.
      if (!ExecIsRunning()) {
        ASSERT_TRUE(app.Run());
      }
      // Each global that the loop or DisturbAt reads is set afresh, since the run, and its globals
      // with it, usually lives on from the case before.
      app.ExpectValues({{"Set pass = 0"},
                        {"Set last = 3"},
                        {"Set total = 0"},
                        {"Set passes = 0"},
                        {"Set at = " + std::to_string(at)},
                        {"Set what = " + std::to_string(Raw(what))}});
      // An answer is queued only where the case names one, for the box that reports the division
      // by zero.
      if (answer != IDOK) boxes.Answer(answer);
      DisturbancesAsked().clear();
      app.Evaluate("Call " + std::string(function) + "()");
      EXPECT_EQ(DisturbancesAsked(), asked);
      EXPECT_EQ(boxes.Take().size(), shown);
      // The halt left by an error is cleared before total is read, so that this evaluation and the
      // next case are not refused because of it.
      ExecClearHalt();
      EXPECT_EQ(ExecIsRunning() ? app.Evaluate("total") : "", total);
      // Exchanging the item for an empty one both fetches it and forgets it. The flag must go
      // before the next case, which would otherwise stop at a break point that it did not set, and
      // the debugger is told of the change just as when it was set.
      if (const HITEM item = std::exchange(BreakPointSet(), {}); item != HITEM{}) {
        ItemSetFlag(item, ItemFlag::kBreakpoint, false);
        ExecDebugBreakPointsChanged();
      }
    }
  }
}

// A tight loop runs an operator on integers of a machine word its own way, whether each operand is
// a variable or a constant.
TEST(Loops, GiveTheSameOfEachOperatorInTheirTightForm) {
  // The position of an operator here is also the number in the names of its two functions, as an
  // operator itself cannot be part of a name.
  constexpr std::array kOperators{"+", "-", "*", "/", "<", ">", "=", "<=", ">=", "!="};
  // OP is replaced by each operator in turn. The four statements cover two variables, a constant
  // on the right, a constant on the left, and a constant that is not a whole number; the loop
  // makes one pass.
  constexpr std::string_view kFunction = R"(
        Parameters
          Number: a
          Number: b
        Local variables
          Number: i
        Actions
          While i < 1
            Set r1 = a OP b
            Set r2 = a OP 7
            Set r3 = -7 OP b
            Set r4 = a OP 0.5
            Set i = i + 1)";
  std::string program = R"(
    Variables
      Number: r1
      Number: r2
      Number: r3
      Number: r4
    Internal Functions)";
  for (size_t index = 0; index < kOperators.size(); ++index) {
    const std::string function =
        std::regex_replace(std::string(kFunction), std::regex("OP"), kOperators[index]);
    program += "\n      Function: Tight" + std::to_string(index) + function;
    program += "\n      Function: General" + std::to_string(index) + function;
    // This line belongs to the loop of the function added just before it, so its indentation must
    // be that of the loop's body. It keeps the General twin out of the tight form.
    program += "\n            While FALSE";
  }
  VexApp app(program);
  ASSERT_TRUE(app.Run()) << app.errors();
  // The pairs reach the edges of word arithmetic: -14 / 7 divides evenly and 3 / 4 does not, the
  // lowest integer divided by -1 has no 64-bit result, and 4611686018427387904 * -2 just fits. The
  // others bring a zero divisor, a fraction, a number beyond a word, and null.
  for (const auto& [a, b] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
           {"3", "4"},
           {"-14", "7"},
           {"7", "-7"},
           {"0.5", "-2"},
           {"12", "0"},
           {"9223372036854775807", "1"},
           {"-9223372036854775807", "-1"},
           {"-9223372036854775807 - 1", "2"},
           {"-9223372036854775807 - 1", "-1"},
           {"4611686018427387904", "-2"},
           {"100000000000000000000", "3"},
           {"NUMBER_Null", "2"},
       }) {
    for (size_t index = 0; index < kOperators.size(); ++index) {
      const std::string call =
          std::to_string(index) + "(" + std::string(a) + ", " + std::string(b) + ")";
      SCOPED_TRACE(std::string(a) + " " + kOperators[index] + " " + std::string(b));
      std::array<std::string, 2> results;
      for (const bool isTight : {true, false}) {
        // A division by zero halts the run.
        ExecClearHalt();
        if (!ExecIsRunning()) {
          ASSERT_TRUE(app.Run());
        }
        // The four results start as 1 / 3, which none of the operations is expected to give. When
        // a division by zero ends the call early, the variables that were not stored show it by
        // still holding that value.
        app.Evaluate("Set r1 = 1 / 3");
        app.Evaluate("Set r2 = r1");
        app.Evaluate("Set r3 = r1");
        app.Evaluate("Set r4 = r1");
        app.Evaluate(std::string("Call ") + (isTight ? "Tight" : "General") + call);
        // The texts of the message boxes are part of the comparison, so both forms must report the
        // same error and not only leave the same variables. The bool serves as the index: tight is
        // 1, general 0.
        results[isTight] = app.Evaluate("r1") + " " + app.Evaluate("r2") + " " +
                           app.Evaluate("r3") + " " + app.Evaluate("r4") + " " + app.TakeBoxes();
      }
      EXPECT_EQ(results[true], results[false]);
    }
  }
}

// A tight loop whose every statement computes on integers of a machine word keeps its variables in
// registers, and stores them back wherever it stops: at a result that does not fit a word, a call
// of the pump that makes a pass, an error, and the end of the loop. A variable that holds any other
// number when the loop begins leaves the loop to its other ways.
TEST(Loops, GiveTheSameOnRegistersAsOnTheirVariables) {
  // In order: a plain sum; an If with a comparison stored as a number; a division, whose result
  // need not be whole; a subtraction that can pass the lowest integer; and a doubling whose
  // condition reads the same variable that the body writes.
  constexpr std::array<std::string_view, 5> kLoops{
      R"(
          While i < n
            Set a = a + i
            Set i = i + 1)",
      R"(
          While i < n
            If a > b
              Set a = a - b
              Set passes = passes + 1
            Else
              Set a = a * 3
            Set r = a >= b
            Set passes = passes + r
            Set i = i + 1)",
      R"(
          While i < n
            Set a = a / b
            Set i = i + 1)",
      R"(
          While i < n
            Set a = a - b
            Set i = i + 1)",
      R"(
          While a < n
            Set a = a + a
            Set passes = passes + 1)",
  };
  std::string program = R"(
    Variables
      Number: passes
    Internal Functions)";
  // Makes ten functions, Tight0 to General4. Return a is added after the loop at the indentation
  // of the While, so it reads the variable itself and shows whether its last value was stored
  // back.
  for (size_t index = 0; index < kLoops.size(); ++index) {
    for (const std::string_view form : {"Tight", "General"}) {
      program += "\n      Function: " + std::string(form) + std::to_string(index) + R"(
        Parameters
          Number: a
          Number: b
          Number: n
        Local variables
          Number: i
          Number: r
        Actions)" +
                 std::string(kLoops[index]);
      if (form == "General") program += "\n            While FALSE";
      program += "\n          Return a";
    }
  }
  VexApp app(program);
  ASSERT_TRUE(app.Run()) << app.errors();
  struct Case {
    size_t loop;
    std::string_view arguments;
    std::string_view value;
    std::string_view passes;  // nothing where the run halts
  };
  // The sum from 9223372036854775800 leaves the word when i = 4 is added, and must go on exactly
  // to 9223372036854775845. Tripling from 1 reaches 12157665459056928801 on pass 40, the first
  // value too large. 10 / 4 gives 2.5, which is no integer, and the next pass must go on from
  // there to 0.625. Doubling 3 takes 62 passes to get past the limit.
  for (const auto& [loop, arguments, value, passes] : std::initializer_list<Case>{
           {0, "0, 0, 10", "45", "0"},
           {0, "0, 0, 1000", "499500", "0"},
           {0, "9223372036854775800, 0, 10", "9223372036854775845", "0"},
           {0, "0.5, 0, 4", "6.5", "0"},
           {0, "NUMBER_Null, 0, 3", "", "0"},
           {0, "0, 0, NUMBER_Null", "0", "0"},
           {1, "10, 3, 6", "6", "9"},
           {1, "1, 9223372036854775807, 50", "7093466277004997339", "12"},
           {1, "-2, 1, 40", "-24315330918113857602", "0"},
           {2, "64, 2, 3", "8", "0"},
           {2, "10, 4, 2", "0.625", "0"},
           {2, "5, 0, 1", "halted", "0"},
           {3, "-9223372036854775806, 1, 3", "-9223372036854775809", "0"},
           {3, "9223372036854775807, -1, 2", "9223372036854775809", "0"},
           {4, "1, 0, 1000", "1024", "10"},
           {4, "3, 0, 9223372036854775807", "13835058055282163712", "62"},
       }) {
    std::array<std::string, 2> boxes;
    for (const bool isTight : {true, false}) {
      const std::string call = (isTight ? "Tight" : "General") + std::to_string(loop) + "(" +
                               std::string(arguments) + ")";
      SCOPED_TRACE(call);
      // A division by zero in an earlier call can leave a halt behind, so it is cleared, and the
      // run started again if it has ended, before either form is called.
      ExecClearHalt();
      if (!ExecIsRunning()) {
        ASSERT_TRUE(app.Run());
      }
      app.Evaluate("Set passes = 0");
      EXPECT_EQ(app.Evaluate(call), value);
      boxes[isTight] = app.TakeBoxes();
      EXPECT_EQ(ExecIsRunning() ? app.Evaluate("passes") : "", passes);
    }
    EXPECT_EQ(boxes[true], boxes[false]) << arguments;
    // A box must appear in the halting case and in no other. Comparing the two forms alone would
    // not notice an error that both of them reported, or both left out.
    EXPECT_EQ(boxes[false].empty(), value != "halted") << arguments;
  }
}

// An If whose condition ran code ends the stretch before its Else Ifs are tested: a stop of the run
// in that code frees the variables whose places the Else If looked up on an earlier pass.
TEST(Loops, TestAnElseIfOnFreshPlacesAfterItsIfRanCode) {
  const ScopedValue hook(ExecHooks().findBuiltin, FindStandIn);
  // Undisturbed, total is not below pass at 0, then goes to 1 and to 2. The call at 11 comes from
  // the If's condition in the second pass, when the Else If has already been tested once, so
  // places looked up in the first pass could be reused wrongly.
  VexApp app(R"(
    Variables
      Number: pass
      Number: total
      Number: at
      Number: what
    Application Actions
      On VEM_User
        Set pass = pass + 2
    Internal Functions
      Function: Chain
        Actions
          While pass < 3
            If VexNumberTan(pass * 10 + 1) > 0
              Set total = total + 100
            Else If total < pass
              Set total = total + 1
            Set pass = pass + 1
  )");
  using enum Disturbance;
  struct Case {
    Disturbance what;
    int at;
    std::string_view asked;
    std::string_view total;  // nothing when the run ends
  };
  // Code run at 11 raises pass from 1 to 3; the Else If then finds 0 below 3, total becomes 1, and
  // the loop ends with pass at 4. When the call stops the run instead, no further call may be
  // made.
  for (const auto& [what, at, asked, total] : std::initializer_list<Case>{
           {kNone, 0, "1 11 21 ", "2"},
           {kRunsCode, 11, "1 11 ", "1"},
           {kStopsTheRun, 11, "1 11 ", ""},
       }) {
    SCOPED_TRACE(std::to_string(Raw(what)) + " at " + std::to_string(at));
    if (!ExecIsRunning()) {
      ASSERT_TRUE(app.Run()) << app.errors();
    }
    app.ExpectValues({{"Set pass = 0"},
                      {"Set total = 0"},
                      {"Set at = " + std::to_string(at)},
                      {"Set what = " + std::to_string(Raw(what))}});
    DisturbancesAsked().clear();
    app.Evaluate("Call Chain()");
    EXPECT_EQ(DisturbancesAsked(), asked);
    ExecClearHalt();
    EXPECT_EQ(ExecIsRunning() ? app.Evaluate("total") : "", total);
  }
}

// A loop takes its statements one by one, and so ends after the one that left the run in its
// error state, also when that statement's call of a function took the quick way.
TEST(Loops, EndAfterAStatementThatLeavesTheRunInItsErrorState) {
  // Both values fail for wParam 0, the first in the statement itself and the second inside a
  // called function. ofOne is the value for wParam 1, which shows that the loop otherwise makes
  // its three passes.
  const struct {
    const char* value;
    const char* ofOne;
  } kCases[] = {{"1 / wParam", "1"}, {"Inverse(wParam) + 1", "2"}};
  for (const auto& [value, ofOne] : kCases) {
    SCOPED_TRACE(value);
    VexApp app(R"(
      Variables
        Number: passes
        Number: x
      Application Actions
        On VEM_User
          While passes < 3
            Set passes = passes + 1
            Set x = )" +
               std::string(value) + R"(
      Internal Functions
        Function: Inverse
          Parameters
            Number: n
          Actions
            Return 1 / n
    )");
    ASSERT_TRUE(app.Run()) << app.errors();
    // The first message runs without an error, so the call of Inverse has already been made three
    // times from its place before the one that fails. Only then can the failing call take the
    // quick way.
    ExecDispatchMessage({}, VEM_User, 1, 0);
    app.ExpectValues({{"passes", "3"}, {"x", ofOne}, {"Set passes = 0"}});
    MessageBoxes boxes;
    // With No as the answer the run goes on in its error state and is not halted, which is why
    // passes can still be evaluated afterwards.
    boxes.Answer(IDNO);
    ExecDispatchMessage({}, VEM_User, 0, 0);
    EXPECT_TRUE(ExecInErrorState());
    EXPECT_EQ(boxes.Take().size(), 1);
    // passes is raised before the statement that fails, so 1 means that the loop ended within its
    // first pass.
    EXPECT_EQ(app.Evaluate("passes"), "1");
  }
}

TEST(Runs, StartWithTheirArgumentsAndFreshVariables) {
  VexApp app(R"(
    Variables
      Number: n
      String: seen
      Date/Time: d
    Application Actions
      On VEM_AppStartup
        Set n = n + nArgCount + SqlResultSet
        Set seen = strArgArray[0] || '/' || strArgArray[1]
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // With no arguments both elements of strArgArray are empty, which leaves just the slash, and the
  // Date/Time variable starts as null.
  app.ExpectValues({{"n", "1"}, {"seen", "/"}, {"d", ""}});
  ExecRunStop();

  // A stopped run must be prepared again before it is started. The start then takes the arguments
  // itself, which app.Run does not pass here.
  ASSERT_TRUE(ExecPrepareRun());
  ExecRunStart(std::vector<std::string>{"one", "two"});
  // Two arguments raise the sum from 1 to 3. Had n kept the 1 of the first run, it would now be 4.
  app.ExpectValues({{"n", "3"}, {"seen", "one/two"}});
}

// Runs one small application afresh for each test, with FindStandIn answering for its built-ins.
// The program's actions and functions call back into the interpreter from within a call, so that
// the tests can check who owns strings, contexts and variables while calls are nested.
class BuiltinCalls : public testing::Test {
 protected:
  // A failed assertion here keeps the test body from running against an application that did not
  // start.
  void SetUp() override { ASSERT_TRUE(app_.Run()) << app_.errors(); }

  // Declared before app_, so it is in place while the application is built and is put back only
  // after the application has been destroyed, as members are destroyed in reverse order.
  ScopedValue<decltype(InterpreterHooks::findBuiltin)> hook_{ExecHooks().findBuiltin, FindStandIn};
  // VEM_User sends VEM_Click from within its own action, and VEM_Click replaces s with the encoded
  // context. EndRun and Echo own local arrays of strings at the moment when the run is stopped or
  // left. Joins keeps a second holder of a string while the first variable is joined again.
  VexApp app_{R"(
    Variables
      String: s
      String: t
      String: list[*]
    Internal Functions
      Function: EndRun
        Parameters
          Number: n
        Local variables
          String: names[*]
        Actions
          Set names[n] = 'a' || 'b'
          Call VexYieldStopMessages()
          Return n
      Function: Touch
        Actions
          Set wParam = 99
          Set hWndItem = hWndForm
          Return wParam
      Function: Echo
        Returns
          String:
        Parameters
          Receive String: text
          Boolean: quits
        Local variables
          String: copies[2]
        Actions
          Set copies[1] = text
          If quits
            Call VexQuit()
          Return text
      Function: Joins
        Returns
          String:
        Parameters
          String: text
        Local variables
          String: joined
          String: kept
          String: other
        Actions
          Set other = text || '.'
          Set joined = text || '-'
          Set kept = joined
          Set joined = other || '>'
          Set joined = '<' || joined
          Set kept = other || kept
          Set other = kept || '|'
          Return other || joined || kept
    Application Actions
      On VEM_User
        Return VexSendMsg(hWndNULL, VEM_Click, -1, -2) + wParam
      On VEM_Click
        Set s = VexContextCurrent()
        Return wParam + lParam
  )"};
};

TEST_F(BuiltinCalls, ArgumentsAndResultsAreNarrowedAndNestedMessagesKeepTheirParameters) {
  // The -1 sent as wParam arrives as 65535, cut to 16 bits, while lParam stays -2, so VEM_Click
  // returns 65533. The action then adds its own wParam, which must be 100 again after the nested
  // message.
  EXPECT_EQ(ExecDispatchMessage({}, VEM_User, 100, 0), 65535 - 2 + 100);
  app_.ExpectValues({{"VexStrUpper('x', list[4])", "5"}, {"list[4]", "UPPER"}});
}

TEST_F(BuiltinCalls, AMissingOneIsFatal) {
  EXPECT_EQ(app_.Evaluate("VexNumberRandom()"), "halted");
  EXPECT_TRUE(app_.TakeBoxes().starts_with("Unrecoverable Error: This External Function can't"));
}

TEST_F(BuiltinCalls, NoReferenceToAStringIsLostOrLeftOverEvenByAnExit) {
  // The local StringRef counts as a holder too, so the handle stays valid throughout the loop even
  // if a statement were to drop the string from s.
  app_.Evaluate("Set s = 'a' || 'b'");
  const StringRef string = ExecFindGlobal("s")->Get().string();
  const int references = HSGetRef(string.handle());
  // The expressions cover a string used twice, comparison, an operator applied to a string, a
  // received parameter, and a built-in. The one that quits comes last: at that moment the left
  // operand, the parameter and the array copies all hold the string, and each must give it up.
  for (const char* text : {"s || s", "s = s", "NOT s", "Call Echo(s, FALSE)", "VexStrUpper(s, t)",
                           "s || Echo(s, TRUE)"}) {
    app_.Evaluate(text);
    EXPECT_EQ(HSGetRef(string.handle()), references) << text;
  }
}

TEST_F(BuiltinCalls, AStringArgumentOutlivesCodeThatReplacesItsVariable) {
  app_.Evaluate("Set s = 'ab' || 'cd'");
  // Only the handle is kept, not a StringRef. A reference held by the test would keep the count
  // from reaching 0 below.
  const HSTRING before = ExecFindGlobal("s")->Get().string().handle();
  // The action stores a context in s before the search, yet 'cd' is found at 2, in the old 'abcd'.
  EXPECT_EQ(app_.Evaluate("VexStrScan(s, 'cd')"), "2");
  EXPECT_NE(ExecFindGlobal("s")->Get().string().handle(), before);
  // The call held the last reference to the string that the action replaced, and gave it up.
  EXPECT_EQ(HSGetRef(before), 0);
}

// A received string of a variable is lent to the callee; code that replaces the variable meanwhile
// has the last word, as the callee leaves the argument alone.
TEST_F(BuiltinCalls, AReceivedStringKeepsWhatCodeStoredInItsVariableWhenTheCalleeLeavesIt) {
  app_.Evaluate("Set s = 'ab' || 'cd'");
  const HSTRING before = ExecFindGlobal("s")->Get().string().handle();
  app_.Evaluate("VexStrLower(t, s)");
  // The size is that of an encoded context, so s holds what VEM_Click stored and was not given
  // back its earlier string.
  EXPECT_EQ(ExecFindGlobal("s")->Get().string().bytes().size(), ExecContext::kSize);
  // The call held the last reference to the string that the action replaced, and gave it up.
  EXPECT_EQ(HSGetRef(before), 0);
  // The last of the strings that go back to one variable is what it holds.
  app_.Evaluate("Set s = 'ab' || 'cd'");
  const HSTRING again = ExecFindGlobal("s")->Get().string().handle();
  const int references = HSGetRef(again);
  // s is passed three times and only the first argument is replaced by 'x'. The arguments go back
  // in order, so the untouched third puts 'abcd' in s again, and the count must be what it was
  // before the call.
  app_.Evaluate("VexPrtSetup(s, s, s, FALSE)");
  EXPECT_EQ(app_.Evaluate("s"), "abcd");
  EXPECT_EQ(HSGetRef(again), references);
}

// A join stored in a variable may be built in the variable's own string, if nothing else sees it.
TEST_F(BuiltinCalls, AJoinStoredInAVariableIsTheJoinAndLeavesOtherHoldersAlone) {
  // With shares set, t is made to hold the same string as s before each join, so building the
  // result in place would change t as well. Otherwise each has a string of its own. The joins work
  // on what the one before left in s.
  for (const bool shares : {false, true}) {
    app_.Evaluate("Set s = 'ab' || 'cd'");
    app_.Evaluate("Set t = 'xy' || 'z'");
    for (const char* join : {"s || '!'", "t || s", "'<' || t", "s || s", "'' || s", "s || ''",
                             "t || Echo(s, FALSE)", "s || s || t || s"}) {
      if (shares) app_.Evaluate("Set t = s");
      // The join is first evaluated by itself, without storing it, which gives the expected text
      // while s is still unchanged.
      const std::string expected = app_.Evaluate(join);
      const std::string other = app_.Evaluate("t");
      const HSTRING held = ExecFindGlobal("t")->Get().string().handle();
      const int references = HSGetRef(held);
      app_.Evaluate(std::string("Set s = ") + join);
      EXPECT_EQ(app_.Evaluate("s"), expected) << join;
      EXPECT_EQ(app_.Evaluate("t"), other) << join;
      // When t shared the string, s gives up its reference by taking the result, so the count
      // falls by one. When t had its own string, a join that only reads it must leave no reference
      // behind.
      EXPECT_EQ(HSGetRef(held), shares ? references - 1 : references) << join;
    }
  }
  // In Joins, kept holds the 'ab-' of joined when joined is stored again. It must stay 'ab-', so
  // that kept becomes 'ab.ab-', other 'ab.ab-|' and joined '<ab.>', which the Return puts
  // together.
  EXPECT_EQ(app_.Evaluate("Joins('ab')"), "ab.ab-|<ab.>ab.ab-");
}

TEST_F(BuiltinCalls, OnlyAContextOfThisRunIsTakenBack) {
  ExecDispatchMessage({}, VEM_Click, 7, 0);
  // The bytes are copied out, so they outlast the variable and can be altered here without
  // touching the string in s.
  ByteVector bytes = ExecFindGlobal("s")->Get().string().bytes().ToVector();
  ASSERT_EQ(bytes.size(), ExecContext::kSize);
  EXPECT_EQ(ExecContext::Decode(bytes)->wParam, 7);
  // Flips one bit in each byte in turn, and ScopedValue puts the byte back before the next, so
  // just one byte differs each time. A change anywhere in the encoding must be noticed.
  for (uint8_t& byte : bytes) {
    const ScopedValue<uint8_t> changed(byte, byte ^ 4);
    EXPECT_FALSE(ExecContext::Decode(bytes));
  }
  ExecRunStop();
  ASSERT_TRUE(app_.Run());
  // The bytes are whole again here, but come from a run that has ended. They must be refused
  // although a new run of the same application is going.
  EXPECT_FALSE(ExecContext::Decode(bytes));
}

TEST_F(BuiltinCalls, ARunThatEndsInsideAFunctionStillLetsTheFunctionEnd) {
  // The stop comes while the function still owns an array with a string in it, and its last
  // statement has yet to run. The call then counts as 0 in the sum, not as the 2 that was passed.
  EXPECT_EQ(app_.Evaluate("EndRun(2) + 1"), "1");
  EXPECT_FALSE(ExecIsRunning());
}

TEST_F(BuiltinCalls, TheSystemVariablesShowTheCallersContextAgainAfterACall) {
  ExecDispatchMessage({}, VEM_Click, 7, 0);
  // Touch returns the 99 that it stored in its own wParam. Back in the caller, wParam is 0 and
  // hWndItem is null, so neither its assignments nor the 7 of the earlier message remain.
  app_.ExpectValues({{"Touch()", "99"}, {"wParam", "0"}, {"hWndItem = hWndNULL", "1"}});
}

// What the stand-in below writes into its last argument, and whether before or after its action.
const Value* receivedWrite = nullptr;
// Has a meaning only while receivedWrite is set; with a null receivedWrite the argument is left
// alone whichever value this has.
bool writesFirst = false;

// Runs an action that stores into the variables that calls receive, and writes its last argument
// before or after that, or leaves it alone.
Value StoreAndWrite(BuiltinArguments arguments) {
  // The received parameter is the last one in each call that the test makes, so back() finds it
  // however many arguments come before it.
  if (receivedWrite && writesFirst) arguments.back() = *receivedWrite;
  ExecDispatchMessage({}, VEM_User, 0, 0);
  if (receivedWrite && !writesFirst) arguments.back() = *receivedWrite;
  return Value(1);
}

// Gives the same function for each number, so the test can call built-ins with received parameters
// of many types and see one behaviour.
BuiltinEntry FindStoreAndWrite(uint16_t) { return StoreAndWrite; }

// A received argument is the variable itself: what code stores in it during the call stays, unless
// the callee writes the argument after that; what the callee writes before stays unless code
// replaces it.
TEST(ReceivedArguments, AreTheVariablesThemselvesWhileCodeRunsDuringTheCall) {
  const ScopedValue<decltype(InterpreterHooks::findBuiltin)> hook(ExecHooks().findBuiltin,
                                                                  FindStoreAndWrite);
  VexApp app(R"(
    Variables
      Number: n
      Number: untouched
      Number: numbers[*]
      Date/Time: dt
      Boolean: b
      String: s
      String: list[*]
      Long String: ls
      Window Handle: w
      Window Handle: wCode
      Sql Handle: hSql
      Sql Handle: hSqlCode
      Sql Handle: hSqlNone
      File Handle: hFile
      File Handle: hFileCode
      File Handle: hFileNone
    Application Actions
      On VEM_User
        Set n = 4
        Set numbers[2] = 4
        Set dt = 1994-02-28
        Set b = TRUE
        Set s = 'co' || 'de'
        Set list[3] = 'co' || 'de'
        Set ls = 'long ' || 'code'
        Set w = wCode
        Set hSql = hSqlCode
        Set hFile = hFileCode
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // The handle variables get their value from here and not from the program. The 7 is what the
  // action copies into w, hSql and hFile, and so what the cases expect when the action has the
  // last word.
  for (const char* code : {"wCode", "hSqlCode", "hFileCode"}) ExecFindGlobal(code)->Set(Value(7));
  const Value number(NumFromInteger(9));
  const Value string(StringRef("written"));
  const Value handle(9);
  // leaves, writesFirst and writesLast are the texts expected from reads in the three orders.
  // written refers to one of the values above, which must outlive the table. The action does not
  // store into `untouched`, so there a write made first survives as 9, where n shows the action's
  // 4.
  const struct {
    std::string_view before, call, reads;
    const Value& written;
    std::string_view leaves, writesFirst, writesLast;
  } cases[] = {
      {"Set n = 1", "VexTblQueryColumnWidth(hWndNULL, n)", "n", number, "4", "4", "9"},
      {"Set untouched = 1", "VexTblQueryColumnWidth(hWndNULL, untouched)", "untouched", number, "1",
       "9", "9"},
      {"Set numbers[2] = 1", "VexTblQueryColumnWidth(hWndNULL, numbers[2])", "numbers[2]", number,
       "4", "4", "9"},
      {"Set dt = 2001-01-01", "VexFileGetDateTime('f', dt)", "dt = 1994-02-28", number, "1", "1",
       "0"},
      {"Set b = FALSE", "SqlGetRollbackFlag(hSqlCode, b)", "b", handle, "1", "1", "9"},
      {"Set s = 'before'", "VexStrCompress(s)", "s", string, "code", "code", "written"},
      {"Set list[3] = 'before'", "VexStrCompress(list[3])", "list[3]", string, "code", "code",
       "written"},
      {"Set ls = 'before'", "VexStrUncompress(ls)", "ls", string, "long code", "long code",
       "written"},
      {"Set w = hWndNULL", "VexTblQueryFocus(hWndNULL, n, w)", "w", handle, "7", "7", "9"},
      {"Set hSql = hSqlNone", "SqlConnect(hSql)", "hSql", handle, "7", "7", "9"},
      {"Set hFile = hFileNone", "VexFileClose(hFile)", "hFile", handle, "7", "7", "9"},
  };
  // The table holds a row for each type of received variable, and elements of dynamic arrays
  // besides, as an element has to be found again after the action has stored into it.
  for (const auto& test : cases) {
    for (const auto& [writes, first, expected] :
         {std::tuple(false, false, test.leaves), std::tuple(true, true, test.writesFirst),
          std::tuple(true, false, test.writesLast)}) {
      const ScopedValue<const Value*> written(receivedWrite, writes ? &test.written : nullptr);
      const ScopedValue<bool> order(writesFirst, first);
      // Sets the variable back before each of the three orders, so that a value left by the order
      // before cannot pass for the expected one.
      app.Evaluate(test.before);
      EXPECT_EQ(app.Evaluate(test.call), "1") << test.call;
      EXPECT_EQ(app.Evaluate(test.reads), expected)
          << test.call << (writes ? (first ? " writes first" : " writes last") : " leaves");
    }
  }
}

// In a tight loop, a statement that reads or stores one element, at an index held in a variable,
// finds the array once for many passes; it must give what the statements give one at a time, and
// what the nodes give, also when a call makes the array grow and move.
TEST(Arrays, GiveTheSameInATightLoopAsStatementByStatementAndByTheNodes) {
  const ScopedValue hook(ExecHooks().findBuiltin, FindStandIn);
  // Reads and stores elements of a dynamic and a fixed array, at i, at a second index j and at the
  // constant 2. The call in the middle can make grown move between two uses of the same element,
  // and storing 7 at the end shows whether kept is a copy of the number.
  constexpr std::string_view kLoop = R"(
          Set i = from
          While i < to
            Set grown[i] = i * step
            Set s = s + grown[i]
            Call VexNumberTan(i)
            Set j = i + ahead
            Set s = grown[j] + s
            Set fixed[i] = s
            Set s = fixed[i] + s
            If fixed[i] > 2
              Set s = s + 1
            Set kept = grown[i]
            Set s = s + grown[2]
            Set grown[i] = 7
            Set i = i + 1)";
  const auto function = [&](std::string_view name, const std::string& loop) {
    return "\n      Function: " + std::string(name) + R"(
        Parameters
          Number: from
          Number: to
          Number: step
          Number: ahead
        Local variables
          Number: fixed[40]
          Number: i
          Number: j
          Number: s
        Actions)" +
           loop + R"(
          Return s + kept
)";
  };
  // Wraps each index in a call of Id, which returns it unchanged. The index is then computed and
  // no longer a variable or constant, so the statement goes by the nodes.
  const std::string byNodes =
      std::regex_replace(std::string(kLoop), std::regex(R"(\[([ij2])\])"), "[Id($1)]");
  VexApp app(R"(
    Variables
      Number: grown[*]
      Number: kept
      Number: last
      Number: at
      Number: what
    Internal Functions
      Function: Id
        Parameters
          Number: value
        Actions
          Return value)" +
             function("Tight", std::string(kLoop)) +
             function("General", std::string(kLoop) + "\n            While FALSE") +
             function("Nodes", byNodes));
  ASSERT_TRUE(app.Run()) << app.errors();
  const auto grown = [] { return static_cast<HARRAY>(ExecFindGlobal("grown")->Get().integer()); };
  // The value, the highest index used and the elements held, and the boxes.
  const auto run = [&](const std::string& call) {
    // Empties grown before each run. It is a global that would otherwise keep the elements and
    // size of the form that ran before, and the bounds are part of what is compared.
    ArrSetBounds(grown(), 0, -1);
    const std::string value = app.Evaluate(call);
    const ArrayInfo info = *ArrGetInfo(grown());
    return value + " " + std::to_string(info.upper) + " " + std::to_string(info.count) + "\n" +
           app.TakeBoxes();
  };
  // The ranges go below index 0, past the 40 elements of fixed and across element 4096, where a
  // new page begins. Steps of a fraction, the largest integer and null make the stored numbers
  // more than small whole ones, and 0.5 makes the index itself a fraction.
  for (const std::string_view arguments :
       {"0, 3, 1, 0", "0, 40, 1, 0", "0, 30, 1, 20", "-2, 3, 1, 0", "36, 44, 1, 0", "0, 6, 0.25, 1",
        "0, 4, 9223372036854775807, 0", "0, 4, NUMBER_Null, 0", "0.5, 3, 1, 0",
        "4090, 4100, 1, 3"}) {
    for (const Disturbance what : {Disturbance::kNone, Disturbance::kGrows}) {
      const std::string disturbance = std::to_string(Raw(what));
      // With at 2 and last 5, the growing disturbance comes at index 2 and reaches for element
      // 5000, between the uses of grown[i] before and after the call.
      app.ExpectValues({{"Set last = 5"}, {"Set at = 2"}, {"Set what = " + disturbance}});
      const std::string call = "(" + std::string(arguments) + ")";
      SCOPED_TRACE(call + " disturbed by " + disturbance);
      const std::string general = run("General" + call);
      EXPECT_EQ(run("Tight" + call), general);
      EXPECT_EQ(run("Nodes" + call), general);
    }
  }
  app.ExpectValues({{"Set at = 0"}, {"Set what = 0"}});
  // After the passes s is 0, 4 and 19, and kept is 2, which gives 21. The highest index used is 2,
  // and the array holds 19 elements, the three up to that index and 16 spare.
  EXPECT_EQ(run("Tight(0, 3, 1, 0)"), "21 2 19\n");
}

// A join of a string element and a literal into a variable is stored without a frame; a join of
// three strings goes by the nodes.
TEST(Arrays, StoreTheJoinOfAStringElementAndALiteralAsTheNodesDo) {
  // Each Case ends with Break, since it would otherwise run on into the next. Cases 3 and 7 let s
  // share its string with an element before storing a join into it, so a join built in place would
  // show in t or in fixed. Case 6 stores into an element, and Case 5 joins an empty literal.
  constexpr std::string_view kCases = R"(
          Select Case op
            Case 1
              Set s = fixed[at] || ' fox'
              Break
            Case 2
              Set s = fixed[at] || ' fox'
              Set s = fixed[at] || ' cub'
              Break
            Case 3
              Set s = fixed[1]
              Set s = fixed[at] || ' fox'
              Set t = s
              Set s = fixed[at] || ' cub'
              Break
            Case 4
              Set kept = grown[at] || ' fox'
              Set s = kept
              Break
            Case 5
              Set s = fixed[at] || ''
              Break
            Case 6
              Set fixed[0] = fixed[at] || ' fox'
              Set s = fixed[0]
              Break
            Case 7
              Set s = fixed[2]
              Set s = fixed[at] || ' fox'
              Set t = fixed[2]
              Break
          Return s || '|' || t || '|' || fixed[1])";
  const auto function = [](std::string_view name, const std::string& cases) {
    return "\n      Function: " + std::string(name) + R"(
        Returns
          String:
        Parameters
          Number: at
          Number: op
        Local variables
          String: s
          String: t
        Actions)" +
           cases;
  };
  // Long doubles 'ab' 15 times, which makes a string of 65536 characters, so joins are also tried
  // on a string much larger than the others. General gets an extra empty string in each join,
  // which changes the way taken but not the text.
  VexApp app(R"(
    Variables
      String: fixed[3]
      String: grown[*]
      String: kept
    Internal Functions
      Function: Long
        Local variables
          Number: n
        Actions
          Set kept = 'ab'
          While n < 15
            Set kept = kept || kept
            Set n = n + 1)" +
             function("Quick", std::string(kCases)) +
             function("General", std::regex_replace(std::string(kCases), std::regex(R"(\] \|\| ')"),
                                                    "] || '' || '")));
  ASSERT_TRUE(app.Run()) << app.errors();
  const auto grown = [] { return static_cast<HARRAY>(ExecFindGlobal("grown")->Get().integer()); };
  const auto run = [&](const std::string& call) {
    // Long must run before fixed[2] takes its result from kept. Then kept is emptied, so that Case
    // 4 starts from the same state in both forms.
    app.ExpectValues({{"Set fixed[0] = 'red'"},
                      {"Set fixed[1] = 'brown'"},
                      {"Call Long()"},
                      {"Set fixed[2] = kept"},
                      {"Set kept = ''"}});
    ArrSetBounds(grown(), 0, -1);
    const std::string value = app.Evaluate(call);
    const ArrayInfo info = *ArrGetInfo(grown());
    // Compares the length and the first 40 characters, so a mismatch on the long string stays
    // readable. The upper bound shows whether reading grown made it grow, and the boxes show
    // errors for indexes outside fixed.
    return std::to_string(value.size()) + " " + value.substr(0, 40) + " " +
           std::to_string(info.upper) + "\n" + app.TakeBoxes();
  };
  // The indexes include fractions on both sides of a half, one below and one just past the bounds
  // of fixed, null, and 5000000000, which does not fit 32 bits.
  for (const std::string_view at :
       {"0", "1", "2", "1.4", "1.6", "-1", "3", "NUMBER_Null", "5000000000", "20"}) {
    for (const std::string_view op : {"1", "2", "3", "4", "5", "6", "7"}) {
      const std::string arguments = "(" + std::string(at) + ", " + std::string(op) + ")";
      SCOPED_TRACE(arguments);
      EXPECT_EQ(run("Quick" + arguments), run("General" + arguments));
    }
  }
  // s is 'brown cub' and t keeps 'brown fox', so 9 + 1 + 9 + 1 + 5 makes 25 characters. A cub in t
  // would mean that the second join wrote into a string that t holds.
  EXPECT_EQ(run("Quick(1, 3)"), "25 brown cub|brown fox|brown 0\n");
  // Reading grown[20] finds an empty string and makes the array reach to 20. The two spaces are
  // the separator and the one that begins ' fox'.
  EXPECT_EQ(run("Quick(20, 4)"), "11  fox||brown 20\n");
}

TEST(Arrays, DynamicOnesGrowToTheHighestIndexUsed) {
  // Leaving out the upper bound makes the array dynamic. It starts with no elements, whatever its
  // lower bound.
  const HARRAY array = ArrCreate(ValueClass::kNumber, {.lower = -2});
  EXPECT_EQ(ArrGetInfo(array)->count, 0);
  EXPECT_TRUE(ArrSetElement(array, 5, Value(NumFromInteger(55))));
  // Reading also makes the array grow: element 20'000 comes into being with the starting value 0,
  // and the 55 stored earlier stays.
  EXPECT_EQ(NumToText(ArrGetElement(array, 20'000)->number()), "0");
  EXPECT_EQ(NumToText(ArrGetElement(array, 5)->number()), "55");
  // An index below the lower bound -2 is refused, and so is one too large to grow to. Neither
  // changes the array, whose upper bound is still 20'000 afterwards.
  EXPECT_FALSE(ArrGetElement(array, -3));
  EXPECT_FALSE(ArrGetElement(array, std::numeric_limits<int32_t>::max()));
  EXPECT_EQ(ArrGetInfo(array)->upper, 20'000);

  // For a dynamic array the bounds 0 and -1 mean empty, and are not an error.
  EXPECT_TRUE(ArrSetBounds(array, 0, -1));
  EXPECT_EQ(ArrGetInfo(array)->count, 0);
  ArrFree(array);
  // A freed handle is refused, not followed.
  EXPECT_FALSE(ArrGetElement(array, 0));
}

TEST(Arrays, DynamicOnesGrowSixteenBeyondTheIndexThatReachesPastTheEnd) {
  const HARRAY array = ArrCreate(ValueClass::kNumber, {.lower = 0});
  const auto info = [&] {
    const ArrayInfo found = *ArrGetInfo(array);
    return std::tuple(found.lower, found.upper, found.count);
  };
  // An empty array still gives 0 as its upper bound, so only the count tells it from an array with
  // one element.
  EXPECT_EQ(info(), std::tuple(0, 0, 0u));
  EXPECT_TRUE(ArrSetElement(array, 0, Value(NumFromInteger(1))));
  EXPECT_EQ(info(), std::tuple(0, 0, 1u));
  EXPECT_TRUE(ArrSetElement(array, 5, Value(NumFromInteger(1))));
  // Index 5 needs 6 elements and 16 more are added, which gives 22. The upper bound follows the
  // index used, not the spare elements.
  EXPECT_EQ(info(), std::tuple(0, 5, 22u));
  EXPECT_TRUE(ArrSetElement(array, 3, Value(NumFromInteger(1))));
  // Index 3 lies within the elements held, so neither the count nor the upper bound moves.
  EXPECT_EQ(info(), std::tuple(0, 5, 22u));
  EXPECT_TRUE(ArrSetBounds(array, 0, -1));
  EXPECT_EQ(info(), std::tuple(0, 0, 0u));
  EXPECT_TRUE(ArrSetBounds(array, 0, 9));
  // Bounds that are set outright give exactly the elements asked for, here 10, without the spare
  // 16.
  EXPECT_EQ(info(), std::tuple(0, 9, 10u));
  ArrFree(array);
}

// Elements without strings or arrays are added a page at a time (4,096 Numbers or Date/Times);
// each must hold its starting value, and those stored before must stay as the pages grow.
TEST(Arrays, GrowAcrossPagesWithTheStartingValueInEachNewElement) {
  for (const ValueClass kind : {ValueClass::kNumber, ValueClass::kDateTime}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const HARRAY array = ArrCreate(kind, {.lower = 0});
    const auto count = [&] { return ArrGetInfo(array)->count; };
    const auto text = [&](int32_t index) {
      return NumToText(ArrGetElement(array, index)->number());
    };
    // A new Number is 0, while a new Date/Time is null and so has empty text.
    const std::string start = kind == ValueClass::kNumber ? "0" : "";
    // The count is the index plus 17 when the array has to grow. Index 4095 lies within the 4107
    // elements made for 4090, so it adds none, and 0 in an empty array makes just one.
    for (const auto& [index, expectedCount] :
         std::initializer_list<std::pair<int32_t, uint32_t>>{{0, 1},
                                                             {4090, 4107},
                                                             {4095, 4107},
                                                             {4200, 4217},
                                                             {12'400, 12'417},
                                                             {30'000, 30'017}}) {
      EXPECT_TRUE(ArrSetElement(array, index, Value(NumFromInteger(index + 1))));
      EXPECT_EQ(count(), expectedCount) << index;
    }
    for (const int32_t index : {0, 4090, 4095, 4200, 12'400, 30'000})
      EXPECT_EQ(text(index), std::to_string(index + 1));
    // These indexes were never stored into. They lie at the ends of the spare elements, such as
    // 4106 and 4107, and at multiples of 4,096, where a new page starts.
    for (const int32_t index : {1, 4094, 4096, 4106, 4107, 8191, 8192, 12'288, 30'016})
      EXPECT_EQ(text(index), start) << index;
    // Cutting to 4101 elements falls inside the second page. What lies below stays, but the 4201
    // once stored at 4200 must not come back when the array grows over that place again.
    EXPECT_TRUE(ArrSetBounds(array, 0, 4100));
    EXPECT_EQ(count(), 4101u);
    EXPECT_EQ(text(4095), "4096");
    EXPECT_TRUE(ArrSetElement(array, 12'400, Value(NumFromInteger(3))));
    EXPECT_EQ(text(4200), start);
    EXPECT_EQ(text(12'400), "3");
    // Emptied and grown again in one step, the array must hold the starting value on both sides of
    // the stored element, up to the last spare one, 5016.
    EXPECT_TRUE(ArrSetBounds(array, 0, -1));
    EXPECT_TRUE(ArrSetElement(array, 5000, Value(NumFromInteger(7))));
    EXPECT_EQ(text(4999), start);
    EXPECT_EQ(text(5016), start);
    EXPECT_EQ(count(), 5017u);
    ArrFree(array);
  }
}

TEST(Arrays, FixedOnesRefuseBadBoundsAndReleaseWhatTheyLose) {
  // A lower bound above the upper is refused, and so is a span of four billion elements, whose
  // size does not fit a signed 32-bit integer. Both give kNone.
  EXPECT_EQ(ArrCreate(ValueClass::kString, {5, 1}), HARRAY::kNone);
  EXPECT_EQ(ArrCreate(ValueClass::kString, {-2'000'000'000, 2'000'000'000}), HARRAY::kNone);

  const HARRAY array = ArrCreate(ValueClass::kString, {1, 3});
  const StringRef string("shared");
  // Indexes 0 and 4 lie outside the bounds 1 to 3 and must take no reference. Three elements and
  // the local StringRef make the 4 that is checked next.
  for (int32_t index = 0; index <= 4; ++index) ArrSetElement(array, index, Value(string));
  EXPECT_EQ(HSGetRef(string.handle()), 4);
  // A fixed array cannot be emptied the way a dynamic one can. The refusal leaves its elements
  // alone, and the later cut to 1 to 2 releases the one reference of element 3.
  EXPECT_FALSE(ArrSetBounds(array, 0, -1));
  EXPECT_TRUE(ArrSetBounds(array, 1, 2));
  EXPECT_EQ(HSGetRef(string.handle()), 3);
  ArrFree(array);
  EXPECT_EQ(HSGetRef(string.handle()), 1);
}

// A call site that has run once passes its arguments and takes its result by a quicker way.
TEST(Calls, PassAndReturnEveryNumberAlikeTheFirstTimeAndAfter) {
  // Again calls Pass twice from one place and keeps only the second result, so what it returns
  // came through the call site after its first use. Multiplying by 1 makes the argument a computed
  // value instead of a plain variable.
  VexApp app(R"(
    Internal Functions
      Function: Pass
        Parameters
          Number: value
        Actions
          Return value
      Function: Again
        Parameters
          Number: value
        Local variables
          Number: i
          Number: kept
        Actions
          While i < 2
            Set kept = Pass(value * 1)
            Set i = i + 1
          Return kept
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // The arguments cover numbers of a word, fractions, null, 2 to the power 64, which is beyond a
  // word, and one with 19 decimal places. Each must come back unchanged.
  const std::tuple<const char*, const char*> cases[] = {
      {"2", "2"},
      {"-7", "-7"},
      {"1.25", "1.25"},
      {"0.1 + 0.2", "0.3"},
      {"NUMBER_Null", ""},
      {"4611686018427387904 * 4", "18446744073709551616"},
      {"0.0000000000000000001", "0.0000000000000000001"},
  };
  for (const auto& [argument, expected] : cases) {
    EXPECT_EQ(app.Evaluate("Pass(" + std::string(argument) + ")"), expected) << argument;
    EXPECT_EQ(app.Evaluate("Again(" + std::string(argument) + ")"), expected) << argument;
  }
}

// The calls after the first of a site take the quicker way, and are limited all the same.
TEST(Calls, NestAsDeepAsTheLimitAndHaltTheRunBeyondIt) {
  // Nest stops at levels = 1, so Nest(n) makes n nested calls and returns n, which makes the depth
  // reached visible in the result.
  VexApp app(R"(
    Internal Functions
      Function: Nest
        Parameters
          Number: levels
        Actions
          If levels > 1
            Return Nest(levels - 1) + 1
          Return 1
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // The second evaluation checks that the nesting depth is back at its start after the first,
  // since 55 calls use up the whole limit.
  app.ExpectValues({{"Nest(55)", "55"}, {"Nest(55)", "55"}});
  // One level more passes the limit. The error halts the run instead of giving a value, and the
  // box names the depth of the calls as the cause.
  EXPECT_EQ(app.Evaluate("Nest(56)"), "halted");
  EXPECT_TRUE(app.TakeBoxes().starts_with("Unrecoverable Error: The depth of function calls"));
}

}  // namespace
}  // namespace parlotte

// The built-ins for strings, numbers, dates and files.

#include <gtest/gtest.h>

#include "base/format.h"
#include "base/scope.h"
#include "builtins/dispatch.h"
#include "harness/base/test_files.h"
#include "harness/builtins/windowless_app.h"
#include "language/interpreter/shortcut.h"
#include "language/model/catalogue.h"

namespace parlotte {
namespace {

// Runs statements and expressions of the application language in a WindowlessApp and compares the
// text of each result with the text expected. The rows of one ExpectValues list run in order on
// one app, so variables, open files and the current directory carry over from row to row, and
// moving a row can break later ones. A row with a single string is a statement run for its effect.
// Many rows fold several answers into one number, giving each its own decimal place. Other tests
// run the same built-in in two ways, through its general entry and through a direct entry or a
// shortcut, and require equal results. These globals serve most of the tests.
constexpr char kVariables[] = R"(
  Variables
    String: s
    String: other
    String: words[*]
    Number: n
    Number: m
    Number: values[*]
    Date/Time: moment
    File Handle: file
    File Handle: stale
)";

// Offsets count from 0, and a part that lies outside the text comes out empty rather than failing.
// A repeat count that is negative, or whose result would be too large, also gives the empty
// string. Searching respects case: 'll' is found at 2 and 'L' gives -1, so the row reads 2 * 10 -
// 1 = 19.
TEST(StringBuiltins, CutAndCombine) {
  // VexStrRepeat leaves "ababab" in s, from which VexStrMid then takes "ba" while s is both source
  // and receiver. In the token row the blank before b is dropped, but the empty part between the
  // two commas still counts, which makes four tokens with words[2] empty.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexStrLeft('abc', 10, s)", "3"},
          {"VexStrLeftX('abc', -1)", ""},
          {"VexStrRightX('abcdef', 2)", "ef"},
          {"VexStrMidX('abcdef', 2, 3) || VexStrMidX('abc', 4, 1)", "cde"},
          {"VexStrReplaceX('abcdef', 1, 3, '--')", "a--ef"},
          {"VexStrRepeat('ab', 3, s)", "6"},
          {"VexStrRepeatX('', 2147483647) || VexStrRepeatX('ab', -1)", ""},
          {"VexStrLength(VexStrRepeatX('ab', 2147483647))", "0"},
          {"VexStrMid(s, 1, 2, s)", "2"},
          {"s", "ba"},
          {"VexStrProperX('mARY o\\'neil-smith')", "Mary O'neil-Smith"},
          {"VexStrUpperX('caf\xE9') || VexStrTrimX('  a  b ')",
           "CAF\xC9"
           "a  b"},
          {"VexStrScan('hello', 'll') * 10 + VexStrScan('hello', 'L')", "19"},
          {"VexStrTokenize('a, b,,c', ' ', ',', words)", "4"},
          {"words[1] || '/' || words[2] || '/' || words[3]", "b//c"},
      });
}

// A received string that nothing else holds takes the text in its own room; one held elsewhere is
// replaced. Both give the same text, and an empty text is the empty string either way.
TEST(StringBuiltins, GiveTheSameInTheVariablesOwnStringAsInANewOne) {
  WindowlessApp app(kVariables);
  const struct {
    const char* call;
    // Null stands for a text too long to write here; the loop then asks VexStrRepeatX for it.
    const char* text;
  } kCases[] = {
      {"VexStrMid(words[1], 6, 5, s)", "brown"},
      {"VexStrMid(words[1], 20, 3, s)", ""},
      {"VexStrMid(words[1], 2, -1, s)", ""},
      {"VexStrMid(words[1], -2, 3, s)", "qui"},
      {"VexStrMid(words[1], 0, 100, s)", "quick brown fox"},
      {"VexStrMid(s, 1, 2, s)", "bc"},
      {"VexStrLeft(s, 100, s)", "abc"},
      {"VexStrUpper('caf\xE9', s)", "CAF\xC9"},
      {"VexStrRepeat(words[1], 20, s)", nullptr},
  };
  app.Evaluate("Set words[1] = 'quick' || ' brown fox'");
  // A start past the end gives an empty text, and so does a negative length. A negative start
  // counts as 0 without shortening the length: from -2, three characters are "qui".
  for (const auto& [call, text] : kCases) {
    // Twenty copies of the 15 characters make 300, which with the terminator need 301, one more
    // than the buffer of 300 in the last setup. That case therefore cannot fit in the room at
    // hand.
    const std::string expected = text ? text : app.Evaluate("VexStrRepeatX(words[1], 20)");
    // The variable's string alone, shared, and alone with zeros after its text.
    for (const int setup : {0, 1, 2}) {
      // The call overwrites s, and some cases also read it, so each setup starts again from "abc".
      // Clearing other in setups 0 and 2 ends the sharing that setup 1 began.
      app.Evaluate("Set s = 'ab' || 'c'");
      app.Evaluate(setup == 1 ? "Set other = s" : "Set other = ''");
      if (setup == 2) app.Evaluate("VexStrSetBufferLength(s, 300)");
      EXPECT_EQ(app.Evaluate(call), std::to_string(expected.size())) << call;
      EXPECT_EQ(app.Evaluate("s"), expected) << call;
      // The buffer length must be that of the text plus its terminator, even in setup 2, where it
      // was 300 before the call. "brown" has to report 6.
      EXPECT_EQ(app.Evaluate("VexStrGetBufferLength(s)"), std::to_string(expected.size() + 1))
          << call;
      EXPECT_EQ(app.Evaluate("VexStrFirstC(s, n)"), expected.empty() ? "0" : "1") << call;
      // When s was shared, other must still hold the old text; writing into the common string
      // would show up here.
      EXPECT_EQ(app.Evaluate("other"), setup == 1 ? "abc" : "") << call;
    }
  }
}

// The direct entry of the one built-in that a case calls straight, and how often it was called.
const DirectBuiltin* directOfCase = nullptr;
// Stands in for the real entry and must outlive FindCountedDirect, which gives out its address.
// There is one slot only: a second built-in with a direct entry in the same program would replace
// directOfCase, and calls of the first would then run the second.
DirectBuiltin countedDirect{};
int directCalls = 0;

// Has the signature of a direct entry, so it can take the place of one: it counts the call and
// passes the arguments on unchanged.
int64_t CountDirectCall(const DirectArgument* arguments) {
  ++directCalls;
  return directOfCase->call(arguments);
}

// Gives the built-in's own direct entry with only the call exchanged for the counting one. A
// built-in that has no direct entry stays without one, so the interpreter treats it as it would
// without the hook.
const DirectBuiltin* FindCountedDirect(uint16_t number) {
  const DirectBuiltin* direct = FindDirectBuiltin(number);
  if (!direct) return nullptr;
  directOfCase = direct;
  countedDirect = {direct->entry, CountDirectCall, direct->parameters};
  return &countedDirect;
}

// Runs the statement three times in a function, and gives what each pass left in its variables.
std::string RunThrice(std::string_view statement, bool direct) {
  // The loop logs n, part and text after each pass, as in "0:brown:quick brown fox;". Since part
  // starts out sharing its string with g, the final g shows whether a write to part also reached
  // g. Later passes work on whatever the earlier ones left, so a statement can meet part both
  // shared and unshared.
  WindowlessApp app(R"(
    Variables
      String: g
    Internal Functions
      Function: Run
        Returns
          String:
        Local variables
          Number: i
          Number: n
          String: text
          String: part
          String: log
        Actions
          Set text = 'quick' || ' brown fox'
          Set g = 'gl' || 'obal'
          Set part = g
          While i < 3
            )" + std::string(statement) +
                    R"(
            Set log = log || VexNumberToStrX(n, 0) || ':' || part || ':' || text || ';'
            Set i = i + 1
          Return log || g
  )");
  // Set before Run is evaluated, so that the lookup of built-ins goes through it. With null, the
  // calls take the general way.
  const ScopedValue<decltype(InterpreterHooks::findDirectBuiltin)> hook(
      ExecHooks().findDirectBuiltin, direct ? FindCountedDirect : nullptr);
  // Reset for each run, so that the caller can read afterwards how many direct calls this run
  // alone made.
  directCalls = 0;
  return app.Evaluate("Run()");
}

// A call of a built-in that runs no code goes straight to its direct entry, in the nodes or in a
// shortcut, from constants, literals, variables and temporaries; it gives all that the general
// way gives, and leaves the same in the variables, shared or not.
TEST(StringBuiltins, GiveTheSameThroughTheirDirectEntries) {
  // In the second case 'o' is at 8 and "global" is not found, so each pass adds 8 + 10 * -1 = -2.
  // In the third, part shrinks from "global" to "lob", "ob" and "b", with lengths 3, 2 and 1,
  // while g stays whole.
  const struct {
    const char* statement;
    const char* expected;  // nothing where only the general way decides
  } kCases[] = {
      {"Call VexStrMid(text, 6, 5, part)",
       "0:brown:quick brown fox;0:brown:quick brown fox;0:brown:quick brown fox;global"},
      {"Set n = n + VexStrScan(text, 'o') + 10 * VexStrScan(text, part)",
       "-2:global:quick brown fox;-4:global:quick brown fox;-6:global:quick brown fox;global"},
      {"Set n = VexStrMid(part, 1, 3, part)",
       "3:lob:quick brown fox;2:ob:quick brown fox;1:b:quick brown fox;global"},
      {"Set n = VexStrMid(text, i, 3, part)", nullptr},
      {"Set n = VexStrScan(text || part, 'l')", nullptr},
      {"Set n = 7 + VexNumberToStr(1.5, 1, part)", nullptr},
      {"Set n = VexNumberToStr(n, 1, part)", nullptr},
      {"Set n = VexStrUpper(g, g)", nullptr},
      {"Set n = VexStrUpper(text, g)", nullptr},
      {"Set n = VexStrReplace(text, i, 2, part, text)", nullptr},
      {"Call VexStrTrim(part, part)", nullptr},
      {"Set n = VexStrScan(VexStrUpperX(text), 'B')", nullptr},
  };
  for (const auto& [statement, expected] : kCases) {
    const std::string general = RunThrice(statement, false);
    // The reference run must not have used a direct entry, or the comparison below would set the
    // direct way against itself.
    EXPECT_EQ(directCalls, 0) << statement;
    EXPECT_EQ(RunThrice(statement, true), general) << statement;
    // Equal results prove nothing if the direct entry was never reached, so at least one call must
    // have gone through it.
    EXPECT_GT(directCalls, 0) << statement;
    if (expected) {
      EXPECT_EQ(general, expected) << statement;
    }
  }
}

// Here s and other share 'A' when VexStrLop empties s; taking s back from other shows that other
// kept its text. Then only s gets the buffer of 50, while other keeps 2, a letter and its
// terminator: 50 * 100 + 2 = 5002. A number that stands for no string gives an empty text.
TEST(StringBuiltins, ChangeOnlyTheVariableThatTheyAreGiven) {
  WindowlessApp(kVariables)
      .ExpectValues({
          {"Set s = 'A'"},
          {"Set other = s"},
          {"VexStrLop(s)", "65"},
          {"VexStrLop(s)", "0"},
          {"VexStrLop(s)", "-1"},
          {"Set s = other"},
          {"VexStrSetBufferLength(s, 50)", "1"},
          {"VexStrGetBufferLength(s) * 100 + VexStrGetBufferLength(other)", "5002"},
          {"Set n = VexHStringToNumber('kept ' || other)"},
          {"VexNumberToHString(n) || VexNumberToHString(123457)", "kept A"},
      });
}

// A null number is written as an empty text, and a text that is no number becomes null. The half
// in -2.345 is rounded away from zero. A time without a date falls in the year 1899, to which the
// invalid '13/13/13' adds 0.
TEST(StringBuiltins, ConvertValues) {
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexNumberToStrX(0, 2) || VexNumberToStrX(NUMBER_Null, 2)", "0.00"},
          {"VexNumberToStrX(-2.345, 2)", "-2.35"},
          {"VexStrToNumber('12.5') + VexStrToNumber('$1')", "13.5"},
          {"VexStrToNumber('abc') = NUMBER_Null", "1"},
          {"VexDateToStr(1994-05-31-14.30.00, s)", "26"},
          {"VexStrToDate(s) = 1994-05-31-14.30.00", "1"},
          {"VexDateYear(VexStrToDate('10:15')) + VexStrIsValidDateTime('13/13/13')", "1899"},
      });
}

// VexNumberRound takes halves upwards, so 2.5 gives 3 but -2.5 gives -2. VexNumberTruncate limits
// the digits in all, so 5 digits of 123.456 leave 123.45, yet a limit of 2 does not cut into the
// whole part 123.
TEST(NumberBuiltins, RoundTruncateAndAggregate) {
  // An element never set counts as 0 in the average: 4, nothing and -1 give 3 / 3 = 1, and with a
  // maximum of 4 and a minimum of -1 the row reads 100 + 40 - 1 = 139. An array without elements
  // has a null average but a maximum of 0.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexNumberRound(2.5)", "3"},
          {"VexNumberRound(-2.5)", "-2"},
          {"VexNumberRound(-2.6)", "-3"},
          {"VexNumberTruncate(123.456, 2, 2)", "123"},
          {"VexNumberTruncate(123.456, 5, 4)", "123.45"},
          {"VexNumberMod(-7, 3)", "-1"},
          {"VexNumberPower(2, 10) + VexNumberHypot(3, 4)", "1029"},
          {"VexNumberSqrt(-1) = NUMBER_Null", "1"},
          {"VexNumberHigh(0x12345678)", "4660"},
          {"VexNumberRandInit(1) * VexNumberRandom()", "41"},
          {"VexArrayAvg(values) = NUMBER_Null AND VexArrayMax(values) = 0", "1"},
          {"Set values[0] = 4"},
          {"Set values[2] = -1"},
          {"VexArrayAvg(values) * 100 + VexArrayMax(values) * 10 + VexArrayMin(values)", "139"},
          {"Set values[1] = -2"},
          {"VexArrayMax(values) * 10 + VexArrayMin(values)", "38"},
          {"VexQueryArrayBounds(values, n, m) * 10 + m", "192"},
      });
}

// Whole numbers of a machine word divide without decimals; the rest, and a divisor of 0, as
// decimals. A tenth of each pair is not whole, and must leave a tenth of the same remainder.
TEST(NumberBuiltins, GiveTheSameRemainderOfWholeNumbersAsOfDecimals) {
  // The remainder takes the sign of the dividend and ignores that of the divisor. The last row's
  // dividend is above the largest signed 64-bit number, 9223372036854775807, so it cannot be
  // divided as a machine word.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"7", "3", "1"},
      {"-7", "3", "-1"},
      {"7", "-3", "1"},
      {"-7", "-3", "-1"},
      {"-6", "3", "0"},
      {"6", "-3", "0"},
      {"0", "5", "0"},
      {"9223372036854775807", "10", "7"},
      {"-9223372036854775807", "10", "-7"},
      {"-9223372036854775807", "-1", "0"},
      {"123456789012345678", "1000", "678"},
      {"5", "9223372036854775807", "5"},
      {"10000000000000000000", "7", "3"},
  };
  WindowlessApp app(kVariables);
  for (const auto& [a, b, expected] : cases) {
    const std::string whole = Format("VexNumberMod(%s, %s)", a, b);
    EXPECT_EQ(app.Evaluate(whole), expected) << whole;
    // For 7 and 3 this takes 0.7 modulo 0.3, which is 0.1, and multiplying by 10 brings it back to
    // 1.
    EXPECT_EQ(app.Evaluate(Format("VexNumberMod(%s * 0.1, %s * 0.1) * 10", a, b)), expected)
        << whole;
  }
  EXPECT_EQ(app.Evaluate("VexNumberMod(7, 0) = VexNumberMod(0.7, 0)"), "1");
  EXPECT_EQ(app.TakeBoxes(), "");

  // A loop computes it without calling it, and must store the bytes that the call stores.
  const uint16_t mod = Raw(BuiltinId::VexNumberMod);
  for (const auto& [a, b] :
       std::initializer_list<std::pair<int64_t, int64_t>>{{7, 3},
                                                          {-7, 3},
                                                          {7, -3},
                                                          {-7, -3},
                                                          {-6, 3},
                                                          {0, -5},
                                                          {9'223'372'036'854'775'807, 10},
                                                          {-9'223'372'036'854'775'807, -1},
                                                          {5, 9'223'372'036'854'775'807}}) {
    SCOPED_TRACE(std::to_string(a) + " " + std::to_string(b));
    std::vector<Value> arguments{Value(NumFromInteger(a)), Value(NumFromInteger(b))};
    const NumberValue called = FindBuiltinEntry(mod)(arguments).number();
    // Each operand is a coefficient with a power of ten, here 0 because the numbers are whole.
    const ScaledNumber shortcut = exec::ScaledBuiltin(mod, {a, 0}, {b, 0});
    ASSERT_FALSE(exec::GaveUp(shortcut));
    NumberValue stored;
    PiecesOf(shortcut).Store(stored.bytes().data());
    // Comparing the bytes is stricter than comparing the values: it also requires the same stored
    // form of the number.
    EXPECT_TRUE(std::ranges::equal(stored.bytes(), called.bytes())) << NumToText(called);
  }
  // The shortcut must decline what it cannot do, here a divisor of 0 and the dividend 7.5, given
  // as 75 with exponent -1.
  EXPECT_TRUE(exec::GaveUp(exec::ScaledBuiltin(mod, {7, 0}, {0, 0})));
  EXPECT_TRUE(exec::GaveUp(exec::ScaledBuiltin(mod, {75, -1}, {2, 0})));
}

// A loop computes these without calling them; it must store the bytes that the call stores.
// Of a variable of the running function and a whole number, the quicker way gives the same; a
// number that is not whole, or too large, and a divisor of 0 take the call's.
TEST(NumberBuiltins, GiveTheSameRemainderOfAVariableOfTheFunctionAndAWholeNumber) {
  // Each divisor is written out in a Case of its own, because the quicker way needs a whole number
  // in the call and not a second variable. A new divisor in the table below needs its own Case
  // here too.
  WindowlessApp app(R"(
    Internal Functions
      Function: Mod
        Parameters
          Number: a
          Number: divisor
        Actions
          Select Case divisor
            Case 3
              Return VexNumberMod(a, 3)
            Case 10
              Return VexNumberMod(a, 10)
            Case 1000
              Return VexNumberMod(a, 1000)
            Case 0
              Return VexNumberMod(a, 0)
  )");
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"7", "3", "1"},
      {"-7", "3", "-1"},
      {"-6", "3", "0"},
      {"9223372036854775807", "10", "7"},
      {"-9223372036854775807", "10", "-7"},
      {"123456789012345678", "1000", "678"},
      {"10000000000000000000", "3", "1"},
      {"7.5", "3", "1.5"},
      {"-0.25", "10", "-0.25"},
  };
  for (const auto& [a, divisor, expected] : cases) {
    const std::string call = Format("Mod(%s, %s)", a, divisor);
    EXPECT_EQ(app.Evaluate(call), expected) << call;
  }
  // The result for a divisor of 0 is not spelled out; it only has to be that of the call with two
  // constants.
  EXPECT_EQ(app.Evaluate("Mod(7, 0)"), app.Evaluate("VexNumberMod(7, 0)"));
  EXPECT_EQ(app.TakeBoxes(), "");
}

TEST(NumberBuiltins, GiveInTheirShortcutTheBytesOfTheirCall) {
  struct Case {
    ScaledNumber argument;
    bool isTaken;  // by the shortcut of both built-ins
  };
  // The forms marked false end in a zero that a negative exponent cancels: 150E-2 is 1.5, stored
  // as 15E-1. The others include halves and their neighbours on both sides of zero, and
  // coefficients at the limit of 64 bits.
  const Case cases[] = {
      {{25, -1}, true},
      {{-25, -1}, true},
      {{-26, -1}, true},
      {{-24, -1}, true},
      {{-4, -1}, true},
      {{-5, -1}, true},
      {{5, -1}, true},
      {{0, 0}, true},
      {{-7, 0}, true},
      {{6075, -3}, true},
      {{-123449, -2}, true},
      {{-5, -18}, true},
      {{9'223'372'036'854'775'807, -1}, true},
      {{-922'337'203'685'477'585, -1}, true},
      {{-9'223'372'036'854'775'807, 0}, true},
      {{150, -2}, false},  // not in its stored form
      {{-1500, -3}, false},
      {{0, -2}, false},
  };
  for (const BuiltinId id : {BuiltinId::VexNumberRound, BuiltinId::VexNumberAbs}) {
    for (const auto& [argument, isTaken] : cases) {
      SCOPED_TRACE(std::to_string(argument.coefficient) + "E" + std::to_string(argument.exponent));
      NumberValue number;
      NumberPieces pieces = NumberPieces::Of(argument.coefficient);
      // Put together by hand so that a form such as 150E-2 reaches the built-in unreduced. The
      // exponent enters as 16 bits, -1 as 0xFFFF, and is shifted to its place in the tail. The OR
      // relies on those bits still being 0 for a number made from the coefficient alone.
      pieces.tail |= static_cast<uint32_t>(static_cast<uint16_t>(argument.exponent))
                     << NumberPieces::kBitsOfHighWord;
      pieces.Store(number.bytes().data());
      std::vector<Value> arguments{Value(number)};
      const NumberValue called = FindBuiltinEntry(Raw(id))(arguments).number();

      const ScaledNumber shortcut = exec::ScaledBuiltin(Raw(id), argument);
      // VexNumberRound is expected to answer for these forms as well, while VexNumberAbs must give
      // up on them.
      const bool isRoundOfOtherForm = id == BuiltinId::VexNumberRound && !isTaken;
      EXPECT_EQ(!exec::GaveUp(shortcut), isTaken || isRoundOfOtherForm);
      // Without an answer from the shortcut there are no bytes to compare.
      if (exec::GaveUp(shortcut)) continue;
      NumberValue stored;
      PiecesOf(shortcut).Store(stored.bytes().data());
      EXPECT_TRUE(std::ranges::equal(stored.bytes(), called.bytes())) << NumToText(called);
    }
  }
  // A built-in without a shortcut must give up even where the result would be simple, as with the
  // root of 4.
  EXPECT_TRUE(exec::GaveUp(exec::ScaledBuiltin(Raw(BuiltinId::VexNumberSqrt), {4, 0})));
}

// Older compiled code reaches the generator by number alone.
TEST(NumberBuiltins, SeedAndDrawByNumber) {
  constexpr uint16_t kRandNext = 215;
  constexpr uint16_t kRandSeed = 216;
  std::vector<Value> seed{Value(int64_t{1})};
  std::vector<Value> none;
  EXPECT_EQ(FindBuiltinEntry(kRandSeed)(seed).integer(), 1);
  EXPECT_EQ(FindBuiltinEntry(kRandNext)(none).integer(), 41);
  EXPECT_EQ(FindBuiltinEntry(kRandNext)(none).integer(), 18467);
  WindowlessApp app(kVariables);
  app.ExpectValues({{"VexNumberRandInit(1) * VexNumberRandom()", "41"}});
  // The app has just seeded with 1 and drawn 41, and this draw by number continues with the second
  // value. Both ways must therefore share one generator state.
  EXPECT_EQ(FindBuiltinEntry(kRandNext)(none).integer(), 18467);
}

// 1994-08-20 was a Saturday, which counts as weekday 0, so quarter 3 gives 3 * 10 + 0 = 30. The
// week begins on the Monday before and keeps the time of day, whereas the beginnings of quarter
// and year fall at midnight. An impossible date such as 30 February becomes null.
TEST(DateBuiltins, KnowTheCalendar) {
  WindowlessApp(kVariables)
      .ExpectValues({
          {"Set moment = VexDateConstruct(1994, 8, 20, 13, 5, 9)"},
          {"VexDateQuarter(moment) * 10 + VexDateWeekday(moment)", "30"},
          {"VexDateQuarterBegin(moment) = 1994-07-01", "1"},
          {"VexDateYearBegin(moment) = 1994-01-01", "1"},
          {"VexDateWeekBegin(moment) = 1994-08-15-13.05.09", "1"},
          {"VexDateMonth(DATETIME_Null)", "-1"},
          {"VexDateConstruct(1994, 2, 30, 0, 0, 0) = DATETIME_Null", "1"},
      });
}

// Dates as numbers of days, without a frame; those that are no plain moment go the long way.
TEST(DateBuiltins, MoveByDaysAndCompare) {
  // Half a day after noon on 1 January is midnight on the 2nd, and 1.25 days before that is 18:00
  // on 31 December, one second short of the moment compared. A day past the end of 9999 gives
  // null, and adding to null leaves it null. The row with n gives 10.5 + 3.5 = 14.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"Set moment = VexDateConstruct(2020, 1, 1, 12, 0, 0)"},
          {"Set moment = moment + 0.5"},
          {"moment = VexDateConstruct(2020, 1, 2, 0, 0, 0)", "1"},
          {"moment - 1.25 < VexDateConstruct(2019, 12, 31, 18, 0, 1)", "1"},
          {"Set moment = 1994-07-01 + 1"},
          {"moment = 1994-07-02", "1"},
          {"Set moment = VexDateConstruct(9999, 12, 31, 0, 0, 0) + 1"},
          {"moment = DATETIME_Null", "1"},
          {"Set moment = moment + 1"},
          {"moment = DATETIME_Null", "1"},
          {"Set n = 7"},
          {"VexNumberRound(n * 1.5 * 100) / 100 + VexNumberAbs(0 - n / 2)", "14"},
          {"VexNumberRound(NUMBER_Null) + VexNumberAbs(NUMBER_Null)", "0"},
      });
}

// A call whose arguments are all constants or variables passed by value reads the variables
// itself; an element among them leaves every argument to the nodes, which must give the same.
TEST(BuiltinArguments, ReadFromVariablesWhereTheyLieAsTheNodesReadThem) {
  // Quick passes globals, locals and a parameter, which can be read where they lie; General passes
  // the same values as array elements, which forces the way through the nodes. A change to the
  // expression in one function must be made in the other as well.
  WindowlessApp app(R"(
    Variables
      Number: number
      Number: numbers[1]
      Number: places[1]
      Date/Time: day
      Date/Time: days[1]
    Internal Functions
      Function: Quick
        Returns
          String:
        Parameters
          Number: decimals
        Local variables
          Number: local
          Date/Time: localDay
        Actions
          Set local = number
          Set localDay = day
          Return VexNumberToStrX(number, decimals) || ' ' || VexNumberToStrX(local, 2) || ' ' ||
              VexNumberToStrX(VexDateYear(localDay), 0) || ' ' || VexNumberToStrX(VexDateYear(day), 0)
      Function: General
        Returns
          String:
        Parameters
          Number: decimals
        Actions
          Return VexNumberToStrX(numbers[0], places[0]) || ' ' || VexNumberToStrX(numbers[0], 2) ||
              ' ' || VexNumberToStrX(VexDateYear(days[0]), 0) || ' ' ||
              VexNumberToStrX(VexDateYear(days[0]), 0)
  )");
  // The decimals include a negative, a fractional and a very large number. No text is expected for
  // them here; the two functions only have to treat them alike.
  const struct {
    const char* number;
    const char* decimals;
    const char* day;
  } kCases[] = {{"1234.5678", "2", "1999-12-31"},
                {"-0.5", "0", "2026-02-28"},
                {"NUMBER_Null", "3", "DATETIME_Null"},
                {"98765432109876.5", "70002", "1900-01-01"},
                {"7", "-1", "2000-02-29"},
                {"3.25", "1.7", "1753-01-01"}};
  for (const auto& [number, decimals, day] : kCases) {
    const std::string arguments = std::string(number) + " " + decimals + " " + day;
    app.ExpectValues({{std::string("Set number = ") + number},
                      {std::string("Set numbers[0] = ") + number},
                      {std::string("Set places[0] = ") + decimals},
                      {std::string("Set day = ") + day},
                      {std::string("Set days[0] = ") + day}});
    const std::string quick = app.Evaluate(std::string("Quick(") + decimals + ")");
    EXPECT_EQ(quick, app.Evaluate(std::string("General(") + decimals + ")")) << arguments;
    EXPECT_EQ(app.TakeBoxes(), "") << arguments;
  }
  // Two ways that were wrong alike would still agree, so one result is fixed in full. It uses the
  // number and day that the last row left in the globals, so a new last row changes it.
  EXPECT_EQ(app.Evaluate("Quick(2)"), "3.25 3.25 1,753 1,753");
}

// Blanks around a file name are ignored, and VexFilePutStr ends each line with a carriage return
// and line feed, which makes 9 + 5 = 14 bytes. A copy of the handle is dead once the file is
// closed. VexFileCopy answers 0 for success, 3 for a target that exists and may not be replaced,
// and 2 for a file copied onto itself, even under a name in other case.
TEST(FileBuiltins, WriteCopyAndReadLines) {
  // A limit of 5 includes the terminator, so the first read gives "abcd" and the next the rest of
  // the line, stopping at byte 9. The write then lands at the end all the same, because the file
  // is open for appending. It writes 4 bytes, not 100: the three letters and the terminator.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexFileOpen(file, ' notes.txt ', OF_Write)", "1"},
          {"VexFilePutStr(file, 'abcdefg') + VexFilePutStr(file, 'two')", "2"},
          {"Set stale = file"},
          {"VexFileClose(file) * 10 + VexFilePutStr(stale, 'lost')", "10"},
          {"VexFileCopy('notes.txt', 'copy.txt', FALSE)", "0"},
          {"VexFileCopy('notes.txt', 'copy.txt', FALSE)", "3"},
          {"VexFileCopy('notes.txt', 'NOTES.TXT', TRUE)", "2"},
          {"VexFileOpen(file, 'copy.txt', OF_ReadAppend) * VexFileTell(file)", "14"},
          {"VexFileSeek(file, 0, FILE_SeekBegin) * VexFileGetStr(file, s, 5)", "1"},
          {"VexFileGetStr(file, other, 5) * VexFileTell(file)", "9"},
          {"s || '/' || other", "abcd/efg"},
          {"VexFileWrite(file, 'xyz', 100)", "4"},
          {"VexFileGetStr(file, s, 80)", "0"},
          {"VexFileOpen(file, 'missing', OF_Append) + VexFileOpen(file, 'notes.txt', 5)", "0"},
      });
  EXPECT_EQ(FileContents(ScratchPath("drive_c/notes.txt")), "abcdefg\r\ntwo\r\n");
  // The length is given because the text ends in a zero byte, at which a plain conversion from the
  // literal would stop: 14 bytes of lines and 4 written after them make 18.
  EXPECT_EQ(FileContents(ScratchPath("drive_c/copy.txt")),
            std::string("abcdefg\r\ntwo\r\nxyz\0", 18));
}

TEST(FileBuiltins, KeepBinaryDataAndReopenFromElsewhere) {
  PutFile(ScratchPath("drive_c/data.bin"), std::string("a\0\r\nb", 5));
  // The first open fills other, by which the file is found again after the current directory has
  // changed. File times keep steps of two seconds, so 14.30.07 reads back as 14.30.06. A date
  // before 1980 reads back as 1979-11-30, which is day 0 of month 0 of 1980 carried back.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexFileOpenExt(file, 'data.bin', OF_Exist, other)", "1"},
          {"VexFileCreateDirectory('C:\\\\a\\\\b') * VexFileSetCurrentDirectory('a/b')", "1"},
          {"VexFileOpenExt(file, '', OF_Reopen | OF_Binary, other)", "1"},
          {"VexFileRead(file, s, 100)", "5"},
          {"VexFileOpen(file, 'copy.bin', OF_Write) * VexFileWrite(file, s, 5)", "5"},
          {"VexFileSetDateTime('copy.bin', 1994-05-31-14.30.07) * VexFileGetDateTime('copy.bin', "
           "moment)",
           "1"},
          {"moment = 1994-05-31-14.30.06", "1"},
          {"VexFileSetDateTime('copy.bin', 1975-06-01-10.00.00) * VexFileGetDateTime('copy.bin', "
           "moment)",
           "1"},
          {"moment = 1979-11-30-00.00.00", "1"},
          {"VexFileSetDateTime('copy.bin', 2110-03-04-05.06.08) * VexFileGetDateTime('copy.bin', "
           "moment)",
           "1"},
          {"moment = 2110-03-04-05.06.08", "1"},
          {"VexFileRemoveDirectory('C:\\\\a\\\\b')", "0"},
      });
  // The file was created by its bare name, so it lies in the directory made current above. Its
  // zero byte and line end must have come through reading and writing unchanged. That directory
  // must also have survived the attempt to remove it.
  EXPECT_EQ(FileContents(ScratchPath("drive_c/a/b/copy.bin")), std::string("a\0\r\nb", 5));
}

// Each drive keeps a current directory of its own; changing it leaves the current drive alone.
TEST(FileBuiltins, KeepACurrentDirectoryOnEachDrive) {
  PutFile(ScratchPath("drive_x/data/x.txt"), "x");
  // Backslashes are doubled twice, once for C++ and once for the application language, so four of
  // them make one in the path. The file x.txt is found only after the drive has been changed to X.
  // In the last rows the change to a missing directory fails, and the current drive stays X.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexFileSetCurrentDirectory('X:\\\\data')", "1"},
          {"VexFileGetDrive()", "C:"},
          {"VexFileOpen(file, 'x.txt', OF_Exist)", "0"},
          {"VexFileSetDrive('x') AND VexFileGetCurrentDirectory(s)", "1"},
          {"s", "X:\\data"},
          {"VexFileOpen(file, 'x.txt', OF_Exist)", "1"},
          {"VexFileSetCurrentDirectory('C:\\\\') AND VexFileSetCurrentDirectory('X:\\\\none')",
           "0"},
          {"VexFileGetDrive()", "X:"},
      });
}

// Each answers failure as its callers test it: -1 for a byte, FALSE for a truth value, 0 for a
// count.
TEST(FileBuiltins, AnswerFailureInTheirOwnTerms) {
  PutFile(ScratchPath("drive_c/read.txt"), "r");
  // The handle stale is never opened here. In read.txt the letter r is 114 and the next read meets
  // the end, so the row gives 114 * 10 - 1 = 1139. Of the character 321 only the low byte counts,
  // 321 - 256 = 65, the letter A.
  WindowlessApp(kVariables)
      .ExpectValues({
          {"VexFilePutChar(stale, 65)", "-1"},
          {"VexFileGetChar(stale)", "-1"},
          {"VexFileTell(stale)", "-1"},
          {"VexFileSeek(stale, 0, FILE_SeekBegin)", "0"},
          {"VexFileGetC(stale, n)", "0"},
          {"VexFilePutC(stale, 65)", "0"},
          {"VexFileRead(stale, s, 5) + VexFileWrite(stale, 'ab', 2)", "0"},
          {"VexFileGetStr(stale, s, 5) + VexFilePutStr(stale, 'ab')", "0"},
          {"VexFileClose(stale)", "0"},
          {"VexFileOpen(file, 'read.txt', OF_Read)", "1"},
          {"VexFilePutChar(file, 65)", "-1"},
          {"VexFilePutC(file, 65)", "0"},
          {"VexFilePutStr(file, 'ab') + VexFileWrite(file, 'ab', 2)", "0"},
          {"VexFileGetChar(file) * 10 + VexFileGetChar(file)", "1139"},
          {"VexFileOpen(file, 'written.txt', OF_Write)", "1"},
          {"VexFilePutChar(file, 321)", "65"},
          {"VexFileGetChar(file)", "-1"},
          {"VexFileCopy('missing.txt', 'copy.txt', TRUE)", "1"},
          {"VexFileSetDrive('1') + VexFileGetDateTime('missing.txt', moment)", "0"},
          {"VexFileSetDateTime('read.txt', DATETIME_Null)", "0"},
          {"VexFileCreateDirectory(VexStrRepeatX('a', 144))", "0"},
      });
  // One byte shows that 321 was cut to a single character and that the failed read from the file
  // opened for writing added nothing.
  EXPECT_EQ(FileContents(ScratchPath("drive_c/written.txt")), "A");
}

}  // namespace
}  // namespace parlotte

// Expressions, statements, functions and arrays, from source to a run of the saved file.
#include <gtest/gtest.h>

#include "harness/language/vex_app.h"

namespace parlotte {
namespace {

TEST(VexExpressions, HaveTheValuesThatTheGrammarAndTypesGiveThem) {
  VexApp app(R"(
    Constants
      System
        Number: TEN = 2 * 4 + 2
        String: GREETING = 'hel' || 'lo'
      User
        Number: HUNDRED = TEN * TEN  ! uses an earlier one
        Date/Time: LAUNCH = 1994-03-12 + 1
        Boolean: YES = NOT FALSE
    Variables
      Number: n
      String: s
      Date/Time: d
      Window Handle: h
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"2 + 3 * 4", "14"},
      {"(2 + 3) * 4", "20"},
      {"10 - 4 - 3", "3"},
      {"- - 1", "1"},
      {"-2 * 3 + 1", "-5"},
      {"0.1 + 0.2", "0.3"},
      {"1.5e2 + .5", "150.5"},
      {"0x1F + 0XfFfFfFfF", "4294967326"},
      {"1 + 6 & 3", "3"},  // "&" binds as "*" does
      {"4 | 1 * 2", "10"},
      {"12345678 + 123456.78", "12469134.78"},
      {"1000-10-100", "890"},
      {"NOT 1 = 2", "1"},
      {"NOT 0 AND 0", "0"},
      {"1 or 0 and 0", "1"},
      {"3 > 2 > 1", "0"},
      {"0 AND 1 / 0 AND 1 / 0", "0"},
      {"1 != 2 ! a comment", "1"},
      {"'B' < 'a' AND 'ab' <= 'abc' AND NOT 'a' >= 'b'", "1"},
      {R"('It\'s ' || 'C:\\dir')", R"(It's C:\dir)"},
      {"s OR d OR h", "0"},
      {"'x' AND LAUNCH", "1"},
      {"h = hWndNULL", "1"},
      {"1 + 1994-03-12 = LAUNCH", "1"},
      {"LAUNCH - 1994-03-11-12.00.00", "1.5"},
      {"HUNDRED + YES + (n)", "101"},
      {"GREETING || s", "hello"},
      {"VEM_User", "16384"},
      {"NUMBER_Null", ""},
  });
}

TEST(VexStatements, SteerTheFlow) {
  VexApp app(R"(
    Constants
      User
        Number: THREE = 3
    Internal Functions
      Function: Sign
        Returns
          String:
        Parameters
          Number: n
        Actions
          If n < 0
            Return '-'
          ! A comment does not part an If from its Else.
          Else If n = 0
            Return '0'
          Else
            Return '+'
      Function: Pick
        Returns
          String:
        Parameters
          Number: n
        Local variables
          String: s
        Actions
          Select Case n
            Case -1
            Case 1
              Set s = s || 'a'
            Case THREE - 1
              Set s = s || 'b'
              Break
            Default
              Set s = 'other'
          Return s
      Function: Count
        Local variables
          Number: i
          Number: total
        Actions
          Loop Outer
            Set i = 0
            While TRUE
              Set i = i + 1
              Set total = total + 1
              If total = 7
                Break OUTER
              If i = 3
                Break
          Return total * 10 + i
      Function: Truth
        Parameters
          String: s
        Local variables
          Boolean: b
        Actions
          Set b = s
          Return b
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"Sign(-2) || Sign(0) || Sign(9)", "-0+"},
      {"Pick(-1) || ',' || Pick(1) || ',' || Pick(2) || ',' || Pick(5)", "ab,ab,b,other"},
      {"Count()", "71"},
      {"Truth('x') * 10 + Truth('')", "10"},
  });
}

TEST(VexFunctions, PassValuesAndCopyReceiveParametersBack) {
  VexApp app(R"(
    Variables
      Number: n
      Number: calls
      String: s
      Date/Time: d
      Number: list[3]
    Internal Functions
      Function: Fill
        Parameters
          Receive Number: number
          Receive String: text
          Receive Date/Time: date
          String: byValue
        Actions
          Set number = number + 1
          Set text = text || byValue
          Set date = 2000-01-01
          Set byValue = 'changed'
      Function: Relay
        Parameters
          Receive String: text
          Number: own
        Local variables
          Date/Time: local
        Actions
          Call Fill(own, text, local, text)
          Return own + (local - 1999-12-31)
      Function: Next
        Static Variables
          Number: counter
          String: kept[*]
        Actions
          Set counter = counter + 1
          Set kept[counter] = 'x'
          Return counter
      Function: Factorial
        Parameters
          Number: n
        Actions
          If n <= 1
            Return 1
          Return n * Factorial(n - 1)
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"Call Fill(n, s, d, 'ab')"},
      {"Call Fill(n, s, d, s)"},
      {"n", "2"},
      {"s", "abab"},
      {"d - 1999-12-30", "2"},
      {"Relay(s, 40)", "42"},
      {"s", "abababab"},
      {"Call Fill(list[Next()], s, d, '')"},  // The index is computed once.
      {"list[0] * 100 + list[1] * 10 + list[2]", "10"},
      {"Next()", "2"},
      {"Factorial(20)", "2432902008176640000"},
      {"n", "2"},
  });
}

TEST(VexNames, ResolveFromTheInnermostScope) {
  VexApp app(R"(
    Variables
      Number: n
      Number: abc
      Number: cba
      Number: n32_characters_long_xxxxxxxxxxxx
      Number: marks[3]! three of them
      Object: both
        Class: Both
    Internal Functions
      Function: Shadow
        Returns
          Number:
        Local variables
          Number: n
        Actions
          Set n = 7
          Return n
    Class Definitions
      Functional Class: Left
        Instance Variables
          Number: m
      Functional Class: Right
        Instance Variables
          Number: m
      Functional Class: Both
        Derived From
          Class: Left
          Class: Right
        Instance Variables
          Number: m
        Functions
          Function: Own
            Actions
              Set m = 3
              Return m + Left.m
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"Shadow()", "7"},
      {"n", "0"},
      {"Set abc = 1"},
      {"Set cba = 2"},
      {"abc * 10 + cba", "12"},
      {"n32_characters_long_xxxxxxxxxxxx", "0"},
      {"Set marks[2] = 5"},
      {"both.Own()", "3"},
      {"VEM_Create = 0x1001 AND MB_IconStop = MB_IconHand", "1"},
      {"DATETIME_Null", ""},
  });
}

TEST(VexArrays, KeepTheirBoundsAndArePassedWhole) {
  VexApp app(R"(
    Variables
      Number: fixed[5:7]
      String: names [1:*]  ! grows
      Date/Time: dates[*]
      Window Handle: handles[2]
    Internal Functions
      Function: Append
        Parameters
          String: list[*]
          Number: at
        Actions
          Set list[at] = list[at - 1] || '!'
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({
      {"Set fixed[7] = 3"},
      {"Set fixed[fixed[7] + 2] = 4"},
      {"fixed[5, 99] + (fixed)[7]", "7"},
      {"Set names[100] = 'far'"},
      {"Call Append(names, 101)"},
      {"names[101] || names[1]", "far!"},
      {"Set dates[3] = 1994-03-12"},
      {"dates[3] - 1994-03-10", "2"},
      {"handles[1] = hWndNULL", "1"},
  });
  app.Evaluate("fixed[8]");
  EXPECT_EQ(app.TakeBoxes(), "Array reference out of bounds.");
}

}  // namespace
}  // namespace parlotte

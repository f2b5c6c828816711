// The built-ins that control the run, evaluate texts, and reach files and programs outside.
#include <gtest/gtest.h>

#include "base/text.h"
#include "harness/runtime/windowed_app.h"
#include "language/interpreter/errors.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/files.h"
#include "platform/user/cursor.h"
#include "platform/user/help.h"

namespace parlotte {
namespace {

// The tests send messages to the form to run its actions and read the results back from the
// variables.
class RunBuiltins : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  // In the context that the form has saved.
  std::string Evaluate(std::string_view text, std::string_view quiet = "TRUE") {
    // The text goes inside a quoted literal, so its own quotes are escaped: 'a' becomes \'a\'. The
    // result tells the kind of value, and that kind decides which of n, s, dt and hWnd receives
    // it.
    return app.Evaluate("VexCompileAndEvaluate('" + ReplaceAll(text, "'", "\\'") +
                        "', nError, nPosition, n, s, dt, hWnd, " + std::string(quiet) +
                        ", sContext)");
  }

  // sContext is saved while the form is being created, so texts evaluated later from outside can
  // still reach nOwn and hWndForm. The action for 0x4002 takes its line number in the statement
  // just before the log call, so the logged line is n + 1.
  WindowedApp app{R"(
    Variables
      Number: n
      Number: nError
      Number: nPosition
      Number: nFixed[2]
      String: s
      String: sContext
      Date/Time: dt
      Window Handle: hWnd
    Form Window: frm
      Window Variables
        Number: nOwn
      Message Actions
        On VEM_Create
          Set sContext = VexContextCurrent()
        On VEM_Timer
          Set dfTicks = dfTicks + 1
        On VEM_User
          Call VexPause(lParam)
          Set s = s || VexNumberToStrX(lParam, 0) || ' '
        On 0x4001
          Call VexAbort(0)
          Set s = 'not reached'
        On 0x4002
          Set n = VexCurrentLineNumber()
          Call VexLogLine('C:\\run.log', s)
      Contents
        Data Field: dfTicks
          Data Type: Number
  )"};
};

TEST_F(RunBuiltins, PauseWhileWindowsGoOn) {
  // Ticks fall at 500, 1000, 1500 and 2000 ms, so a pause of 2100 ms sees 4 of them.
  app.ExpectValues({{"Set frm.dfTicks = 0"}, {"VexTimerSet(frm, 1, 500)", "1"}});
  uint32_t start = GetTickCount();
  app.ExpectValues({{"VexPause(2100)", "1"}, {"frm.dfTicks", "4"}, {"VexTimerKill(frm, 1)", "1"}});
  EXPECT_EQ(GetTickCount() - start, 2100u);

  SetFocus({});  // With no caret to blink, the host sleeps through in one go.
  start = GetTickCount();
  app.ExpectValues({{"VexPause(70000)", "1"}});
  // A pause is cut to 65535 ms, the largest 16-bit value.
  EXPECT_EQ(GetTickCount() - start, 65535u);
}

// The pauses nest. The outer 500 ms one runs the first message, whose 100 ms pause runs the
// second, which waits 900 ms. The innermost must return first, so 900 is added to s before 100,
// although 100 was over long before.
TEST_F(RunBuiltins, EachPauseHasItsOwnEnd) {
  app.ExpectValues({
      {"VexPostMsg(frm, VEM_User, 0, 100) AND VexPostMsg(frm, VEM_User, 0, 900)", "1"},
      {"VexPause(500)", "1"},
      {"s", "900 100 "},
  });
}

TEST_F(RunBuiltins, StopEndsAPauseAtOnce) {
  const uint32_t start = GetTickCount();
  // The flag is set from a timer while the pause is waiting, so the pause has to look at it
  // between messages and not just at its end.
  SetTimer({}, 0, 100, [](HWND, uint16_t) { ExecSetStopFlag(); });
  EXPECT_EQ(app.Evaluate("VexPause(2000)"), "halted");
  EXPECT_EQ(GetTickCount() - start, 100u);
}

TEST_F(RunBuiltins, AbortEndsTheActionAndQuitTheRun) {
  SendMessage(app["frm"], VEM_User + 1);
  // The statement after VexAbort did not run, yet the run itself goes on: the stop flag is set
  // only by VexQuit.
  EXPECT_EQ(app.Evaluate("s"), "");
  EXPECT_FALSE(ExecStopRequested());
  EXPECT_EQ(app.Evaluate("VexQuit()"), "halted");
  EXPECT_TRUE(ExecStopRequested());
}

// The second round expects the same answers as the first, which holds only if stopping has put
// every switch back. Each call that sets a switch gives 1 when it changes something and 0 when the
// switch is already that way.
TEST_F(RunBuiltins, SwitchesDoNotOutlastTheRun) {
  const HCURSOR arrow = GetCursor();
  for (int run = 0; run < 2; ++run) {
    app.ExpectValues({
        {"VexAppEnable() OR VexWaitCursor(FALSE)", "0"},
        {"VexAppDisable() AND VexWaitCursor(TRUE)", "1"},
        {"VexAppDisable() OR VexWaitCursor(TRUE) OR VexIsWindowEnabled(frm)", "0"},
        {"VexYieldQueryState() AND VexYieldEnable(FALSE) AND NOT VexYieldQueryState()", "1"},
    });
    app.Stop();
    // The cursor is back as soon as the run stops, not at the next start.
    EXPECT_EQ(GetCursor(), arrow);
    ASSERT_TRUE(app.Run());
  }
}

TEST_F(RunBuiltins, EvaluateTextsInASavedContext) {
  // The kinds are 1 to 4 for a number, string, date and window handle, 99 for a Set, 100 for an If
  // whose truth goes to n, and 0 for a failure. Order matters: the If cases read the 5 that the
  // Set before them stored. In '1 + * 2' the asterisk is the fifth character, and the last case
  // shows that a success clears nError.
  const struct {
    std::string_view text, kind, variable, value;
  } cases[] = {
      {"1 + 2", "1", "n", "3"},
      {"set nOwn = 5", "99", "frm.nOwn", "5"},
      {"If nOwn = 5", "100", "n", "1"},
      {"IF nOwn - 5", "100", "n", "0"},
      {"'a' || 'b'", "2", "s", "ab"},
      {"1994-02-28", "3", "VexDateDay(dt)", "28"},
      {"hWndForm", "4", "VexGetType(hWnd) = TYPE_FormWindow", "1"},
      {"1 + * 2", "0", "nError > 0 AND nPosition = 5", "1"},
      {"nFixed[7]", "0", "nError != 0", "1"},
      {"nOwn", "1", "nError", "0"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Evaluate(test.text), test.kind) << test.text;
    app.ExpectValues({{test.variable, test.value}});
  }
  EXPECT_EQ(Evaluate("nUnknown", "FALSE"), "0");
  // When it is not quiet, the same kind of failure also shows a box, which is taken here.
  EXPECT_NE(app.TakeBoxes(), "");
}

// A Set of a variable that the call receives stays, as a value that the call gives it does.
TEST_F(RunBuiltins, EvaluatedCodeMayStoreIntoTheVariablesThatTheCallReceives) {
  const struct {
    std::string_view text, variable, value;
  } sets[] = {
      {"Set n = 4", "n", "4"},
      {"Set s = 'set'", "s", "set"},
      {"Set dt = 1994-02-28", "VexDateDay(dt)", "28"},
      {"Set hWnd = hWndForm", "VexGetType(hWnd) = TYPE_FormWindow", "1"},
      {"Set nPosition = 3", "nPosition", "3"},
  };
  for (const auto& test : sets) {
    // Every variable gets another value first, so a result left by an earlier case cannot pass for
    // this one.
    app.ExpectValues(
        {{"Set n = 1"}, {"Set s = 'old'"}, {"Set dt = 2001-01-01"}, {"Set hWnd = hWndNULL"}});
    EXPECT_EQ(Evaluate(test.text), "99") << test.text;
    app.ExpectValues({{test.variable, test.value}});
  }
  // A form's variable and an array element as the receiving number.
  const auto evaluate = [&](std::string_view text, std::string_view number) {
    return app.Evaluate("VexCompileAndEvaluate('" + std::string(text) + "', nError, nPosition, " +
                        std::string(number) + ", s, dt, hWnd, TRUE, sContext)");
  };
  // The receiving number is the very variable that the text sets. A Set has no value to hand over,
  // so the 6 must not be overwritten on return.
  EXPECT_EQ(evaluate("set nOwn = 6", "frm.nOwn"), "99");
  EXPECT_EQ(evaluate("set nFixed[1] = 3", "nFixed[1]"), "99");
  app.ExpectValues({{"frm.nOwn", "6"}, {"nFixed[1]", "3"}});
  // Here the value is handed over: 6 + 1 = 7 goes into nFixed[1], then 7 * 2 = 14 goes into
  // frm.nOwn.
  EXPECT_EQ(evaluate("nOwn + 1", "nFixed[1]"), "1");
  EXPECT_EQ(evaluate("nFixed[1] * 2", "frm.nOwn"), "1");
  app.ExpectValues({{"frm.nOwn", "14"}, {"nFixed[1]", "7"}});
}

// Even the simple text '1' fails without a valid context. The saved one goes stale with its form,
// and a string of 40 characters is not accepted for its length alone.
TEST_F(RunBuiltins, RefuseAContextThatIsStaleOrMadeUp) {
  app.ExpectValues({{"VexStrGetBufferLength(sContext)", "40"}, {"VexDestroyWindow(frm)", "1"}});
  EXPECT_EQ(Evaluate("1"), "0");
  for (const std::string context : {"VexContextBreak()", "VexStrRepeatX('x', 40)"}) {
    app.Evaluate("Set sContext = " + context);
    EXPECT_EQ(Evaluate("1"), "0") << context;
  }
}

TEST_F(RunBuiltins, AppendToALog) {
  app.ExpectValues({
      {"VexLog('C:\\\\run.log', 'one ') AND VexLog('C:\\\\run.log', 'two ')", "1"},
      {"VexLog(VexStrRepeatX('x', 100), '') OR VexLog('C:\\\\none\\\\run.log', '')", "0"},
      {"Set s = VexStrRepeatX('x', 380)"},
  });
  // The action logs 380 characters, too many for a log line, so OVF is written in place of the
  // text. The entries of VexLog before it get no line ends.
  SendMessage(app["frm"], VEM_User + 2);
  const std::string line = app.Evaluate("n + 1");
  // n + 1 would be 1 if the action had not run.
  EXPECT_NE(line, "1");
  EXPECT_EQ(ConstBytes(*ReadFile("C:\\run.log")).Chars(), "one two " + line + ": OVF\r\n");
}

// The help engine shows topics by number, by keyword and as the contents.
TEST_F(RunBuiltins, ShowHelpTopics) {
  std::optional<File> file = File::Create("C:\\orders.hlp");
  ASSERT_TRUE(file && file->Write(AsBytes(".topic 10 Orders\r\n.keywords order; Customer\r\n"
                                          "Enter the order here.\r\n.topic 20 Prices\r\n"
                                          "Prices are net.\r\n")));
  // The file is closed here, before the help engine opens it.
  file.reset();
  const auto help = [&](std::string_view command, std::string_view data, std::string_view key) {
    return app.Evaluate("VexWinHelp(frm, 'C:\\\\orders.hlp', " + std::string(command) + ", " +
                        std::string(data) + ", '" + std::string(key) + "')");
  };
  const auto shows = [](std::string_view title) {
    return HelpViewerText().starts_with(std::string(title) + "\r\n\r\n");
  };
  struct Case {
    std::string_view command, data, key, title;
  };
  // Arguments that a command does not use are filled with misleading values: HELP_Key finds Orders
  // by its keyword, whatever the case, despite the 20, and HELP_Index shows the first topic
  // despite 'prices'.
  for (const auto& [command, data, key, title] :
       {Case{"HELP_Context", "20", "", "Prices"}, Case{"HELP_Key", "20", "CUSTOMER", "Orders"},
        Case{"HELP_Context", "10", "", "Orders"}, Case{"HELP_Index", "20", "prices", "Orders"},
        Case{"HELP_HelpOnHelp", "10", "", "Using Help"}}) {
    EXPECT_EQ(help(command, data, key), "1") << command;
    EXPECT_TRUE(shows(title)) << command;
  }
  // The contents topic is set through the platform call, since the built-in does not pass the
  // number on for this command.
  EXPECT_TRUE(WinHelp(app["frm"], "C:\\orders.hlp", HELP_SETINDEX, 20));
  EXPECT_EQ(help("HELP_Index", "0", ""), "1");
  EXPECT_TRUE(shows("Prices"));
  app.desktop.Shot("help_viewer");
  EXPECT_EQ(help("HELP_Quit", "0", ""), "1");
  EXPECT_EQ(HelpViewerText(), "");

  // Only a context and a keyword pass their data: the contents become topic 0, which is none.
  EXPECT_EQ(help("HELP_SetIndex", "20", ""), "1");
  for (const auto& [command, data] :
       {std::pair{"HELP_Index", "20"}, std::pair{"HELP_Context", "99"},
        std::pair{"HELP_Key", "99"}}) {
    // The box holds up the call until it is answered, so the answer must be arranged before the
    // call is made.
    app.desktop.Later([&] {
      EXPECT_EQ(app.desktop.BoxText(), "The help file C:\\orders.hlp has no such topic.");
      app.desktop.Press("Enter");
    });
    EXPECT_EQ(help(command, data, "none"), "0") << command;
  }
  app.desktop.Later([&] {
    EXPECT_EQ(app.desktop.BoxText(), "Cannot open the help file C:\\none.hlp.");
    app.desktop.Press("Enter");
  });
  EXPECT_EQ(app.Evaluate("VexWinHelp(frm, 'C:\\\\none.hlp', HELP_Index, 0, '')"), "0");
  EXPECT_EQ(app.Evaluate("VexWinHelp(hWndNULL, 'C:\\\\orders.hlp', HELP_Index, 0, '')"), "0");
}

TEST_F(RunBuiltins, ReachSettingsAndPrograms) {
  // The number is read from the front of '42 shoes', and section and key match in any case. A
  // missing key gives the default, with its length 4 as the result. The exit code of the program
  // arrives in n. Arguments of 250 characters are accepted and 251 are refused.
  app.ExpectValues({
      {"VexGetVersion()", "410"},
      {"VexSetProfileString('Shop', 'Size', '42 shoes', 'shop.ini')", "1"},
      {"VexGetProfileInt('shop', 'size', 0, 'shop.ini')", "42"},
      {"VexGetProfileString('Shop', 'Name', 'none', s, 'shop.ini')", "4"},
      {"s", "none"},
      {"VexLoadAppAndWait('sh -c \"exit 3\"', 1, n)", "1"},
      {"n", "3"},
      {"VexLoadApp('true', VexStrRepeatX('x', 250))", "1"},
      {"VexLoadApp('true', VexStrRepeatX('x', 251)) OR VexLoadApp('no-such-program', '')", "0"},
  });
}

TEST(ResourceBuiltins, LoadTheDataOfAResourceByName) {
  ASSERT_TRUE(ReplaceFile("C:\\logo.bmp", AsBytes("BM picture")));
  WindowedApp app(R"(
    Resources
      Bitmap: bmpLogo
        File Name: C:\logo.bmp
    Variables
      String: s
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  // Resource names are matched with their case, so 'bmplogo' finds nothing. The 10 bytes are those
  // of 'BM picture'.
  app.ExpectValues({
      {"VexResLoad(VexResId('bmplogo'), s)", "0"},
      {"VexResLoad(VexResId('bmpLogo'), s)", "1"},
      {"VexStrGetBufferLength(s)", "10"},
  });
}

}  // namespace
}  // namespace parlotte

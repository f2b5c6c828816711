// Vex code that runs for live windows: their values and variables, the pump and the debugger.
#include <gmock/gmock.h>

#include <map>

#include "harness/runtime/windowed_app.h"
#include "language/interpreter/context.h"
#include "language/interpreter/debugger.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/pump.h"
#include "language/interpreter/run.h"
#include "language/interpreter/variables.h"
#include "outline/item_flags.h"
#include "outline/navigation.h"
#include "windows/destruction.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

// The application's main window while the test lives, of a class with the given procedure.
class TestMainWindow {
 public:
  // The member order matters here: window_ is initialised first, and the hook's lambda then copies
  // the handle. While this object lives, ExecHooks().mainWindow answers with this window, so a
  // test makes it before it runs the code that posts commands.
  explicit TestMainWindow(WNDPROC procedure)
      : window_(Create(procedure)),
        hook_(ExecHooks().mainWindow, [window = window_] { return window; }) {}

  HWND window() const { return window_; }

  // Gives the program the window and the message by which it sends its commands.
  void TellProgram() const {
    // The program must declare hWndHost and nCommand as globals and must already be started,
    // because both lookups are dereferenced unchecked. The handle is passed as a plain integer,
    // which is how the Vex code can name the window in VexPostMsg.
    ExecFindGlobal("hWndHost")->Set(Value(static_cast<int64_t>(Raw(window_))));
    ExecFindGlobal("nCommand")->Set(Value(NumFromInteger(WM_COMMAND)));
  }

 private:
  // Static because it runs in the initialiser list, before any member exists.
  static HWND Create(WNDPROC procedure) {
    RegisterClass({"Main", procedure});
    return CreateWindow({.className = "Main"});
  }

  HWND window_;
  ScopedValue<std::function<HWND()>> hook_;
};

// The loop's counter and the running statement whenever the main window's command came through.
std::string& CountersAtCommand() {
  // A window procedure is a plain function with no test object to write to, so the record lives in
  // a static that the procedure and the fixture share. It outlasts a test, so whoever reads it
  // must clear it before the run it is interested in.
  static std::string counters;
  return counters;
}

// Each test calls Start with its own program before it uses anything else, since the other helpers
// dereference app_ unchecked. The tests wrap Start in ASSERT_TRUE so that a failed start ends them
// there.
class RunningCode : public testing::Test {
 protected:
  // A program with errors is reported as a failure but still run, and the result is that of Run
  // alone. Run can return true for a program that asked to stop while starting, as
  // AStartUpWindowCannotHaveParameters shows.
  bool Start(std::string_view program) {
    app_.emplace(program);
    EXPECT_EQ(app_->errors(), "");
    return app_->Run();
  }

  HWND Window(std::string_view name) { return (*app_)[name]; }

  // Runs Count() after the setting, from a sum that fits a machine word and from one that does not
  // (which takes the nodes), in its loops' tight form and statement by statement (with a break
  // point on each statement that never runs), and expects the same counters at the commands.
  void ExpectCountersOfCount(const TestMainWindow& main, std::initializer_list<HITEM> neverRun,
                             const std::string& setting, std::string_view added,
                             std::string_view counters) {
    // 10^20 is above the largest 64-bit integer, about 1.8 * 10^19 even when unsigned, so the
    // second sum cannot be held in a machine word.
    for (const std::string_view sum : {"0", "100000000000000000000"}) {
      for (const bool isTight : {true, false}) {
        SCOPED_TRACE(std::string(sum) + (isTight ? " tight" : " statement by statement"));
        // The flag is written in both directions. The statement-by-statement run leaves its break
        // points set, and the tight run for the next sum has to clear them again.
        for (const HITEM statement : neverRun)
          ItemSetFlag(statement, ItemFlag::kBreakpoint, !isTight);
        // Follows the writing of the flags and precedes the run, so that Count() is run according
        // to the new break points and not the earlier ones.
        ExecDebugBreakPointsChanged();
        CountersAtCommand().clear();
        // Count() leaves i at 40 and s at its last sum, so both are set anew for each of the four
        // runs. Subtracting the starting sum leaves what the loops added, and one expected value
        // then serves both sums.
        app_->ExpectValues({{"Set i = 0"},
                            {"Set s = " + std::string(sum)},
                            {setting},
                            {"Call Count()"},
                            {"s - " + std::string(sum), std::string(added)}});
        EXPECT_EQ(CountersAtCommand(), counters);
        // A command posted near the end of Count() can still be waiting. With postAt = 40 the
        // second loop posts during its last pass and ends before the pump runs again. Left in the
        // queue, that command would show up in the counters of the next run.
        while (PeekMessage(PM_REMOVE, {main.window()})) {
        }
      }
    }
  }

  std::optional<WindowedApp> app_;
};

TEST_F(RunningCode, ReadsAndSetsTheValuesOfChildWindows) {
  ASSERT_TRUE(Start(R"(
    Variables
      String: order
    Application Actions
      On VEM_AppStartup
        Set order = 'application'
    Form Window: frm
      Message Actions
        On VEM_Create
          Set order = order || ', form'
      Contents
        Data Field: dfNumber
          Data Type: Number
        Data Field: dfDate
          Data Type: Date/Time
        Data Field: dfText
        Check Box: cb
        Horizontal Scroll Bar: sb
        Pushbutton: pb
          Left: 2.0"
          Top: 0.5"
          Width: 1.0"
          Height: 0.3"
          Message Actions
            On VEM_Click
              If dfNumber = NUMBER_Null AND NOT dfDate AND dfText = ''
                Set dfNumber = 2 + 3 * 4
                Set dfDate = 1994-03-12 + dfNumber
                Set cb = 7
                Set dfText = 'set'
  )"));
  // The click's action changes the fields only if the empty number field reads as NUMBER_Null, the
  // empty date as false and the empty text as ''. Then 2 + 3 * 4 gives 14, and 1994-03-12 plus 14
  // days gives 1994-03-26.
  app_->desktop.Click(Window("pb"));
  EXPECT_EQ(GetWindowText(Window("dfNumber")), "14");
  EXPECT_EQ(GetWindowText(Window("dfDate")), "1994-03-26-00.00.00.000000");
  // The start-up action runs before the form's create action, hence the order of the words. In the
  // last row the dates are 25 days apart, and the check box that was set to 7 adds 1 while the
  // untouched scroll bar adds 0, which makes 26.
  app_->ExpectValues({{"order", "application, form"},
                      {"frm.dfText || '!'", "set!"},
                      {"frm.dfDate - 1994-03-01 + frm.cb + frm.sb", "26"}});
}

TEST_F(RunningCode, ReadsANumberOrDateFromTheFirstHundredCharactersOfAField) {
  ASSERT_TRUE(Start(R"(
    Form Window: frm
      Contents
        Data Field: dfNumber
          Data Type: Number
        Data Field: dfDate
          Data Type: Date/Time
  )"));
  // The text has 120 characters, and the number read back is a 1 with 99 zeros, exactly 100
  // digits. The date's 10 characters and 90 spaces also fill 100, so the junk begins at the 101st
  // and does not spoil the date.
  SetWindowText(Window("dfNumber"), "1" + std::string(119, '0'));
  SetWindowText(Window("dfDate"), "1994-01-02" + std::string(90, ' ') + "junk");
  app_->ExpectValues(
      {{"frm.dfNumber", "1" + std::string(99, '0')}, {"frm.dfDate = 1994-01-02", "1"}});
}

TEST_F(RunningCode, AnInheritedMenuRunsOverItsOwnClassPartAndOnlyWhenEnabled) {
  ASSERT_TRUE(Start(R"(
    Class Definitions
      Functional Class: Padding
        Instance Variables
          Number: untouched
      Form Window Class: Counter
        Instance Variables
          Number: count
        Menu
          Popup Menu: &Tools
            Menu Item: &Count
              Keyboard Accelerator: F5
              Enabled when: count < 2
              Menu Actions
                Set count = count + 1
      Form Window Class: Padded
        Derived From
          Class: Padding
          Class: Counter
    Form Window: frm
      Class: Padded
  )"));
  // Padding stands before Counter in the derivation, so untouched would show it if the menu's
  // action wrote to the wrong class part. The menu takes count to 1. The first F5 takes it to 2,
  // where count < 2 fails, so the second F5 does nothing.
  app_->desktop.Press("Alt+T C");
  app_->ExpectValues({{"frm.count", "1"}});
  app_->desktop.Press("F5 F5");
  app_->ExpectValues({{"frm.count", "2"}, {"frm.untouched", "0"}});
}

// Neither form is created at start-up, so the tests make the instances and pass the parameters
// themselves. counter is a receive parameter: setting it writes to the variable given at creation,
// which is the global total in one test and a function's local in another.
constexpr std::string_view kInstances = R"(
  Variables
    Window Handle: first
    Window Handle: second
    Number: total
    String: last
  Internal Functions
    Function: OpenWithLocal
      Local variables
        Number: gone
      Actions
        Set first = VexCreateWindow(frm, hWndNULL, 'local', gone)
  Form Window: frm
    Automatically Created at Runtime? No
    Window Parameters
      String: title
      Receive Number: counter
    Window Variables
      Number: own
      String: notes[2]
    Message Actions
      On VEM_User
        Set own = own + wParam
        Set counter = counter + wParam
      On VEM_Click
        Set notes[1] = title
        Call VexDestroyWindow(hWndForm)
        Set last = notes[1] || title
  Form Window: other
    Automatically Created at Runtime? No
)";

class WindowVariables : public RunningCode {
 protected:
  void SetUp() override { ASSERT_TRUE(Start(kInstances)); }

  // Reads the handle that the global holds at this moment and dispatches straight to it, past the
  // message queue, so the action has finished when this returns.
  static void Send(std::string_view variable, Message message, WParam wParam = 0) {
    const auto window = static_cast<HWND>(ExecFindGlobal(variable)->Get().integer());
    ExecDispatchMessage(window, message, wParam, 0);
  }
};

TEST_F(WindowVariables, BelongToEachInstanceAndLastWhileItsActionRuns) {
  // Both windows are given total as their receive parameter, so their additions meet there, 1 + 20
  // = 21, while own stays separate at 1 and 20.
  app_->ExpectValues({{"Set first = VexCreateWindow(frm, hWndNULL, 'one', total)"},
                      {"Set second = VexCreateWindow(frm, hWndNULL, 'two', total)"}});
  Send("first", VEM_User, 1);
  Send("second", VEM_User, 20);
  app_->ExpectValues({{"first.frm.own", "1"}, {"second.own", "20"}, {"total", "21"}});

  // The action destroys its own window and afterwards still reads notes[1] and title, both 'two'.
  // Once the action has returned the variables are gone, and reading them through the old handle
  // halts.
  Send("second", VEM_Click);
  app_->ExpectValues({{"last", "twotwo"}});
  EXPECT_EQ(app_->Evaluate("second.frm.own"), "halted");
  EXPECT_EQ(app_->TakeBoxes(), "Window handle in hWnd.Template.Var is invalid");
}

TEST_F(WindowVariables, AReceiveParameterMayOutliveItsVariable) {
  // The window keeps a reference to the local variable gone, which ends when OpenWithLocal
  // returns. The reference is first used when VEM_User sets counter, so the error appears there
  // and not at creation.
  app_->ExpectValues({{"Call OpenWithLocal()"}});
  Send("first", VEM_User, 1);
  EXPECT_THAT(app_->TakeBoxes(), HasSubstr("A Variable reference problem"));
}

TEST_F(WindowVariables, AreNotFoundInAWindowOfAnotherTemplate) {
  // The handle is valid and the window alive, but it was made from the template other, so naming
  // frm after it must fail and not read some other variable.
  app_->ExpectValues({{"Set first = VexCreateWindow(other, hWndNULL)"}});
  EXPECT_EQ(app_->Evaluate("first.frm.own"), "halted");
  EXPECT_THAT(app_->TakeBoxes(), HasSubstr("does not"));
}

// A loop that runs in a window keeps its variables when a call destroys the window; the statement
// loop and the tight loop (a While of Sets, Ifs and Calls of built-ins) alike.
TEST_F(RunningCode, ALoopGoesOnWithTheVariablesOfTheWindowThatItsCallDestroys) {
  constexpr std::string_view kLoop = R"(
          While n < 3
            Set own = own + 10
            If n = wParam
              Call VexDestroyWindow(hWndForm)
            Set n = n + 1)";
  // The two actions run the same loop. The one for VEM_Click has a nested While FALSE added to the
  // loop's body, which does nothing except keep the loop out of its tight form.
  ASSERT_TRUE(Start(std::string(R"(
    Variables
      Window Handle: window
      Number: total
    Form Window: frm
      Automatically Created at Runtime? No
      Window Variables
        Number: own
        Number: n
      Message Actions
        On VEM_User)") +
                    std::string(kLoop) + R"(
          Set total = own + n
        On VEM_Click)" +
                    std::string(kLoop) + R"(
            While FALSE
          Set total = own + n
  )"));
  // n runs from 0 to 2, so -1 matches no pass and that window survives, 0 destroys it in the first
  // pass and 2 in the last. In all three cases the loop must finish, with own at 30 and n at 3, so
  // total is 33.
  for (const int destroyedAt : {-1, 0, 2}) {
    for (const Message message : {VEM_User, VEM_Click}) {
      SCOPED_TRACE(std::to_string(destroyedAt) + (message == VEM_User ? " tight" : " general"));
      // A new window for each round starts with own and n at 0, and clearing total keeps the last
      // round's 33 from passing for this one's.
      app_->ExpectValues({{"Set total = 0"}, {"Set window = VexCreateWindow(frm, hWndNULL)"}});
      const auto window = static_cast<HWND>(ExecFindGlobal("window")->Get().integer());
      ExecDispatchMessage(window, message, static_cast<WParam>(destroyedAt), 0);
      app_->ExpectValues({{"total", "33"}});
      EXPECT_EQ(IsWindow(window), destroyedAt < 0);
      if (IsWindow(window)) DestroyWindow(window);
    }
  }
}

TEST_F(RunningCode, AStartUpWindowCannotHaveParameters) {
  ASSERT_TRUE(Start(R"(
    Form Window: frm
      Window Parameters
        Number: n
  )"));
  // Start has returned true, so the refusal shows in the message box and in the stop request.
  EXPECT_EQ(app_->TakeBoxes(), "Windows with parameters cannot by created automatically.");
  EXPECT_TRUE(ExecStopRequested());
}

TEST_F(RunningCode, VexQuitEndsAnActionUnlessTheRunsWindowsAreBeingClosed) {
  ASSERT_TRUE(Start(R"(
    Variables
      String: sLog
    Form Window: frm
      Message Actions
        On VEM_User
          Call VexQuit()
          Set sLog = sLog || 'user '
        On VEM_Destroy
          Call VexQuit()
          Set sLog = sLog || 'destroy'
  )"));
  // VexQuit ends this action before 'user ' is added. When WndDestroyAppWindows closes the form,
  // the same call lets its action go on, so sLog ends as exactly "destroy".
  ExecDispatchMessage(Window("frm"), VEM_User, 0, 0);
  EXPECT_TRUE(ExecStopRequested());
  WndDestroyAppWindows();
  EXPECT_EQ(app_->Evaluate("sLog"), "destroy");
}

LResult StopOnCommand(HWND window, Message message, WParam wParam, LParam lParam) {
  // The stop is requested only for a command that arrives while the interpreter's pump is running,
  // so it shows that the running loop let the message through.
  if (message == WM_COMMAND && YieldIsPumping()) ExecSetStopFlag();
  return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(RunningCode, ACommandToTheMainWindowCanEndAnEndlessLoop) {
  ASSERT_TRUE(Start(R"(
    Variables
      Number: i
    Application Actions
      On VEM_User
        While TRUE
      On VEM_Click
        While i >= 0
          Set i = i + 1
  )"));
  // The command is posted before the loop starts and waits in the queue, so nothing but the pump
  // inside the loop can deliver it. ExecClearHalt removes the stop request that the round before
  // left behind.
  const TestMainWindow main(StopOnCommand);
  for (const Message message : {VEM_User, VEM_Click}) {
    ExecClearHalt();
    PostMessage(main.window(), WM_COMMAND);
    // The null window sends the message to the application's own actions, where both loops are.
    ExecDispatchMessage({}, message, 0, 0);
    EXPECT_TRUE(ExecStopRequested());
    EXPECT_FALSE(YieldIsPumping());
  }
}

// A function that computes with its own Numbers alone runs on machine words once its site has run,
// and is left to its statements where a break point is passed over.
TEST_F(RunningCode, ACommandToTheMainWindowCanEndAnEndlessCallOnMachineWords) {
  // Spin returns at once for a negative n. From 0 it counts up and goes back to 1 after passing
  // 1000, so it neither ends nor outgrows a machine word.
  ASSERT_TRUE(Start(R"(
    Internal Functions
      Function: Spin
        Parameters
          Number: n
        Actions
          While n >= 0
            If n > 1000
              Set n = 1
            Set n = n + 1
          Return n
      Function: Outer
        Parameters
          Number: n
        Actions
          Return Spin(n)
  )"));
  const TestMainWindow main(StopOnCommand);
  // Lets the marked statements run without stopping in the debugger, while their break points
  // still keep Spin off machine words.
  const ScopedValue passingOver(ExecRunOptions().ignoreBreakPoints, true);
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "statements" : "machine words");
    ItemSetFlagInSubtree(app_->ItemNamed("Spin"), ItemFlag::kBreakpoint, marked);
    ExecDebugBreakPointsChanged();
    ExecClearHalt();
    // Runs the call of Spin once before the real trial, as the quick way is taken only at a site
    // that has already run. With -1 the loop body is skipped and the value comes straight back.
    app_->ExpectValues({{"Outer(-1)", "-1"}});
    PostMessage(main.window(), WM_COMMAND);
    EXPECT_EQ(app_->Evaluate("Outer(0)"), "halted");
    EXPECT_TRUE(ExecStopRequested());
  }
}

// A call that turns yielding off lets no further message through, in a tight loop as in the
// statement loop: the command posted after it would end the run.
TEST_F(RunningCode, ALoopLetsNoMessageThroughOnceACallTurnsYieldingOff) {
  constexpr std::string_view kLoop = R"(
        While i < 40
          If i = 5
            Call VexYieldEnable(FALSE)
          If i = 6
            Call VexPostMsg(hWndHost, nCommand, 0, 0)
          Set i = i + 1)";
  ASSERT_TRUE(Start(std::string(R"(
    Variables
      Number: i
      Number: nCommand
      Window Handle: hWndHost
    Application Actions
      On VEM_User)") +
                    std::string(kLoop) + R"(
      On VEM_Click)" +
                    std::string(kLoop) + R"(
          While FALSE
  )"));
  const TestMainWindow main(StopOnCommand);
  main.TellProgram();
  for (const Message message : {VEM_User, VEM_Click}) {
    SCOPED_TRACE(message == VEM_User ? "tight" : "general");
    ExecClearHalt();
    // The round before turned yielding off and left i at 40, so both are put back before the loop
    // runs again.
    app_->ExpectValues({{"Call VexYieldEnable(TRUE)"}, {"Set i = 0"}});
    ExecDispatchMessage({}, message, 0, 0);
    EXPECT_FALSE(ExecStopRequested());
    app_->ExpectValues({{"i", "40"}});
    // The command posted at i = 6 was held back and still waits here. It has to go before the next
    // round turns yielding on, or it would end that run.
    while (PeekMessage(PM_REMOVE, {main.window()})) {
    }
  }
}

// Statements by where they lie, as "2.1" for the first under the second.
std::map<HITEM, std::string>& PlacesOfStatements() {
  static std::map<HITEM, std::string> places;
  return places;
}

// Numbers start at 1 on each level, and ownPlace already ends in a dot except at the top, where it
// is empty. The first statement under the second thus becomes "2." followed by "1".
void NamePlacesUnder(HITEM owner, const std::string& ownPlace) {
  int index = 0;
  for (const HITEM statement : ItemChildren(owner)) {
    const std::string place = ownPlace + std::to_string(++index);
    PlacesOfStatements()[statement] = place;
    NamePlacesUnder(statement, place + ".");
  }
}

LResult RecordCountersOnCommand(HWND window, Message message, WParam wParam, LParam lParam) {
  if (message == WM_COMMAND) {
    const int64_t counter = NumToInteger(ExecFindGlobal("i")->Get().number());
    // The pump runs before a statement, so the context names the statement about to run, and i
    // still has its value from before it.
    const std::string& place = PlacesOfStatements()[ExecCurrentContext().statement];
    CountersAtCommand() += std::to_string(counter) + " at " + place + ", ";
    // Setting seen is what ends the programs' While seen = 0, and it also tells the Fib test that
    // a command arrived during the call.
    ExecFindGlobal("seen")->Set(Value(NumFromInteger(1)));
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// The pump is called before each statement that runs, so a tight loop lets a message through at the
// same statement as the statement loop does, however each of its statements runs. A break point on
// a statement that never runs has the loop taken statement by statement.
TEST_F(RunningCode, ALoopLetsAMessageThroughAtTheSameStatementInItsTightForm) {
  constexpr std::string_view kLoop = R"(
          While i < 40
            If i < 0
              Set s = -1
            Set i = i + 1
            If i = postAt
              Call VexPostMsg(hWndHost, nCommand, 0, 0)
            If i > 20
              Set s = s + 1
            Else
              Set s = s + 2)";
  // The first command comes through at a pass of the pump, after which the loops run.
  ASSERT_TRUE(Start(std::string(R"(
    Variables
      Number: i
      Number: s
      Number: seen
      Number: postAt
      Number: nCommand
      Window Handle: hWndHost
    Internal Functions
      Function: Count
        Actions
          Set seen = 0
          Call VexPostMsg(hWndHost, nCommand, 0, 0)
          While seen = 0)") +
                    std::string(kLoop) + R"(
          Set i = 0)" +
                    std::string(kLoop) + R"(
  )"));
  const TestMainWindow main(RecordCountersOnCommand);
  main.TellProgram();
  // The statements directly under Actions are numbered from 1: the wait is 3, the first loop 4,
  // the resetting of i 5 and the second loop 6.
  const HITEM actions = ItemFindChild(app_->ItemNamed("Count"), ItemType::kActions);
  NamePlacesUnder(actions, "");
  const HITEM waits = ItemNextSibling(ItemNextSibling(ItemFirstChild(actions)));
  const HITEM firstLoop = ItemNextSibling(waits);
  const HITEM secondLoop = ItemNextSibling(ItemNextSibling(firstLoop));
  struct Case {
    int postAt;
    std::string_view counters;  // at each command, the first from before the loops
  };
  // The expected places lie a multiple of 17 statements apart. For postAt = 1, counting from the
  // first statement of loop 4, two passes take 7 and 6 statements, the 7 including the post, and
  // the fourth of the next is 4.3, the 17th. An Else counts as a statement only when its If was
  // taken, which is how 6.5 can appear with i = 21.
  for (const auto& [postAt, counters] : std::initializer_list<Case>{
           {1, "0 at 3, 3 at 4.3, 1 at 6.1, "},
           {19, "0 at 3, 20 at 4.3, 21 at 6.5, "},
           {21, "0 at 3, 22 at 4, 21 at 6.5, "},
           {40, "0 at 3, 1 at 6.2, "},
       }) {
    SCOPED_TRACE(postAt);
    // Each loop adds 2 for i from 1 to 20 and 1 for i from 21 to 40, which is 60, and the two
    // loops make 120. The statements marked are the Set s = -1 under If i < 0, which cannot run as
    // i starts at 0.
    ExpectCountersOfCount(
        main,
        {ItemFirstChild(ItemFirstChild(firstLoop)), ItemFirstChild(ItemFirstChild(secondLoop))},
        "Set postAt = " + std::to_string(postAt), "120", counters);
  }
}

TEST_F(RunningCode, ACallOnMachineWordsLetsAMessageThroughAtOneOfItsStatements) {
  ASSERT_TRUE(Start(R"(
    Variables
      Number: i
      Number: seen
    Internal Functions
      Function: Fib
        Parameters
          Number: n
        Actions
          If n < 2
            Return n
          Return Fib(n - 1) + Fib(n - 2)
      Function: Outer
        Parameters
          Number: n
        Actions
          Return Fib(n) + seen
  )"));
  const TestMainWindow main(RecordCountersOnCommand);
  const ScopedValue passingOver(ExecRunOptions().ignoreBreakPoints, true);
  NamePlacesUnder(ItemFindChild(app_->ItemNamed("Fib"), ItemType::kActions), "");
  for (const bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "statements" : "machine words");
    ItemSetFlagInSubtree(app_->ItemNamed("Fib"), ItemFlag::kBreakpoint, marked);
    ExecDebugBreakPointsChanged();
    CountersAtCommand().clear();
    // Outer(1) gives Fib(1) + seen = 1 + 0, and runs the call's site once before the command is
    // posted.
    app_->ExpectValues({{"Set seen = 0"}, {"Outer(1)", "1"}});
    PostMessage(main.window(), WM_COMMAND);
    // Fib(15) is 610, and seen is added after the call returns. The result 611 therefore shows
    // that the command was handled while Fib was running.
    app_->ExpectValues({{"Outer(15)", "611"}});
    // Which of the calls is interrupted is left open. The place must be one of Fib's three
    // statements, and the command must come through exactly once, with i still 0.
    EXPECT_THAT(CountersAtCommand(), testing::MatchesRegex("0 at (1|1\\.1|2), "));
  }
}

// A loop whose statements all compute on integers of a machine word keeps its variables in
// registers, and stores them back before each pass of the pump: a message sees the values that it
// sees in the statement loop, at the same statement. A sum too large for a word takes the other
// way.
TEST_F(RunningCode, ALoopOnRegistersShowsAMessageItsVariablesAtTheSameStatement) {
  ASSERT_TRUE(Start(R"(
    Variables
      Number: i
      Number: s
      Number: seen
      Number: warmUp
      Number: nCommand
      Window Handle: hWndHost
    Internal Functions
      Function: Count
        Actions
          Set seen = 0
          Call VexPostMsg(hWndHost, nCommand, 0, 0)
          While seen = 0
          Call VexPostMsg(hWndHost, nCommand, 0, 0)
          While seen < warmUp
            Set seen = seen + 1
          While i < 40
            If i < 0
              Set s = 0 - 1
            Set i = i + 1
            If i > 20
              Set s = s + 1
            Else
              Set s = s + 2
  )"));
  const TestMainWindow main(RecordCountersOnCommand);
  main.TellProgram();
  const HITEM actions = ItemFindChild(app_->ItemNamed("Count"), ItemType::kActions);
  NamePlacesUnder(actions, "");
  HITEM loop = ItemFirstChild(actions);
  // Five steps from the first statement reach the sixth, the loop under test, and so its places
  // begin with 6.
  for (int statement = 1; statement < 6; ++statement) loop = ItemNextSibling(loop);
  const HITEM neverRuns = ItemFirstChild(ItemFirstChild(loop));
  struct Case {
    int warmUp;                 // passes of a loop before, which move the pump's pass along
    std::string_view counters;  // at each command, the first from before the loops
  };
  // The first command sets seen to 1, so the warm-up loop makes warmUp - 1 passes of two
  // statements each. Every step of warmUp therefore brings the next command two statements earlier
  // in loop 6: with 1 it comes at the 15th, 3 at 6.4.1, and with 5 at the 7th, 1 at 6.1.
  for (const auto& [warmUp, counters] : std::initializer_list<Case>{
           {1, "0 at 3, 3 at 6.4.1, "},
           {2, "0 at 3, 2 at 6.2, "},
           {3, "0 at 3, 2 at 6, "},
           {4, "0 at 3, 2 at 6.3, "},
           {5, "0 at 3, 1 at 6.1, "},
       }) {
    SCOPED_TRACE(warmUp);
    // One loop here, so 20 * 2 + 20 * 1 = 60 is added.
    ExpectCountersOfCount(main, {neverRuns}, "Set warmUp = " + std::to_string(warmUp), "60",
                          counters);
  }
}

// The programs write down their own course in trace: 'i', 'o', 'l' and 't' come from the functions
// and '|' marks a stop. The tests can then compare the order of stops and statements as one
// string.
class Debugger : public RunningCode {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start(R"(
      Variables
        String: trace
      Internal Functions
        Function: Inner
          Actions
            Set trace = trace || 'i'
        Function: Outer
          Actions
            Call Inner()
            Call Inner()
            Set trace = trace || 'o'
        Function: Count
          Local variables
            Number: i
          Actions
            While i < 2
              Set i = i + 1
              If i > 0
                Set trace = trace || 'l'
        Function: Twice
          Parameters
            Number: n
          Actions
            Set trace = trace || 't'
            Return n * 2
        Function: Sum
          Actions
            Return Twice(1) + Twice(2)
      Dialog Box: DebugDialog
        Type of Dialog: Modeless
        Message Actions
          On VEM_DebugBreak
            Set trace = trace || '|'
          On VEM_DebugWatchMsgs
            Set trace = trace || 'w' || VexNumberToStrX(wParam, 0)
      Form Window: frm
        Message Actions
          On VEM_User
            Set trace = trace || 'held'
    )"));
    const HITEM actions = ItemFindChild(app_->ItemNamed("Outer"), ItemType::kActions);
    // Break points go on the first Call Inner() of Outer and, below, on the Set inside Count's If,
    // which is reached in both passes of its loop.
    ItemSetFlag(ItemFirstChild(actions), ItemFlag::kBreakpoint, true);
    const HITEM loop = ItemFirstChild(ItemFindChild(app_->ItemNamed("Count"), ItemType::kActions));
    const HITEM branch = ItemNextSibling(ItemFirstChild(loop));
    ItemSetFlag(ItemFirstChild(branch), ItemFlag::kBreakpoint, true);
  }

  // Gives one command at each stop.
  std::string TraceWith(std::initializer_list<DebugCommand> commands,
                        std::string_view call = "Call Outer()") {
    app_->Evaluate("Set trace = ''");
    // The commands are queued before the call because the call does not return while the debugger
    // is stopped. There must be as many commands as expected stops. The message posted to frm
    // tests that its action is kept back: 'held' occurs in none of the traces expected from here.
    for (const DebugCommand command : commands) {
      app_->desktop.Later([this, command] {
        EXPECT_FALSE(IsWindowEnabled(Window("frm")));
        PostMessage(Window("frm"), VEM_User);
        PostMessage(Window("DebugDialog"), VEM_DebugBreak, Raw(command));
      });
    }
    app_->Evaluate(call);
    return app_->Evaluate("trace");
  }
};

TEST_F(Debugger, GoesOnAsItsDialogCommands) {
  using enum DebugCommand;
  EXPECT_EQ(TraceWith({kGo}), "|iio");
  // Stepping over runs the first Inner and stops at the second call. The next step stops inside
  // Inner, the one after that runs its 'i' and stops back in Outer at the last Set, and going on
  // adds 'o'.
  EXPECT_EQ(TraceWith({kStepOver, kStep, kStep, kGo}), "|i||i|o");
  EXPECT_EQ(TraceWith({kStepOver, kStopRun}), "|i|");
  EXPECT_TRUE(IsWindowEnabled(Window("frm")));

  const ScopedValue ignoring(ExecRunOptions().ignoreBreakPoints, true);
  EXPECT_EQ(TraceWith({}), "iio");
}

TEST_F(Debugger, StopsOnEveryPassOfALoop) {
  using enum DebugCommand;
  EXPECT_EQ(TraceWith({kGo, kGo}, "Call Count()"), "|l|l");
  // After the first 'l' the steps stop at the While, at Set i, at the If and at the marked Set,
  // which gives the four bars. The marked Set is reached by a step and has a break point, yet it
  // counts as one stop.
  EXPECT_EQ(TraceWith({kStep, kStep, kStep, kStep, kGo}, "Call Count()"), "|l||||l");
  EXPECT_EQ(TraceWith({kStepOver, kStepOver, kStepOver, kStepOver, kGo}, "Call Count()"),
            "|l||||l");
}

// Once the calls in the Return have run, they take the quicker way, and stop as the first time.
TEST_F(Debugger, StopsInAFunctionThatAnExpressionCalls) {
  using enum DebugCommand;
  const HITEM actions = ItemFindChild(app_->ItemNamed("Twice"), ItemType::kActions);
  ItemSetFlag(ItemFirstChild(actions), ItemFlag::kBreakpoint, true);
  EXPECT_EQ(TraceWith({kGo, kGo}, "Call Sum()"), "|t|t") << "the first time";
  EXPECT_EQ(TraceWith({kGo, kGo}, "Call Sum()"), "|t|t") << "once the sites have run";
  // The steps stop at both statements of Twice for each of its two calls. There is no stop in Sum
  // between them, since its single Return is still being evaluated.
  EXPECT_EQ(TraceWith({kStep, kStep, kStep, kGo}, "Call Sum()"), "|t||t|");

  const ScopedValue ignoring(ExecRunOptions().ignoreBreakPoints, true);
  EXPECT_EQ(app_->Evaluate("Sum()"), "6");
}

TEST_F(Debugger, WatchesTheMessagesOfOtherWindowsButNotPaints) {
  EXPECT_EQ(TraceWith({DebugCommand::kGo}), "|iio");  // makes the dialog
  ExecDebugSetWatch(true);
  app_->Evaluate("Set trace = ''");
  // The watch reports the message before the window's own action runs, so 'w7' comes before
  // 'held'. The paint with 8 and the dialog's own message with 9 leave no trace, and the watched
  // message remains the one to frm.
  ExecDispatchMessage(Window("frm"), VEM_User, 7, 0);
  ExecDispatchMessage(Window("frm"), WM_PAINT, 8, 0);
  ExecDispatchMessage(Window("DebugDialog"), VEM_User, 9, 0);
  EXPECT_EQ(app_->Evaluate("trace"), "w7held");
  EXPECT_EQ(ExecDebugWatchedMessage().window, Window("frm"));
  EXPECT_EQ(ExecDebugWatchedMessage().message, VEM_User);

  ExecDebugSetWatch(false);
  ExecDispatchMessage(Window("frm"), VEM_User, 7, 0);
  EXPECT_EQ(app_->Evaluate("trace"), "w7heldheld");
}

TEST_F(Debugger, WithoutItsDialogSaysSoAndGoesOn) {
  // With no hook to create windows the dialog cannot be made at the break point. The run must then
  // continue without waiting for a command, so no '|' appears in the trace.
  const ScopedValue hook(ExecHooks().createWindow, nullptr);
  EXPECT_EQ(TraceWith({}), "iio");
  EXPECT_EQ(app_->TakeBoxes(), "Not enough System Resources to create dialog box.");
}

}  // namespace
}  // namespace parlotte

// Vex code in live windows: references between windows, and window classes with several bases. Each
// class that matters is a second base, so that a wrong offset shows as another variable's value.
#include <gtest/gtest.h>

#include <optional>

#include "base/text.h"
#include "builtins/dispatch.h"
#include "harness/language/vex_app.h"
#include "harness/runtime/item_windows.h"
#include "language/interpreter/dispatch.h"
#include "language/interpreter/hooks.h"
#include "language/interpreter/run.h"
#include "outline/outlines.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"

namespace parlotte {
namespace {

// Runs a Vex program with item windows behind it. A test calls Start once and then mixes Send and
// ExpectValues; both work on the same variables, so the order of calls is part of each expected
// number.
class WindowCode : public testing::Test {
 protected:
  // Members are initialised before this body, so hooks_ has taken ExecHooks() before the two hooks
  // are replaced.
  WindowCode() {
    ExecHooks().findBuiltin = FindBuiltinEntry;
    ExecHooks().createWindow = [](HITEM window, HWND owner) {
      return WndCreateItemWindow(OutCurrentSlot(), window, owner, WindowMode::kRun);
    };
  }

  // The body runs before the members are destroyed, so the run is stopped and the windows are
  // destroyed while app_, hooks_ and windows_ still exist.
  ~WindowCode() override {
    ExecRunStop();
    WndDestroyAppWindows();
  }

  // The program must declare the Window Handle h.
  bool Start(std::string_view program) { return app_.emplace(program).Run(); }

  // What a window answers to VEM_User plus a number.
  std::optional<int32_t> Send(std::string_view window, int number = 0) {
    // Goes through h so that the program resolves the name itself, qualified or not. h keeps this
    // window afterwards, so a test that uses h next has to set it again.
    EXPECT_EQ(app_->Evaluate("Set h = " + std::string(window)), "") << window;
    // The handle comes back as text; the number at its start is cut to 16 bits to make an HWND.
    const HWND handle{static_cast<uint16_t>(LeadingInteger(app_->Evaluate("h")))};
    const auto answer = ExecDispatchMessage(handle, VEM_User + number, 0, 0);
    EXPECT_EQ(app_->TakeBoxes(), "") << window;
    return answer;
  }

  // Declared first and so destroyed last, after app_ and hooks_.
  WindowLayer windows_;
  ScopedValue<InterpreterHooks> hooks_{ExecHooks()};
  // Empty until Start, since each test brings its own program.
  std::optional<VexApp> app_;
};

// MyValue in the field's code is the field itself: 2 + 3 * 4 sets it to 14. Double receives it by
// reference, so n * 2 changes the field to 28, which is returned. The entries below then raise it
// to 29 through h.
TEST_F(WindowCode, AFieldIsAVariableByAnyOfItsNames) {
  ASSERT_TRUE(Start(R"(
    Variables
      Window Handle: h
    Internal Functions
      Function: Double
        Parameters
          Receive Number: n
        Actions
          Set n = n * 2
    Form Window: frm
      Contents
        Data Field: dfNumber
          Data Type: Number
          Message Actions
            On VEM_User
              Set MyValue = 2 + 3 * 4
              Call Double(dfNumber)
              Return MyValue
  )")) << app_->errors();
  EXPECT_EQ(Send("dfNumber"), 28);
  app_->ExpectValues(
      {{"Set h = frm"}, {"Set h.dfNumber = h.frm.dfNumber + 1"}, {"dfNumber", "29"}});
}

TEST_F(WindowCode, ReachesTheVariablesAndFunctionsOfOtherWindows) {
  ASSERT_TRUE(Start(R"(
    Variables
      Window Handle: h
    Form Window: first
      Window Variables
        String: padding
        Number: count
    Class Definitions
      MDI Window Class: Frame
        Tool Bar
          Contents
            Pushbutton: tool
              Message Actions
                On VEM_User
                  Set presses = presses + 1
                  Return Press()
        Instance Variables
          Number: presses
        Functions
          Function: Bump
          Function: Press
            Actions
              Return ..Bump() * presses
    MDI Window: mdi
      Class: Frame
      Accesories Enabled? Yes
      Contents
        Form Window: child
          Contents
            Pushbutton: button
              Message Actions
                On VEM_User
                  Set sum = count + total + Twice()
                  Return Bump()
          Functions
            Function: Twice
              Actions
                Return count * 2
          Window Variables
            Number: count
            Number: sum
      Functions
        Function: Bump
          Actions
            Set total = total + 100
            Return total
      Window Variables
        Number: total
  )")) << app_->errors();
  // Both forms have a count, and padding stands before the one in first, so the values 1 and 2
  // tell which was read.
  app_->ExpectValues({{"Set first.count = 1"}, {"Set mdi.child.count = 2"}});
  // presses becomes 1, and ..Bump() picks the mdi window's Bump over the empty one in Frame, so
  // total becomes 100 and 100 * 1 is returned.
  EXPECT_EQ(Send("mdi.tool"), 100);
  // sum is 2 + 100 + 4: the child's count, the total left by the send above, and Twice(). Bump
  // then raises total to 200.
  EXPECT_EQ(Send("button"), 200);
  app_->ExpectValues({
      {"child.sum", "106"},
      {"Set h = first"},
      {"h.count", "1"},
      {"Set h = child"},
      {"h.count + h.child.Twice()", "6"},
      {"Set h = mdi"},
  });
  // mdi has total and presses but no count, so the reference halts the code and shows a box.
  EXPECT_EQ(app_->Evaluate("h.count"), "halted");
  EXPECT_EQ(app_->TakeBoxes(),
            "Unrecoverable Error: The referenced variable does not belong to the window handle.");
}

TEST_F(WindowCode, ButtonsOfAClassWithTwoBasesKeepTheirOwnData) {
  ASSERT_TRUE(Start(R"(
    Variables
      Window Handle: h
    Class Definitions
      Functional Class: Padded
        Instance Variables
          String: padding
      Pushbutton Class: Counter
        Instance Variables
          Number: clicks
        Functions
          Function: Step
            Actions
              Return 1
        Message Actions
          On VEM_User
            Set clicks = clicks + ..Step()
            Return clicks
      Pushbutton Class: Fast
        Derived From
          Class: Padded
          Class: Counter
        Instance Variables
          Number: speed
        Functions
          Function: Step
            Actions
              Set speed = speed + 10
              Return speed
    Form Window: frm
      Contents
        Pushbutton: plain
          Class: Counter
        Pushbutton: one
          Class: Fast
        Pushbutton: two
          Class: Fast
          Message Actions
            On VEM_User
              Set speed = 100
              Return VexSendClassMessage(VEM_User, 0, 0) + Counter.Step()
  )")) << app_->errors();
  // plain uses Counter's own Step and adds 1. In Fast, ..Step() first raises speed by 10 and
  // clicks then grows by speed: 10 after one send, 10 + 20 after two.
  EXPECT_EQ(Send("plain"), 1);
  EXPECT_EQ(Send("one"), 10);
  EXPECT_EQ(Send("one"), 30);
  // speed is set to 100, the class handler's ..Step() makes it 110 and clicks 110, and
  // Counter.Step() names the base version, which adds 1.
  EXPECT_EQ(Send("two"), 111);
  // The entries run in order, and calls of Fast's Step change speed: h.Counter..Step() takes it
  // from 20 to 30, then one.Step() to 40, and one.Counter.Step() adds 1 for 41.
  app_->ExpectValues({
      {"one.clicks * 1000 + frm.two.clicks", "30110"},
      {"Set h = one"},
      {"h.Counter.clicks + h.one.speed", "50"},
      {"h.Counter.Step()", "1"},
      {"h.Counter..Step()", "30"},
      {"one.Step() + one.Counter.Step()", "41"},
      {"Set h = frm"},
      {"Call h.Counter..Step()"},  // A Call of a window of another class does nothing.
  });
}

TEST_F(WindowCode, ClassChildrenRunTheCodeOfEachOriginWithItsOwnData) {
  ASSERT_TRUE(Start(R"(
    Constants
      User
        Number: PM_Second = VEM_User + 1
    Variables
      Window Handle: h
    Class Definitions
      Functional Class: Padded
        Instance Variables
          Number: padding
      Data Field Class: Tally
        Instance Variables
          Number: tally
        Functions
          Function: Next
            Actions
              Return tally + 1
        Message Actions
          On PM_Second
            Set tally = Next()
            Return tally
      Form Window Class: Editor
        Contents
          Data Field: field
            Class: Tally
            Message Actions
              On VEM_User
                Set edits = edits + tally
                Return ..Describe() + Plain()
        Instance Variables
          Number: edits
        Functions
          Function: Describe
            Actions
              Return edits
          Function: Plain
            Actions
              Return ..Describe() * 0 + edits * 10
        Message Actions
          On VEM_User
            Return field.tally + field.Next()
      Form Window Class: Special
        Derived From
          Class: Padded
          Class: Editor
        Message Actions
          On VEM_User
            Set padding = 5000
            Return VexSendClassMessage(VEM_User, 0, 0) + padding
    Form Window: simple
      Class: Editor
    Form Window: special
      Class: Special
      Functions
        Function: Describe
          Actions
            Return own + edits
      Window Variables
        Number: own
  )")) << app_->errors();
  // own is a variable of special alone, so its 700 tells that form's Describe from the one in
  // Editor.
  app_->ExpectValues({{"Set own = 700"}});
  // Number 1 makes the message PM_Second, handled in Tally. Each send raises the tally of one
  // field, so special's ends at 2 and simple's at 1.
  EXPECT_EQ(Send("special.field", 1), 1);
  EXPECT_EQ(Send("special.field", 1), 2);
  EXPECT_EQ(Send("simple.field", 1), 1);
  // edits becomes 0 + 2. ..Describe() finds the form's version, 700 + 2, and Plain() adds 702 * 0
  // + 2 * 10.
  EXPECT_EQ(Send("special.field"), 722);
  EXPECT_EQ(Send("simple.field"), 11);
  // Special sets padding to 5000 and passes the message on to Editor, which returns tally 2 plus
  // Next() 3.
  EXPECT_EQ(Send("special"), 5005);
  EXPECT_EQ(Send("simple"), 3);
  app_->ExpectValues({
      {"Set h = special"},
      {"h.Editor.edits + h.Editor.field.tally + h.Editor.field.Next()", "7"},
      {"h.Editor..Describe()", "702"},
  });
}

TEST_F(WindowCode, AChildTableInAClassHasFunctionsAndVariablesOfItsOwn) {
  ASSERT_TRUE(Start(R"(
    Variables
      Window Handle: h
    Class Definitions
      Functional Class: Padded
        Instance Variables
          Number: padding
      Child Table Class: Grid
        Instance Variables
          Number: cells
        Functions
          Function: Size
            Actions
              Return cells
          Function: Ask
            Actions
              Return ..Size()
      Form Window Class: Editor
        Contents
          Child Table: grid
            Class: Grid
            Functions
              Function: Size
                Actions
                  Return Grid.Size() + extra + Scale()
            Window Variables
              Number: extra
            Message Actions
              On VEM_User
                Return Size() + ..Size()
        Instance Variables
          Number: edits
        Functions
          Function: Scale
            Actions
              Return edits * 10
        Message Actions
          On VEM_User
            Set edits = 2
            Set grid.cells = 3
            Set grid.extra = 4
            Return grid.Ask() + grid.Size()
      Form Window Class: Special
        Derived From
          Class: Padded
          Class: Editor
    Form Window: frm
      Class: Special
      Contents
        Child Table: own
          Class: Grid
          Window Variables
            Number: rows
          Message Actions
            On VEM_User
              Set cells = 5
              Set rows = Ask() + Outer()
              Return rows
      Functions
        Function: Outer
          Actions
            Return Scale()
  )")) << app_->errors();
  // Has to come first: the form's handler sets edits 2, cells 3 and extra 4, which later lines
  // rely on. grid.Ask() calls ..Size(), the version in Editor, for 3 + 4 + 2 * 10 = 27, and
  // grid.Size() gives 27 again.
  EXPECT_EQ(Send("frm"), 54);
  EXPECT_EQ(Send("frm.grid"), 54);
  // own has no Size of its own, so Ask() gives its cells, 5. Outer() reaches Scale() in the form's
  // class and gives 20.
  EXPECT_EQ(Send("own"), 25);
  // frm.padding was never set and has to read 0 here, so the sum is 27 + 4.
  app_->ExpectValues({
      {"frm.grid.Size() + frm.grid.extra + frm.padding", "31"},
      {"Set h = frm"},
      {"h.Editor.grid.Ask() + h.Editor.grid.extra", "31"},
      {"Set h = frm.grid"},
      {"h.Grid..Size() + h.Grid.cells", "30"},
      {"Set h = own"},
      {"h.rows + h.own.cells", "30"},
  });
}

TEST_F(WindowCode, LateBoundCallsReachTheFunctionOfTheRealClassWithItsOwnData) {
  ASSERT_TRUE(Start(R"(
    Variables
      Window Handle: h
    Class Definitions
      Data Field Class: Tally
        Instance Variables
          Number: tally
      Form Window Class: Left
        Instance Variables
          Number: lefty
      Form Window Class: Right
        Contents
          Data Field: field
            Class: Tally
            Message Actions
              On VEM_User
                Return ..Show() * 100 + tally
        Instance Variables
          Number: righty
        Functions
          Function: Show
            Actions
              Return righty
          Function: Ask
            Actions
              Return ..Show()
      Form Window Class: Both
        Derived From
          Class: Left
          Class: Right
        Functions
          Function: Show
            Actions
              Return lefty * 10 + righty
    Form Window: frm
      Class: Both
      Contents
        Data Field: df
          Class: Tally
    Form Window: plain
      Class: Right
  )")) << app_->errors();
  // Both's Show gives 1 * 10 + 2, Right's gives 2. Ask() belongs to the base Right, yet its
  // ..Show() gives 12 in frm, whose real class is Both, and 5 in plain.
  app_->ExpectValues({
      {"Set h = frm"},
      {"Set h.Left.lefty = 1"},
      {"Set h.Right.righty = 2"},
      {"Set h.Right.field.tally = 3"},
      {"Set frm.df.tally = 4"},
      {"h.Right..Show()", "12"},
      {"h.Both..Show()", "12"},
      {"h.Right.Show()", "2"},
      {"h.Right.Ask()", "12"},
      {"Set h = plain"},
      {"Set h.Right.righty = 5"},
      {"h.Right..Show()", "5"},
      {"h.Right.Ask()", "5"},
      {"Call h.Both..Show()"},  // A Call of a window of another class does nothing.
  });
  // 12 * 100 + 3: the late call from a child goes to the form's real class, and the tally is that
  // of field, not the 4 in df. In plain the tally was not set, so 5 * 100 stands alone.
  EXPECT_EQ(Send("frm.field"), 1203);
  EXPECT_EQ(Send("plain.field"), 500);
}

}  // namespace
}  // namespace parlotte

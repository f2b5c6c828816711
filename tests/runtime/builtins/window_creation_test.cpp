// Opening and closing windows from Vex code.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "language/interpreter/errors.h"
#include "windows/destruction.h"
#include "windows/fonts.h"
#include "windows/item_text.h"

namespace parlotte {
namespace {

// Opens and closes dialog boxes, forms and MDI children from Vex code and checks results,
// parameters, focus and the windows left over. One program serves the tests, but a test starts its
// own application from it, and the tests over several endings or errors start one for each case,
// so no window or halted state carries over. frmMain is open from the start and acts as owner; the
// other windows wait until a call makes them. A modal call returns only when its dialog box has
// ended, so what must happen meanwhile is queued beforehand.
constexpr std::string_view kProgram = R"(
    Variables
      Number: nResult
      Number: nCount
      Number: nValues[*]
      String: sText
      Window Handle: hWnd
    Form Window: frmMain
      Contents
        Pushbutton: pbAsk
          Message Actions
            On VEM_Click
              Set nResult = VexModalDialog(dlgAsk, hWndForm, 'Sure?', nCount)
    Dialog Box: dlgAsk
      Window Parameters
        String: sQuestion
        Receive Number: nAsked
      Message Actions
        On VEM_Create
          Set dfQuestion = sQuestion
          Set nAsked = nAsked + 1
      Contents
        Data Field: dfQuestion
        Pushbutton: pbOk
          Left: 0.0"
          Top: 0.4"
          Message Actions
            On VEM_Click
              Call VexEndDialog(hWndForm, 7)
    Dialog Box: dlgEarly
      Message Actions
        On VEM_Create
          Call VexEndDialog(hWndForm, 3)
    Dialog Box: dlgNamed
      Window Parameters
        String: sGiven
      Message Actions
        On VEM_Create
          Call VexEndDialog(hWndForm, VexStrLength(sGiven) + 6)
    Dialog Box: dlgSystem
      Type of Dialog: System Modal
      Message Actions
        On VEM_CreateComplete
          Set nCount = VexEndDialog(hWndForm, -4) * 10 + VexEndDialog(hWndForm, 5)
    Dialog Box: dlgModeless
      Type of Dialog: Modeless
    Form Window: frmOther
      Automatically Created at Runtime? No
      Left: 1.0"
      Top: 1.0"
    Form Window: frmWith
      Automatically Created at Runtime? No
      Window Parameters
        Number: nList[*]
        String: sKept
        Number: nLast
    MDI Window: mdiMain
      Automatically Created at Runtime? No
      Contents
        Form Window: frmChild
          Automatically Created at Runtime? No
)";

TEST(ModalDialog, KeepsTheFormDisabledUntilItIsEnded) {
  WindowedApp app(kProgram);
  ASSERT_TRUE(app.Run()) << app.errors();
  // The click on pbAsk does not return until the dialog box has ended, so the checks made during
  // its life, and the click that ends it, have to be queued first.
  app.desktop.Later([&] {
    EXPECT_EQ(WndGetItemText(app["dfQuestion"]), "Sure?");
    EXPECT_FALSE(IsWindowEnabled(app["frmMain"]));
    app.desktop.Click(app["pbOk"]);
  });
  app.desktop.Click(app["pbAsk"]);
  EXPECT_FALSE(app["dlgAsk"]);
  EXPECT_TRUE(IsWindowEnabled(app["frmMain"]));
  EXPECT_EQ(GetFocus(), app["pbAsk"]);
  // The 7 is what pbOk passes to VexEndDialog. The receive parameter starts with the caller's
  // nCount, 0, and its new value 1 is written back.
  app.ExpectValues({{"nResult", "7"}, {"nCount", "1"}});
}

// Unlike a window made by name, a dialog box made by name may declare parameters.
TEST(ModalDialog, RunsByNameThoughItHasParameters) {
  WindowedApp app(kProgram);
  ASSERT_TRUE(app.Run()) << app.errors();
  // No argument is given for sGiven, so its length is 0 and the result is 0 + 6. The empty list of
  // message boxes shows that no error was raised on the way.
  EXPECT_EQ(app.Evaluate("VexModalDialog('dlgNamed', frmMain)"), "6");
  EXPECT_EQ(app.TakeBoxes(), "");
}

TEST(ModalDialog, EndsInEveryOtherWayWithTheFormEnabled) {
  // An ending that bypasses VexEndDialog gives 0, and stopping the program halts the calling
  // expression itself. The functions take the application as an argument because it is made anew
  // for each case.
  const struct {
    std::function<void(WindowedApp&)> end;
    std::string_view result;
  } cases[] = {
      {[](WindowedApp& app) { app.Evaluate("VexDestroyWindow(dlgAsk)"); }, "0"},
      {[](WindowedApp& app) { SendMessage(app["dlgAsk"], WM_CLOSE); }, "0"},
      {[](WindowedApp& app) { DestroyWindow(app["dlgAsk"]); }, "0"},
      {[](WindowedApp&) { ExecSetStopFlag(); }, "halted"},
  };
  for (const auto& test : cases) {
    WindowedApp app(kProgram);
    ASSERT_TRUE(app.Run()) << app.errors();
    app.desktop.Later([&] {
      test.end(app);
      // A modal loop that waits for messages needs one to wake up and notice that it should end;
      // setting a flag alone may not bring one.
      PostMessage(app["frmMain"], WM_USER);
    });
    EXPECT_EQ(app.Evaluate("VexModalDialog(dlgAsk, frmMain, '', nCount)"), test.result);
    EXPECT_FALSE(app["dlgAsk"]);
    EXPECT_TRUE(IsWindowEnabled(app["frmMain"]));
  }
}

TEST(WindowCreation, TakesOnlyWhatEachFunctionIsFor) {
  WindowedApp app(kProgram);
  ASSERT_TRUE(app.Run()) << app.errors();
  // dlgEarly ends while it is being created and its 3 still reaches the caller. In dlgSystem the
  // first VexEndDialog succeeds and the second fails, so nCount is 1 * 10 + 0 and the first
  // result, -4, stands. The modal call answers -1 for a modeless box or a name that is no window,
  // whereas VexCreateWindow answers 0 for a modal box, an unknown name or a bad parent. A handle
  // can be destroyed once; the second attempt gives 0.
  app.ExpectValues({
      {"VexModalDialog(dlgEarly, frmMain)", "3"},
      {"VexModalDialog('dlgEarly', hWndNULL)", "3"},
      {"VexModalDialog(dlgSystem, frmMain)", "-4"},
      {"nCount", "10"},
      {"VexModalDialog(dlgModeless, frmMain)", "-1"},
      {"VexModalDialog('nCount', frmMain)", "-1"},
      {"VexCreateWindow(dlgEarly, frmMain)", "0"},
      {"VexCreateWindow('nothing', frmMain)", "0"},
      {"VexCreateWindow(frmOther, VexNumberToWindowHandle(60000))", "0"},
      {"VexEndDialog(frmMain.pbAsk, 1)", "0"},
      {"Set hWnd = VexCreateWindow('dlgModeless', frmMain)"},
      {"VexParentWindow(hWnd)", std::to_string(app["frmMain"])},
      {"VexDestroyWindow(hWnd)", "1"},
      {"VexDestroyWindow(hWnd)", "0"},
  });
  // After all these calls the system modal state must be gone and frmMain the one window left.
  EXPECT_FALSE(GetSysModalWindow());
  EXPECT_EQ(WndAppWindowCount(), 1);
}

TEST(WindowCreation, PassesParameters) {
  WindowedApp app(kProgram);
  ASSERT_TRUE(app.Run()) << app.errors();
  // A string parameter is a copy: it remains 'first' when sText changes. An array is shared with
  // the caller, so the 9 stored after the call is seen through nList, and 9 + 2.5 = 11.5.
  // Destroying the window must not take the caller's array with it.
  app.ExpectValues({
      {"Set sText = 'first'"},
      {"Call VexCreateWindow(frmWith, hWndNULL, nValues, sText, 2.5)"},
      {"Set sText = 'second'"},
      {"Set nValues[2] = 9"},
      {"frmWith.sKept", "first"},
      {"frmWith.nList[2] + frmWith.nLast", "11.5"},
      {"VexDestroyWindow(frmWith)", "1"},
      {"nValues[2]", "9"},
  });
}

TEST(WindowCreation, CascadesFurtherInstances) {
  WindowedApp app(kProgram);
  ASSERT_TRUE(app.Run()) << app.errors();
  app.Evaluate("VexCreateWindow(frmOther, hWndNULL)");
  // Taken before the second call, because afterwards the name leads to the newer window. That one
  // is moved right by two character cells and down by one.
  const RECT first = GetWindowRect(app["frmOther"]);
  app.Evaluate("VexCreateWindow(frmOther, hWndNULL)");
  const SIZE cell = WndGetFontCell();
  EXPECT_EQ(GetWindowRect(app["frmOther"]), first.Moved({2 * cell.cx, cell.cy}));
}

TEST(WindowDestruction, KeepsTheIdsOfHiddenMdiChildrenContiguous) {
  WindowedApp app(kProgram);
  ASSERT_TRUE(app.Run()) << app.errors();
  app.Evaluate("VexCreateWindow(mdiMain, hWndNULL)");
  HWND children[3];
  for (HWND& child : children) {
    child = HWND(std::stoi(app.Evaluate("VexCreateWindow(mdiMain.frmChild, mdiMain)")));
  }
  // The id is noted before the middle child is destroyed. The third child must then take it over
  // although it is hidden, so that no gap is left in the numbering.
  const uint16_t secondId = GetDlgCtrlID(children[1]);
  ShowWindow(children[2], SW_HIDE);
  app.Evaluate("VexDestroyWindow(VexNumberToWindowHandle(" + std::to_string(children[1]) + "))");
  EXPECT_FALSE(IsWindow(children[1]));
  EXPECT_EQ(GetDlgCtrlID(children[2]), secondId);
}

TEST(WindowCreation, HaltsOnWhatTheApplicationForbids) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"VexCreateWindow(frmMain, hWndNULL)",
       "Creation of multiple window instances is disallowed by design time outline option."},
      {"VexCreateWindow(mdiMain.frmChild, frmMain)", "Error ID 2917!"},
      {"VexCreateWindow('frmWith', frmMain)",
       "Window parameters are not allowed when creating a window using a string for its name."},
  };
  for (const auto& [call, message] : cases) {
    // The setting is put in front of the shared program and applies to the three cases alike,
    // though just the first depends on it. The second gives an MDI child a parent that is not its
    // MDI window, and the third names a form that has parameters by a string.
    WindowedApp app(R"(
    Design-time Settings
      Reject Multiple Window Instances? Yes)" +
                    std::string(kProgram));
    ASSERT_TRUE(app.Run()) << app.errors();
    EXPECT_EQ(app.Evaluate(call), "halted") << call;
    EXPECT_EQ(app.TakeBoxes(), message);
    // The refused call must not leave a half-made window behind: frmMain is still the only one.
    EXPECT_EQ(WndAppWindowCount(), 1);
  }
}

}  // namespace
}  // namespace parlotte

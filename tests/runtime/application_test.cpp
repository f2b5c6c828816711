// Live windows with compiled code behind them.
#include <gtest/gtest.h>

#include "harness/language/vex_app.h"
#include "harness/runtime/item_windows.h"
#include "language/interpreter/hooks.h"
#include "outline/outlines.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"
#include "windows/item_text.h"

namespace parlotte {
namespace {

TEST(Application, ActionsWorkOnTheFieldsAndVariablesOfTheirWindows) {
  WindowLayer windows;
  // The hook has to be in place before the application runs, since its forms are created through
  // it. It passes the item and owner on and creates the windows in run mode.
  const ScopedValue creator(ExecHooks().createWindow, [](HITEM item, HWND owner) {
    return WndCreateItemWindow(OutApplicationSlot(), item, owner, WindowMode::kRun);
  });
  VexApp app(R"(
    Variables
      String: sLog
    Application Actions
      On VEM_AppStartup
        Set bStaticsAsWindows = TRUE
    MDI Window: mdiMain
      Accesories Enabled? Yes
      Window Variables
        String: sOwner
      Tool Bar
        Contents
          Data Field: dfTool
      Message Actions
        On VEM_Create
          Set sOwner = 'office'
      Contents
        Form Window: frmOrder
          Window Variables
            String: sGreeting
          Message Actions
            On VEM_Create
              Set sGreeting = 'Dear '
            On VEM_Destroy
              Set sLog = sOwner || ' ' || sGreeting || dfName
          Contents
            Background Text: Name
              Left: 2.0"
              Top: 0.0"
            Data Field: dfName
              Message Actions
                On VEM_Validate
                  If dfName = 'x'
                    Return VALIDATE_Cancel
            Pushbutton: pbGreet
              Left: 0.0"
              Top: 0.5"
              Message Actions
                On VEM_Click
                  Set dfTool = sGreeting || dfName
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  windows.desktop.Pump();
  // The background text can be found as a window because the startup action set bStaticsAsWindows
  // before the form was created.
  EXPECT_TRUE(windows["Name"]);

  // The typed text lands in dfName. The click would take the focus away, so the field is validated
  // first, and VALIDATE_Cancel for 'x' keeps the action of the button from running.
  windows.desktop.Type("x");
  windows.desktop.Click(windows["pbGreet"]);
  EXPECT_EQ(WndGetItemText(windows["dfTool"]), "");
  // The focus never left dfName, so the y goes behind the x. Now 'xy' passes and the click fills
  // dfTool.
  windows.desktop.Type("y");
  windows.desktop.Click(windows["pbGreet"]);
  EXPECT_EQ(WndGetItemText(windows["dfTool"]), "Dear xy");

  // The destroy action of the form still reads its own field and the variable of the MDI window
  // around it, so both must outlive that action. sLog belongs to the application and can be read
  // afterwards.
  WndDestroyAppWindows();
  EXPECT_EQ(app.Evaluate("sLog"), "office Dear xy");
  EXPECT_EQ(app.TakeBoxes(), "");
}

}  // namespace
}  // namespace parlotte

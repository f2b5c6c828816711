// The menus and the status bar of a running application.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "platform/user/menu.h"
#include "windows/frames.h"
#include "windows/identity.h"
#include "windows/status_bar.h"

namespace parlotte {
namespace {

class Menus : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  HMENU Bar() { return GetMenu(WndOuterWindow(app["mdiMain"])); }
  HMENU Popup(int position) { return GetSubMenu(Bar(), position); }
  std::string TakeLog() {
    std::string log = app.Evaluate("sLog");
    app.Evaluate("Set sLog = ''");
    return log;
  }

  WindowedApp app{R"(
    Variables
      String: sLog
      Boolean: bOpen
    MDI Window: mdiMain
      Accesories Enabled? Yes
      Named Menus
        Menu: mnuHelp
          Title: &Help
          Menu Item: &About
            Menu Actions
              Set sLog = sLog || 'about'
      Menu
        Popup Menu: &File
          Menu Item: &New
            Keyboard Accelerator: Ctrl+N
            Status Text: Starts an order
            Menu Actions
              Call VexCreateWindow( frmOrder, mdiMain )
          Menu Column
          Menu Item: &Save
            Keyboard Accelerator: Shift+Ctrl+F5
            Enabled when: bOpen
            Checked when: NOT bOpen
            Menu Actions
              Set sLog = sLog || 'save'
        Popup Menu: &Edit
          Menu Item: &Undo
          Popup Menu: &More
            Menu Item: &Deep
              Menu Actions
                Set sLog = sLog || 'deep'
        Named Menu: mnuHelp
        Named Menu: mnuMissing
      Contents
        Form Window: frmOrder
          Automatically Created at Runtime? No
          Window Variables
            String: sOwn
          Menu
            Menu Item: &Send!
              Menu Actions
                Set sLog = sLog || sOwn || dfName
          Message Actions
            On VEM_Create
              Set sOwn = 'to '
          Contents
            Data Field: dfName
            Pushbutton: pbOk
              Keyboard Accelerator: Enter
              Message Actions
                On VEM_Click
                  Set sLog = sLog || 'ok'
  )"};
};

TEST_F(Menus, RunTheActionsOfTheirItems) {
  EXPECT_EQ(GetMenuItemID(Popup(1), 0), 0x501);
  EXPECT_EQ(GetMenuString(Popup(0), 0, MF_BYPOSITION), "&New\tCtrl+N");
  EXPECT_EQ(GetMenuString(Bar(), 3, MF_BYPOSITION), "<mnuMissing>");
  app.desktop.Press("Alt+E M D Alt+H A");
  EXPECT_EQ(TakeLog(), "deepabout");
}

TEST_F(Menus, ConditionsGovernItemsAndTheirAccelerators) {
  const auto saveState = [&] {
    return *GetMenuState(Popup(0), 1, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED);
  };
  app.desktop.Press("Alt+F Esc Esc Ctrl+Shift+F5");
  EXPECT_EQ(saveState(), MF_GRAYED | MF_CHECKED);
  EXPECT_EQ(TakeLog(), "");

  app.Evaluate("Set bOpen = TRUE");
  app.desktop.Press("Ctrl+Shift+F5 Alt+F S");
  EXPECT_EQ(saveState(), 0);
  EXPECT_EQ(TakeLog(), "savesave");
}

TEST_F(Menus, AnMdiWindowShowsTheMenuOfItsActiveChild) {
  app.desktop.Press("Ctrl+N");
  EXPECT_EQ(GetMenuString(Bar(), 0, MF_BYPOSITION), "&Send!");
  app.desktop.Type("Ann");
  app.desktop.Press("Alt+S Enter");
  EXPECT_EQ(TakeLog(), "to Annok");

  app.desktop.Press("Ctrl+F4");
  EXPECT_FALSE(app["frmOrder"]);
  EXPECT_EQ(GetMenuString(Bar(), 0, MF_BYPOSITION), "&File");
}

TEST_F(Menus, TheStatusBarExplainsTheItemThatIsLit) {
  const HWND window = app["mdiMain"];
  std::string shown;
  app.desktop.Later([&] {
    shown = WndStatusGetText(window);
    app.desktop.Press("Esc Esc");
  });
  app.desktop.Press("Alt+F");
  EXPECT_EQ(shown, "Starts an order");
  EXPECT_EQ(WndStatusGetText(window), "");
}

TEST_F(Menus, TheStatusBarFollowsTheLockKeys) {
  const RECT bar = GetWindowRect(GetDlgItem(WndOuterWindow(app["mdiMain"]), kStatusBarId));
  const auto blackPixels = [&] {
    int count = 0;
    for (int x = bar.left; x < bar.right; ++x)
      count += app.desktop.ColorAt({x, bar.center().y}) == kRgbBlack;
    return count;
  };
  const int before = blackPixels();
  app.desktop.Press("CapsLock");
  app.desktop.PassTime(300);
  EXPECT_GT(blackPixels(), before);
}

// The size of the buffer goes with the message, its terminating zero included.
TEST_F(Menus, TheStatusBarGivesNoMoreOfItsTextThanTheBufferHolds) {
  const HWND bar = GetDlgItem(WndOuterWindow(app["mdiMain"]), kStatusBarId);
  ASSERT_TRUE(WndStatusSetText(app["mdiMain"], "Ready"));
  for (auto [size, expected] : {std::pair{5, "Read"}, {1, ""}, {0, ""}, {99, "Ready"}}) {
    std::string text = "old";
    EXPECT_EQ(SendMessage(bar, WM_GETTEXT, size, &text).number(), std::strlen(expected)) << size;
    EXPECT_EQ(text, expected) << size;
  }
  EXPECT_EQ(SendMessage(bar, WM_GETTEXTLENGTH).number(), 5);
}

}  // namespace
}  // namespace parlotte

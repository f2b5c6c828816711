// Menus, dialogs and message boxes: what their callers rely on beyond what the gallery shows.

#include "harness/platform/desktop_test.h"
#include "platform/controls/controls.h"
#include "platform/user/dialog.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

using Menus = DesktopTest;
using Dialogs = DesktopTest;

constexpr MenuEntry kInner[] = {{"&Idle", 3, MF_DISABLED}, {"&Go", 4}};
constexpr MenuEntry kOuter[] = {{"&One", 1}, Submenu("&More", kInner)};

// Each open level of a menu is a top-level window of its own, so an open submenu counts as a
// second one.
int OpenPopups() {
  return std::ranges::count_if(TopLevelWindows(),
                               [](HWND window) { return IsWindowOfClass(window, kMenuClass); });
}

TEST_F(Menus, TheCommandIsPostedAfterTheLoop) {
  const HWND form = probes.MakeTop("f");
  // TrackPopupMenu returns only when the menu is closed, so the keys have to be arranged
  // beforehand and arrive inside its loop.
  desktop.Later([&] { desktop.Press("m g"); });
  TrackPopupMenu(LoadMenu(kOuter), 0, {200, 200}, form);
  // COMMAND is asked for but absent, since it is still in the queue; the pump below delivers it.
  // The two INITMENUPOPUP are for the outer menu and the submenu.
  EXPECT_EQ(probes.Take("ENTERMENULOOP INITMENU INITMENUPOPUP EXITMENULOOP COMMAND"),
            "f:ENTERMENULOOP f:INITMENU f:INITMENUPOPUP f:INITMENUPOPUP f:EXITMENULOOP");
  desktop.Pump();
  EXPECT_EQ(probes.TakeAll(WM_COMMAND).at(0).wParam, 4);
}

TEST_F(Menus, ADisabledLineLeavesItOpenAndAClickOutsideGoesOn) {
  const HWND form = probes.MakeTop("f");
  const auto clickLine = [&](int line) {
    desktop.Click(GetMenuItemRect(FindWindow(kMenuClass), line).center());
  };
  desktop.Later([&] { clickLine(1); });
  desktop.Later([&] { clickLine(0); });
  desktop.Later([&] {
    // A disabled line is still reported as selected, though choosing it neither closes a popup nor
    // sends a command.
    EXPECT_EQ(probes.TakeAll(WM_MENUSELECT).back().wParam, 3);
    EXPECT_EQ(OpenPopups(), 2);
    // The menu's loop takes the key although it is addressed to the form, and closes the innermost
    // popup only.
    PostMessage(form, WM_KEYDOWN, VK_ESCAPE);
  });
  desktop.Later([&] {
    EXPECT_EQ(OpenPopups(), 1);
    desktop.Click(POINT{150, 350});
  });
  TrackPopupMenu(LoadMenu(kOuter), 0, {200, 200}, form);
  desktop.Pump();
  EXPECT_EQ(probes.Take("COMMAND LBUTTONDOWN"), "f:LBUTTONDOWN");
}

TEST_F(Menus, APopupCanHoldAnEditorThatTheFilterFeeds) {
  HWND editor{};
  std::string committed;
  const HWND form =
      probes.MakeTop("f", {100, 100, 500, 400}, On(WM_DRAWITEM, [&](HWND) {
                       // The line may be drawn more than once, but gets one editor.
                       if (editor) return;
                       // As a child of the popup the editor is destroyed with it, so its text has
                       // to be fetched in WM_DESTROY.
                       editor = probes.MakeChild(
                           "editor", FindWindow(kMenuClass), {0, 0, 20, 10},
                           On(WM_DESTROY, [&](HWND window) { committed = GetWindowText(window); }));
                       SetFocus(editor);
                     }));
  // The filter sees a message before the menu does. Returning true uses it up, so the menu does
  // not look for a line with the letter X. The key is addressed to the editor, which has the
  // focus.
  SetWindowsHook([&](MessageFilterCode code, MSG& message) {
    if (code != MSGF_MENU || message.message != WM_KEYDOWN || message.wParam != 'X') return false;
    SetWindowText(message.hwnd, "typed");
    return true;
  });
  const HMENU menu = CreatePopupMenu();
  AppendMenu(menu, MF_OWNERDRAW | MF_DISABLED, 1, 0x10000);
  desktop.Later([&] { desktop.Press("x Escape"); });
  TrackPopupMenu(menu, 0, {200, 200}, form);
  EXPECT_EQ(committed, "typed");
  EXPECT_EQ(GetFocus(), form);
}

TEST_F(Menus, AnExceptionOrTheOwnersEndClosesThem) {
  const HWND form = probes.MakeTop("f");
  const HMENU menu = LoadMenu(kOuter);
  desktop.Later([&] { desktop.Press("m"); });
  // Thrown inside the menu's loop while both popups are open. The exception has to reach the
  // caller, and the popups must be gone by then.
  desktop.Later([] { throw 1; });
  EXPECT_THROW(TrackPopupMenu(menu, 0, {}, form), int);
  EXPECT_EQ(OpenPopups(), 0);

  // The owner now dies at the first selection, in the middle of the loop, which has to end without
  // it.
  Probes::SetHandler(form, On(WM_MENUSELECT, DestroyWindow));
  desktop.Later([&] { desktop.Press("m"); });
  EXPECT_TRUE(TrackPopupMenu(menu, 0, {}, form));
  EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(Menus, AnAcceleratorOfAGreyedLineDoesNothing) {
  const HWND form = probes.MakeTop("f");
  SetMenu(form, LoadMenu(kOuter));
  static constexpr Accelerator kKeys[] = {{VK_F3, 3}, {'G', 4, FCONTROL | FSHIFT}};
  desktop.SetPreTranslator(
      [&](const MSG& message) { return TranslateAccelerator(form, kKeys, message); });
  // F3 belongs to the disabled line, and Ctrl+g lacks the Shift that its entry demands, so only
  // the last key gives a command.
  desktop.Press("F3 Ctrl+g Ctrl+Shift+g");
  const std::vector<MSG> commands = probes.TakeAll(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].lParam, MakeLong(0, Command::kFromAccelerator));
}

TEST_F(Dialogs, OnlyAnOwnerThatWasEnabledIsEnabledAgain) {
  const HWND form = probes.MakeTop("f");
  // An owner that was disabled before the box must stay so afterwards; enabling it regardless
  // would fail the first round.
  for (bool isEnabled : {false, true}) {
    EnableWindow(form, isEnabled);
    desktop.Later([&] { desktop.Press("Tab Enter"); });
    EXPECT_EQ(MessageBox(form, "Well?", "", MB_YESNO), IDNO);
    EXPECT_EQ(IsWindowEnabled(form), isEnabled);
  }
  // Leaving the box by an exception also has to enable the owner and remove the box.
  desktop.Later([] { throw 1; });
  EXPECT_THROW(MessageBox(form, "Well?", ""), int);
  EXPECT_TRUE(IsWindowEnabled(form) && desktop.BoxText().empty());
}

TEST_F(Dialogs, ATaskModalBoxBlocksEveryWindowAndGivesTheFocusBack) {
  const HWND other = probes.MakeTop("other", {0, 0, 200, 200});
  const HWND form = probes.MakeTop("f", {800, 0, 1000, 200});
  desktop.Later([&] { desktop.Click(other); });
  // Escape has no effect, since none of the three buttons is Cancel. Enter then presses the second
  // button, the default.
  desktop.Later([&] { desktop.Press("Escape Enter"); });
  // There is no owner to disable, so MB_TASKMODAL has to keep the click from the other window.
  EXPECT_EQ(MessageBox({}, "Stop", "", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2 | MB_TASKMODAL),
            IDRETRY);
  EXPECT_EQ(probes.Take("LBUTTONDOWN"), "");
  EXPECT_TRUE(IsWindowEnabled(other));
  EXPECT_EQ(GetFocus(), form);
}

TEST_F(Dialogs, ABoxCanOnlyBeMovedAndClosedFromItsSystemMenu) {
  const HWND form = probes.MakeTop("f");
  std::vector<std::string> lines;
  desktop.Later([&] {
    const HMENU menu = GetSystemMenu(GetActiveWindow());
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
      lines.push_back(GetMenuString(menu, position, MF_BYPOSITION));
    }
    // Answers the box, without which MessageBox would not return.
    desktop.Press("Escape");
  });
  MessageBox(form, "Well?", "", MB_OKCANCEL);
  EXPECT_EQ(lines, (std::vector<std::string>{"&Move", "&Close\tAlt+F4"}));
  // The shorter menu belongs to the box alone; other windows keep all their commands.
  EXPECT_EQ(GetMenuString(GetSystemMenu(form), SC_SIZE), "&Size");
}

TEST_F(Dialogs, ABoxThatAMenuPutsUpLiesAboveTheMenu) {
  int answer = 0;
  const HWND form = probes.MakeTop("f", {100, 100, 500, 400}, On(WM_MENUSELECT, [&](HWND window) {
                                     // The handler can run again while the menu is open, and must
                                     // not put up another box once there is an answer.
                                     if (!answer)
                                       answer = MessageBox(window, "Well?", "", MB_OKCANCEL);
                                   }));
  desktop.Later([&] { desktop.Press("Down"); });
  desktop.Later([&] {
    const HWND ok = GetDlgItem(GetActiveWindow(), IDOK);
    // Puts the popup exactly where the button is, so that the point below tells which of the two
    // is on top.
    MoveWindow(FindWindow(kMenuClass), GetWindowRect(ok));
    EXPECT_EQ(WindowFromPoint(GetWindowRect(ok).center()), ok);
    desktop.Click(ok);
  });
  desktop.Later([&] {
    // If the click did not reach the box, this closes it, so the test fails by its answer instead
    // of waiting forever. The second Escape is for the menu.
    if (!answer) desktop.Press("Escape");
    desktop.Press("Escape");
  });
  TrackPopupMenu(LoadMenu(kOuter), 0, {200, 200}, form);
  EXPECT_EQ(answer, IDOK);
}

TEST_F(Dialogs, APlainWindowOfTheClassKeepsItsFocusAndDefaultButton) {
  const HWND form =
      CreateWindow({.className = kDialogClass, .style = WS_VISIBLE, .cx = 300, .cy = 200});
  const HWND first = CreateDialogControl(form, {kButtonClass, "a", 10, {}, WS_TABSTOP});
  const HWND second = CreateDialogControl(form, {kButtonClass, "b", 11, {}, WS_TABSTOP});
  const HWND field = CreateDialogControl(form, {kEditClass, "", 12, {}, WS_TABSTOP});
  const auto isDefault = [](HWND button) {
    return (GetWindowStyle(button) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  };
  SendMessage(form, DM_SETDEFID, 10);
  // With a true lParam, wParam is the window to focus. A button that gets the focus also becomes
  // the default one.
  SendMessage(form, WM_NEXTDLGCTL, second, true);
  EXPECT_TRUE(isDefault(second) && !isDefault(first));
  // Without arguments the focus goes to the next control, the edit field. As that is no button,
  // the default returns to the one set by DM_SETDEFID.
  SendMessage(form, WM_NEXTDLGCTL);
  EXPECT_TRUE(isDefault(first) && !isDefault(second));
  EXPECT_EQ(SendMessage(form, DM_GETDEFID), MakeLong(10, DC_HASDEFID));

  // Takes the activation and gives it back, after which the focus must be on the field again and
  // not on the first control.
  DestroyWindow(probes.MakeTop("passing"));
  EXPECT_EQ(GetFocus(), field);
}

}  // namespace
}  // namespace parlotte

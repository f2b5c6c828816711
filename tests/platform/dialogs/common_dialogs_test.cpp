/*
 * Runs the common dialogs for files, colours, fonts and printers as a user would, and checks what
 * they return. Each dialog call blocks until the dialog closes, so the input is queued with Later
 * before the call. The queued steps run in order while a dialog, or a message box above it, is
 * waiting, so there must be one step for each such stage.
 */
#include <gmock/gmock.h>

#include "harness/base/test_files.h"
#include "harness/platform/desktop.h"
#include "platform/dialogs/color_dialog.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/font_dialog.h"
#include "platform/dialogs/printer_dialog.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

TEST(FileDialogs, OpenWalksDirectoriesAndInsistsOnAFile) {
  TestDesktop desktop;
  PutFile(ScratchPath("drive_c/apps/orders.run"), "");
  PutFile(ScratchPath("drive_c/apps/notes.txt"), "");
  OPENFILENAME request{.filters = {{"Runtime (*.run)", "*.run"}}, .defaultExtension = "run"};
  desktop.Later([&] { desktop.Type("apps\nmissing\n"); });
  // This step meets the message box: Enter dismisses it, then Tab and Down pick orders.run, the
  // only file the filter shows.
  desktop.Later([&] {
    EXPECT_THAT(desktop.BoxText(), HasSubstr("Cannot find this file."));
    desktop.Press("Enter Tab Down");
  });
  desktop.Later([&] {
    desktop.Shot("open");
    desktop.Press("Enter");
  });
  ASSERT_TRUE(GetOpenFileName(request));
  EXPECT_EQ(request.file, "C:\\apps\\orders.run");
  EXPECT_EQ(GetCurrentDirectory(), "C:\\apps");
}

TEST(FileDialogs, SaveAsksBeforeReplacingAndAddsTheExtension) {
  TestDesktop desktop;
  PutFile(ScratchPath("drive_c/apps/old.run"), "");
  OPENFILENAME request{
      .file = "apps\\old.run", .defaultExtension = "run", .keepsCurrentDirectory = true};
  desktop.Later([&] { desktop.Press("Enter"); });
  // Enter takes the box's default answer, which keeps old.run and returns to the dialog. The new
  // name then lands in C:\apps, the directory of the name first given.
  desktop.Later([&] {
    EXPECT_THAT(desktop.BoxText(), HasSubstr("Replace existing file?"));
    desktop.Press("Enter");
    desktop.Type("new\n");
  });
  ASSERT_TRUE(GetSaveFileName(request));
  EXPECT_EQ(request.file, "C:\\apps\\new.run");
  EXPECT_EQ(GetCurrentDirectory(), "C:\\");
}

TEST(ColorDialog, TakesLevelsAndKeepsCustomColours) {
  TestDesktop desktop;
  CustomColors custom{};
  desktop.Later([&] {
    // A level above 255 is held to 255, so 999 gives a green of 255.
    desktop.Type("10\t999\t30");
    desktop.Press("Alt+A");
  });
  desktop.Later([&] {
    desktop.Shot("color");
    desktop.Click(GetDlgItem(GetActiveWindow(), IDOK));
  });
  EXPECT_EQ(ChooseColor({}, kRgbBlack, custom), RGB(10, 255, 30));
  EXPECT_EQ(custom.front(), RGB(10, 255, 30));
}

TEST(FontDialog, DescribesWhatWasChosen) {
  TestDesktop desktop;
  desktop.Later([&] {
    desktop.Type("courier\t");
    // Two steps down the style list reach bold.
    desktop.Press("Down Down Tab");
    desktop.Type("18");
    desktop.Press("Alt+U");
  });
  desktop.Later([&] {
    desktop.Shot("font");
    desktop.Press("Enter");
  });
  const FontChoice choice = ChooseFont({}, RGB(0, 0, 255)).value();
  // A size of 18 points at 96 dots per inch is 18 * 96 / 72 = 24 pixels, negative because it
  // measures the character height without internal leading.
  EXPECT_EQ(choice.font,
            (LOGFONT{-24, FW_BOLD, false, true, false, ANSI_CHARSET, FIXED_PITCH, "Courier"}));
  EXPECT_EQ(choice.color, RGB(0, 0, 255));
}

TEST(PrinterSetupDialog, ShowsThePrinterAndGivesWhatWasTyped) {
  TestDesktop desktop;
  const PrinterName shown{"Office", "PDF", "LPT1:"};
  desktop.Later([&] {
    const HWND dialog = GetActiveWindow();
    EXPECT_EQ(GetWindowText(dialog), "Printer Setup");
    EXPECT_EQ(GetWindowText(GetFocus()), "Office");
    // The second tab passes over the driver field, so PDF stays.
    desktop.Type("Hall\t\tCOM2:\n");  // Each field's text is selected as it gains the focus.
  });
  const std::optional<PrinterName> chosen = PrinterSetupDialog({}, shown);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->device + "," + chosen->driver + "," + chosen->port, "Hall,PDF,COM2:");

  desktop.Later([&] {
    desktop.Type("Hall");
    desktop.Press("Escape");
  });
  EXPECT_FALSE(PrinterSetupDialog({}, shown));

  // A caller may run the dialog its own way; what its runner answers is the dialog's result.
  int runs = 0;
  // Nothing is queued for this call, because the runner answers at once without showing a dialog.
  const DialogRunner refused = [&](const DialogTemplate&, HWND, DLGPROC) {
    ++runs;
    return -1;
  };
  EXPECT_FALSE(PrinterSetupDialog({}, shown, refused));
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace parlotte

/*
 * Runs the whole installer on a scratch drive and a test desktop, then reads the results from the
 * files, profiles and menu entries that it leaves. Install() returns only when the installer has
 * ended, so each test first queues its key presses with desktop.Later, one step for each dialog or
 * box in the order they appear. Reinstaller builds on the same fixture to install over an existing
 * group. Other tests draw the progress bar directly or use the command line without any dialog.
 */
#include "install/installer/installer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "harness/base/test_files.h"
#include "harness/platform/desktop.h"
#include "install/installer/controls.h"
#include "install/installer/dialogs.h"
#include "install/installer/progress.h"
#include "install/installer/state.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"
#include "szdd/szdd_compress.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

// The phrase repeats so that compression has something to work on. The same constants give the
// files on the scratch drive, the sizes in the INF and the contents expected after the
// installation, so they cannot drift apart.
constexpr std::string_view kProgram =
    "the program's bytes, the program's bytes, the program's bytes";
constexpr std::string_view kSample = "the sample application";
constexpr std::string_view kIcon = "the program's icon";

std::string Compressed(std::string_view text) {
  const ByteVector packed = CompressSzdd(ByteVector(text.begin(), text.end()));
  return {packed.begin(), packed.end()};
}

// The distribution's own INF, with sizes of the test's files.
std::string Inf() {
  // Each placeholder is replaced once, at its first place, and must occur in the template: for a
  // missing one, find gives npos and replace throws std::out_of_range. A placeholder added to the
  // template needs a pair here too.
  std::string inf = FileContents(SourcePath("src/install/dist/BRENLOW.INF.in"));
  for (auto [name, value] :
       {std::pair{"@PARLOTTE_SIZE@", kProgram.size()},
        std::pair{"@PARLOTTE_PACKED@", Compressed(kProgram).size()},
        std::pair{"@ORDERS_SIZE@", kSample.size()},
        std::pair{"@ORDERS_PACKED@", Compressed(kSample).size()},
        std::pair{"@ICON_SIZE@", kIcon.size()}, std::pair{"@INF_SIZE@", size_t{900}}}) {
    inf.replace(inf.find(name), std::string_view(name).size(), std::to_string(value));
  }
  return inf;
}

class Installer : public testing::Test {
 protected:
  Installer() {
    PutFile(ScratchPath("drive_c/DIST/BRENLOW.INF"), Inf());
    // The program and the sample lie packed in the distribution, the icon and the INF plain, so
    // one installation goes through both kinds of copy.
    PutFile(ScratchPath("drive_c/DIST/PARLOTTE.BI_"), Compressed(kProgram));
    PutFile(ScratchPath("drive_c/DIST/ORDERS.RU_"), Compressed(kSample));
    PutFile(ScratchPath("drive_c/DIST/PARLOTTE.PNG"), kIcon);
  }

  // The source directory comes in through /CWD, as the loader passes it. The result is 1 after a
  // finished installation and also after an exit that the user confirmed, so a test has to look at
  // the files to tell them apart.
  int Install() {
    const std::vector<std::string> arguments{"/CWD", "C:\\DIST"};
    return WsRunInstall(arguments, "");
  }

  // Members are built in this order before the constructor's body runs, so the scratch home is
  // there before the desktop and before the files are put. They go in reverse order, the desktop
  // first.
  ScratchHome home;
  TestDesktop desktop;
};

TEST_F(Installer, InstallsTheDistributionWithItsDefaults) {
  // The steps hold references to locals of the test, which is sound because they run within
  // Install(), while those locals still live. Space answers the mode dialog and Enter the
  // directories dialog, so both keep their defaults.
  desktop.Later([&] {
    desktop.Shot("installer-mode");
    desktop.Press("Space");
  });
  desktop.Later([&] {
    desktop.Shot("installer-directories");
    desktop.Press("Enter");
  });
  std::string completion;
  desktop.Later([&] {
    completion = desktop.BoxText();
    desktop.Press("Enter");
  });
  EXPECT_EQ(Install(), 1);
  // The distribution has no SQL library for the system to find.
  EXPECT_THAT(completion, HasSubstr("you will need to exit Windows and reboot"));
  EXPECT_EQ(FileContents(ScratchPath("drive_c/PARLOTTE/parlotte")), kProgram);
  EXPECT_EQ(FileContents(ScratchPath("drive_c/PARLOTTE/SAMPLES/orders.run")), kSample);
  // The INF is copied along to the application directory, and the installed copy carries the mark.
  EXPECT_THAT(FileContents(ScratchPath("drive_c/PARLOTTE/BRENLOW.INF")), HasSubstr("installed=1"));
  EXPECT_EQ(GetProfileString("Tessaline", "CompressSegments", ""), "1");
  // The temporary directory is made under the application directory and must be gone at the end.
  EXPECT_FALSE(DirectoryExists("C:\\PARLOTTE\\TMP"));

  // The INF's one group, with its items, is in the desktop's menu, and Program Manager knows it.
  EXPECT_EQ(GetProfileString("Groups", "Group1", "", "PROGMAN.INI"), "Parlotte");
  EXPECT_EQ(GetProfileString("Settings", "Window", "", "PROGMAN.INI"), "102 76 922 616 1");
  EXPECT_EQ(FileContents(ScratchPath("xdg-data/desktop-directories/parlotte.directory")),
            "[Desktop Entry]\nType=Directory\nName=Parlotte\n");
  const std::string entry =
      FileContents(ScratchPath("xdg-data/applications/parlotte/parlotte.desktop"));
  EXPECT_THAT(entry, HasSubstr("\nName=Parlotte\n"));
  // The entry sets PARLOTTE_HOME to the value of this process, so a start from the menu works with
  // the same home.
  EXPECT_THAT(entry,
              HasSubstr("\nExec=env PARLOTTE_HOME=" + std::string(std::getenv("PARLOTTE_HOME")) +
                        " " + ScratchPath("drive_c/PARLOTTE/parlotte") + "\n"));
  EXPECT_THAT(entry, HasSubstr("\nPath=" + ScratchPath("drive_c/PARLOTTE") + "\n"));
  EXPECT_THAT(entry, HasSubstr("\nCategories=Utility;X-parlotte;\n"));
  EXPECT_THAT(entry, HasSubstr("\nIcon=" + ScratchPath("drive_c/PARLOTTE/parlotte.png") + "\n"));
  EXPECT_EQ(FileContents(ScratchPath("drive_c/PARLOTTE/parlotte.png")), kIcon);
  // The sample's item names it from the folder that the entry starts in.
  const std::string sample =
      FileContents(ScratchPath("xdg-data/applications/parlotte/orders-sample.desktop"));
  EXPECT_THAT(sample, HasSubstr("\nName=Orders Sample\n"));
  // The eight backslashes in this literal are four in the file. A desktop entry undoes escapes
  // twice, first for the string value and then for the quoted argument, so four become two and
  // then one: SAMPLES\orders.run.
  EXPECT_THAT(sample, HasSubstr(" " + ScratchPath("drive_c/PARLOTTE/parlotte") +
                                " -R \"SAMPLES\\\\\\\\orders.run\"\n"));
  EXPECT_THAT(sample, HasSubstr("\nPath=" + ScratchPath("drive_c/PARLOTTE") + "\n"));
  // The desktop shows the group as a submenu of its own.
  EXPECT_THAT(
      FileContents(ScratchPath("xdg-config/menus/applications-merged/parlotte-parlotte.menu")),
      HasSubstr(
          "  <Menu>\n    <Name>Parlotte</Name>\n    <Directory>parlotte.directory</Directory>\n"
          "    <Include>\n      <Category>X-parlotte</Category>\n"));
}

// Installs with the defaults; on the way, answers what is asked about an existing group.
class Reinstaller : public Installer {
 protected:
  // `answers` run in turn once the files are copied; the completion box is answered after them.
  void InstallAgain(std::vector<std::function<void()>> answers) {
    // The quit message that the last run left, as its process ended.
    while (PeekMessage(PM_REMOVE)) {
    }
    // The first two steps answer the mode and directories dialogs, as in a first installation.
    // Steps are used up strictly in turn, so `answers` must hold one for each dialog in between:
    // one too few, and the last Enter goes to the wrong dialog.
    desktop.Later([&] { desktop.Press("Space"); });
    desktop.Later([&] { desktop.Press("Enter"); });
    for (std::function<void()>& answer : answers) desktop.Later(std::move(answer));
    desktop.Later([&] { desktop.Press("Enter"); });
    EXPECT_EQ(Install(), 1);
  }

  // No group exists yet, so nothing is asked between the directories and the completion box.
  void InstallOnce() { InstallAgain({}); }

  static std::string GroupText() {
    // Reads the active window, so this and ProposedName() are only of use within an answer, while
    // the group's dialog is up.
    return GetWindowText(GetDlgItem(GetActiveWindow(), ws_ids::kGroupText));
  }
  static std::string ProposedName() {
    return GetWindowText(GetDlgItem(GetActiveWindow(), ws_ids::kGroupName));
  }
};

TEST_F(Reinstaller, OffersAnotherNameForAGroupThatExists) {
  InstallOnce();
  std::string question, proposal, refusal, nextProposal;
  // The answers go through four dialogs: the choice, the proposed name, the refusal and the name
  // once more. "parlotte" is refused although the group is "Parlotte", so names are compared
  // without case. The next proposal then builds on the name typed, giving parlotte_1 and not
  // Parlotte_1.
  InstallAgain({
      [&] {
        question = GroupText();
        desktop.Press("Enter");  // A new name, the first choice.
      },
      [&] {
        proposal = ProposedName();
        // Selects the proposal, so that the typed name replaces it and is not added to it.
        desktop.Press("Ctrl+A");
        desktop.Type("parlotte\n");  // Taken already.
      },
      [&] {
        refusal = desktop.BoxText();
        desktop.Press("Enter");
      },
      [&] {
        nextProposal = ProposedName();
        desktop.Press("Enter");
      },
  });
  EXPECT_EQ(question,
            "The Parlotte program manager group already exists.  Choose an option and click "
            "Continue.");
  EXPECT_EQ(proposal, "Parlotte_1");
  EXPECT_THAT(refusal, HasSubstr("Cannot create program group \"parlotte\"."));
  EXPECT_EQ(nextProposal, "parlotte_1");
  EXPECT_EQ(GetProfileString("Groups", "Group2", "", "PROGMAN.INI"), "parlotte_1");
  // The group's folder is named after the group, with a hyphen in place of the underscore.
  EXPECT_THAT(FileContents(ScratchPath("xdg-data/applications/parlotte-1/parlotte.desktop")),
              HasSubstr("\nName=Parlotte\n"));
}

TEST_F(Reinstaller, ReplacesOrSkipsAGroupThatExists) {
  InstallOnce();
  const std::string item = ScratchPath("xdg-data/applications/parlotte/parlotte.desktop");
  // The installer would not write this text, so finding it later proves that the item was left
  // alone, and losing it proves that the item was written again.
  PutFile(item, "left by the first installation");
  InstallAgain({[&] { desktop.Press("Alt+D Enter"); }});  // Do not create it.
  EXPECT_EQ(FileContents(item), "left by the first installation");

  InstallAgain({[&] { desktop.Press("Alt+R Enter"); }});  // Replace it.
  EXPECT_THAT(FileContents(item), HasSubstr("\nName=Parlotte\n"));
  // Replacing uses the group's existing registration, so no second one appears.
  EXPECT_EQ(GetProfileString("Groups", "Group2", "", "PROGMAN.INI"), "");
}

// Half of 200 MB fills half of the bar, as half of 100 KB does.
TEST_F(Installer, FillsTheBarByTheShareCopiedHoweverMuchThereIsToCopy) {
  constexpr COLORREF kFill = RGB(0, 0, 255);
  // This test does not go through WsRunInstall, so it has to register the control classes itself
  // before the dialog is opened.
  ASSERT_TRUE(WsRegisterControlClasses());
  WsProgressOpen({});
  const RECT bar = GetWindowRect(GetDlgItem(Ws().progressDialog, ws_ids::kBar));
  // The bar has a border one pixel wide at each side, which the count of filled pixels leaves out.
  const int inside = bar.width() - 2;
  // 200'000 does not fit in 16 bits and 100 does, yet both must fill the same number of pixels.
  for (const int kilobytes : {100, 200'000}) {
    WsProgressRange(kilobytes);
    WsProgressPosition(kilobytes / 2);
    const Pixel* row = Screen().Row(bar.top + 2);
    const int filled =
        static_cast<int>(std::count(row + bar.left + 1, row + bar.right - 1, ToPixel(kFill)));
    // At the half, the fill takes one pixel more than half of the inside: of 300 pixels, 151 would
    // be blue.
    EXPECT_EQ(filled, inside / 2 + 1) << kilobytes;
  }
  WsProgressClose();
}

TEST_F(Installer, EndsAtTheFirstDialogOnlyWhenTheUserIsSure) {
  std::vector<std::string> boxes;
  const auto exitAndAnswer = [&](std::string_view answer) {
    desktop.Later([&] { desktop.Press("Escape"); });
    // `answer` is captured by value because the step runs after exitAndAnswer has returned, when a
    // reference to its parameter would dangle. The view itself stays valid, as it refers to a
    // string literal.
    desktop.Later([&, answer] {
      boxes.push_back(desktop.BoxText());
      desktop.Press(answer);
    });
  };
  // After N the first dialog is still there, so the second Escape raises the same question again.
  // That is why two boxes are expected.
  exitAndAnswer("N");
  exitAndAnswer("Y");
  EXPECT_EQ(Install(), 1);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_THAT(boxes[0], HasSubstr("Are you sure you want to exit Install ?"));
  EXPECT_FALSE(FileExists("C:\\PARLOTTE\\parlotte"));
}

TEST_F(Installer, RefusesAnUnknownArgumentAndAMissingInf) {
  std::string box;
  desktop.Later([&] {
    box = desktop.BoxText();
    desktop.Press("Enter");
  });
  const std::vector<std::string> unknown{"/X"};
  EXPECT_EQ(WsRunInstall(unknown, ""), 0);
  EXPECT_THAT(box, HasSubstr("\"/COPY <srcfile> <destfile>\" is allowed."));

  desktop.Later([&] {
    box = desktop.BoxText();
    desktop.Press("Enter");
  });
  const std::vector<std::string> elsewhere{"/CWD", "C:\\NOWHERE"};
  EXPECT_EQ(WsRunInstall(elsewhere, ""), 0);
  EXPECT_THAT(box, HasSubstr("Cannot find the BRENLOW.INF file"));
}

TEST_F(Installer, CopiesOneFileWithExpansion) {
  // The switch is taken in lower case and cut to its first letter. The target is the full name of
  // the file, and no step is queued because this copy shows no dialog.
  const std::vector<std::string> copy{"/c", "C:\\DIST\\PARLOTTE.BI_", "C:\\OUT"};
  EXPECT_EQ(WsRunInstall(copy, ""), 1);
  EXPECT_EQ(FileContents(ScratchPath("drive_c/OUT")), kProgram);
}

}  // namespace
}  // namespace parlotte

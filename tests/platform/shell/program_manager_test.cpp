// Program Manager's commands, and the desktop menu entries that they make.
#include "platform/shell/program_manager.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "harness/base/test_files.h"
#include "platform/shell/desktop_menu.h"

namespace parlotte {
namespace {

using testing::HasSubstr;

TEST(ShellCommands, AreReadWithTheirQuotedArguments) {
  // Arguments are split at commas outside quotes and trimmed of blanks. An unquoted one may
  // contain spaces, and an empty one between two commas still counts, which keeps the later ones
  // in place.
  const auto commands = ParseShellCommands(
      R"( [creategroup(Tools)] [additem(C:\APP\RUN.EXE -x, "Run, fast",, 2)][exitprogman(1)])");
  ASSERT_TRUE(commands);
  ASSERT_EQ(commands->size(), 3u);
  EXPECT_EQ((*commands)[0].name, "creategroup");
  EXPECT_EQ((*commands)[0].arguments, std::vector<std::string>{"Tools"});
  EXPECT_EQ((*commands)[1].arguments,
            (std::vector<std::string>{"C:\\APP\\RUN.EXE -x", "Run, fast", "", "2"}));
  // One malformed command makes the whole text fail: here the brackets, the closing parenthesis,
  // the name or the closing bracket is missing.
  for (const std::string_view broken : {"creategroup(Tools)", "[creategroup(Tools]", "[]", "[a"})
    EXPECT_FALSE(ParseShellCommands(broken)) << broken;
}

TEST(DesktopMenu, QuotesWhatTheEntryFormatReserves) {
  const ScratchHome home;
  PutFile(ScratchPath("drive_c/MY APPS/run it"), "");
  // In an Exec line a percent sign introduces a field code, so a literal one is doubled. DOS paths
  // become host paths, even that of MY.TXT, which does not exist.
  const std::string exec = MenuExecLine("\"C:\\MY APPS\\run it\" 100% C:\\MY.TXT");
  EXPECT_THAT(exec, HasSubstr(" \"" + ScratchPath("drive_c/MY APPS/run it") + "\" 100%% " +
                              ScratchPath("drive_c/MY.TXT")));
  // File names are in lower case, with one hyphen for each run of other characters and none at the
  // end: ", " becomes "-" and the final "!" disappears.
  EXPECT_EQ(MenuItemFile("My Tools!", "Run it, fast"),
            ScratchPath("xdg-data/applications/my-tools/run-it-fast.desktop"));
}

// A group's layout names it in markup, and goes with the group.
TEST(DesktopMenu, MakesAGroupASubmenuUntilItIsDeleted) {
  const ScratchHome home;
  ASSERT_TRUE(WriteMenuGroup("Tom & Jerry <2>"));
  const std::string layout = MenuLayoutFile("Tom & Jerry <2>");
  EXPECT_EQ(layout, ScratchPath("xdg-config/menus/applications-merged/parlotte-tom-jerry-2.menu"));
  EXPECT_THAT(FileContents(layout), HasSubstr("<Name>Tom &amp; Jerry &lt;2&gt;</Name>"));
  ASSERT_TRUE(DeleteMenuGroup("Tom & Jerry <2>"));
  EXPECT_FALSE(std::filesystem::exists(layout));
  // The group has a directory file besides its layout, and both have to go.
  EXPECT_FALSE(std::filesystem::exists(MenuDirectoryFile("Tom & Jerry <2>")));
}

}  // namespace
}  // namespace parlotte

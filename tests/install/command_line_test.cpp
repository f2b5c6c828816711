/*
 * Checks how the installer reads its arguments, adds up disk space and completes directory names.
 * Each test compares the results of plain function calls with values written out here.
 */
#include "install/installer/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "install/installer/directories.h"

namespace parlotte {
namespace {

using Kind = InstallerCommandLine::Kind;

TEST(InstallerCommandLine, TellsCopyFromInstallAndRefusesTheRest) {
  struct Case {
    std::vector<std::string> arguments;
    Kind kind;
    std::string source;
    bool deletesSelf;
  };
  // A copy switch is known by its first letters in either case and takes exactly two arguments.
  // /cwd also begins with /c but takes exactly one, and with two it is refused, not read as a
  // copy.
  const Case cases[] = {
      {{}, Kind::kInstall, "", false},
      {{"/c", "a", "b"}, Kind::kCopy, "", false},
      {{"/CoPy", "a", "b"}, Kind::kCopy, "", false},
      {{"/COPYX", "a", "b"}, Kind::kCopy, "", false},
      {{"/c", "a"}, Kind::kInvalid, "", false},
      {{"/COPYX", "a", "b", "c"}, Kind::kInvalid, "", false},
      {{"/", "a", "b"}, Kind::kInvalid, "", false},
      {{"/cwd", "A:\\"}, Kind::kInstall, "A:\\", false},
      {{std::string(kLoaderCopySwitch), "C:\\DIST"}, Kind::kInstall, "C:\\DIST", true},
      {{std::string(kLoaderCopySwitch)}, Kind::kInvalid, "", false},
      {{"/CWD", "C:\\DIST", "extra"}, Kind::kInvalid, "", false},
  };
  for (const Case& c : cases) {
    const InstallerCommandLine line = WsParseCommandLine(c.arguments);
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(line.kind, c.kind) << shown;
    EXPECT_EQ(line.sourceDirectory, c.source) << shown;
    EXPECT_EQ(line.deletesSelf, c.deletesSelf) << shown;
  }
}

TEST(InstallerSpace, AddsTheMarginAndJoinsDrivesThatAreOne) {
  // The margin is 100,000 bytes, so a need of 50,000 fits into 150,000 but not into 120,000. A
  // need of zero fits even a full disk.
  EXPECT_FALSE(WsHasRoom(50'000, 120'000));
  EXPECT_TRUE(WsHasRoom(50'000, 150'000));
  EXPECT_TRUE(WsHasRoom(0, 0));
  EXPECT_EQ(WsSpaceText(50'000), "150,000");
  // 1,234,567 + 100,000 = 1,334,567, which is shown in whole ten thousands.
  EXPECT_EQ(WsSpaceText(1'234'567), "1,330,000");

  // On one drive the needs join in the first entry, 1000 + 2000 + 300, and the second stays 0.
  // With two drives, D gets 2000 + 300.
  const SpaceCheck sameDrive = WsSpaceNeeds("C:\\APP", "C:\\DB", "", {1000, 2000, 300});
  EXPECT_EQ(sameDrive.needs[0].bytes, 3300u);
  EXPECT_EQ(sameDrive.needs[1].bytes, 0u);
  const SpaceCheck twoDrives = WsSpaceNeeds("C:\\APP", "D:\\DB", "D:\\X", {1000, 2000, 300});
  EXPECT_EQ(twoDrives.needs[0].bytes, 1000u);
  EXPECT_EQ(twoDrives.needs[1].drive, 'D');
  EXPECT_EQ(twoDrives.needs[1].bytes, 2300u);
}

TEST(InstallerDirectories, AreMadeAbsolute) {
  // A missing drive becomes C:, and a path without a leading backslash goes below C:\WINDOWS, even
  // when it names the drive, as C:APP does. A Unix path stays as it is.
  for (auto [typed, expected] :
       std::vector<std::pair<std::string, std::string>>{{"C:\\APP", "C:\\APP"},
                                                        {"\\APP", "C:\\APP"},
                                                        {"APP", "C:\\WINDOWS\\APP"},
                                                        {"C:APP", "C:\\WINDOWS\\APP"},
                                                        {"/srv/app", "/srv/app"}}) {
    EXPECT_EQ(WsQualifyDirectory(typed), expected) << typed;
  }
}

}  // namespace
}  // namespace parlotte

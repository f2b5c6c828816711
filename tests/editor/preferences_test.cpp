/*
 * Reads and writes the editor's settings in a WIN.INI of the test's own, in the section named
 * after the running program. Each test writes the file or leaves it out, calls EdcPrefRead to load
 * the section, and then asks for values by key, as text or as a number. The program's name is
 * shared state, so the fixture sets it before and after each test. The cases cover defaults,
 * values that are converted or cut, and values that are refused.
 */
#include "editor/preferences.h"

#include <gtest/gtest.h>

#include "harness/base/test_files.h"
#include "services/services.h"

namespace parlotte {
namespace {

using enum PrefKey;

class Preferences : public testing::Test {
 protected:
  Preferences() { Services().programName = "Tessaline"; }
  // The name outlives the fixture, and a test may change it, so it is put back for whatever runs
  // next.
  ~Preferences() override { Services().programName = "Tessaline"; }

  static void WriteWinIni(std::string_view text) {
    PutFile(ScratchPath("drive_c/WINDOWS/WIN.INI"), text);
  }

  // Built before the constructor's body runs, so the scratch drive is there before any setting is
  // read or written.
  ScratchHome home_;
};

TEST_F(Preferences, TakeTheirDefaultsWithoutASection) {
  // Reading succeeds even without a file or a section, and each key then has its default.
  ASSERT_TRUE(EdcPrefRead());
  const std::pair<PrefKey, std::string_view> texts[] = {{kNewApp, "newapp.app"},
                                                        {kOutlineFont, "System"},
                                                        {kIncludedEnhancement, "Color"},
                                                        {kBreakEnhancement, "Color"},
                                                        {kCommentsEnhancement, "Color"},
                                                        {kIncludePath, ""},
                                                        {kIncludeEditor, ""}};
  for (auto [key, text] : texts) EXPECT_EQ(EdcPrefGetString(key), text) << PrefKeyName(key);
  // One key can answer both ways: kOutlineFont has the face as its text and the size as its
  // number, with 0 where no size is given.
  const std::pair<PrefKey, int16_t> numbers[] = {{kOutlineFont, 0},
                                                 {kSlowAnimateInterval, 1000},
                                                 {kIncludedColor, 4},
                                                 {kCommentsColor, 8},
                                                 {kGrid, 1},
                                                 {kGridShow, 1},
                                                 {kDesignScrollBars, 1},
                                                 {kOldAccelerators, 1},
                                                 {kGridWidth, 2},
                                                 {kGridHeight, 2},
                                                 {kOutlineOptionsDelay, 500},
                                                 {kAutoSave, 0},
                                                 {kNewApp, 0}};
  for (auto [key, number] : numbers) EXPECT_EQ(EdcPrefGetInt(key), number) << PrefKeyName(key);
  // A setting that is only a number has no text at all, which differs from kIncludePath, whose
  // text is empty.
  EXPECT_EQ(EdcPrefGetString(kGrid), std::nullopt);

  const std::pair<FileKind, std::string_view> patterns[] = {
      {FileKind::kApplication, "*.app"},  {FileKind::kRunOnly, "*.run"},
      {FileKind::kExecutable, "*.exe"},   {FileKind::kIcon, "*.ico"},
      {FileKind::kResourceText, "*.res"}, {FileKind::kLibraryText, "*.apt"},
      {FileKind::kLibrary, "*.apl"}};
  for (auto [kind, pattern] : patterns) EXPECT_EQ(EdcPrefExtPattern(kind), pattern);
}

TEST_F(Preferences, ReadTheirSectionOnly) {
  WriteWinIni(
      "[Tessaline]\r\nRunExtension=RUNNER\r\nExeExtension=*.EXE\r\nOutlineFont=Courier New, "
      "size 10\r\nSlowAnimateInterval=0.25\r\nGridWidth=-3\r\nNewApp=mine.app\r\n"
      "[Parlotte]\r\nGridWidth=9\r\n");
  // The name must be that of the running program. [Parlotte] is in the file, but the program is
  // called Tessaline here, so nothing is read. Case does not matter, as the next call shows.
  EXPECT_FALSE(EdcPrefRead("Parlotte"));
  ASSERT_TRUE(EdcPrefRead("TESSALINE"));
  // RUNNER loses its sixth letter and gets "*." in front. A value that already begins with "*.",
  // like the next one, is not given it twice.
  EXPECT_EQ(EdcPrefExtPattern(FileKind::kRunOnly), "*.RUNNE");
  EXPECT_EQ(EdcPrefExtPattern(FileKind::kExecutable), "*.EXE");
  // One entry fills both halves of the key: the face ends at the comma, and the number after
  // "size" is the point size.
  EXPECT_EQ(EdcPrefGetString(kOutlineFont), "Courier New");
  EXPECT_EQ(EdcPrefGetInt(kOutlineFont), 10);
  // The file holds seconds and the setting milliseconds: 0.25 becomes 250.
  EXPECT_EQ(EdcPrefGetInt(kSlowAnimateInterval), 250);
  // The 9 in the other section is not picked up, and a negative width is passed on as it stands.
  EXPECT_EQ(EdcPrefGetInt(kGridWidth), -3);
  EXPECT_EQ(EdcPrefGetString(kNewApp), "mine.app");
}

TEST_F(Preferences, FallBackOnAnIntervalThatIsNoDuration) {
  for (auto [text, interval] :
       {std::pair{"soon", 1000}, {"40", 1000}, {"-1", 1000}, {"2", 2000}, {"0.0015", 1}}) {
    WriteWinIni(std::string("[Tessaline]\r\nSlowAnimateInterval=") + text + "\r\n");
    ASSERT_TRUE(EdcPrefRead());
    EXPECT_EQ(EdcPrefGetInt(kSlowAnimateInterval), interval) << text;
  }
  WriteWinIni("[Tessaline]\r\nOutlineFont=Arial\r\n");
  ASSERT_TRUE(EdcPrefRead());
  EXPECT_EQ(EdcPrefGetString(kOutlineFont), "Arial");
  // A font entry without a size is valid: the face is taken and the size is 0.
  EXPECT_EQ(EdcPrefGetInt(kOutlineFont), 0);
}

TEST_F(Preferences, AreWrittenUnderTheProgramsName) {
  Services().programName = "Parlotte";
  EdcPrefWriteInt(kDesignScrollBars, 0);
  // The key must follow directly on the header, which shows that the section was made under the
  // new name and not under the one the fixture set.
  EXPECT_NE(
      FileContents(ScratchPath("drive_c/WINDOWS/WIN.INI")).find("[Parlotte]\r\nDesignScrollBars=0"),
      std::string::npos);
}

}  // namespace
}  // namespace parlotte

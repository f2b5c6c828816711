#include "install/installer/profile_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/base/test_files.h"
#include "platform/kernel/profile.h"

namespace parlotte {
namespace {

const InstallDirectories kDirectories = {"A:\\", "C:\\APP", "D:\\DB", "", "C:\\APP\\TMP"};

TEST(ProfileEdits, ExpandPathMacros) {
  struct Case {
    std::string_view text, expanded;
  } cases[] = {
      {"0:\\BIN;Z:", "C:\\APP\\BIN;D:\\DB"},
      {"0:BIN", "C:\\APP\\BIN"},
      {"z:\\x", "z:\\x"},       // Upper case only.
      {"0:Z:", "C:\\APP\\Z:"},  // The character after a macro is taken as it is.
      {"Y:\\X", "\\X"},
      {"PLAIN", "PLAIN"},
  };
  // 0:BIN and 0:\BIN give the same path, so a backslash is added only where none follows the
  // macro.
  for (const Case& c : cases)
    EXPECT_EQ(WsExpandPathMacros(c.text, kDirectories).value_or("<none>"), c.expanded) << c.text;
  EXPECT_FALSE(WsExpandPathMacros(std::string(200, 'a'), kDirectories));
}

TEST(ProfileEdits, PutTheDirectoryInThePath) {
  struct Case {
    std::string_view before, after;
  } cases[] = {
      {"set path = C:\\DOS\r\n", "set path = C:\\APP;C:\\DOS\r\n"},
      {"@ECHO OFF\r\n@set path=C:\\DOS\r\n", "@ECHO OFF\r\n@set path=C:\\APP;C:\\DOS\r\n"},
      {"PATH C:\\DOS\r\n", "PATH C:\\APP;C:\\DOS\r\n"},
      {"PATH=C:\\APPX;C:\\DOS\r\n", "PATH=C:\\APP;C:\\APPX;C:\\DOS\r\n"},
      {"PATH=C:\\DOS;c:\\app;D:\\\r\n", "<none>"},
      {"PATH=c:\\app\r\n", "<none>"},
      {"PATHS=1\r\nREM\r\n", "PATHS=1\r\nREM\r\nPATH=C:\\APP;%PATH%\r\n"},
  };
  // Entries are compared whole and without case: c:\app counts as present and nothing is changed,
  // while C:\APPX does not count. PATHS=1 is not a PATH line, so a new line is added at the end.
  for (const Case& c : cases)
    EXPECT_EQ(WsUpdateAutoexec(c.before, "C:\\APP").value_or("<none>"), c.after) << c.before;
}

TEST(ProfileEdits, RewriteAutoexecWithABackup) {
  PutFile(ScratchPath("drive_c/AUTOEXEC.BAT"), "REM one\r\nREM two\x1Atrailing");
  const std::optional<AutoexecEdit> edit = WsReadAutoexec("C:\\APP");
  ASSERT_TRUE(edit);
  // The text ends at the 0x1A character, the DOS end-of-file mark, so what trails it is dropped.
  // The cut line gets its line end back before the PATH line is added.
  EXPECT_EQ(edit->text, "REM one\r\nREM two\r\nPATH=C:\\APP;%PATH%\r\n");
  ASSERT_TRUE(WsWriteAutoexec(edit->text));
  // The backup keeps the old file byte for byte, including the part after the mark.
  EXPECT_EQ(FileContents(ScratchPath("drive_c/OLDAUTO.BAT")), "REM one\r\nREM two\x1Atrailing");
  EXPECT_EQ(FileContents(ScratchPath("drive_c/AUTOEXEC.BAT")), edit->text);
  EXPECT_FALSE(WsReadAutoexec("C:\\APP"));  // Already there.

  // A name without a drive is placed on C:, with a backslash added if it has none; a name with a
  // drive stays as it is.
  EXPECT_EQ(AutoexecSavePath("NEW.BAT"), "C:\\NEW.BAT");
  EXPECT_EQ(AutoexecSavePath("\\TMP\\NEW.BAT"), "C:\\TMP\\NEW.BAT");
  EXPECT_EQ(AutoexecSavePath("D:NEW.BAT"), "D:NEW.BAT");
}

TEST(ProfileEdits, WriteTheListedEntries) {
  PutFile(ScratchPath("drive_c/SQL.INI"), "[win]\r\ncomdll=ondrel\r\nother=1\r\n[next]\r\n");
  // A line without an equals sign names the profile section for the entries that follow it.
  // "orphan" has none, and the result is still 1.
  const InfImage inf = *InfImage::Fold(
      "[winini]\nTessaline\nhome=0:\\BIN\norphan\n[sqlini]\nwin\ncomdll=pessik\npath=Z:\n");
  // With no file name the entries go to the Windows profile, where GetProfileString finds them
  // without one.
  EXPECT_EQ(WsWriteProfileSections(inf, "winini", "", kDirectories), 1);
  EXPECT_EQ(GetProfileString("Tessaline", "home", ""), "C:\\APP\\BIN");
  EXPECT_EQ(WsWriteProfileSections(inf, "sqlini", "C:\\SQL.INI", kDirectories), 1);
  const std::string sql = FileContents(ScratchPath("drive_c/SQL.INI"));
  EXPECT_NE(sql.find("comdll=pessik\r\n"), std::string::npos) << sql;
  // An entry that is there already is replaced here, whereas WsWriteComDll can add a second line
  // with the same key.
  EXPECT_EQ(sql.find("ondrel"), std::string::npos) << sql;
  EXPECT_EQ(GetProfileString("win", "path", "", "C:\\SQL.INI"), "D:\\DB");
  EXPECT_EQ(WsWriteProfileSections(inf, "absent", "", kDirectories), 1);
}

TEST(ProfileEdits, AddAnotherCommunicationLine) {
  struct Case {
    std::string_view before, value;
    size_t lines;  // comdll lines after.
  } cases[] = {
      {"[win]\r\nother=1\r\n", "pessik", 1},       {"[win]\r\ncomdll=ondrel\r\n", "odbc", 2},
      {"[win]\r\ncomdll=ODBC.dll\r\n", "odbc", 1}, {"[win]\r\ncomdll=pessik\r\n", "ondrel", 1},
      {"[other]\r\ncomdll=odbc\r\n", "odbc", 2},
  };
  // ODBC.dll counts as odbc, so case and extension are ignored and no line is added. A comdll line
  // in [other] does not count for [win], which therefore gets its own and makes two.
  for (const Case& c : cases) {
    PutFile(ScratchPath("drive_c/SQL.INI"), c.before);
    EXPECT_EQ(WsWriteComDll("C:\\SQL.INI", c.value, "comdll", "win"), 1) << c.before;
    const std::string after = FileContents(ScratchPath("drive_c/SQL.INI"));
    size_t lines = 0;
    // Stepping on by one keeps the search from finding the same line again.
    for (size_t at = 0; (at = after.find("comdll=", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, c.lines) << after;
    EXPECT_EQ(after.find("DEL ME"), std::string::npos) << after;
  }
  // A missing file is reported with 0.
  EXPECT_EQ(WsWriteComDll("C:\\NONE.INI", "odbc", "comdll", "win"), 0);
}

}  // namespace
}  // namespace parlotte

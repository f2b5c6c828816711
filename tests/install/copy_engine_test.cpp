/*
 * Runs the copy engine on a scratch drive C and checks the files, notes and totals that result.
 * Installation writes the script to the first disk, builds the engine on it and supplies hooks
 * that record their calls and return preset answers. Pass then walks the script for one disk, so a
 * test puts its source files in place and sets answer or replace before calling it.
 */
#include "install/installer/copy_engine.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "harness/base/test_files.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile.h"
#include "szdd/szdd_compress.h"

namespace parlotte {
namespace {

// [main] reaches [files] twice, directly and through [more], to show that its files count once.
// The fields after a file name are a description, two sizes, a mode, the mode's file name and a
// flag that has versions compared.
const std::string_view kInf =
    "[disks]\n"
    "1=.,\"Disk 1\"\n"
    "2=.,\"Disk 2\"\n"
    "[main]\n"
    "#files, 0:\\\n"
    "#more\n"
    "1:SINGLE.TXT, 0:\\SUB\\DEEP\n"
    "[more]\n"
    "#files, 0:\\\n"
    "[files]\n"
    "1:README.TXT, \"Readme\", 3000, 50\n"
    "1:PACKED.DLL, \"Library\", 100, 40, , , 1\n"
    "BRENLOW.INF, \"Setup\", 10, 10\n"
    "1:*SKIP.TXT\n"
    "2:TWO.TXT, \"Two\", 10, 10\n"
    "1:KEEP.TXT, , 1, 1, NOREPLACE\n"
    "1:NOTES.TXT, , 1, 1, RENAME, NEWNAME.TXT\n"
    "1:LOG.TXT, , 1, 1, APPEND, LOG.TXT\n";

// The scratch folder drive_c is the program's drive C, so APP/LOG.TXT here is C:\APP\LOG.TXT to
// the engine.
void Put(std::string_view name, std::string_view contents) {
  PutFile(ScratchPath("drive_c/" + std::string(name)), contents);
}

std::string Contents(std::string_view name) {
  return FileContents(ScratchPath("drive_c/" + std::string(name)));
}

// A file that carries a version resource of that version.
std::string Versioned(int major, int minor) {
  ByteVector bytes = {'M', 'Z', 0, 0};
  // The explicit length of 16 keeps the zero byte that ends the 15 characters.
  for (char c : std::string_view("VS_VERSION_INFO\0", 16)) bytes.push_back(uint8_t(c));
  // The major number fills the high half of its word and the minor the low half: 2.3 becomes
  // 0x00020003.
  const uint32_t words[] = {0xFEEF04BD, 0x00010000, uint32_t(major) << 16 | uint32_t(minor), 0};
  for (uint32_t word : words) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(word >> shift));
  }
  return std::string(bytes.begin(), bytes.end());
}

// The hooks capture this, so an Installation must stay where it was built.
struct Installation {
  explicit Installation(std::string_view inf = kInf) : image(*InfImage::Fold(inf)) {
    Put("DIST/DISK1/BRENLOW.INF", inf);
    engine.emplace(image, CopyHooks{
                              .notify =
                                  [this](CopyNote note, int number, std::string_view text) {
                                    // A note reads as code, number and text, such as "3 49
                                    // C:\DIST\DISK1". Complaints and the tests rely on this form.
                                    notes.push_back(std::to_string(int(note)) + " " +
                                                    std::to_string(number) + " " +
                                                    std::string(text));
                                    // Only these two notes get the test's answer. The others get
                                    // kIgnore, so that kStop takes effect at a complaint and not
                                    // at an earlier note.
                                    const bool asks =
                                        note == CopyNote::kError || note == CopyNote::kDiskMissing;
                                    return asks ? answer : kIgnore;
                                  },
                              .confirmReplace = [this](std::string_view) { return replace; },
                              .confirmOlderVersion =
                                  [this](const VersionWarning& warning) {
                                    warnings.push_back(warning);
                                    return replace;
                                  },
                          });
    // The first entry is the source, which the engine changes when it moves to another disk.
    // Targets that begin with 0: land in C:\APP.
    engine->directories = {"C:\\DIST\\DISK1", "C:\\APP", "C:\\DB", "", "C:\\APP\\TMP"};
    CreateDirectory("C:\\APP");
    CreateDirectory("C:\\APP\\TMP");
  }

  // The disk is a character, '1' and not 1, which is why notes show disk 1 as 49.
  bool Pass(int disk) {
    engine->currentDisk = disk;
    engine->BeginTraversal();
    return WsCopySection(*engine, "main");
  }

  // The notes of errors and missing disks.
  std::vector<std::string> Complaints() const {
    std::vector<std::string> complaints;
    for (const std::string& note : notes) {
      // 1 is the code of kError and 3 that of kDiskMissing. The space keeps 1 from matching a code
      // such as 10.
      if (note.starts_with("1 ") || note.starts_with("3 ")) complaints.push_back(note);
    }
    return complaints;
  }

  // Declared before the engine, so that it is built first and destroyed last.
  InfImage image;
  std::optional<CopyEngine> engine;
  std::vector<std::string> notes;
  std::vector<VersionWarning> warnings;
  int answer = kIgnore;
  bool replace = true;
};

TEST(CopyEngine, PrescansSizesDisksAndDrives) {
  Installation install;
  install.engine->BeginTraversal();
  EXPECT_EQ(WsPrescanSection(*install.engine, "main"), 1);
  const CopyTotals& totals = install.engine->totals;
  EXPECT_EQ(totals.lowestDisk, '1');
  EXPECT_EQ(totals.highestDisk, '2');
  EXPECT_EQ(totals.fileCount, 9U);  // [files] once, however often it is named.
  // The terms follow the lines of [files]: README.TXT adds 3000 + 50, while PACKED.DLL adds its
  // 100 twice and not 100 + 40. Lines without sizes add nothing.
  EXPECT_EQ(totals.bytesToCopy, 3000U + 50 + 100 + 100 + 10 + 10 + 0 + 10 + 10 + 2 * 3);
  // Each file takes whole units of 2048 bytes: README.TXT needs two for its 3000, and the six
  // other files with sizes need one each.
  EXPECT_EQ(totals.space[size_t(DriveMacro::kApplication)], 4096U + 6 * 2048);
  EXPECT_EQ(totals.space[size_t(DriveMacro::kDatabase)], 0U);
}

TEST(CopyEngine, CopiesEachDiskInItsPass) {
  Installation install;
  const std::string readme(5000, 'r');
  Put("DIST/DISK1/README.TXT", readme);
  // The literal is split because \x7F would otherwise take the E of ELF as another hex digit.
  const std::string program =
      "\x7F"
      "ELF" +
      std::string(2996, 'p');
  const ByteVector packed = CompressSzdd(ByteVector(program.begin(), program.end()));
  Put("DIST/DISK1/PACKED.DLL", ConstBytes(packed).Chars());
  Put("DIST/DISK1/SINGLE.TXT", "single");
  Put("DIST/DISK1/KEEP.TXT", "new");
  Put("DIST/DISK1/NOTES.TXT", "notes");
  Put("DIST/DISK1/LOG.TXT", "more\n");
  // No SKIP.TXT is made on disk 1, and the test ends without complaints: the engine passes over
  // the starred line.
  Put("DIST/DISK2/TWO.TXT", "two");
  Put("APP/KEEP.TXT", "mine");
  Put("APP/LOG.TXT", "old\n");

  ASSERT_TRUE(install.Pass('1'));
  EXPECT_EQ(Contents("APP/README.TXT"), readme);
  EXPECT_EQ(Contents("APP/PACKED.DLL"), program);
  EXPECT_EQ(access(ScratchPath("drive_c/APP/PACKED.DLL").c_str(), X_OK), 0);  // Still a program.
  EXPECT_NE(access(ScratchPath("drive_c/APP/README.TXT").c_str(), X_OK), 0);
  EXPECT_EQ(Contents("APP/SUB/DEEP/SINGLE.TXT"), "single");
  // NOREPLACE leaves a file that is already there.
  EXPECT_EQ(Contents("APP/KEEP.TXT"), "mine");
  EXPECT_EQ(Contents("APP/NEWNAME.TXT"), "notes");
  EXPECT_EQ(Contents("APP/LOG.TXT"), "old\nmore\n");
  // The script is among the files it installs, and its installed copy carries this mark.
  EXPECT_EQ(GetProfileString("data", "installed", "", "C:\\APP\\BRENLOW.INF"), "1");
  // It belongs to disk 2, so the first pass leaves it out.
  EXPECT_FALSE(FileExists("C:\\APP\\TWO.TXT"));
  EXPECT_TRUE(ListDirectory("C:\\APP\\TMP").empty());

  // Disk 2 is found beside disk 1 without asking, and becomes the source.
  ASSERT_TRUE(install.Pass('2'));
  EXPECT_EQ(Contents("APP/TWO.TXT"), "two");
  EXPECT_EQ(install.engine->directories.source, "C:\\DIST\\DISK2");
  EXPECT_EQ(Contents("APP/LOG.TXT"), "old\nmore\n");  // Appended once.
  EXPECT_TRUE(install.Complaints().empty()) << install.Complaints().front();
}

TEST(CopyEngine, AsksForAMissingDisk) {
  // The folder of disk 1 exists, since the script was put there, but lacks GONE.TXT. That is
  // reported as a missing disk, and kStop makes the pass fail.
  Installation install("[disks]\n1=.\n[main]\n1:GONE.TXT, 0:\\\n");
  install.answer = kStop;
  EXPECT_FALSE(install.Pass('1'));
  ASSERT_EQ(install.Complaints().size(), 1U);
  EXPECT_EQ(install.Complaints()[0], "3 49 C:\\DIST\\DISK1");
}

TEST(CopyEngine, ReportsAnErrorAndIgnoresIt) {
  // APPEND needs a target to add to, and ABSENT.TXT does not exist. The error is noted once, and
  // ignoring it lets the pass succeed.
  Installation install(
      "[disks]\n1=.\n[main]\n#list, 0:\\\n[list]\n1:NEW.TXT, , 1, 1, APPEND, ABSENT.TXT\n");
  Put("DIST/DISK1/NEW.TXT", "x");
  install.answer = kIgnore;
  EXPECT_TRUE(install.Pass('1'));
  EXPECT_EQ(install.Complaints(), std::vector<std::string>{"1 254 C:\\DIST\\DISK1\\NEW.TXT"});
}

TEST(CopyEngine, SavesTheOldCopy) {
  Installation install;
  Put("DIST/DISK1/README.TXT", "new");
  Put("APP/README.TXT", "old");
  EXPECT_EQ(WsCopyFile(*install.engine, "C:\\DIST\\DISK1\\README.TXT", "C:\\APP", CopyMode::kSave),
            kCopyDone);
  EXPECT_EQ(Contents("APP/README.TXT"), "new");
  EXPECT_EQ(Contents("APP/README.OLD"), "old");
  // C:\DIST itself holds no .TXT file, as the only one lies a level lower in DISK1.
  EXPECT_EQ(WsCopyFile(*install.engine, "C:\\DIST\\*.TXT", "C:\\APP", CopyMode::kReplace),
            kCopyNotFound);
}

TEST(CopyEngine, KeepsANewerVersion) {
  struct Case {
    int newMajor, newMinor, oldMajor, oldMinor;
    // The engine asks only when the existing file is newer, by major number first and then by
    // minor: 2.1 over 2.3 asks, 2.3 over 2.3 does not.
    bool asks;
  } cases[] = {{2, 0, 1, 5, false}, {1, 5, 2, 0, true}, {2, 1, 2, 3, true}, {2, 3, 2, 3, false}};
  for (const Case& c : cases) {
    Installation install("[disks]\n1=.\n[main]\n#list, 0:\\\n[list]\n1:LIB.DLL, , 1, 1, , , 1\n");
    // Refusing every question shows which cases ask: those keep the old file and fail the pass,
    // and the others install the new one all the same.
    install.replace = false;
    const std::string incoming = Versioned(c.newMajor, c.newMinor);
    const std::string existing = Versioned(c.oldMajor, c.oldMinor);
    Put("DIST/DISK1/LIB.DLL", incoming);
    Put("APP/LIB.DLL", existing);
    EXPECT_EQ(install.Pass('1'), !c.asks);
    EXPECT_EQ(install.warnings.size(), c.asks ? 1U : 0U);
    EXPECT_EQ(Contents("APP/LIB.DLL"), c.asks ? existing : incoming);
    if (c.asks) {
      EXPECT_EQ(install.warnings[0].existingMajor, c.oldMajor);
      EXPECT_EQ(install.warnings[0].newMinor, c.newMinor);
    }
  }
  EXPECT_FALSE(ReadFileVersion("C:\\NONE.DLL"));
}

}  // namespace
}  // namespace parlotte

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "base/host_file.h"
#include "base/scope.h"
#include "harness/base/test_files.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/programs.h"

namespace parlotte {
namespace {

TEST(Paths, AreCompletedFromTheCurrentDirectoryOfTheirDrive) {
  PutFile(ScratchPath("drive_d/Data/file"), "");
  ASSERT_TRUE(SetCurrentDirectory("d:\\Data"));
  // Makes C: current again while D: keeps \Data as its own directory, which the case "d:a" depends
  // on.
  ASSERT_TRUE(SetCurrentDirectory("C:\\WINDOWS"));
  // A leading backslash means the root of the current drive, while a leading slash means a host
  // path, which appears on H:. Surplus ".." steps stop at the root. A drive that does not exist
  // and an empty path both give no result.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"a.txt", "C:\\WINDOWS\\a.txt"},
      {"\\a/./b", "C:\\a\\b"},
      {"..\\..\\..\\a", "C:\\a"},
      {"d:a", "D:\\Data\\a"},
      {"/tmp/a", "H:\\tmp\\a"},
      {"q:\\a", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [path, expected] : cases) EXPECT_EQ(FullPath(path), expected) << path;
}

TEST(Paths, FindHostFilesWithoutRegardToCaseButNeverGuess) {
  PutFile(ScratchPath("drive_c/Café/Menu.txt"), "");
  PutFile(ScratchPath("drive_c/α.run"), "");
  // The DOS side has one byte for each character, so \xC9 is É and has to match the é of the UTF-8
  // host name.
  EXPECT_EQ(HostPath("C:\\CAF\xC9\\MENU.TXT"), ScratchPath("drive_c/Café/Menu.txt"));
  // A last part that does not exist yet keeps the caller's spelling, while the folder before it
  // takes the host's.
  EXPECT_EQ(HostPath("caf\xE9\\New.txt"), ScratchPath("drive_c/Café/New.txt"));
  // A host character that the DOS side cannot express is seen as "?". That is enough to find the
  // file as long as one name fits; with β.run beside it, two fit and the lookup gives nothing.
  EXPECT_EQ(HostPath("?.run"), ScratchPath("drive_c/α.run"));
  PutFile(ScratchPath("drive_c/β.run"), "");
  EXPECT_EQ(HostPath("?.run"), std::nullopt);
}

// A program started in a folder of its home, as a menu entry starts it, is on that folder's drive.
TEST(Paths, OfHostFoldersAreOnTheDriveThatHoldsThem) {
  PutFile(ScratchPath("drive_c/APP/Sub/file"), "");
  PutFile(ScratchPath("data/file"), "");
  std::filesystem::create_directory_symlink(ScratchPath("data"), ScratchPath("drive_e"));
  const std::pair<std::string, std::string> cases[] = {
      {ScratchPath("drive_c/APP/Sub"), "C:\\APP\\Sub"},   {ScratchPath("drive_c/"), "C:\\"},
      {ScratchPath("data/../drive_c/APP"), "C:\\APP"},    {ScratchPath("data"), "E:\\"},
      {ScratchPath("drive_cx"), ScratchPath("drive_cx")},
  };
  for (const auto& [host, dos] : cases) EXPECT_EQ(DosPathOfHost(host), dos) << host;
  ASSERT_TRUE(SetCurrentDirectory(DosPathOfHost(ScratchPath("drive_c/APP"))));
  EXPECT_EQ(GetCurrentDirectory(), "C:\\APP");
}

TEST(Paths, MatchWildcards) {
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"a.run", "*.RUN", true},  {"a.run.old", "*.run", false}, {"readme", "*.*", true},
      {"abab.c", "*ab.?", true}, {"a.c", "??.c", false},
  };
  for (const auto& [name, pattern, fits] : cases) {
    EXPECT_EQ(MatchesWildcard(name, pattern), fits) << name << " " << pattern;
  }
}

TEST(Files, ThatAreReadOnlyCannotBeChanged) {
  PutFile(ScratchPath("drive_c/a"), "kept");
  chmod(ScratchPath("drive_c/a").c_str(), 0444);
  EXPECT_FALSE(File::Create("a"));
  // The host would let the owner of the folder remove the file, so the refusal has to come from
  // the file's own mode.
  EXPECT_FALSE(DeleteFile("a"));
  EXPECT_EQ(File::Open("A")->Size(), 4);
}

// A copied program runs for everyone who may read it, and for no one else.
TEST(Files, ThatAreProgramsRunForTheirReaders) {
  // Each read bit brings the execute bit of the same class: 0640 is readable by owner and group
  // and becomes 0750. Write bits stay as they were.
  const std::pair<mode_t, mode_t> cases[] = {
      {0644, 0755}, {0640, 0750}, {0600, 0700}, {0444, 0555}};
  for (const auto& [before, after] : cases) {
    PutFile(ScratchPath("drive_c/program"), "");
    chmod(ScratchPath("drive_c/program").c_str(), before);
    ASSERT_TRUE(SetExecutable("C:\\program"));
    struct stat status {};
    stat(ScratchPath("drive_c/program").c_str(), &status);
    EXPECT_EQ(status.st_mode & 07777, after) << std::oct << before;
    std::filesystem::remove(ScratchPath("drive_c/program"));
  }
}

// Nothing is made or found on the current drive in its place.
TEST(Files, OnADriveThatDoesNotExistFailEveryCall) {
  ASSERT_TRUE(SetCurrentDirectory("C:\\"));
  const std::string_view path = "Q:\\NOWHERE\\a";
  EXPECT_FALSE(CreateDirectory("Q:\\NOWHERE"));
  EXPECT_FALSE(File::Create(path));
  EXPECT_FALSE(File::Open(path));
  EXPECT_FALSE(ReplaceFile(path, {}));
  EXPECT_FALSE(GetFileStatus(path));
  EXPECT_FALSE(GetDiskFreeSpace("Q:\\"));
  EXPECT_FALSE(SetCurrentDirectory("Q:\\"));
  EXPECT_TRUE(ListDirectory("Q:\\").empty());
  // Would exist if the folder asked for on Q: had been made on the current drive.
  EXPECT_FALSE(DirectoryExists("C:\\NOWHERE"));
}

TEST(Files, AreReadFromAPositionWithoutMovingTheirOwn) {
  PutFile(ScratchPath("drive_c/b"), "0123456789");
  std::optional<File> file = File::Open("b");
  ASSERT_TRUE(file && file->Seek(2));
  ByteVector read(4, '-');
  // Bytes 7 to 9 are all that is left, so the fourth byte of the buffer keeps its '-'.
  EXPECT_EQ(file->ReadAt(7, read), 3u);  // The file ends first.
  EXPECT_EQ(Bytes(read).Chars(), "789-");
  EXPECT_EQ(file->ReadAt(-1, read), std::nullopt);
  // Continues at position 2, where Seek left it, although ReadAt has been to the end meanwhile.
  EXPECT_EQ(file->Read(read), 4u);
  EXPECT_EQ(Bytes(read).Chars(), "2345");
}

TEST(Profiles, KeepEverythingThatAWriteDoesNotName) {
  const std::string path = ScratchPath("drive_c/WINDOWS/WIN.INI");
  PutFile(path, "; note\n[One]\n;a=0\n A = \" x \"\nodd line\n\n[Two]\na=12 apples\n");
  // Sections and keys are found without regard to case, the line ";a=0" is no key, and the quotes
  // protect the blanks inside them.
  EXPECT_EQ(GetProfileString("one", "a", "none"), " x ");
  EXPECT_EQ(GetProfileInt("TWO", "a", 5), 12);
  EXPECT_EQ(GetProfileInt("Two", "b", 5), 5);

  EXPECT_TRUE(WriteProfileString("one", "b", "2"));
  EXPECT_TRUE(WriteProfileString("two", "a", "3"));
  EXPECT_TRUE(WriteProfileString("Three", "c", "4"));
  // A line break in a value would start a new line in the file, here a section of its own, so the
  // write is refused.
  EXPECT_FALSE(WriteProfileString("one", "c", "1\n[Four]"));
  // A new key follows the last line of its section that is not blank, and a new section goes to
  // the end. Every line now ends in \r\n, even those that no write named.
  EXPECT_EQ(FileContents(path),
            "; note\r\n[One]\r\n;a=0\r\n A = \" x \"\r\nodd line\r\nb=2\r\n\r\n[Two]\r\na=3\r\n\r\n"
            "[Three]\r\nc=4\r\n");
}

TEST(Programs, GetTheirArgumentsWithoutAShell) {
  constexpr int kPatience = 30'000;
  // The quoted path stays one argument and reaches the host program as a host path. A shell would
  // have ended the command at the semicolon.
  EXPECT_EQ(Program::Start("touch \"C:\\a b\" c;d")->WaitForExit(kPatience), 0);
  EXPECT_TRUE(FileExists("a b"));
  EXPECT_TRUE(FileExists("c;d"));
  EXPECT_EQ(Program::Start("false")->WaitForExit(kPatience), 1);
  EXPECT_FALSE(Program::Start("no-such-program"));
}

// This program takes a write past the file size limit as a failed write; what it starts need not.
TEST(Programs, MeetTheFileSizeLimitAsWithoutThisProgram) {
  constexpr int kPatience = 30'000;
  // A shell reports a command that signal n killed as 128 + n.
  constexpr int kExitCodeOfAShellsKilledCommand = 128 + SIGXFSZ;
  // An ignored signal stays ignored in a program started from here unless it is reset. The writer
  // would then see a failed write instead of being killed, and exit with another code.
  FailWritesPastSizeLimit();
  const ScopeExit restore([] { std::signal(SIGXFSZ, SIG_DFL); });
  auto writer = Program::Start("sh -c \"ulimit -f 1; head -c 4096 /dev/zero >big\"");
  EXPECT_EQ(writer->WaitForExit(kPatience), kExitCodeOfAShellsKilledCommand);
}

}  // namespace
}  // namespace parlotte

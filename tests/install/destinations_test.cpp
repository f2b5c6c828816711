/*
 * Checks which directories and file names the installer accepts as copy targets. Each test creates
 * C:\APP, asks WsCheckDestination or WsCheckDestinationFile with the directories from
 * Installation(), and compares the copy result code. The tests move between accepted places,
 * places outside them and names that are too long, so each refusal keeps its own code.
 */
#include "install/installer/destinations.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/base/test_files.h"
#include "platform/kernel/files.h"

namespace parlotte {
namespace {

InstallDirectories Installation(std::string application = "C:\\APP", bool isTyped = false) {
  return {.source = "C:\\DIST",
          .application = application,
          .database = "C:\\DB",
          .temporary = application + "\\TMP",
          .isApplicationTyped = isTyped};
}

TEST(Destinations, LieInTheInstallationOrTheWindowsDirectory) {
  const std::string longName(256, 'L');
  struct Case {
    std::string directory;
    std::optional<std::string> macroDirectory;
    int result;
  } cases[] = {
      {"C:\\APP", "C:\\APP", kCopyDone},
      {"C:\\app\\SAMPLES", "C:\\APP", kCopyDone},
      {"C:\\DB\\DATA", std::nullopt, kCopyDone},
      {"C:\\WINDOWS\\SYSTEM", std::nullopt, kCopyDone},
      {"C:\\APPLE", std::nullopt, kCopyAccessDenied},
      {"C:\\", std::nullopt, kCopyAccessDenied},
      {"C:\\APP\\..\\..\\OTHER", "C:\\APP", kCopyAccessDenied},
      // The Windows directory may be named as it is, not reached from the application's.
      {"C:\\APP\\..\\WINDOWS", "C:\\APP", kCopyAccessDenied},
      {"H:\\proc\\elsewhere", std::nullopt, kCopyInvalidDrive},
      {"/proc/elsewhere", std::nullopt, kCopyInvalidDrive},
      {"C:\\APP\\" + longName, std::nullopt, kCopyPathNotFound},
      // A drive that does not exist is for the copy to report.
      {"Q:\\NOWHERE", std::nullopt, kCopyDone},
  };
  CreateDirectory("C:\\APP");
  // C:\APPLE begins with the characters of C:\APP but is refused, so a directory has to match up
  // to a separator and not just as a prefix. Case does not matter: C:\app\SAMPLES passes.
  for (const Case& c : cases) {
    EXPECT_EQ(WsCheckDestination(Installation(), c.directory, c.macroDirectory), c.result)
        << c.directory;
  }
}

TEST(Destinations, TakeAHostDirectoryOnlyWhenTheUserTypedIt) {
  CreateDirectory("C:\\APP");
  const std::string host = ScratchPath("elsewhere");
  PutFile(host + "/README.TXT", "notes");
  // The same directory is asked for twice and only the typed flag differs, so the flag alone turns
  // the refusal into kCopyDone.
  EXPECT_EQ(WsCheckDestination(Installation(host, false), host, host), kCopyInvalidDrive);
  EXPECT_EQ(WsCheckDestination(Installation(host, true), host, host), kCopyDone);
  EXPECT_EQ(WsCheckDestinationFile(Installation(host, true), host, "README.TXT"), kCopyDone);
  const std::string deep = host + "/" + std::string(200, 'D');
  std::string tooDeep = host;
  // Each level adds 201 characters, so 21 levels add 4221, while each single name keeps the 200
  // that `deep` shows to be accepted. The refusal is therefore for the length of the whole path.
  for (int level = 0; level < 21; ++level) tooDeep += "/" + std::string(200, 'D');
  EXPECT_EQ(WsCheckDestination(Installation(host, true), deep), kCopyDone);
  EXPECT_EQ(WsCheckDestination(Installation(host, true), tooDeep), kCopyPathNotFound);
}

TEST(Destinations, KeepAFileInItsDirectory) {
  CreateDirectory("C:\\APP");
  struct Case {
    std::string_view name;
    int result;
  } cases[] = {
      {"NOTES.TXT", kCopyDone},
      {"SUB\\NOTES.TXT", kCopyDone},
      {"..\\WINDOWS\\WIN.INI", kCopyAccessDenied},
      {"..\\APP\\NOTES.TXT", kCopyDone},
      {"..", kCopyAccessDenied},
      {".", kCopyAccessDenied},
      {"", kCopyAccessDenied},
  };
  // A name is judged by where it leads: ..\APP\NOTES.TXT leaves the directory and comes back, so
  // it passes. The names ".", ".." and the empty one give no file within it and are refused.
  for (const Case& c : cases)
    EXPECT_EQ(WsCheckDestinationFile(Installation(), "C:\\APP", c.name), c.result) << c.name;
  EXPECT_EQ(WsCheckDestinationFile(Installation(), "C:\\APP", std::string(256, 'L')),
            kCopyPathNotFound);
}

}  // namespace
}  // namespace parlotte

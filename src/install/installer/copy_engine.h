// The copy engine: it pre-scans the copy sections of the selected components for sizes, disks and
// programs that must not be running, then copies the file lines of one distribution disk at a
// time, expanding compressed files. Everything the user sees goes through hooks, so that the
// dialogs and the progress display stay outside the engine's loops.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "install/installer/inf_reader.h"
#include "install/szdd/lz_files.h"

namespace parlotte {

// Field 5 of a file line; kRaw is the engine's own copy without expansion.
enum class CopyMode { kReplace = 0, kNoReplace = 1, kSave = 2, kRename = 3, kRaw = 4, kAppend = 5 };

enum CopyResult : int {
  kCopyDone = 0,
  kCopyAskedToStop = 1,
  kCopyNotFound = 2,
  kCopyPathNotFound = 3,
  kCopyAccessDenied = 5,
  kCopyInvalidDrive = 15,
  kCopyStoppedBeforeLine = 18,
  kCopyWriteError = 29,
  kCopyReadError = 30,
  kCopyCannotOpen = 254,
  kCopyCancelled = 255,
};

// What the engine tells the installer, with the number and text it passes.
enum class CopyNote {
  kError = 1,        // result code, path: answer kRetry, kIgnore or kStop
  kLine = 2,         // 0 or 100, field 2 of the line: 0 when the quit message was seen
  kDiskMissing = 3,  // disk id, directory: kRetry with directories.source changed, kIgnore
  kLineAhead = 4,    // line number, field 1 of the line: 0 skips it
  kListStarts = 5,   // -, -
  kListEnds = 6,     // result, -
};

enum CopyAnswer : int { kStop = 0, kIgnore = 1, kRetry = 2 };

// The directories behind the macros "0:", "Z:" and "Y:", and where the files come from.
struct InstallDirectories {
  std::string source;
  std::string application;
  std::string database;
  std::string third;  // Nothing sets it.
  std::string temporary;
  // Typed by the user, rather than the INF's: only such a directory may lie on the host.
  bool isApplicationTyped = false;
  bool isDatabaseTyped = false;
};

enum class DriveMacro { kApplication, kDatabase, kThird, kNone };

struct CopyTotals {
  static constexpr int kNoLowest = 9999;
  static constexpr int kNoHighest = -1;

  uint32_t bytesToCopy = 0;
  uint32_t bytesCopied = 0;
  std::array<uint32_t, 3> space{};  // By DriveMacro, each file rounded up to 2048 bytes.
  uint32_t fileCount = 0;
  int lowestDisk = kNoLowest;  // Disk ids are characters, letters in lower case.
  int highestDisk = kNoHighest;
};

struct VersionWarning {
  int newMajor = 0;
  int newMinor = 0;
  std::string fileName;
  int existingMajor = 0;
  int existingMinor = 0;
};

struct CopyHooks {
  std::function<int(CopyNote note, int number, std::string_view text)> notify;
  // The destination exists and the line says SAVE: true to replace it.
  std::function<bool(std::string_view upperCaseName)> confirmReplace;
  // A "checkrun" program is running; shown by the file name of its module.
  std::function<void(std::string_view moduleFileName)> reportModuleInUse;
  // The existing file is newer: true to copy all the same.
  std::function<bool(const VersionWarning& warning)> confirmOlderVersion;
  // Dispatches waiting messages; false once the quit message came.
  std::function<bool()> pumpMessages;
  // The bar's position in KB.
  std::function<void(uint32_t position)> showProgress;
};

// The engine's state for one run of the installer.
struct CopyEngine {
  CopyEngine(const InfImage& inf, CopyHooks hooks) : inf(inf), hooks(std::move(hooks)) {}

  // Empties the visited list: a section is handled once per traversal of the components.
  void BeginTraversal() { visited.clear(); }

  const InfImage& inf;
  CopyHooks hooks;
  InstallDirectories directories;
  CopyTotals totals;
  int currentDisk = '1';
  bool installed = false;    // The INF says data.installed; cleared at the first file.
  bool moduleInUse = false;  // A "checkrun" program was found.
  DriveMacro prescanMacro = DriveMacro::kNone;
  std::set<std::string> visited;  // Upper-case section names.
  LzFiles files;
};

// 1 to go on, 0 when a "checkrun" program is running.
int WsPrescanSection(CopyEngine& engine, std::string_view section);
// Copies the section's lines of the current disk: 1 done, 0 failed or cancelled.
int WsCopySection(CopyEngine& engine, std::string_view section);
// One line or one file list: a CopyResult.
int WsCopyEntry(CopyEngine& engine, std::string_view source, std::string_view destination);
// Every file that fits the pattern; `newName` names the destination for RENAME and APPEND.
int WsCopyFile(CopyEngine& engine, std::string_view pattern, std::string_view destinationDirectory,
               CopyMode mode, std::string_view newName = {});
// 1 to copy, 0 to cancel.
int WsCheckFileVersion(CopyEngine& engine, std::string_view newFile, std::string_view existingFile);
// 1, after telling the user, when a program of that module name is running.
int WsCheckModuleInUse(CopyEngine& engine, std::string_view module);

// A source or destination with its macros and [disks] prefix resolved.
std::string WsResolveCopyPath(const CopyEngine& engine, std::string_view text);

// The fixed version of a file that carries a version resource: major and minor of the most
// significant word.
struct FileVersion {
  int major = 0;
  int minor = 0;
};
std::optional<FileVersion> ReadFileVersion(std::string_view path);

}  // namespace parlotte

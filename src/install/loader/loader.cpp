/*
 * SetupMain drives the rest: it derives the source directory from the loader's own path, lets
 * SetupMakePlan choose between starting the installer in place and starting a copy, and makes that
 * copy through the LZ file functions. SetupCommand then puts the chosen program first and the
 * source directory third, so the disks' directory is passed on even when the program runs from
 * elsewhere. Failures are shown in a message box, and the result is 0 all the same. The temporary
 * file is deleted here when copying or starting fails; after a successful start it stays.
 */
#include "install/loader/loader.h"

#include <cstdlib>

#include "base/code_page.h"
#include "base/format.h"
#include "base/text.h"
#include "install/installer/command_line.h"
#include "install/szdd/lz_files.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "platform/kernel/programs.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/message_box.h"

namespace parlotte {
namespace {

constexpr std::string_view kCompressedMagic = "SZDD";
constexpr std::string_view kTemporaryPrefix = "su";
constexpr std::string_view kFallbackTemporary = "C:\\";
constexpr int kTemporaryNames = 0x10000;

// Judges by the drive letter alone, in either case: b:\setup counts, a path without a drive does
// not.
bool IsOnFloppy(std::string_view path) {
  return path.size() >= 2 && path[1] == ':' && (ToUpper(path[0]) == 'A' || ToUpper(path[0]) == 'B');
}

// A file that cannot be opened or read, or that has fewer than four bytes, counts as uncompressed.
// This looks at four bytes, while LzOpen later tests the whole header.
bool IsCompressed(std::string_view path) {
  std::optional<File> file = File::Open(path);
  std::array<uint8_t, 4> magic{};
  const std::optional<size_t> read = file ? file->Read(magic) : std::nullopt;
  return read == magic.size() && std::string_view(reinterpret_cast<const char*>(magic.data()),
                                                  magic.size()) == kCompressedMagic;
}

// A name "suXXXX.TMP" that no file has yet.
std::string TemporaryFileName(std::string_view directory) {
  // Numbers start at 1, so the first name tried is su0001.TMP; number 0 is kept for when all 65535
  // others are taken.
  for (int number = 1; number < kTemporaryNames; ++number) {
    const std::string path = JoinPath(directory, Format("%s%04X.TMP", kTemporaryPrefix, number));
    if (!FileExists(path)) return path;
  }
  return JoinPath(directory, Format("%s0000.TMP", kTemporaryPrefix));
}

void Report(SetupString message, std::string_view file) {
  MessageBox(GetFocus(), Format(SetupLoadString(message), file),
             SetupLoadString(SetupString::kCaption), MB_OK | MB_ICONSTOP);
}

// 1 when the temporary file holds the expanded installer.
int SetupExpandToTemp(std::string_view file, std::string_view temporary) {
  LzFiles files;
  // An installer on a floppy need not be compressed: LzOpen then gives a plain handle, and
  // LzCopyHandles copies the file as it is.
  const LzHandle source = LzOpen(files, file);
  if (source == kLzBadHandle) return Report(SetupString::kCannotRead, file), 0;
  std::optional<File> destination = File::Create(temporary);
  if (!destination) {
    LzClose(files, source);
    return Report(SetupString::kCannotCreateTemporary, temporary), 0;
  }
  const int32_t copied = LzCopyHandles(files, source, *destination);
  LzClose(files, source);
  // Closes the copy before it is made executable or, after a failure, before SetupMain deletes it.
  destination.reset();
  if (copied < 0) return Report(SetupString::kCannotCopy, file), 0;
  SetExecutable(temporary);
  return 1;
}

}  // namespace

std::string_view SetupLoadString(SetupString id) {
  switch (id) {
#define STRING(name, number, text) \
  case SetupString::name:          \
    return text;
#include "install/loader/strings.def"
#undef STRING
  }
  return {};
}

std::string SetupSourceDirectory(std::string_view moduleFile) {
  std::string_view directory = DirectoryPart(moduleFile);
  const bool followsDrive = directory.size() == 3 && directory[1] == ':';
  const bool isRoot = directory == "/";
  if (!followsDrive && !isRoot && directory.size() > 1) directory.remove_suffix(1);
  return std::string(directory);
}

std::string SetupTemporaryDirectory() {
  const char* temp = std::getenv("TEMP");
  return temp && *temp ? Utf8ToAnsi(temp) : std::string(kFallbackTemporary);
}

SetupPlan SetupMakePlan(std::string_view moduleFile, std::string_view temporaryDirectory) {
  SetupPlan plan{
      JoinPath(SetupSourceDirectory(moduleFile), SetupLoadString(SetupString::kInstallerFile))};
  // The loader's path decides about the floppy, which is enough because the installer's path is
  // built from the same directory.
  plan.copiesToTemporary = IsCompressed(plan.installer) || IsOnFloppy(moduleFile);
  if (plan.copiesToTemporary) plan.temporaryFile = TemporaryFileName(temporaryDirectory);
  return plan;
}

std::vector<std::string> SetupCommand(const SetupPlan& plan, std::string_view program,
                                      std::string_view sourceDirectory,
                                      std::span<const std::string> arguments) {
  std::vector<std::string> words{std::string(program)};
  words.emplace_back(plan.copiesToTemporary ? kLoaderCopySwitch : "/CWD");
  words.emplace_back(sourceDirectory);
  words.insert(words.end(), arguments.begin(), arguments.end());
  return words;
}

int SetupMain(std::string_view moduleFile, std::span<const std::string> arguments) {
  const std::string source = SetupSourceDirectory(moduleFile);
  const std::string current = GetCurrentDirectory();
  const SetupPlan plan = SetupMakePlan(moduleFile, SetupTemporaryDirectory());
  std::string program;
  if (plan.copiesToTemporary) {
    SetCursor(LoadCursor(IDC_WAIT));
    const bool copied = SetupExpandToTemp(plan.installer, plan.temporaryFile);
    SetCursor(LoadCursor(IDC_ARROW));
    // Removes what a copy that broke off may have left behind.
    if (!copied) return DeleteFile(plan.temporaryFile), 0;
    program = plan.temporaryFile;
  } else {
    // A hit of the search is preferred; the file beside the loader is tried only when there is
    // none.
    std::optional<std::string> found = SearchFile(SetupLoadString(SetupString::kInstallerFile));
    if (!found && FileExists(plan.installer)) found = plan.installer;
    if (!found) return Report(SetupString::kCannotAccess, plan.installer), 0;
    program = *found;
  }
  // A copy is started from its own temporary directory, an installer in place from the source
  // directory. Only the first case goes back to the previous directory afterwards.
  SetCurrentDirectory(plan.copiesToTemporary ? std::string(DirectoryPart(program)) : source);
  const bool started = Program::Start(SetupCommand(plan, program, source, arguments)).has_value();
  if (plan.copiesToTemporary) SetCurrentDirectory(current);
  if (!started) {
    if (plan.copiesToTemporary) DeleteFile(plan.temporaryFile);
    Report(SetupString::kCannotStart, program);
  }
  return 0;
}

}  // namespace parlotte

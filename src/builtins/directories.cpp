// The built-ins for drives, directories and whole files.

#include "builtins/binding.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "support/numbers/date.h"

namespace parlotte {
namespace {

constexpr size_t kLongestDirectoryPath = 143;
constexpr size_t kCopyBlockSize = 65535;
constexpr DateParts kEarliestFileTime{.year = 1980};

// The FILE_Copy constants.
enum class CopyResult { kOk, kNoSource, kNoDestination, kExists, kReadFailed, kWriteFailed };

std::string VexFileGetDrive() { return {GetCurrentDrive(), ':'}; }

bool VexFileSetDrive(std::string_view name) { return !name.empty() && SetCurrentDrive(name[0]); }

bool VexFileGetCurrentDirectory(StringRef& path) {
  path = StringRef(GetCurrentDirectory());
  return true;
}

bool VexFileSetCurrentDirectory(std::string_view path) {
  return path.size() <= kLongestDirectoryPath && SetCurrentDirectory(path);
}

// Makes the missing directories above it too. False if the directory itself exists.
bool VexFileCreateDirectory(std::string_view path) {
  const std::optional<std::string> full = FullPath(path);
  if (!full || path.size() > kLongestDirectoryPath) return false;
  for (size_t end = full->find('\\'); end != full->npos; end = full->find('\\', end + 1)) {
    const std::string above = full->substr(0, end + 1);
    if (!DirectoryExists(above) && !CreateDirectory(above)) return false;
  }
  return CreateDirectory(*full);
}

bool VexFileRemoveDirectory(std::string_view path) {
  return path.size() <= kLongestDirectoryPath && RemoveDirectory(path);
}

CopyResult VexFileCopy(std::string_view from, std::string_view to, bool overwrite) {
  const std::string sourcePath = SearchFile(from).value_or("");
  std::optional<File> source = File::Open(sourcePath);
  if (!source) return CopyResult::kNoSource;
  if (!overwrite && FileExists(to)) return CopyResult::kExists;
  std::optional<File> copy = IsSameFile(sourcePath, to) ? std::nullopt : File::Create(to);
  if (!copy) return CopyResult::kNoDestination;

  ByteVector block(kCopyBlockSize);
  while (const std::optional<size_t> count = source->Read(block)) {
    if (*count == 0) return CopyResult::kOk;
    if (!copy->Write(Bytes(block).First(*count))) return CopyResult::kWriteFailed;
  }
  return CopyResult::kReadFailed;
}

bool VexFileGetDateTime(std::string_view path, NumberValue& date) {
  const std::optional<FileStatus> status = GetFileStatus(path);
  if (status) date = DateFromParts(LocalDateParts(status->modified));
  return status.has_value();
}

bool VexFileSetDateTime(std::string_view path, const NumberValue& date) {
  const std::optional<DateParts> parts = DateToParts(date);
  if (!parts || !FileExists(path)) return false;
  return SetFileTime(path,
                     HostTimeOf(parts->year < kEarliestFileTime.year ? kEarliestFileTime : *parts));
}

}  // namespace

BuiltinFamily DirectoryBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexFileGetDrive),
      PARLOTTE_BUILTIN(VexFileSetDrive),
      PARLOTTE_BUILTIN(VexFileGetCurrentDirectory),
      PARLOTTE_BUILTIN(VexFileSetCurrentDirectory),
      PARLOTTE_BUILTIN(VexFileCopy),
      PARLOTTE_BUILTIN(VexFileCreateDirectory),
      PARLOTTE_BUILTIN(VexFileRemoveDirectory),
      PARLOTTE_BUILTIN(VexFileGetDateTime),
      PARLOTTE_BUILTIN(VexFileSetDateTime),
  };
}

}  // namespace parlotte

// The built-ins for drives, directories and whole files.

#include "builtins/binding.h"
#include "platform/kernel/files.h"
#include "platform/kernel/paths.h"
#include "support/numbers/date.h"

namespace parlotte {
namespace {

constexpr size_t kLongestDirectoryPath = 143;
constexpr size_t kCopyBlockSize = 65535;

// A file's date and time as the file system keeps them: two words of bit fields, from 1980 to 2107
// and in two-second steps. Both are 0 for an earlier date.
struct FileDateFields {
  static constexpr int kFirstYear = 1980;
  static constexpr int kLastYear = 2107;
  static constexpr int kYearStep = 512;
  static constexpr int kMonthStep = 32;
  static constexpr int kHourStep = 2048;
  static constexpr int kMinuteStep = 32;
  static constexpr int kSecondsPerStep = 2;

  static FileDateFields Of(const DateParts& parts) {
    if (parts.year < kFirstYear) return {};
    return {.date = static_cast<uint16_t>((parts.year - kFirstYear) * kYearStep +
                                          parts.month * kMonthStep + parts.day),
            .time = static_cast<uint16_t>(parts.hour * kHourStep + parts.minute * kMinuteStep +
                                          parts.second / kSecondsPerStep)};
  }

  // The local time that the fields stand for. Fields of 0 are day 0 of month 0 of 1980, which the
  // calendar carries back into November 1979.
  DateParts Parts() const {
    return {.year = kFirstYear + date / kYearStep,
            .month = date / kMonthStep % (kYearStep / kMonthStep),
            .day = date % kMonthStep,
            .hour = time / kHourStep,
            .minute = time / kMinuteStep % (kHourStep / kMinuteStep),
            .second = time % kMinuteStep * kSecondsPerStep};
  }

  uint16_t date = 0;
  uint16_t time = 0;
};

// The FILE_Copy constants.
enum class CopyResult { kOk, kNoSource, kNoDestination, kExists, kReadFailed, kWriteFailed };

std::string VexFileGetDrive() { return {GetCurrentDrive(), ':'}; }

bool VexFileSetDrive(std::string_view name) { return !name.empty() && SetCurrentDrive(name[0]); }

bool VexFileGetCurrentDirectory(StringRef& path) {
  path = StringRef(GetCurrentDirectory());
  return true;
}

// A directory on another drive becomes that drive's current one; the current drive stays.
bool VexFileSetCurrentDirectory(std::string_view path) {
  const char drive = GetCurrentDrive();
  if (path.size() > kLongestDirectoryPath || !SetCurrentDirectory(path)) return false;
  return SetCurrentDrive(drive);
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
  // The host keeps later dates, which the year field would wrap into the 1980s.
  if (parts->year > FileDateFields::kLastYear) return SetFileTime(path, HostTimeOf(*parts));
  return SetFileTime(path, HostTimeOf(FileDateFields::Of(*parts).Parts()));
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

/*
 * Carries out file work on DOS paths by turning them into host paths and making POSIX or standard
 * library calls on those. A path without a host path becomes the empty string, which makes the
 * host call fail, so most functions need no check of their own. Opening for writing and deleting
 * first ask whether the file is read-only. A File owns its descriptor and closes it when
 * destroyed.
 */
#include "platform/kernel/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "base/code_page.h"
#include "base/host_file.h"
#include "base/text.h"
#include "platform/kernel/paths.h"

namespace parlotte {
namespace {

constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kNewDirectoryMode = 0777;
// Times are rounded down to this step when read: 1001 is reported as 1000.
constexpr int64_t kFileTimeStep = 2;

// The empty host path names nothing, so every call on it fails.
std::string HostPathOrEmpty(std::string_view path) { return HostPath(path).value_or(""); }

// Nothing if the host cannot find the file. It is read-only if its owner may not write it or if
// this process may not; the first test still holds for an administrator, whom access would let
// through.
std::optional<FileStatus> HostFileStatus(const std::string& hostPath) {
  struct stat status;
  if (stat(hostPath.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{
      .isDirectory = S_ISDIR(status.st_mode),
      .isReadOnly = !(status.st_mode & S_IWUSR) || access(hostPath.c_str(), W_OK) != 0,
      .size = status.st_size,
      .modified = status.st_mtime - status.st_mtime % kFileTimeStep,
  };
}

// Asked before a write, because the host would let its administrator through.
bool IsReadOnly(const std::string& hostPath) {
  // A file that is not there counts as writable, so that Create can make it.
  return HostFileStatus(hostPath).value_or(FileStatus{}).isReadOnly;
}

int HostFlags(File::Access access) {
  if (access == File::Access::kRead) return O_RDONLY;
  return access == File::Access::kWrite ? O_WRONLY : O_RDWR;
}

int HostOrigin(File::Origin origin) {
  if (origin == File::Origin::kBegin) return SEEK_SET;
  return origin == File::Origin::kCurrent ? SEEK_CUR : SEEK_END;
}

}  // namespace

std::optional<File> File::Open(std::string_view path, Access access) {
  return OpenWithFlags(path, access, 0);
}

std::optional<File> File::Create(std::string_view path, Access access) {
  return OpenWithFlags(path, access, O_CREAT | O_TRUNC);
}

std::optional<File> File::OpenWithFlags(std::string_view path, Access access, int flags) {
  const std::string hostPath = HostPathOrEmpty(path);
  flags |= HostFlags(access);
  // O_RDONLY is 0 on Linux, so only a plain read skips this test; Create adds flags and is tested
  // whatever its access. It must come before the open, since O_TRUNC would already have emptied
  // the file.
  if (flags != O_RDONLY && IsReadOnly(hostPath)) return std::nullopt;

  // Without O_NONBLOCK, opening a pipe would wait for its other end.
  File file(open(hostPath.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode));
  struct stat status;
  // A failed open leaves the descriptor at -1, on which fstat fails as well, so this one test
  // covers both. Directories, pipes and devices are turned away, and the File closes the
  // descriptor as it goes.
  if (fstat(file.descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return file;
}

// The source is left with -1, which its destructor skips, so the descriptor is closed once.
File::File(File&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

File& File::operator=(File&& other) noexcept {
  // The descriptor held until now passes to the other File and is closed when that one is
  // destroyed.
  std::swap(descriptor_, other.descriptor_);
  return *this;
}

File::~File() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::optional<size_t> File::Read(Bytes buffer) { return ReadAll(descriptor_, buffer); }

std::optional<size_t> File::ReadAt(int64_t position, Bytes buffer) {
  if (position < 0) return std::nullopt;
  return ReadAllAt(descriptor_, position, buffer);
}

bool File::Write(ConstBytes bytes) { return WriteAll(descriptor_, bytes); }

std::optional<int64_t> File::Seek(int64_t offset, Origin origin) {
  const off_t position = lseek(descriptor_, offset, HostOrigin(origin));
  return position < 0 ? std::nullopt : std::optional<int64_t>(position);
}

int64_t File::Size() const {
  struct stat status;
  return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

int64_t File::Modified() const {
  struct stat status;
  if (fstat(descriptor_, &status) != 0) return 0;
  return status.st_mtime - status.st_mtime % kFileTimeStep;
}

bool File::SetModified(int64_t modified) {
  // UTIME_OMIT leaves the time of last access as it is. The modification time is stored unrounded;
  // Modified rounds it when it reads it back.
  const timespec accessAndModification[] = {{0, UTIME_OMIT}, {modified, 0}};
  return futimens(descriptor_, accessAndModification) == 0;
}

std::optional<FileStatus> GetFileStatus(std::string_view path) {
  return HostFileStatus(HostPathOrEmpty(path));
}

bool FileExists(std::string_view path) {
  const std::optional<FileStatus> status = GetFileStatus(path);
  // Whatever is not a directory counts here, even a pipe, which File::Open would refuse.
  return status && !status->isDirectory;
}

bool DirectoryExists(std::string_view path) {
  const std::optional<FileStatus> status = GetFileStatus(path);
  return status && status->isDirectory;
}

bool IsSameFile(std::string_view a, std::string_view b) {
  std::error_code ignored;
  // Compares what the paths lead to, not their spelling, so two names of one file match. An error,
  // such as a missing file, answers false.
  return std::filesystem::equivalent(HostPathOrEmpty(a), HostPathOrEmpty(b), ignored);
}

std::optional<FileStamp> GetFileStamp(std::string_view path) {
  constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
  struct stat status;
  if (stat(HostPathOrEmpty(path).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return FileStamp{
      .modifiedNanoseconds = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec,
      .size = status.st_size,
      .fileNumber = status.st_ino};
}

bool SetFileTime(std::string_view path, int64_t modified) {
  const timespec accessAndModification[] = {{0, UTIME_OMIT}, {modified, 0}};
  return utimensat(AT_FDCWD, HostPathOrEmpty(path).c_str(), accessAndModification, 0) == 0;
}

std::optional<std::string> SearchFile(std::string_view name) {
  if (FileExists(name)) return FullPath(name);
  // Only a bare name is looked for elsewhere; one with a directory part has failed already.
  if (!DirectoryPart(name).empty()) return std::nullopt;
  const std::string windows(kWindowsDirectory);
  for (const std::string& directory : {windows, JoinPath(windows, "SYSTEM")}) {
    if (std::string path = JoinPath(directory, name); FileExists(path)) return path;
  }
  return std::nullopt;
}

std::optional<ByteVector> ReadFile(std::string_view path) {
  return ReadHostFile(HostPathOrEmpty(path));
}

bool ReplaceFile(std::string_view path, ConstBytes contents) {
  return ReplaceHostFile(HostPathOrEmpty(path), contents);
}

void RemoveStaleReplacements(std::string_view path) {
  // A path without a host path is skipped here instead of being passed on as the empty string.
  if (const std::optional<std::string> hostPath = HostPath(path)) RemoveStaleTemporaries(*hostPath);
}

bool DeleteFile(std::string_view path) {
  const std::string hostPath = HostPathOrEmpty(path);
  // The host lets a read-only file be unlinked if its directory is writable, so the file's own
  // state is asked first.
  return !IsReadOnly(hostPath) && unlink(hostPath.c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string hostFrom = HostPathOrEmpty(from);
  const std::string hostTo = HostPathOrEmpty(to);
  // The host's rename would silently replace an existing target, so a taken name is refused
  // beforehand.
  if (hostFrom.empty() || hostTo.empty() || GetFileStatus(to)) return false;
  return rename(hostFrom.c_str(), hostTo.c_str()) == 0;
}

std::optional<uint64_t> GetDiskFreeSpace(std::string_view path) {
  struct statvfs status;
  if (statvfs(HostPathOrEmpty(path).c_str(), &status) != 0) return std::nullopt;
  // Counts the blocks open to ordinary users, in units of the fragment size: 1000 blocks of 4096
  // bytes are 4,096,000. Widening first keeps the product from overflowing.
  return uint64_t(status.f_bavail) * status.f_frsize;
}

bool CreateDirectory(std::string_view path) {
  return mkdir(HostPathOrEmpty(path).c_str(), kNewDirectoryMode) == 0;
}

bool SetExecutable(std::string_view path) {
  const std::optional<std::string> host = HostPath(path);
  struct stat status {};
  if (!host || stat(host->c_str(), &status) != 0) return false;
  const mode_t readers = status.st_mode & (S_IRUSR | S_IRGRP | S_IROTH);
  // Moving a read bit down by two gives the run bit of the same class: mode 0640 has readers 0440,
  // which become 0110, and the file ends as 0750.
  return chmod(host->c_str(), status.st_mode | readers >> 2) == 0;
}

bool RemoveDirectory(std::string_view path) {
  // A root has no file name part, and a path that has no full path is treated as one. Both are
  // refused, as is the current directory; rmdir itself refuses a directory that is not empty.
  const bool isRoot = FileNamePart(FullPath(path).value_or("")).empty();
  return !isRoot && !IsSameFile(path, ".") && rmdir(HostPathOrEmpty(path).c_str()) == 0;
}

std::vector<DirectoryEntry> ListDirectory(std::string_view path) {
  std::vector<DirectoryEntry> entries;
  std::error_code error;
  // An error gives the end iterator, so a directory that cannot be opened lists as empty, and one
  // that fails midway lists what was read before.
  for (std::filesystem::directory_iterator entry(HostPathOrEmpty(path), error), end; entry != end;
       entry.increment(error)) {
    const std::string name = Utf8ToAnsi(entry->path().filename().native());
    const std::optional<FileStatus> status = HostFileStatus(entry->path());
    // An entry without a status, such as a link whose target is gone, is left out.
    if (status && !name.starts_with('.')) entries.push_back({name, *status});
  }
  std::sort(entries.begin(), entries.end(), [](const DirectoryEntry& a, const DirectoryEntry& b) {
    return CompareIgnoringCase(a.name, b.name) < 0;
  });
  return entries;
}

}  // namespace parlotte

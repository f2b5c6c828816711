#include "base/host_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "base/scope.h"

namespace parlotte {
namespace {

// A temporary file is named after its target, so that those left by a save of that target can be
// told from any other program's files: "orders.run.KXT" and six characters. The save holds a lock
// on it until it has become the target: one that nobody holds was left by a killed save.
constexpr std::string_view kTemporaryMark = ".KXT";
constexpr std::string_view kUniqueTemplate = "XXXXXX";
constexpr mode_t kNewFileMode = 0666;
constexpr mode_t kPermissionBits = 0777;

std::string FollowLinks(const std::string& path) {
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(path, error);
  return error ? std::filesystem::absolute(path, error) : real;
}

// The permissions that the new file should have; nothing if the target must not be replaced.
std::optional<mode_t> PermissionsFor(const std::string& target) {
  struct stat status;
  if (stat(target.c_str(), &status) != 0) {
    const mode_t mask = umask(0);
    umask(mask);
    return kNewFileMode & ~mask;
  }
  if (!S_ISREG(status.st_mode) || !(status.st_mode & S_IWUSR)) return std::nullopt;
  return status.st_mode & kPermissionBits;
}

// Makes a rename last. The file is already whole, so a failure here is no failure of the save.
void SyncDirectoryOf(const std::string& path) {
  const std::string directory = std::filesystem::path(path).parent_path();
  const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

std::string TemporaryPrefix(const std::string& target) {
  return std::filesystem::path(target).filename().string() + std::string(kTemporaryMark);
}

bool IsUniquePart(std::string_view text) {
  return text.size() == kUniqueTemplate.size() && std::ranges::all_of(text, [](char c) {
           return std::isalnum(static_cast<unsigned char>(c));
         });
}

// Removes the file if it is ours and nobody holds it.
void RemoveIfAbandoned(const std::filesystem::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (descriptor < 0) return;
  const ScopeExit closer([&] { close(descriptor); });
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
    return;
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) unlink(path.c_str());
}

}  // namespace

void RemoveStaleTemporaries(const std::string& path) {
  const std::string target = FollowLinks(path);
  if (target.empty()) return;
  const std::string prefix = TemporaryPrefix(target);
  std::error_code error;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(target).parent_path(), error)) {
    const std::string name = entry.path().filename();
    if (name.starts_with(prefix) && IsUniquePart(std::string_view(name).substr(prefix.size()))) {
      RemoveIfAbandoned(entry.path());
    }
  }
}

std::optional<ByteVector> ReadHostFile(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) return std::nullopt;
  const ScopeExit closer([&] { close(descriptor); });

  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  ByteVector contents(status.st_size);
  if (ReadAll(descriptor, contents) != contents.size()) return std::nullopt;
  return contents;
}

std::optional<size_t> ReadAll(int descriptor, Bytes buffer) {
  size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = read(descriptor, buffer.data() + done, buffer.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  return done;
}

std::optional<size_t> ReadAllAt(int descriptor, int64_t position, Bytes buffer) {
  size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = pread(descriptor, buffer.data() + done, buffer.size() - done,
                                static_cast<off_t>(position + done));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return std::nullopt;
    if (count == 0) break;
    done += count;
  }
  return done;
}

bool WriteAll(int descriptor, ConstBytes bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes = bytes.From(count);
  }
  return true;
}

void FailWritesPastSizeLimit() { std::signal(SIGXFSZ, SIG_IGN); }

std::function<bool(AtomicFile::Step)>& AtomicFile::FaultInjector() {
  static std::function<bool(Step)> injector;
  return injector;
}

AtomicFile::AtomicFile(const std::string& path) : target_(FollowLinks(path)) {
  ok_ = MayTake(Step::kCreate) && Create();
}

AtomicFile::~AtomicFile() {
  if (!temporary_.empty()) unlink(temporary_.c_str());
  if (descriptor_ >= 0) close(descriptor_);
}

bool AtomicFile::Write(ConstBytes bytes) {
  ok_ = MayTake(Step::kWrite) && WriteAll(descriptor_, bytes);
  return ok_;
}

// The file is closed only once it has its final name, so that its lock shows it in use till then.
bool AtomicFile::Commit() {
  ok_ = MayTake(Step::kSync) && fsync(descriptor_) == 0;
  ok_ = MayTake(Step::kRename) && rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok_) return false;
  temporary_.clear();
  close(std::exchange(descriptor_, -1));
  SyncDirectoryOf(target_);
  return true;
}

bool AtomicFile::Create() {
  const std::optional<mode_t> permissions = PermissionsFor(target_);
  if (target_.empty() || !permissions) return false;
  RemoveStaleTemporaries(target_);
  std::string name = std::filesystem::path(target_).replace_filename(TemporaryPrefix(target_) +
                                                                     std::string(kUniqueTemplate));
  descriptor_ = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor_ < 0) return false;
  temporary_ = name;
  return flock(descriptor_, LOCK_EX | LOCK_NB) == 0 && fchmod(descriptor_, *permissions) == 0;
}

bool AtomicFile::MayTake(Step step) const {
  return ok_ && !(FaultInjector() && FaultInjector()(step));
}

bool ReplaceHostFile(const std::string& path, ConstBytes contents) {
  AtomicFile file(path);
  return file.Write(contents) && file.Commit();
}

}  // namespace parlotte

// Files and directories, named by DOS paths (see paths.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace parlotte {

// An open regular file, without a buffer.
class File {
 public:
  enum class Access { kRead, kWrite, kReadWrite };
  enum class Origin { kBegin, kCurrent, kEnd };

  // Opens a file that exists.
  static std::optional<File> Open(std::string_view path, Access access = Access::kRead);

  // Makes a file, or empties one that exists.
  static std::optional<File> Create(std::string_view path, Access access = Access::kWrite);

  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  ~File();

  // Fills the buffer unless the file ends first, and answers the count; nothing after an error.
  std::optional<size_t> Read(Bytes buffer);
  // The same from a position, without moving the file's own.
  std::optional<size_t> ReadAt(int64_t position, Bytes buffer);
  bool Write(ConstBytes bytes);

  // Answers the new position.
  std::optional<int64_t> Seek(int64_t offset, Origin origin = Origin::kBegin);
  int64_t Size() const;

  // Seconds since 1970, in the two-second steps of DOS.
  int64_t Modified() const;
  bool SetModified(int64_t modified);

 private:
  explicit File(int descriptor) : descriptor_(descriptor) {}
  static std::optional<File> OpenWithFlags(std::string_view path, Access access, int flags);

  int descriptor_;
};

struct FileStatus {
  bool isDirectory = false;
  bool isReadOnly = false;
  int64_t size = 0;
  int64_t modified = 0;  // Seconds since 1970, in the two-second steps of DOS.
};

// What tells one state of a file from the next, finer than its time in DOS steps: its own
// number on the disk, which a rename keeps.
struct FileStamp {
  int64_t modifiedNanoseconds = 0;
  int64_t size = 0;
  uint64_t fileNumber = 0;

  bool operator==(const FileStamp&) const = default;
};

struct DirectoryEntry {
  std::string name;
  FileStatus status;
};

std::optional<FileStatus> GetFileStatus(std::string_view path);
bool FileExists(std::string_view path);
bool DirectoryExists(std::string_view path);
bool IsSameFile(std::string_view a, std::string_view b);
std::optional<FileStamp> GetFileStamp(std::string_view path);
bool SetFileTime(std::string_view path, int64_t modified);

// The full path of an existing file. A bare name is looked for in the current directory, the
// Windows directory and its SYSTEM directory.
std::optional<std::string> SearchFile(std::string_view name);

std::optional<ByteVector> ReadFile(std::string_view path);

// A failure leaves the old file whole.
bool ReplaceFile(std::string_view path, ConstBytes contents);

// Clears away what replacements of the file left when they were killed.
void RemoveStaleReplacements(std::string_view path);

bool DeleteFile(std::string_view path);
// Fails when the new name is taken.
bool RenameFile(std::string_view from, std::string_view to);

// The bytes free on the drive that holds the path.
std::optional<uint64_t> GetDiskFreeSpace(std::string_view path);
bool CreateDirectory(std::string_view path);
bool RemoveDirectory(std::string_view path);

// Lets everyone who may read a file run it as a program, as a copied program file must be.
bool SetExecutable(std::string_view path);

// The entries in alphabetical order, without "." and ".." and the host's hidden files.
std::vector<DirectoryEntry> ListDirectory(std::string_view path);

}  // namespace parlotte

// Whole files, by their host paths: reading one, and replacing one so that a failed or killed
// write leaves the old file as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"

namespace parlotte {

// Nothing if the path does not name a regular file that can be read.
std::optional<ByteVector> ReadHostFile(const std::string& path);

// Writes a temporary file beside the target and, on Commit, syncs it and renames it over the
// target. A link is followed, the target's permissions are kept, and a read-only target is refused.
class AtomicFile {
 public:
  enum class Step { kCreate, kWrite, kSync, kRename };

  // Asked before each step, if set; true makes the step fail. This is how tests break a save.
  static std::function<bool(Step)>& FaultInjector();

  explicit AtomicFile(const std::string& path);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False once any step has failed; Commit then fails too.
  bool ok() const { return ok_; }

  bool Write(ConstBytes bytes);
  bool Commit();

 private:
  bool Create();
  bool MayTake(Step step) const;

  std::string target_;
  std::string temporary_;
  int descriptor_ = -1;
  bool ok_ = true;
};

bool ReplaceHostFile(const std::string& path, ConstBytes contents);

// Removes what saves of the file left behind when they were killed; nothing of another program's,
// nor of a save that is still under way.
void RemoveStaleTemporaries(const std::string& path);

// Move all of the bytes through an open descriptor, despite interruptions and short counts. Reading
// answers the count, which is smaller only at the end of the file.
std::optional<size_t> ReadAll(int descriptor, Bytes buffer);
// The same from a position, which leaves the descriptor's own position where it was.
std::optional<size_t> ReadAllAt(int descriptor, int64_t position, Bytes buffer);
bool WriteAll(int descriptor, ConstBytes bytes);

// From now on a write past the process's file size limit fails as on a full disk, in place of
// ending the process. Programs that it starts get the usual behaviour back.
void FailWritesPastSizeLimit();

}  // namespace parlotte

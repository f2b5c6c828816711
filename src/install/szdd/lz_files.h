// Files that may be compressed. Opening one for reading hands out an expansion handle when the
// file is SZDD and a plain handle when it is not, so that readers need not know the difference.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "platform/kernel/files.h"

namespace parlotte {

// Plain handles lie below 1024; the 16 expansion handles are 1024 + slot.
using LzHandle = int;
inline constexpr LzHandle kLzBadHandle = -1;
inline constexpr LzHandle kLzFirstExpansionHandle = 1024;
inline constexpr int kLzExpansionSlots = 16;

enum class LzStyle { kRead, kWrite, kReadWrite, kCreate };

// The results of LzExpandFile and LzCopyHandles besides the count of bytes written.
enum LzError : int32_t {
  kLzBadHeaderRead = -1,
  kLzBadDataRead = -3,
  kLzWriteFailed = -4,
  kLzNoMemory = -5,
  // An uncompressed source that failed: -1 in the high word, the reason in the low.
  kLzPlainCannotRewind = int32_t(0xFFFF00FF),
  kLzPlainReadFailed = int32_t(0xFFFF00FD),
  kLzPlainShortWrite = int32_t(0xFFFF00FC),
};

struct SzddState;

// The open files of the program, plain and expanding.
class LzFiles {
 public:
  LzFiles();
  ~LzFiles();
  LzFiles(const LzFiles&) = delete;
  LzFiles& operator=(const LzFiles&) = delete;

  // The file behind a handle, for positioning and writing; null for a bad handle.
  File* FileOf(LzHandle handle);

 private:
  friend LzHandle LzOpen(LzFiles&, std::string_view, LzStyle);
  friend LzHandle LzInit(LzFiles&, File);
  friend int LzRead(LzFiles&, LzHandle, Bytes);
  friend void LzClose(LzFiles&, LzHandle);
  friend int32_t LzCopyHandles(LzFiles&, LzHandle, File&);

  LzHandle AddPlain(File file);
  SzddState* Expansion(LzHandle handle);

  std::map<LzHandle, File> plain_;
  std::array<std::unique_ptr<SzddState>, kLzExpansionSlots> slots_;
  int lastSlot_ = kLzExpansionSlots - 1;
  LzHandle nextPlain_ = 1;
};

// kLzBadHandle when the file cannot be opened. Only reading expands.
LzHandle LzOpen(LzFiles& files, std::string_view path, LzStyle style = LzStyle::kRead);
// An expansion handle for an SZDD file, else a plain handle at the file's start; kLzBadHandle
// on an error or when all 16 expansion handles are taken.
LzHandle LzInit(LzFiles& files, File file);
// The bytes delivered, 0 at the end, -1 for a bad handle, a negative count or damaged data.
int LzRead(LzFiles& files, LzHandle handle, Bytes buffer);
void LzClose(LzFiles& files, LzHandle handle);
// As LzExpandFile on the file behind the handle.
int32_t LzCopyHandles(LzFiles& files, LzHandle source, File& destination);

// Expands a whole file, or copies one that is not compressed, and gives the destination the
// source's date and time. Answers the bytes written or an LzError.
int32_t LzExpandFile(File& source, File& destination);

}  // namespace parlotte

// Global memory blocks, named by 16-bit handles so that they can travel in a message's parameters
// from one window to another. A block's bytes are reached only while it is locked, and a handle
// that has been freed finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/bytes.h"

namespace parlotte {

enum HGLOBAL : uint16_t {};

// Every block is movable and zero-filled, and may be handed to another window; the flags are kept
// for the callers that name them.
enum : uint16_t {
  GMEM_FIXED = 0x0000,
  GMEM_MOVEABLE = 0x0002,
  GMEM_ZEROINIT = 0x0040,
  GMEM_DDESHARE = 0x2000,
  GMEM_LOCKCOUNT = 0x00FF,  // of what GlobalFlags answers
};

inline constexpr size_t kLargestGlobalBlock = 16 * 1024 * 1024;

// The null handle when memory is short or the size is too large. A block of size 0 exists but
// cannot be locked until it is given a size.
HGLOBAL GlobalAlloc(uint16_t flags, size_t size);
// Keeps the bytes that fit and zero-fills the rest. A locked block does not move, so it cannot be
// resized. Answers the same handle, or the null one on failure.
HGLOBAL GlobalReAlloc(HGLOBAL block, size_t size, uint16_t flags);
// Answers the null handle on success, else the block, which stays as it was: a locked block is
// not freed.
HGLOBAL GlobalFree(HGLOBAL block);

// Nothing for a stale handle or an empty block. Each lock needs its unlock.
std::optional<Bytes> GlobalLock(HGLOBAL block);
// Whether the block is still locked.
bool GlobalUnlock(HGLOBAL block);
// 0 for a stale handle.
size_t GlobalSize(HGLOBAL block);
// The lock count in GMEM_LOCKCOUNT.
uint16_t GlobalFlags(HGLOBAL block);

// A block locked for as long as this lives.
class LockedBlock {
 public:
  explicit LockedBlock(HGLOBAL block) : block_(block), bytes_(GlobalLock(block)) {}
  ~LockedBlock() {
    if (bytes_) GlobalUnlock(block_);
  }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  explicit operator bool() const { return bytes_.has_value(); }
  Bytes bytes() const { return *bytes_; }

 private:
  HGLOBAL block_;
  std::optional<Bytes> bytes_;
};

}  // namespace parlotte

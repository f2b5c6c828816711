/*
 * Keeps each block as a byte vector with a lock count in one handle table. GlobalLock hands out a
 * view straight into the vector, so resizing and freeing are refused until the count is back at 0.
 */
#include "platform/kernel/global_memory.h"

#include <algorithm>
#include <new>

#include "base/handle_table.h"

namespace parlotte {
namespace {

struct GlobalBlock {
  ByteVector bytes;
  uint16_t locks = 0;
};

HandleTable<HGLOBAL, GlobalBlock>& Blocks() {
  static HandleTable<HGLOBAL, GlobalBlock> blocks;
  return blocks;
}

// A vector that cannot be had means that memory is short, as GlobalAlloc reports it.
bool Resize(ByteVector& bytes, size_t size) {
  if (size > kLargestGlobalBlock) return false;
  try {
    bytes.resize(size);
    // Without this, a block made smaller could keep holding its former memory.
    bytes.shrink_to_fit();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

HGLOBAL GlobalAlloc(uint16_t /*flags*/, size_t size) {
  GlobalBlock block;
  if (!Resize(block.bytes, size)) return HGLOBAL{};
  return Blocks().Emplace(std::move(block));
}

HGLOBAL GlobalReAlloc(HGLOBAL handle, size_t size, uint16_t /*flags*/) {
  GlobalBlock* block = Blocks().Find(handle);
  // Resizing can move the bytes, which would leave the views of those who hold a lock pointing at
  // freed memory.
  if (!block || block->locks > 0) return HGLOBAL{};
  return Resize(block->bytes, size) ? handle : HGLOBAL{};
}

HGLOBAL GlobalFree(HGLOBAL handle) {
  const GlobalBlock* block = Blocks().Find(handle);
  if (!block || block->locks > 0) return handle;
  Blocks().Remove(handle);
  return HGLOBAL{};
}

std::optional<Bytes> GlobalLock(HGLOBAL handle) {
  GlobalBlock* block = Blocks().Find(handle);
  // The count stops at 255, the most that GMEM_LOCKCOUNT can hold.
  if (!block || block->bytes.empty() || block->locks == GMEM_LOCKCOUNT) return std::nullopt;
  ++block->locks;
  return Bytes(block->bytes);
}

bool GlobalUnlock(HGLOBAL handle) {
  GlobalBlock* block = Blocks().Find(handle);
  // False here means a stale handle or a block that was not locked; below, it means the last lock
  // is gone.
  if (!block || block->locks == 0) return false;
  return --block->locks > 0;
}

size_t GlobalSize(HGLOBAL handle) {
  const GlobalBlock* block = Blocks().Find(handle);
  return block ? block->bytes.size() : 0;
}

uint16_t GlobalFlags(HGLOBAL handle) {
  const GlobalBlock* block = Blocks().Find(handle);
  return block ? block->locks : 0;
}

}  // namespace parlotte

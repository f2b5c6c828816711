// A heap of at most 64 KB inside a plain segment. Its blocks are reached through handles, which
// stay the same when a block moves and when the segment is saved. It holds stored strings and
// stored objects.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.h"

namespace parlotte::store {

class MovableHeap {
 public:
  // The offset of the block's slot in the handle table: even, and 0 for none.
  using Handle = uint16_t;

  // Makes an empty heap of the image's bytes from an offset on.
  static void Format(ByteVector& image, size_t arena);

  explicit MovableHeap(ByteVector& image) : image_(image) {}

  size_t arena() const;

  // A block's data, whose size is rounded up to even. Nothing if the handle names no block.
  std::optional<Bytes> Find(Handle handle) const;
  // The same for a handle that must name one.
  Bytes Data(Handle handle) const;

  // A block of zeros; 0 when the heap is full. These two may move any block.
  Handle Allocate(size_t size);
  bool Resize(Handle handle, size_t size);

  void Free(Handle handle);

  // Packs the blocks and shrinks the image.
  void Compact();

  // Throws DamagedData if the heap is not sound.
  void Check() const;

  // The handles of the blocks in use, in the order of the blocks, of a heap that is sound.
  std::vector<Handle> Handles() const;

 private:
  Bytes bytes() const { return image_; }
  size_t endBlock() const;
  size_t slotCount() const;

  size_t SizeOf(size_t block) const;
  bool IsFree(size_t block) const;
  Handle HandleOf(size_t block) const;
  void WriteFree(size_t block, size_t size);
  void Bind(size_t block, Handle handle);
  void Release(size_t block);

  std::optional<size_t> FirstFit(size_t size);
  std::optional<size_t> TakeBlock(size_t size);
  bool Grow(size_t size);
  bool GrowTable();

  ByteVector& image_;
};

}  // namespace parlotte::store

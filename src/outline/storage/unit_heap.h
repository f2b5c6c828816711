// The heap of an item segment. Records are taken from its bottom and never move; blocks lie above
// them, and are moved out of the way when the records need their room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "base/bytes.h"
#include "outline/handles.h"

namespace parlotte::store {

inline constexpr size_t kUnitSize = 4;
inline constexpr size_t kTileUnits = 0x4000;
inline constexpr size_t kMaxSegmentSize = 4 * kTileUnits * kUnitSize;
// What a block of no bytes is given. Freeing it, or block 0, does nothing.
inline constexpr Unit kEmptyBlock = 0xFFFF;

class UnitHeap {
 public:
  // Must Move each block that begins below the limit, and correct what refers to it.
  using Evacuator = std::function<void(size_t limit)>;

  // Where a block was, and where it is now.
  struct BlockMove {
    Unit from;
    Unit to;
  };

  // The image of an empty heap whose record area begins at a unit.
  static ByteVector Create(Unit firstRecord, size_t size);

  explicit UnitHeap(ByteVector& image) : image_(image) {}

  size_t recordAreaEnd() const { return bytes().U16(kRecordAreaEnd); }

  // Takes room for a record. This and the other routines give 0 when the heap is full.
  Unit Bump(size_t units, const Evacuator& evacuate);
  // Makes room for records in advance, as far as there is any.
  void EnsureGap(size_t units, const Evacuator& evacuate);

  Unit Allocate(size_t size);
  // On failure the block stays as it was.
  Unit Reallocate(Unit block, size_t size);
  Unit Move(Unit block);
  void Free(Unit block);

  Bytes Data(Unit block) const;
  std::vector<Unit> UsedBlocksBelow(size_t limit) const;

  // Keeps only the given blocks, which are in ascending order, packs them and shrinks the image.
  std::vector<BlockMove> Compact(const std::vector<Unit>& blocks);

  // The blocks in use, in ascending order. Throws DamagedData if the heap is not sound.
  std::vector<Unit> CheckedBlocks() const;

 private:
  static constexpr size_t kRecordAreaEnd = 8;
  static constexpr size_t kBlockAreaStart = 10;
  static constexpr size_t kFreeListHead = 12;

  Bytes bytes() const { return image_; }
  size_t blockAreaStart() const { return bytes().U16(kBlockAreaStart); }
  size_t endMarker() const { return image_.size() / kUnitSize - 1; }

  size_t UnitsOf(size_t block) const;
  bool IsFree(size_t block) const;
  void WriteFree(size_t block, size_t units);
  void WriteUsed(size_t block, size_t units);
  void WriteTileHeader(size_t unit);
  void WriteEndMarker();
  void Clear(size_t unit, size_t units);

  Unit AllocateUnits(size_t units);
  Unit FirstFit(size_t units);
  void RebuildFreeList();
  bool Grow(size_t units);
  bool GrowRecordArea(size_t missing, const Evacuator& evacuate);
  bool Vacate(size_t units, const Evacuator& evacuate);

  ByteVector& image_;
  size_t protectedBelow_ = 0;  // No block is placed below this unit.
};

}  // namespace parlotte::store

#include "outline/storage/movable_heap.h"

#include <algorithm>

namespace parlotte::store {
namespace {

// The heap's head.
constexpr size_t kArenaOffset = 4;
constexpr size_t kHeadTag = 6;
constexpr size_t kMinArena = 40;

// A block's head.
constexpr size_t kHeadSize = 4;
constexpr size_t kOwner = 2;
constexpr uint16_t kFreeBit = 1;
constexpr int kHandleShift = 2;

// The handle table, which is the arena's first block.
constexpr size_t kSlotCount = 4;
constexpr size_t kFirstFreeSlot = 6;
constexpr size_t kSlots = 10;
constexpr size_t kSlotSize = 2;
constexpr size_t kTableGrowth = 16;
constexpr size_t kHandleLimit = 0x10000 >> kHandleShift;

constexpr size_t kMaxHeapSize = 0x10000;
constexpr size_t kMaxDataSize = 65515;
constexpr size_t kGrowthGranule = 1024;
constexpr size_t kGrowthReserve = 4096;

constexpr size_t BlockSizeFor(size_t size) {
  return kHeadSize + std::max<size_t>(size + size % 2, 2);
}

}  // namespace

void MovableHeap::Format(ByteVector& image, size_t arena) {
  const size_t table = kSlots + kSlotSize;
  image.resize(std::max(image.size(), arena + table + 2 * kHeadSize));
  MovableHeap heap(image);
  const Bytes bytes = image;
  bytes.SetU16(kArenaOffset, arena);
  bytes.SetU16(kHeadTag, 1);
  bytes.SetU16(arena, table);
  bytes.SetU16(arena + kSlotCount, 1);
  bytes.SetU16(arena + kFirstFreeSlot, arena + kSlots);
  heap.WriteFree(arena + table, heap.endBlock() - arena - table);
}

size_t MovableHeap::arena() const { return bytes().U16(kArenaOffset); }
size_t MovableHeap::endBlock() const { return image_.size() - kHeadSize; }
size_t MovableHeap::slotCount() const { return bytes().U16(arena() + kSlotCount); }

size_t MovableHeap::SizeOf(size_t block) const { return bytes().U16(block); }
bool MovableHeap::IsFree(size_t block) const { return bytes().U16(block + kOwner) & kFreeBit; }

MovableHeap::Handle MovableHeap::HandleOf(size_t block) const {
  return bytes().U16(block + kOwner) >> kHandleShift;
}

void MovableHeap::WriteFree(size_t block, size_t size) {
  bytes().SetU16(block, size);
  bytes().SetU16(block + kOwner, kFreeBit);
}

void MovableHeap::Bind(size_t block, Handle handle) {
  bytes().SetU16(block + kOwner, handle << kHandleShift);
  bytes().SetU16(handle, block + kHeadSize);
}

void MovableHeap::Release(size_t block) {
  const size_t size = SizeOf(block);
  bytes().Sub(block, size).Fill(0);
  WriteFree(block, size);
}

// A free slot holds the offset of another slot, or 0; a used one an offset behind the table.
[[gnu::flatten]] std::optional<Bytes> MovableHeap::Find(Handle handle) const {
  const size_t table = arena();
  const size_t tableEnd = table + SizeOf(table);
  if (handle % kSlotSize != 0 || handle < table + kSlots || handle >= tableEnd) return std::nullopt;
  const size_t data = bytes().U16(handle);
  if (data < tableEnd) return std::nullopt;
  return bytes().Sub(data, SizeOf(data - kHeadSize) - kHeadSize);
}

Bytes MovableHeap::Data(Handle handle) const {
  const std::optional<Bytes> data = Find(handle);
  if (!data) ThrowDamagedData();
  return *data;
}

MovableHeap::Handle MovableHeap::Allocate(size_t size) {
  if (size > kMaxDataSize) return 0;
  const size_t freeSlots = arena() + kFirstFreeSlot;
  if (bytes().U16(freeSlots) == 0 && !GrowTable()) return 0;
  const std::optional<size_t> block = TakeBlock(BlockSizeFor(size));
  if (!block) return 0;
  const Handle handle = bytes().U16(freeSlots);
  bytes().SetU16(freeSlots, bytes().U16(handle));
  Bind(*block, handle);
  return handle;
}

bool MovableHeap::Resize(Handle handle, size_t size) {
  if (size > kMaxDataSize) return false;
  const size_t oldSize = kHeadSize + Data(handle).size();
  const size_t newSize = BlockSizeFor(size);
  if (newSize <= oldSize) {
    Data(handle).From(size).Fill(0);
    if (oldSize - newSize >= kHeadSize) {
      const size_t block = bytes().U16(handle) - kHeadSize;
      bytes().SetU16(block, newSize);
      WriteFree(block + newSize, oldSize - newSize);
    }
    return true;
  }
  const std::optional<size_t> block = TakeBlock(newSize);
  if (!block) return false;
  bytes().Put(*block + kHeadSize, Data(handle));
  Release(bytes().U16(handle) - kHeadSize);
  Bind(*block, handle);
  return true;
}

void MovableHeap::Free(Handle handle) {
  if (!Find(handle)) ThrowDamagedData();
  Release(bytes().U16(handle) - kHeadSize);
  const size_t freeSlots = arena() + kFirstFreeSlot;
  bytes().SetU16(handle, bytes().U16(freeSlots));
  bytes().SetU16(freeSlots, handle);
}

std::optional<size_t> MovableHeap::TakeBlock(size_t size) {
  if (const std::optional<size_t> block = FirstFit(size)) return block;
  if (!Grow(size)) {
    Compact();
    if (!Grow(size)) return std::nullopt;
  }
  return FirstFit(size);
}

std::optional<size_t> MovableHeap::FirstFit(size_t size) {
  for (size_t block = arena(); block < endBlock(); block += SizeOf(block)) {
    if (!IsFree(block)) continue;
    size_t room = SizeOf(block);
    while (IsFree(block + room)) {
      const size_t absorbed = block + room;
      room += SizeOf(absorbed);
      bytes().SetU32(absorbed, 0);
    }
    if (room >= size + kHeadSize) {
      WriteFree(block + size, room - size);
      room = size;
    }
    WriteFree(block, room);
    if (room >= size) return block;
  }
  return std::nullopt;
}

// Adds a free block of at least that size.
bool MovableHeap::Grow(size_t size) {
  const size_t needed = image_.size() + size;
  if (needed > kMaxHeapSize) return false;
  const size_t block = endBlock();
  image_.resize(std::min(needed - needed % kGrowthGranule + kGrowthReserve, kMaxHeapSize));
  WriteFree(block, endBlock() - block);
  return true;
}

bool MovableHeap::GrowTable() {
  const size_t table = arena();
  const size_t tableEnd = table + SizeOf(table);
  if (image_.size() + kTableGrowth > kMaxHeapSize) Compact();
  if (image_.size() + kTableGrowth > kMaxHeapSize || tableEnd + kTableGrowth > kHandleLimit) {
    return false;
  }
  image_.insert(image_.begin() + static_cast<ptrdiff_t>(tableEnd), kTableGrowth, 0);
  // The table grows only when every slot is in use.
  for (size_t slot = table + kSlots; slot < tableEnd; slot += kSlotSize) {
    bytes().SetU16(slot, bytes().U16(slot) + kTableGrowth);
  }
  for (size_t slot = tableEnd; slot + kSlotSize < tableEnd + kTableGrowth; slot += kSlotSize) {
    bytes().SetU16(slot, slot + kSlotSize);
  }
  bytes().SetU16(table, SizeOf(table) + kTableGrowth);
  bytes().SetU16(table + kSlotCount, slotCount() + kTableGrowth / kSlotSize);
  bytes().SetU16(table + kFirstFreeSlot, tableEnd);
  return true;
}

void MovableHeap::Compact() {
  size_t end = arena() + SizeOf(arena());
  for (size_t block = end; block < endBlock();) {
    const size_t size = SizeOf(block);
    if (!IsFree(block)) {
      bytes().Put(end, bytes().Sub(block, size));
      Bind(end, HandleOf(end));
      end += size;
    }
    block += size;
  }
  image_.resize(end + kHeadSize);
  bytes().SetU32(end, 0);
}

void MovableHeap::Check() const {
  const auto require = [](bool holds) { holds ? void() : ThrowDamagedData(); };
  const size_t table = arena();
  const size_t slots = table + kSlots;
  const size_t tableEnd = slots + slotCount() * kSlotSize;
  require(image_.size() <= kMaxHeapSize && table >= kMinArena && table % kSlotSize == 0);
  require(table + SizeOf(table) == tableEnd && tableEnd <= kHandleLimit && !IsFree(table));
  const auto isSlot = [&](size_t slot) {
    return slot >= slots && slot < tableEnd && slot % kSlotSize == 0;
  };

  size_t accounted = 0;
  size_t block = tableEnd;
  for (; block < endBlock(); block += SizeOf(block)) {
    require(SizeOf(block) >= kHeadSize && SizeOf(block) % 2 == 0);
    if (IsFree(block)) continue;
    require(isSlot(HandleOf(block)) && bytes().U16(HandleOf(block)) == block + kHeadSize);
    ++accounted;
  }
  require(block == endBlock() && bytes().U32(block) == 0);

  for (size_t slot = bytes().U16(table + kFirstFreeSlot); slot != 0; slot = bytes().U16(slot)) {
    require(isSlot(slot) && ++accounted <= slotCount());
  }
  require(accounted == slotCount());
}

std::vector<MovableHeap::Handle> MovableHeap::Handles() const {
  std::vector<Handle> handles;
  const size_t table = arena();
  for (size_t block = table + SizeOf(table); block < endBlock(); block += SizeOf(block)) {
    if (!IsFree(block)) handles.push_back(HandleOf(block));
  }
  return handles;
}

}  // namespace parlotte::store

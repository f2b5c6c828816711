/*
 * Manages an image as a heap of units: records grow upwards from the front, blocks fill the area
 * behind them, and an end marker closes the image. Each block starts with a size word whose top
 * bit marks it free, so the area can be walked from size to size. Free blocks are also linked in
 * ascending order, but the list may miss some until RebuildFreeList runs. Allocation tries the
 * list, then a rebuild, then growth. When records need room, Vacate has the caller's evacuator
 * clear the front of the block area.
 */
#include "outline/storage/unit_heap.h"

#include <algorithm>

#include "base/scope.h"

namespace parlotte::store {
namespace {

constexpr size_t kBlockHeaderSize = 2;
constexpr uint16_t kFreeBit = 0x8000;
constexpr uint16_t kEndMarkerTag = 0x7F83;
constexpr size_t kMaxUnits = kMaxSegmentSize / kUnitSize;
constexpr size_t kMaxGrowthUnits = 512;
constexpr size_t kMaxRecordGrowthUnits = 250;
constexpr size_t kGrowthDivisor = 10;
constexpr size_t kMinHeapSize = 20;

constexpr size_t OffsetOf(size_t unit) { return unit * kUnitSize; }
// The second word of a unit: a free block's link, a tile's index or the end marker's tag.
constexpr size_t LinkOf(size_t unit) { return OffsetOf(unit) + kBlockHeaderSize; }
constexpr bool StartsTile(size_t unit) { return unit % kTileUnits == 0; }
constexpr size_t NextTile(size_t unit) { return (unit / kTileUnits + 1) * kTileUnits; }
constexpr size_t UnitsFor(size_t size) {
  return (size + kBlockHeaderSize + kUnitSize - 1) / kUnitSize;
}

// The first place at or after a unit where something of that size lies within one tile.
constexpr size_t PlaceWithinTile(size_t unit, size_t units) {
  // With two units left in the tile, a request for two stays, while one for three goes to the next
  // tile and then one further, past its header unit. This holds for requests of fewer than
  // kTileUnits units.
  if (unit + units > NextTile(unit)) unit = NextTile(unit);
  return StartsTile(unit) ? unit + 1 : unit;
}

}  // namespace

ByteVector UnitHeap::Create(Unit firstRecord, size_t size) {
  ByteVector image(OffsetOf(firstRecord + 1));
  UnitHeap heap(image);
  heap.bytes().SetU16(kRecordAreaEnd, firstRecord);
  heap.bytes().SetU16(kBlockAreaStart, firstRecord);
  // The end marker takes the last whole unit that ends two bytes before the size.
  const size_t last =
      (std::clamp(size, kMinHeapSize, kMaxSegmentSize) - kBlockHeaderSize) / kUnitSize;
  if (last <= firstRecord || !heap.Grow(last - firstRecord)) heap.WriteEndMarker();
  return image;
}

size_t UnitHeap::UnitsOf(size_t block) const { return bytes().U16(OffsetOf(block)) & ~kFreeBit; }

bool UnitHeap::IsFree(size_t block) const { return bytes().U16(OffsetOf(block)) & kFreeBit; }

void UnitHeap::WriteFree(size_t block, size_t units) {
  bytes().SetU16(OffsetOf(block), units | kFreeBit);
  bytes().SetU16(LinkOf(block), 0);
}

void UnitHeap::WriteUsed(size_t block, size_t units) { bytes().SetU16(OffsetOf(block), units); }

void UnitHeap::WriteTileHeader(size_t unit) {
  WriteUsed(unit, 1);
  bytes().SetU16(LinkOf(unit), unit / kTileUnits);
}

void UnitHeap::WriteEndMarker() {
  WriteUsed(endMarker(), 0);
  bytes().SetU16(LinkOf(endMarker()), kEndMarkerTag);
}

void UnitHeap::Clear(size_t unit, size_t units) {
  bytes().Sub(OffsetOf(unit), OffsetOf(units)).Fill(0);
}

Bytes UnitHeap::Data(Unit block) const {
  return bytes().Sub(OffsetOf(block), OffsetOf(UnitsOf(block))).From(kBlockHeaderSize);
}

std::vector<Unit> UnitHeap::UsedBlocksBelow(size_t limit) const {
  std::vector<Unit> used;
  const size_t end = std::min(limit, endMarker());
  for (size_t block = blockAreaStart(); block < end; block += UnitsOf(block)) {
    if (!IsFree(block) && !StartsTile(block)) used.push_back(block);
  }
  return used;
}

Unit UnitHeap::Bump(size_t units, const Evacuator& evacuate) {
  const size_t record = PlaceWithinTile(recordAreaEnd(), units);
  while (record + units > blockAreaStart()) {
    if (!GrowRecordArea(record + units - blockAreaStart(), evacuate)) return 0;
  }
  bytes().SetU16(kRecordAreaEnd, record + units);
  return record;
}

void UnitHeap::EnsureGap(size_t units, const Evacuator& evacuate) {
  const size_t wanted = recordAreaEnd() + units;
  if (wanted > blockAreaStart()) GrowRecordArea(wanted - blockAreaStart(), evacuate);
}

// Takes more than is missing, so that blocks are not moved for every record.
bool UnitHeap::GrowRecordArea(size_t missing, const Evacuator& evacuate) {
  // With the end marker at unit 1000 and 3 units missing, the first attempt is for 100; only if
  // that yields nothing are the 3 tried.
  const size_t step = std::min(endMarker() / kGrowthDivisor, kMaxRecordGrowthUnits);
  return (step > missing && Vacate(step, evacuate)) || Vacate(missing, evacuate);
}

// Gives the first units of the block area to the record area. False if it could give none.
bool UnitHeap::Vacate(size_t units, const Evacuator& evacuate) {
  const size_t oldStart = blockAreaStart();
  const size_t limit = oldStart + units;
  if (limit > endMarker()) Grow(limit - endMarker());
  {
    // While protectedBelow_ stands at the limit, neither the rebuild nor Free lists room below it,
    // so blocks that are moved out cannot land back in the part being cleared.
    const ScopedValue protect(protectedBelow_, limit);
    RebuildFreeList();
    evacuate(limit);
  }
  bytes().SetU16(kFreeListHead, 0);

  size_t start = oldStart;
  // Stops at the first block still in use. Tile headers keep their contents, because records are
  // placed around them. A free block of 20 units that starts 12 below the limit gives 12 and
  // leaves 8 free.
  while (start < std::min(limit, endMarker()) && (IsFree(start) || StartsTile(start))) {
    const size_t end = start + UnitsOf(start);
    if (!StartsTile(start)) Clear(start, 1);
    if (end > limit) WriteFree(limit, end - limit);
    start = std::min(end, limit);
  }
  bytes().SetU16(kBlockAreaStart, start);
  return start > oldStart;
}

Unit UnitHeap::Allocate(size_t size) {
  return size == 0 ? kEmptyBlock : AllocateUnits(UnitsFor(size));
}

Unit UnitHeap::AllocateUnits(size_t units) {
  if (units >= kTileUnits) return 0;
  if (const Unit block = FirstFit(units)) return block;
  const size_t step = std::max(units, std::min(endMarker() / kGrowthDivisor, kMaxGrowthUnits));
  // Growth can add room that a tile boundary splits, so search and growth repeat until a block
  // fits or the image has reached its greatest size.
  do {
    RebuildFreeList();
    if (const Unit block = FirstFit(units)) return block;
  } while (Grow(step));
  return 0;
}

Unit UnitHeap::FirstFit(size_t units) {
  size_t link = kFreeListHead;
  while (const Unit block = bytes().U16(link)) {
    const size_t size = UnitsOf(block);
    if (size < units) {
      link = LinkOf(block);
      continue;
    }
    Unit next = bytes().U16(LinkOf(block));
    if (size > units) {
      const Unit rest = block + units;
      WriteFree(rest, size - units);
      // The rest takes the block's place in the list, which keeps the order: of 10 units with 4
      // wanted, the last 6 stay listed.
      bytes().SetU16(LinkOf(rest), std::exchange(next, rest));
    }
    bytes().SetU16(link, next);
    Clear(block, 1);
    WriteUsed(block, units);
    return block;
  }
  return 0;
}

// Joins neighbouring free blocks and lists them in ascending order.
void UnitHeap::RebuildFreeList() {
  size_t link = kFreeListHead;
  for (size_t block = blockAreaStart(); block < endMarker(); block += UnitsOf(block)) {
    if (!IsFree(block)) continue;
    size_t end = block + UnitsOf(block);
    // Tile headers and the end marker count as used, so joining stops at them and no free block
    // crosses a tile.
    while (IsFree(end)) {
      const size_t absorbed = end;
      end += UnitsOf(absorbed);
      Clear(absorbed, 1);
    }
    // A free block that spans the protected limit is split. The lower part stays unlisted, and the
    // loop goes on to list the upper part.
    if (block < protectedBelow_ && protectedBelow_ < end) {
      WriteFree(protectedBelow_, end - protectedBelow_);
      end = protectedBelow_;
    }
    WriteFree(block, end - block);
    if (block >= protectedBelow_) bytes().SetU16(std::exchange(link, LinkOf(block)), block);
  }
  bytes().SetU16(link, 0);
}

// The new free blocks are left for the next rebuild of the list to find.
bool UnitHeap::Grow(size_t units) {
  // The old end marker's unit becomes the first new block or tile header. The resize can move the
  // image, so views from Data must be fetched again afterwards.
  size_t unit = endMarker();
  const size_t last = std::min(unit + units, kMaxUnits - 1);
  if (last == unit) return false;
  image_.resize(OffsetOf(last + 1));
  while (unit < last) {
    if (StartsTile(unit)) {
      WriteTileHeader(unit);
    } else {
      WriteFree(unit, std::min(NextTile(unit), last) - unit);
    }
    unit += UnitsOf(unit);
  }
  WriteEndMarker();
  return true;
}

// Free room holds zeros: it packs well, and nothing that was deleted reaches a file.
void UnitHeap::Free(Unit block) {
  if (block == 0 || block == kEmptyBlock) return;
  const size_t units = UnitsOf(block);
  Clear(block, units);
  WriteFree(block, units);
  const Unit head = bytes().U16(kFreeListHead);
  // A block behind the head waits for a rebuild, as putting it first would break the ascending
  // order that CheckedBlocks relies on.
  if (block < protectedBelow_ || (head != 0 && block > head)) return;
  bytes().SetU16(LinkOf(block), head);
  bytes().SetU16(kFreeListHead, block);
}

// Returns 0 and leaves the old block untouched if no larger one can be had. Unlike in Allocate, a
// size of 0 still keeps one unit.
Unit UnitHeap::Reallocate(Unit block, size_t size) {
  const size_t oldUnits = UnitsOf(block);
  const size_t units = UnitsFor(size);
  if (units > oldUnits) {
    const Unit larger = AllocateUnits(units);
    if (!larger) return 0;
    Data(larger).Put(0, Data(block));
    Free(block);
    return larger;
  }
  if (units < oldUnits) {
    WriteUsed(block, units);
    // The tail gets a header of its own so that Free can read its size: going from 5 units to 3
    // frees 2 at block + 3.
    WriteUsed(block + units, oldUnits - units);
    Free(block + units);
  }
  Data(block).From(size).Fill(0);
  return block;
}

Unit UnitHeap::Move(Unit block) {
  const Unit moved = AllocateUnits(UnitsOf(block));
  if (!moved) return 0;
  Data(moved).Put(0, Data(block));
  Free(block);
  return moved;
}

// `blocks` must hold every used block in ascending order, since each is copied towards the front
// and one that is left out may be overwritten. The moves returned let the caller correct its
// references.
std::vector<UnitHeap::BlockMove> UnitHeap::Compact(const std::vector<Unit>& blocks) {
  std::vector<BlockMove> moves;
  size_t end = recordAreaEnd();
  bytes().SetU16(kBlockAreaStart, end);
  bytes().SetU16(kFreeListHead, 0);
  for (const Unit block : blocks) {
    const size_t units = UnitsOf(block);
    const size_t place = PlaceWithinTile(end, units);
    if (place != end) {
      const size_t tile = place - 1;
      Clear(end, tile - end);
      if (tile > end) WriteFree(end, tile - end);
      WriteTileHeader(tile);
    }
    bytes().Put(OffsetOf(place), bytes().Sub(OffsetOf(block), OffsetOf(units)));
    moves.push_back({block, static_cast<Unit>(place)});
    end = place + units;
  }
  image_.resize(OffsetOf(end + 1));
  WriteEndMarker();
  return moves;
}

std::vector<Unit> UnitHeap::CheckedBlocks() const {
  if (image_.size() % kUnitSize != 0 || recordAreaEnd() > blockAreaStart()) ThrowDamagedData();
  std::vector<Unit> used;
  size_t listed = bytes().U16(kFreeListHead);
  size_t block = blockAreaStart();
  for (; block < endMarker(); block += UnitsOf(block)) {
    const size_t units = UnitsOf(block);
    if (units == 0 || block + units > NextTile(block)) ThrowDamagedData();
    if (StartsTile(block)) {
      if (units != 1 || IsFree(block)) ThrowDamagedData();
    } else if (!IsFree(block)) {
      used.push_back(block);
    } else if (block == listed) {
      // One ascending walk meets the listed blocks in turn. An entry that is out of order or names
      // no free block leaves `listed` nonzero, and the check after the loop throws.
      listed = bytes().U16(LinkOf(block));
    }
  }
  if (block != endMarker() || bytes().U16(OffsetOf(block)) != 0 || listed != 0) ThrowDamagedData();
  return used;
}

}  // namespace parlotte::store

/*
 * Manages the item records of one segment image together with the heap blocks that hold their
 * larger data. Records are known by their unit and stay in place, while blocks may move, so
 * whatever moves blocks must end in Repoint, which corrects the units stored in records and window
 * attributes. Freed records form a list that is used up before the record area grows; when it does
 * grow, Evacuate clears blocks out of its way. Check tests a whole image for the rules that the
 * other methods take for granted.
 */
#include "outline/storage/item_segment.h"

#include <algorithm>

#include "outline/storage/win_attr_layout.h"

namespace parlotte::store {
namespace {

constexpr size_t kInitialSize = 256;
constexpr size_t kMaxValueLength = 0xFFFF;

void Require(bool holds) {
  if (!holds) ThrowDamagedData();
}

// Where the record after this one begins.
constexpr size_t NextRecord(size_t unit) {
  // A record does not cross a tile's end, and tiles after the first leave their unit 0 unused. If
  // tiles had 64 units and records 10, the record after 41 would be at 51, but the one after 51 at
  // 65, since 61 + 10 exceeds 64.
  const size_t next = unit + ItemRecord::kUnits;
  const size_t tileEnd = (unit / kTileUnits + 1) * kTileUnits;
  return next + ItemRecord::kUnits > tileEnd ? tileEnd + 1 : next;
}

// Embedded data lies in the record itself and a clone has no data area, so neither has a block to
// free or repoint.
bool HasDataBlock(ItemRecord record) { return !record.isEmbedded() && !record.isClone(); }

std::span<const uint16_t> VariableSlotsOf(ConstBytes winAttr) {
  const WinAttrLayout* layout = WinAttrLayout::Of(winAttr);
  return layout ? layout->variableSlots() : std::span<const uint16_t>();
}

}  // namespace

ByteVector ItemSegment::Create() {
  ByteVector image = UnitHeap::Create(kFirstRecord, kInitialSize);
  SegmentHeader(image).firstItem().Set(kFirstRecord);
  // The limit is one more than the unit of the last record, so at kFirstRecord there are no
  // records yet.
  SegmentHeader(image).itemLimit().Set(kFirstRecord);
  return image;
}

std::vector<Unit> ItemSegment::LiveRecords() const {
  std::vector<Unit> units;
  const size_t limit = header().itemLimit().get();
  for (size_t unit = kFirstRecord; unit < limit; unit = NextRecord(unit)) {
    if (!Record(unit).isFree()) units.push_back(unit);
  }
  return units;
}

Unit ItemSegment::AllocateRecord() {
  Unit unit = header().freeItem().get();
  if (unit) {
    // Free records are chained through their previous-sibling field, which must be read before
    // Clear below.
    header().freeItem().Set(Record(unit).previousSibling());
  } else {
    UnitHeap heap(*image_);
    unit = heap.Bump(ItemRecord::kUnits, [&](size_t limit) { Evacuate(heap, limit); });
    if (!unit) return 0;
    header().itemLimit().Set(unit + 1);
  }
  Record(unit).Clear();
  // Marks the record as having no block, so that HasDataBlock is false for it from the start.
  Record(unit).SetEmbeddedData({});
  header().itemCount().Add(1);
  return unit;
}

// Neighbours and parent are not updated, so a linked record must go through Unlink first.
void ItemSegment::FreeRecord(Unit unit) {
  // Must come first: the units of these blocks stand in the window attribute, which is part of the
  // data freed next.
  FreeVariableSlots(unit);
  const ItemRecord record = Record(unit);
  if (HasDataBlock(record)) UnitHeap(*image_).Free(record.dataBlock());
  record.Clear();
  record.Set(RecordFlag::kFree);
  record.SetPreviousSibling(header().freeItem().get());
  header().freeItem().Set(unit);
  header().itemCount().Add(-1);
}

void ItemSegment::ReserveRecords(size_t size) {
  UnitHeap heap(*image_);
  // `size` is in bytes, and the division rounds down to whole units.
  heap.EnsureGap(size / kUnitSize, [&](size_t limit) { Evacuate(heap, limit); });
}

void ItemSegment::Link(Unit unit, Unit parent, Unit after) {
  const ItemRecord record = Record(unit);
  // Read before any link changes. With children 20 and 30, linking 25 after 20 finds 30 here and
  // gives 20, 25, 30; with `after` 0, the old first child becomes the next sibling.
  const Unit next = after ? Record(after).nextSibling() : Record(parent).firstChild();
  record.SetParent(parent);
  record.SetPreviousSibling(after);
  record.SetNextSibling(next);
  if (next) Record(next).SetPreviousSibling(unit);
  if (after) {
    Record(after).SetNextSibling(unit);
  } else {
    Record(parent).SetFirstChild(unit);
  }
}

// The record keeps its own old links; Link overwrites all three when it is placed again. The
// parent changes only if the record was its first child, and a record without a parent has none to
// update.
void ItemSegment::Unlink(Unit unit) {
  const ItemRecord record = Record(unit);
  const Unit previous = record.previousSibling();
  const Unit next = record.nextSibling();
  if (next) Record(next).SetPreviousSibling(previous);
  if (previous) {
    Record(previous).SetNextSibling(next);
  } else if (record.parent()) {
    Record(record.parent()).SetFirstChild(next);
  }
}

bool ItemSegment::SetDataArea(Unit unit, ConstBytes area) {
  UnitHeap heap(*image_);
  const Unit oldBlock = HasDataBlock(Record(unit)) ? Record(unit).dataBlock() : 0;
  if (area.size() <= ItemRecord::kMaxEmbedded) {
    // The block goes first, because embedding the data replaces the reference to it.
    if (oldBlock) heap.Free(oldBlock);
    Record(unit).SetEmbeddedData(area);
    return true;
  }
  const Unit block = oldBlock ? heap.Reallocate(oldBlock, area.size()) : heap.Allocate(area.size());
  if (!block) return false;
  heap.Data(block).Put(0, area);
  // Record is called again rather than kept from above, since taking room may have moved the
  // image.
  Record(unit).SetDataBlock(block, area.size());
  return true;
}

bool ItemSegment::WriteData(Unit unit, DataCode code, ConstBytes value) {
  // A value of the same size is overwritten where it is, so nothing moves and its stored length
  // stays right.
  if (const std::optional<Bytes> old = FindData(unit, code); old && old->size() == value.size()) {
    old->Put(0, value);
    return true;
  }
  return value.size() <= kMaxValueLength &&
         SetDataArea(unit, WithDataRecord(DataArea(unit), code, value));
}

// Blocks that belong to a window attribute's variable slots are not freed here; FreeVariableSlots
// has to run before that attribute is removed.
void ItemSegment::RemoveData(Unit unit, DataCode code) {
  if (FindData(unit, code)) SetDataArea(unit, WithoutDataRecord(DataArea(unit), code));
}

// `slot` is an offset in the window attribute, where the unit of a block is stored, or 0 for no
// value. The block begins with the value's length.
ConstBytes ItemSegment::VariableSlot(Unit unit, size_t slot) const {
  const Unit block = WinAttr(unit).U16(slot);
  if (!block) return {};
  const Bytes data = UnitHeap(*image_).Data(block);
  return data.Sub(kLengthSize, data.U16(0));
}

bool ItemSegment::WriteVariableSlot(Unit unit, size_t slot, ConstBytes value) {
  UnitHeap heap(*image_);
  const ByteVector copy = value.ToVector();  // The value may lie in the image, which may move.
  const Unit oldBlock = WinAttr(unit).U16(slot);
  Unit block = 0;
  if (!copy.empty()) {
    const size_t size = kLengthSize + copy.size();
    block = oldBlock ? heap.Reallocate(oldBlock, size) : heap.Allocate(size);
    if (!block) return false;
    heap.Data(block).SetU16(0, copy.size());
    heap.Data(block).Put(kLengthSize, copy);
  } else if (oldBlock) {
    heap.Free(oldBlock);
  }
  // An empty value leaves `block` at 0, which marks the slot as unused. The window attribute is
  // looked up afresh because the allocation may have moved it.
  WinAttr(unit).SetU16(slot, block);
  return true;
}

void ItemSegment::FreeVariableSlots(Unit unit) {
  for (const size_t slot : VariableSlotsOf(WinAttr(unit))) WriteVariableSlot(unit, slot, {});
}

// The first record's clone is kept in the segment header, that of any other placed record in its
// own data under kItem. A missing value gives a null handle.
HITEM ItemSegment::CloneOf(Unit unit) const {
  if (!Record(unit).Has(RecordFlag::kPlaced)) return {};
  if (unit == kFirstRecord) return header().cloneItem().get();
  return {NumberOf(FindData(unit, DataCode::kItem))};
}

// Every block that a record refers to, in ascending order.
std::vector<Unit> ItemSegment::Blocks() const {
  std::vector<Unit> blocks;
  for (const Unit unit : LiveRecords()) {
    // Skips the slots of embedded data as well, which holds only while no window attribute with
    // variable slots is small enough to be embedded.
    if (!HasDataBlock(Record(unit))) continue;
    blocks.push_back(Record(unit).dataBlock());
    const ConstBytes winAttr = WinAttr(unit);
    for (const size_t slot : VariableSlotsOf(winAttr)) {
      if (const Unit block = winAttr.U16(slot)) blocks.push_back(block);
    }
  }
  std::ranges::sort(blocks);
  return blocks;
}

void ItemSegment::Evacuate(UnitHeap& heap, size_t limit) {
  std::vector<UnitHeap::BlockMove> moves;
  for (const Unit block : heap.UsedBlocksBelow(limit)) {
    const Unit moved = heap.Move(block);
    // When room runs out the loop stops, but the blocks moved so far must still be repointed, or
    // their records would lose them.
    if (!moved) break;
    moves.push_back({block, moved});
  }
  Repoint(moves);
}

// `moves` must be in ascending order of `from` for the binary search. With moves 10 to 50 and 20
// to 60, block 20 becomes 60, while 15 and an empty slot's 0 stay as they are. The first test
// keeps blocks past the last move from searching off the end.
void ItemSegment::Repoint(const std::vector<UnitHeap::BlockMove>& moves) {
  if (moves.empty()) return;
  const auto newPlace = [&](Unit block) {
    if (block > moves.back().from) return block;
    const auto move = std::ranges::lower_bound(moves, block, {}, &UnitHeap::BlockMove::from);
    return move->from == block ? move->to : block;
  };
  for (const Unit unit : LiveRecords()) {
    const ItemRecord record = Record(unit);
    if (!HasDataBlock(record)) continue;
    // Must precede WinAttr, which reads through this reference and would otherwise look in the
    // block's old place.
    record.SetDataBlock(newPlace(record.dataBlock()), record.dataLength());
    const Bytes winAttr = WinAttr(unit);
    for (const size_t slot : VariableSlotsOf(winAttr)) {
      winAttr.SetU16(slot, newPlace(winAttr.U16(slot)));
    }
  }
}

void ItemSegment::Compact() { Repoint(UnitHeap(*image_).Compact(Blocks())); }

// One pass over the records, which also gathers the blocks that they own.
std::vector<ItemSegment::Top> ItemSegment::Check() const {
  const std::vector<Unit> usedBlocks = UnitHeap(*image_).CheckedBlocks();
  const std::vector<Unit> live = CheckRecords();
  std::vector<Unit> owned;
  owned.reserve(usedBlocks.size());
  for (const Unit unit : live) CheckData(unit, owned);
  std::ranges::sort(owned);
  // Used blocks 40 and 50 against owned 40 and 40 fail, as does a block that nobody owns or a
  // reference to one not in use.
  Require(owned == usedBlocks);  // Each block has one owner.
  return CheckLinks(live);
}

std::vector<Unit> ItemSegment::CheckRecords() const {
  const size_t limit = header().itemLimit().get();
  // At least one record must exist, and the limit must lie one unit past the start of a record.
  Require(limit > kFirstRecord && HasRecordAt(limit - 1));
  Require(UnitHeap(*image_).recordAreaEnd() == limit - 1 + ItemRecord::kUnits);
  std::vector<Unit> live = LiveRecords();
  Require(live.size() == header().itemCount().get());

  size_t steps = 0;
  for (Unit unit = header().freeItem().get(); unit; unit = Record(unit).previousSibling()) {
    // The unit is tested before its record is read, and the step count stops a free list that runs
    // in a ring.
    Require(HasRecordAt(unit) && Record(unit).isFree() && ++steps < limit);
  }
  Require(!Record(kFirstRecord).isFree());
  return live;
}

void ItemSegment::CheckData(Unit unit, std::vector<Unit>& blocks) const {
  const ItemRecord record = Record(unit);
  Require(Raw(record.type()) <= kLastItemType);
  // A record without a type can have no children, and under a parent it must be a clone.
  if (record.type() == ItemType::kNone) Require(!record.firstChild());
  if (record.type() == ItemType::kNone && record.parent()) Require(record.isClone());
  if (record.isClone()) Require(!record.isEmbedded() && !record.firstChild() && record.parent());
  if (HasDataBlock(record)) blocks.push_back(record.dataBlock());

  const ConstBytes area = DataArea(unit);
  ConstBytes winAttr;
  uint64_t seen = 0;
  for (size_t start = 0; start < area.size();) {
    const DataRecord value = DataRecordAt(area, start);
    Require(IsValidDataCode(value.code) && value.end <= area.size());
    // One bit per code, so code 5 sets 1 << 5 = 32 and a second 5 is refused. Codes must stay
    // below 64 for this; the validity test comes before the shift.
    const uint64_t bit = uint64_t{1} << Raw(value.code);
    Require(!(seen & bit));
    seen |= bit;
    if (value.code == DataCode::kWinAttr) winAttr = value.In(area);
    start = value.end;
  }

  if (winAttr.size() < sizeof(ItemType)) return;
  const WinAttrLayout* layout = WinAttrLayout::Of(winAttr);
  Require(layout && layout->size() == winAttr.size());
  const UnitHeap heap(*image_);
  for (const size_t slot : layout->variableSlots()) {
    const Unit block = winAttr.U16(slot);
    if (!block) continue;
    blocks.push_back(block);
    const Bytes data = heap.Data(block);
    // The view is dropped; the call is there for the range check on the stored length.
    data.Sub(kLengthSize, data.U16(0));
  }
}

// The live records must form trees, whose tops are the first record and those placed through
// clones.
std::vector<ItemSegment::Top> ItemSegment::CheckLinks(const std::vector<Unit>& live) const {
  struct Reached {
    Unit unit;
    size_t top;  // Its index in `tops`.
    size_t depth;
  };
  // By unit: whether a live record begins there that no link has reached yet.
  std::vector<uint8_t> unreached(header().itemLimit().get());
  // A link to a free record, or into the middle of one, finds no mark here and fails below.
  for (const Unit unit : live) unreached[unit] = true;

  std::vector<Top> tops;
  std::vector<Reached> reached;
  reached.reserve(live.size());
  for (const Unit unit : live) {
    const ItemRecord record = Record(unit);
    const bool isPlaced = record.Has(RecordFlag::kPlaced);
    const bool isTop = unit == kFirstRecord || isPlaced;
    // Exactly the tops are without a parent; below they must also be without siblings.
    Require(isTop == (record.parent() == 0));
    if (record.Has(RecordFlag::kRoot)) Require(unit == kFirstRecord && !isPlaced);
    if (!isTop) continue;
    Require(!record.nextSibling() && !record.previousSibling());
    unreached[unit] = false;
    reached.push_back({unit, tops.size(), 0});
    tops.push_back({unit, 0});
  }
  // `reached` doubles as the work list and grows during the loop, so even a very deep tree needs
  // no recursion. Each record loses its mark when reached, so a second link to it fails and the
  // loop must end.
  for (size_t index = 0; index < reached.size(); ++index) {
    const Reached parent = reached[index];
    Unit previous = 0;
    for (Unit child = Record(parent.unit).firstChild(); child;) {
      Require(child < unreached.size() && unreached[child]);
      unreached[child] = false;
      const ItemRecord record = Record(child);
      Require(record.parent() == parent.unit && record.previousSibling() == previous);
      reached.push_back({child, parent.top, parent.depth + 1});
      // A lone top keeps height 0; with a child that has a child of its own, the depths 1 and 2
      // make it 2.
      tops[parent.top].height = std::max(tops[parent.top].height, parent.depth + 1);
      previous = child;
      child = record.nextSibling();
    }
  }
  // Records that link only to each other in a ring hang from no top and are never reached, so the
  // count falls short.
  Require(reached.size() == header().itemCount().get());
  return tops;
}

}  // namespace parlotte::store

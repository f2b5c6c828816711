// The records of one item segment, their data and the links between them. It knows nothing of other
// segments. Any routine that takes room may move the image and its blocks, but no record's unit.
#pragma once

#include <optional>
#include <vector>

#include "base/bytes.h"
#include "outline/storage/data_area.h"
#include "outline/storage/records.h"
#include "outline/storage/unit_heap.h"

namespace parlotte::store {

inline constexpr Unit kFirstRecord = SegmentHeader::kSize / kUnitSize;

// How far below the root an item may lie. It bounds every recursion over the tree.
inline constexpr size_t kMaxDepth = 500;

class ItemSegment {
 public:
  static ByteVector Create();

  explicit ItemSegment(ByteVector& image) : image_(&image) {}

  SegmentHeader header() const { return SegmentHeader(*image_); }
  size_t size() const { return image_->size(); }

  // Whether a record, live or free, begins at the unit.
  bool HasRecordAt(Unit unit) const {
    const size_t inTile = unit % kTileUnits;
    const size_t first = unit < kTileUnits ? kFirstRecord : 1;
    return inTile >= first && (inTile - first) % ItemRecord::kUnits == 0 &&
           inTile + ItemRecord::kUnits <= kTileUnits && unit < header().itemLimit().get();
  }
  ItemRecord Record(Unit unit) const {
    return ItemRecord(Bytes(*image_).Sub(unit * kUnitSize, ItemRecord::kSize));
  }
  std::vector<Unit> LiveRecords() const;

  // A record without type, data or links; 0 when the segment is full.
  Unit AllocateRecord();
  // Frees the record and its blocks.
  void FreeRecord(Unit unit);
  void ReserveRecords(size_t size);

  // Links a record after a child of the parent, or first if `after` is 0.
  void Link(Unit unit, Unit parent, Unit after);
  void Unlink(Unit unit);

  Bytes DataArea(Unit unit) const {
    const ItemRecord record = Record(unit);
    if (record.isEmbedded()) return record.embeddedData();
    if (record.isClone()) return {};
    return UnitHeap(*image_).Data(record.dataBlock()).First(record.dataLength());
  }
  std::optional<Bytes> FindData(Unit unit, DataCode code) const {
    const Bytes area = DataArea(unit);
    const std::optional<DataRecord> record = FindDataRecord(area, code);
    return record ? std::optional(record->In(area)) : std::nullopt;
  }

  // These fail, and change nothing, when the segment is full. `area` must not lie in the segment.
  bool SetDataArea(Unit unit, ConstBytes area);
  bool WriteData(Unit unit, DataCode code, ConstBytes value);
  void RemoveData(Unit unit, DataCode code);

  // The item's window-attribute record; empty if it has none.
  Bytes WinAttr(Unit unit) const { return FindData(unit, DataCode::kWinAttr).value_or(Bytes()); }
  // The value of a slot whose code has any length.
  ConstBytes VariableSlot(Unit unit, size_t slot) const;
  bool WriteVariableSlot(Unit unit, size_t slot, ConstBytes value);
  void FreeVariableSlots(Unit unit);

  // The clone that stands for a record; null if none does.
  HITEM CloneOf(Unit unit) const;

  // Closes the gaps between blocks and shrinks the image.
  void Compact();

  // A record that no other record of the segment holds, and how far below it its deepest item
  // lies.
  struct Top {
    Unit unit;
    size_t height;
  };

  // Throws DamagedData unless the heap, the records, their data and their links are sound. Gives
  // the tops of the segment's trees.
  std::vector<Top> Check() const;

 private:
  std::vector<Unit> Blocks() const;
  void Evacuate(UnitHeap& heap, size_t limit);
  void Repoint(const std::vector<UnitHeap::BlockMove>& moves);

  std::vector<Unit> CheckRecords() const;
  void CheckData(Unit unit, std::vector<Unit>& blocks) const;
  std::vector<Top> CheckLinks(const std::vector<Unit>& live) const;

  ByteVector* image_;
};

}  // namespace parlotte::store

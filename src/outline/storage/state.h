// The store's program-wide state, and the way from an HITEM to its record.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "outline/blob_store.h"
#include "outline/hooks.h"
#include "outline/storage/item_segment.h"
#include "outline/storage/outline.h"
#include "outline/storage/string_heaps.h"

namespace parlotte::store {

inline constexpr size_t kMaxOutlines = 100;

// The format texts that a run has added.
struct AddedFormats {
  int firstNumber = 0;
  std::vector<std::string> texts = {};
};

struct State {
  // The last place is kept for the copy that a save works on.
  std::array<std::unique_ptr<Outline>, kMaxOutlines + 1> outlines;
  Outline* current = nullptr;
  OutlineSlot currentSlot = OutlineSlot::kNone;
  OutlineSlot applicationSlot = OutlineSlot::kNone;
  uint64_t changeCount = 0;
  StringHeaps strings;
  std::optional<AddedFormats> addedFormats;
  OutlineHooks hooks;
  BlobMessageHook blobMessageHook;
  // The attributes of the one item that the snapshot holds, by type, as the store answered them.
  struct SnapshotValue {
    uint16_t list = 0;
    int16_t number = 0;
    std::string text;
    int32_t coord = 0;
  };
  struct Snapshot {
    OutlineSlot slot = OutlineSlot::kNone;
    HITEM item;
    std::map<ItemType, SnapshotValue> values;
  } snapshot;
  // Types without a progress weight that have since been given one.
  std::set<ItemType> weightedTypes;
};

extern State state;

inline void NoteChange() { ++state.changeCount; }

// Null for a slot that is not in use.
Outline* FindOutline(OutlineSlot slot);

// Enters an outline in the table; kNone when that is full.
OutlineSlot AdoptOutline(std::unique_ptr<Outline> outline);
OutlineSlot AdoptWorkingCopy(std::unique_ptr<Outline> outline);
// Frees an outline that the rest of the program has not seen.
void DiscardOutline(OutlineSlot slot);

// A live record of the current outline. It stays good until the record is freed.
class RecordRef {
 public:
  RecordRef() = default;
  RecordRef(Segment& segment, HITEM handle) : segment_(&segment), handle_(handle) {}

  explicit operator bool() const { return segment_ != nullptr; }
  HITEM handle() const { return handle_; }
  Unit unit() const { return handle_.unit(); }
  ItemSegment items() const { return ItemSegment(segment_->image); }
  ItemRecord record() const { return items().Record(unit()); }

  // Whether its HITEM value is taken by the way back to its clone.
  bool namesItsClone() const { return record().Has(RecordFlag::kPlaced) && unit() != kFirstRecord; }

  // Follows one of the record's links.
  RecordRef Linked(Unit unit) const {
    return unit ? RecordRef(*segment_, HITEM::At(handle_.segment(), unit)) : RecordRef();
  }

  LiveWindow liveWindow() const;
  void SetLiveWindow(LiveWindow live) const;

 private:
  Segment* segment_ = nullptr;
  HITEM handle_;
};

// Any live record: an item, a clone or a placeholder.
inline RecordRef FindRecord(HITEM handle) {
  Segment* segment = handle && state.current ? state.current->Find(handle.segment()) : nullptr;
  if (!segment || !segment->holdsItems) return {};
  const ItemSegment items(segment->image);
  if (!items.HasRecordAt(handle.unit()) || items.Record(handle.unit()).isFree()) return {};
  return {*segment, handle};
}

inline RecordRef FindItem(HITEM handle) {
  const RecordRef found = FindRecord(handle);
  if (!found) return {};
  const ItemRecord record = found.record();
  return record.isClone() || record.type() == ItemType::kNone ? RecordRef() : found;
}

// The record that has the item's place among its siblings: its clone, if it has one.
RecordRef TreeRecord(RecordRef item);
// The other way: the item that a record stands for.
RecordRef LookThrough(RecordRef record);

// The same two ways, where a segment not yet read need not be: its first record tells where its
// top item lies and what it is.
struct SeenItem {
  HITEM item;
  ItemType type = ItemType::kNone;
};
SeenItem SeeThrough(RecordRef record);
RecordRef TreeRecordOf(HITEM item);
// The type of a segment's top item while the segment is not read; kNone for any other item.
ItemType UnreadTopType(HITEM item);

}  // namespace parlotte::store

/*
 * Keeps the table of open outlines behind slot numbers and finds the way between an item and the
 * clone that stands in its place in the tree. Adopting or discarding an outline also raises the
 * change count. The ways between item and clone check that each names the other, and they try a
 * peek at an unread segment before they look the record up in full.
 */
#include "outline/storage/state.h"

namespace parlotte::store {
namespace {

constexpr size_t kFirstSlot = 4;
constexpr size_t kSlotStep = 8;

// Slot numbers run 4, 12, 20 and so on: 20 gives index 2 with remainder 4, while 21 is refused for
// its remainder. An entry that exists may still hold no outline.
std::unique_ptr<Outline>* EntryOf(OutlineSlot slot) {
  const size_t index = Raw(slot) / kSlotStep;
  const bool exists = Raw(slot) % kSlotStep == kFirstSlot && index < state.outlines.size();
  return exists ? &state.outlines[index] : nullptr;
}

OutlineSlot Enter(size_t index, std::unique_ptr<Outline> outline) {
  state.outlines[index] = std::move(outline);
  NoteChange();
  return static_cast<OutlineSlot>(kFirstSlot + index * kSlotStep);
}

}  // namespace

State state;

Outline* FindOutline(OutlineSlot slot) {
  const std::unique_ptr<Outline>* entry = EntryOf(slot);
  return entry ? entry->get() : nullptr;
}

OutlineSlot AdoptOutline(std::unique_ptr<Outline> outline) {
  for (size_t index = 0; index < kMaxOutlines; ++index) {
    if (!state.outlines[index]) return Enter(index, std::move(outline));
  }
  return OutlineSlot::kNone;
}

// Takes the extra place that AdoptOutline does not search. A copy still held there is destroyed.
OutlineSlot AdoptWorkingCopy(std::unique_ptr<Outline> outline) {
  return Enter(kMaxOutlines, std::move(outline));
}

void DiscardOutline(OutlineSlot slot) {
  if (!FindOutline(slot)) return;
  if (state.currentSlot == slot) OutMakeCurrent(OutlineSlot::kNone);
  if (state.applicationSlot == slot) state.applicationSlot = OutlineSlot::kNone;
  // storedIn is a plain pointer, so it is compared and cleared while the outline still exists;
  // after the reset it would dangle.
  if (state.strings.storedIn == FindOutline(slot)) state.strings.storedIn = nullptr;
  EntryOf(slot)->reset();
  NoteChange();
}

LiveWindow RecordRef::liveWindow() const {
  const size_t index = unit() / ItemRecord::kUnits;
  return index < segment_->windows.size() ? segment_->windows[index] : LiveWindow();
}

void RecordRef::SetLiveWindow(LiveWindow live) const {
  const size_t index = unit() / ItemRecord::kUnits;
  if (index >= segment_->windows.size()) {
    // An absent entry already reads as an empty LiveWindow, so the list grows only for something
    // worth keeping.
    if (!live.window && live.instances == 0) return;
    segment_->windows.resize(index + 1);
  }
  segment_->windows[index] = live;
}

// A clone and its target must name each other, or the items would not form a tree.
RecordRef TreeRecord(RecordRef item) {
  if (!item || !item.record().Has(RecordFlag::kPlaced)) return item;
  const RecordRef clone = FindRecord(item.items().CloneOf(item.unit()));
  if (!clone || !clone.record().isClone() || clone.record().cloneTarget() != item.handle()) {
    state.current->FailDamaged();
  }
  return clone;
}

RecordRef LookThrough(RecordRef record) {
  if (!record || !record.record().isClone()) return record;
  const RecordRef target = FindItem(record.record().cloneTarget());
  if (!target || target.items().CloneOf(target.unit()) != record.handle()) {
    state.current->FailDamaged();
  }
  return target;
}

namespace {

// Only a segment's first record can be its top item, so other handles skip the peek.
std::optional<SegmentTop> UnreadTop(HITEM item) {
  if (item.unit() != kFirstRecord || !state.current) return std::nullopt;
  return state.current->PeekTop(item.segment());
}

}  // namespace

SeenItem SeeThrough(RecordRef record) {
  if (record && record.record().isClone()) {
    const HITEM target = record.record().cloneTarget();
    const std::optional<SegmentTop> top = UnreadTop(target);
    // The peek counts only if the top names this clone in return. Otherwise LookThrough decides,
    // and reports damage if the link is broken.
    if (top && top->clone == record.handle()) return {target, top->type};
  }
  const RecordRef item = LookThrough(record);
  return {item.handle(), item ? item.record().type() : ItemType::kNone};
}

RecordRef TreeRecordOf(HITEM item) {
  if (const std::optional<SegmentTop> top = UnreadTop(item)) {
    const RecordRef clone = FindRecord(top->clone);
    if (clone && clone.record().isClone() && clone.record().cloneTarget() == item) return clone;
  }
  return TreeRecord(FindItem(item));
}

ItemType UnreadTopType(HITEM item) {
  const std::optional<SegmentTop> top = UnreadTop(item);
  return top ? top->type : ItemType::kNone;
}

}  // namespace parlotte::store

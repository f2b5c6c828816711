/*
 * Creates, frees and switches outlines, and keeps the flags and counts stored in an outline's
 * block. The current outline is shared state: most calls here work on it without naming it, and do
 * nothing or return null, false or 0 when there is none. Progress is counted either item by item
 * or by type weights, as OutResetProgressCount chooses.
 */
#include "outline/outlines.h"

#include "outline/navigation.h"
#include "outline/storage/state.h"
#include "outline/type_groups.h"
#include "resources/item_type_table.h"

namespace parlotte {

using namespace store;

namespace {

// Stands in progressCount in place of a count, and sends OutGetProgressTotal to the weighted
// count.
constexpr int32_t kUseWeights = -1;

// Whether the item tells only where a window of the design environment lies.
bool IsDesignWindowPlace(HITEM item) {
  using enum ItemType;
  // A coordinate says nothing by itself, so the climb goes to its owner: kLeft below
  // kToolPaletteLocation is such a place, kLeft below a form is not.
  while (TypeIsOneOf(ItemGetType(item), kSettingsWindowVisible, kHeight, kLeft, kTop, kWidth)) {
    item = ItemParent(item);
  }
  return TypeIsOneOf(ItemGetType(item), kOptionsBoxLocation, kOutlineWindowLocation,
                     kOutlineWindowState, kToolPaletteLocation, kClassEditorLocation);
}

HITEM IfLive(HITEM item) { return FindItem(item).handle(); }

}  // namespace

OutlineSlot OutCreateOutline() {
  auto outline = std::make_unique<Outline>();
  ByteVector image = ItemSegment::Create();
  ItemSegment items(image);
  const Unit root = items.AllocateRecord();
  items.Record(root).SetType(ItemType::kRoot);
  items.Record(root).Set(RecordFlag::kRoot);
  // The image is complete before it is moved away, and the root's handle can be built only from
  // the segment id returned here.
  const SegmentId segment = outline->Add(std::move(image), SegmentFlag::kItems);
  outline->block().root().Set(HITEM::At(segment, root));
  outline->block().itemCount().Set(1);

  const OutlineSlot slot = AdoptOutline(std::move(outline));
  // If no slot was given, the former outline stays current.
  if (slot != OutlineSlot::kNone) OutMakeCurrent(slot);
  return slot;
}

bool OutFreeOutline(OutlineSlot slot) {
  if (!OutIsLoaded(slot)) return false;
  // The hook runs while the outline can still be found in its slot.
  state.hooks.outlineFreeing(slot);
  DiscardOutline(slot);
  return true;
}

void OutShutDown() {
  const uint64_t changeCount = state.changeCount;
  state = State();
  // The new state drops outlines and hooks alike, but the change count carries on, one higher, so
  // a number remembered from before does not match again.
  state.changeCount = changeCount + 1;
}

OutlineHooks& OutHooks() { return state.hooks; }

bool OutIsLoaded(OutlineSlot slot) { return FindOutline(slot) != nullptr; }

OutlineSlot OutCurrentSlot() { return state.currentSlot; }

void OutMakeCurrent(OutlineSlot slot) {
  state.current = FindOutline(slot);
  // An empty slot leaves no current outline, and pointer and slot number keep agreeing.
  state.currentSlot = state.current ? slot : OutlineSlot::kNone;
}

OutlineSlot OutApplicationSlot() { return state.applicationSlot; }

void OutSetApplicationSlot(OutlineSlot slot) { state.applicationSlot = slot; }

HITEM OutRoot() { return state.current ? state.current->block().root().get() : HITEM(); }

HITEM OutApplicationItem() {
  return state.current ? IfLive(state.current->block().application().get()) : HITEM();
}

uint64_t OutChangeCount() { return state.changeCount; }

bool OutHasFlag(OutlineFlag flag) {
  return state.current && state.current->block().flags().Has(flag);
}

void OutSetFlag(OutlineFlag flag, bool on) {
  if (state.current) state.current->block().flags().Set(flag, on);
}

bool AppSetCompiled(bool compiled) {
  const bool wasCompiled = OutHasFlag(OutlineFlag::kCompiled);
  OutSetFlag(OutlineFlag::kCompiled, compiled);
  return wasCompiled;
}

void AppMarkModified(HITEM item, bool withChildren) {
  // A null item is no window place, so it marks the outline as modified. With children, the walk
  // ends at the first item that is more than a window place.
  bool modifies = !IsDesignWindowPlace(item);
  if (item && withChildren) {
    for (HITEM below = ItemNextPreorder(item, item); below && !modifies;
         below = ItemNextPreorder(below, item)) {
      modifies = !IsDesignWindowPlace(below);
    }
  }
  if (modifies) OutSetFlag(OutlineFlag::kModified, true);
}

void AppMarkModifiedIn(OutlineSlot slot, HITEM item, bool withChildren) {
  // AppMarkModified works on the current outline, so the scope must be in place before the call.
  const OutlineScope scope(slot);
  AppMarkModified(item, withChildren);
}

void OutSetEditedItem(HITEM item) {
  if (state.current) state.current->block().editedItem().Set(item);
}

uint32_t OutItemCount() { return state.current ? state.current->block().itemCount().get() : 0; }

void OutResetProgressCount(bool count) {
  if (state.current) state.current->block().progressCount().Set(count ? 0 : kUseWeights);
}

uint32_t OutGetProgressTotal() {
  if (!state.current) return 0;
  const OutlineBlock block = state.current->block();
  const int32_t count = block.progressCount().get();
  if (count == kUseWeights) return block.weightedCount().get();
  return count < kLeastProgressTotal ? 0 : static_cast<uint32_t>(count);
}

void OutNoteProgressItem(HITEM item) {
  if (!state.current) return;
  const Field<int32_t> count = state.current->block().progressCount();
  // Adding to the marker -1 would turn it into a false count.
  if (count.get() != kUseWeights) count.Add(ItemCountForProgress(item));
}

uint8_t ItemTypeProgressWeight(ItemType type) {
  const uint8_t weight = DescribeItemType(type).progressWeight;
  return weight == 0 && state.weightedTypes.contains(type) ? 1 : weight;
}

// The first item of a type without a weight adds 1 to the weighted count and enters the type in
// weightedTypes. The next item of that type gets weight 1 from the check above and adds nothing,
// so such a type raises the weighted count once, not per item.
uint8_t ItemCountForProgress(HITEM item) {
  const ItemType type = ItemGetType(item);
  if (const uint8_t weight = ItemTypeProgressWeight(type)) return weight;
  state.weightedTypes.insert(type);
  if (state.current) state.current->block().weightedCount().Add(1);
  return 1;
}

}  // namespace parlotte

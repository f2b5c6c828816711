/*
 * Copies a subtree from the outline of a slot into the current one, record by record. For each
 * record, Copier inserts an empty item, gives it the source's data with the references blanked,
 * fills those references with copies of what they named, and then goes on to the children. Source
 * items are looked up while their outline is current and kept as RecordRefs, because the
 * destination is current during the writing. Live windows change hands only after the whole tree
 * is copied. OutCopyItem adds the line counts, marks and modified state that a user's change
 * needs.
 */
#include "outline/copying.h"

#include <algorithm>
#include <vector>

#include "outline/line_counts.h"
#include "outline/predicates.h"
#include "outline/storage/item_storage.h"
#include "outline/storage/win_attr_layout.h"
#include "outline/tree.h"

namespace parlotte {

using namespace store;

namespace {

// The flags that tell how a record is stored, which a copy does not take from its source.
constexpr uint16_t kStorageFlags =
    Raw(RecordFlag::kEmbedded) | Raw(RecordFlag::kRoot) | Raw(RecordFlag::kPlaced);

// A place in an item's data that refers to something outside it.
struct Reference {
  DataCode code;  // Of the value in which it lies.
  size_t offset;
};

std::vector<Reference> StoredObjectReferences(RecordRef item) {
  std::vector<Reference> references;
  if (item.items().FindData(item.unit(), DataCode::kResource)) {
    references.push_back({DataCode::kResource, 0});
  }
  // An item without a layout for its window attributes has no slots to report.
  if (const WinAttrLayout* layout = WinAttrLayout::Of(item.items().WinAttr(item.unit()))) {
    for (const size_t slot : layout->resourceSlots())
      references.push_back({DataCode::kWinAttr, slot});
  }
  return references;
}

// Serves source and copy alike, since the copy's data holds the same values at the same offsets.
// The value must exist, so the copy's data area has to be set first.
Field<BlobId> StoredObjectAt(RecordRef item, Reference reference) {
  return {item.items().FindData(item.unit(), reference.code).value(), reference.offset};
}

// The source's data with every reference cleared, so that a copy that fails part way owns all that
// it refers to.
ByteVector DetachedArea(RecordRef source, RecordRef copy) {
  ByteVector area = WithoutDataRecord(source.items().DataArea(source.unit()), DataCode::kQornb);
  if (source.namesItsClone()) area = WithoutDataRecord(area, DataCode::kItem);
  // The new area replaces all the data of the copy, so the kItem record that the copy already
  // holds is carried over; otherwise it would be lost.
  if (copy.namesItsClone()) {
    area =
        WithDataRecord(area, DataCode::kItem, *copy.items().FindData(copy.unit(), DataCode::kItem));
  }
  for (const Reference reference : StoredObjectReferences(source)) {
    FindDataRecord(area, reference.code)->In(Bytes(area)).SetU16(reference.offset, 0);
  }
  // CopyVariableSlots fills these once the area is in place.
  if (const WinAttrLayout* layout = WinAttrLayout::Of(source.items().WinAttr(source.unit()))) {
    const Bytes record = FindDataRecord(area, DataCode::kWinAttr)->In(Bytes(area));
    for (const size_t slot : layout->variableSlots()) record.SetU16(slot, 0);
  }
  return area;
}

class Copier {
 public:
  Copier(OutlineSlot sourceSlot, CopyOptions options)
      : sourceSlot_(sourceSlot), options_(options) {}

  HITEM Copy(HITEM parent, HITEM after, HITEM source) {
    const HITEM copy = CopyTree(parent, after, source, options_.ownSegment);
    // After a failed copy the windows stay with their sources.
    if (copy) MoveWindows();
    return copy;
  }

 private:
  struct MovedWindow {
    RecordRef source;
    RecordRef copy;
  };

  // A RecordRef stays good while another outline is current.
  std::vector<RecordRef> ChildrenToCopy(RecordRef source) const {
    const ItemType type = source.record().type();
    std::vector<RecordRef> children;
    if ((!options_.contents && ItemTypeHasFlag(type, TypeFlag::kCopyContents)) ||
        (!options_.actions && ItemTypeHasFlag(type, TypeFlag::kCopyActions))) {
      return children;
    }
    // The children are listed and looked up in one go under the source's outline, so that the
    // caller can insert copies with the destination current.
    const OutlineScope scope(sourceSlot_);
    for (const HITEM child : ItemChildrenRaw(source.handle())) children.push_back(FindItem(child));
    return children;
  }

  HITEM CopyTree(HITEM parent, HITEM after, HITEM sourceItem, bool ownSegment) {
    RecordRef source;
    {
      // The scope ends before ItemInsert, which must work on the destination.
      const OutlineScope scope(sourceSlot_);
      source = FindItem(sourceItem);
    }
    if (!source) return {};
    // Default children are turned off because the source's own children follow; both together
    // would give duplicates.
    const HITEM copy =
        ItemInsert(parent, after, source.record().type(),
                   {.defaultChildren = false, .quiet = true, .ownSegment = ownSegment});
    if (!copy || (CopyData(source, FindItem(copy)) && CopyChildren(source, copy))) return copy;
    FindItem(copy).record().SetLineCount(0);  // Its lines were never counted above it.
    FindItem(copy).record().SetChildLines(0);
    // Each level deletes its own partial copy and reports the null item, so a failure deep in the
    // tree unwinds to the top and leaves nothing.
    ItemDelete(copy);
    return {};
  }

  bool CopyChildren(RecordRef source, HITEM copy) {
    // Null puts the first child in front; each later one goes after the child copied before it,
    // which keeps the order.
    HITEM last;
    for (const RecordRef child : ChildrenToCopy(source)) {
      // A comment-like child that has a segment apart from its parent's gets one of its own again.
      // Other children do not ask for one.
      const bool liesApart = child.handle().segment() != source.handle().segment();
      last = CopyTree(copy, last, child.handle(),
                      liesApart && TypeIsCommentLike(child.record().type()));
      if (!last) return false;
    }
    // When the options leave the children out, the source's count would speak of lines that the
    // copy does not have.
    if (last) FindItem(copy).record().SetChildLines(source.record().childLines());
    return true;
  }

  bool CopyData(RecordRef source, RecordRef copy) {
    // The mask leaves the storage flags as the insertion set them for the copy's own place.
    copy.record().SetFlags(static_cast<uint16_t>(~kStorageFlags), source.record().flags());
    copy.record().SetLineCount(source.record().lineCount());
    // This comes before the slots and stored objects, which are written into the area set here.
    if (!NoteWrite(copy.items().SetDataArea(copy.unit(), DetachedArea(source, copy)))) return false;
    if (options_.moveWindows && source.liveWindow().window) movedWindows_.push_back({source, copy});
    return CopyVariableSlots(source, copy) && CopyStoredObjects(source, copy);
  }

  static bool CopyVariableSlots(RecordRef source, RecordRef copy) {
    const WinAttrLayout* layout = WinAttrLayout::Of(source.items().WinAttr(source.unit()));
    return !layout || std::ranges::all_of(layout->variableSlots(), [&](size_t slot) {
      const ConstBytes value = source.items().VariableSlot(source.unit(), slot);
      return NoteWrite(copy.items().WriteVariableSlot(copy.unit(), slot, value));
    });
  }

  bool CopyStoredObjects(RecordRef source, RecordRef copy) const {
    return std::ranges::all_of(StoredObjectReferences(source), [&](Reference reference) {
      const BlobId blob = StoredObjectAt(source, reference).get();
      if (blob == BlobId::kNone) return true;
      const BlobId copied = BlobCopyFromOutline(sourceSlot_, blob);
      // The result is stored before it is judged, so each object copied so far already belongs to
      // the copy when a later one fails and the copy is deleted.
      StoredObjectAt(copy, reference).Set(copied);
      return copied != BlobId::kNone;
    });
  }

  void MoveWindows() const {
    for (const MovedWindow& moved : movedWindows_) {
      const LiveWindow live = moved.source.liveWindow();
      // If the window is gone, the copy gets none.
      if (state.hooks.rebindWindow(live.window, moved.copy.handle()))
        moved.copy.SetLiveWindow(live);
    }
  }

  OutlineSlot sourceSlot_;
  CopyOptions options_;
  std::vector<MovedWindow> movedWindows_;
};

}  // namespace

HITEM ItemCopyTree(HITEM parent, HITEM after, OutlineSlot sourceSlot, HITEM source,
                   CopyOptions options) {
  // With the source as parent, the new copy would turn up among the children still to be copied,
  // and the recursion would not end. Handles are compared only within one outline, since equal
  // numbers in two outlines name different items.
  const bool isIntoItself =
      sourceSlot == OutCurrentSlot() && (parent == source || ItemIsDescendantOf(source, parent));
  return isIntoItself ? HITEM() : Copier(sourceSlot, options).Copy(parent, after, source);
}

HITEM OutCopyItem(HITEM parent, HITEM after, OutlineSlot sourceSlot, HITEM source,
                  CopyOptions options) {
  const HITEM copy = ItemCopyTree(parent, after, sourceSlot, source, options);
  if (!copy) return {};
  for (HITEM item = copy; item; item = ItemNextPreorder(item, copy)) {
    FindItem(item).record().SetChildLines(0);
    ItemSetFlag(item, ItemFlag::kMarked, false);
  }
  // The recount follows the loop so that it finds the copied items collapsed.
  ItemRecountChildLines(parent, Recount::kShowOneLevel);
  AppMarkModified(copy);
  return copy;
}

}  // namespace parlotte

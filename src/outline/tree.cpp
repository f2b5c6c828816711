/*
 * Inserts, moves, retypes and deletes items of the current outline while keeping its records,
 * sibling links, counters and line counts in step. An item has either one record, or a tree record
 * in its parent's segment that carries the links and a placed record in another segment that
 * carries its type and data. Insertion makes and links the records, counts the item, then fills in
 * its defaults, which inserts the default children by the same route. A failure while filling is
 * undone by the deletion that ordinary removal uses, so counting must come before filling.
 */
#include "outline/tree.h"

#include <algorithm>
#include <utility>

#include "outline/item_data.h"
#include "outline/line_counts.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/storage/item_storage.h"
#include "outline/win_attr.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte {

using namespace store;

namespace {

// A segment of placed items takes further ones while it is smaller than this.
constexpr size_t kSharedSegmentLimit = 32768;
// Room for the records of a new window's sections, so that its blocks need not move at once.
constexpr size_t kWindowRecordReserve = 512;

// The first match wins, so the order of the tests matters. The answer depends on the item's type
// and its parent, so an item must be counted out while it still has both as they were when it was
// counted in.
std::optional<ItemCounter> CounterOf(HITEM item) {
  using enum ItemType;
  const ItemType type = ItemGetType(item);
  const CounterKind kind = DescribeItemType(type).counterKind;
  if (TypeIsOneOf(type, kFunction, kExternalFunction)) return ItemCounter::kFunctions;
  if (kind == CounterKind::kStatement && ItemGetType(ItemParent(item)) != kReturns) {
    return ItemCounter::kStatements;
  }
  if (type == kDialogBox) return ItemCounter::kDialogBoxes;
  if (type == kFormWindow) return ItemCounter::kFormWindows;
  if (type == kTableWindow) return ItemCounter::kTableWindows;
  if (type == kMdiWindow) return ItemCounter::kMdiWindows;
  if (ItemTypeHasWindow(type)) return ItemCounter::kOtherWindows;
  if (kind == CounterKind::kDeclaration) return ItemCounter::kDeclarations;
  if (TypeIsCommentLike(type)) return ItemCounter::kComments;
  return std::nullopt;
}

// Counts an item in (1) or out (-1).
void Count(HITEM item, int step) {
  const OutlineBlock block = state.current->block();
  block.itemCount().Add(step);
  // A type of weight 3 adds 3 when counted in and takes 3 away when counted out.
  block.weightedCount().Add(step * ItemTypeProgressWeight(ItemGetType(item)));
  if (const std::optional<ItemCounter> counter = CounterOf(item)) block.counter(*counter).Add(step);
  NoteChange();
}

RecordRef NewRecordBeside(RecordRef neighbour) {
  return neighbour.Linked(neighbour.items().AllocateRecord());
}

RecordRef NewSegmentTop() {
  ByteVector image = ItemSegment::Create();
  // The record is taken before the image is handed over to the outline.
  const Unit top = ItemSegment(image).AllocateRecord();
  const SegmentId segment = state.current->Add(std::move(image), SegmentFlag::kItems);
  return segment == SegmentId::kNone ? RecordRef() : FindRecord(HITEM::At(segment, top));
}

// A segment that placed items share begins with a record that is no item.
bool LiesInSharedSegment(RecordRef record) {
  return record.items().Record(kFirstRecord).type() == ItemType::kNone;
}

// The message actions of a window's controls share segments, which are read only when it runs.
RecordRef FindSharedSegment(HITEM parent) {
  const HITEM window = ItemEnclosing(
      parent, [](HITEM item) { return TypeIsWindowDef(ClassMappedType(ItemGetType(item))); });
  for (const HITEM control : ItemChildren(ItemContents(window))) {
    const RecordRef actions = FindItem(ItemFindChild(control, ItemType::kMessageActions));
    // The size is tested before the new item is added, so a segment just under the limit still
    // takes one more and may end above it.
    if (actions && actions.record().Has(RecordFlag::kPlaced) && LiesInSharedSegment(actions) &&
        actions.items().size() < kSharedSegmentLimit) {
      return actions;
    }
  }
  return {};
}

// Frees a record, and its segment if that holds nothing else.
void FreeRecord(RecordRef record) {
  ItemSegment items = record.items();
  // A count of 2 in a shared segment means the leading record that is no item, and this one. With
  // 3, another item still lives there and only this record goes.
  const bool isLast = record.unit() == kFirstRecord ||
                      (LiesInSharedSegment(record) && items.header().itemCount().get() == 2);
  if (isLast) return state.current->Free(record.handle().segment());
  record.SetLiveWindow({});
  items.FreeRecord(record.unit());
}

RecordRef PlaceInSharedSegment(HITEM parent, HITEM clone) {
  RecordRef neighbour = FindSharedSegment(parent);
  // The top record of a new shared segment is left without a type, which is what later marks the
  // segment as shared. The item itself goes beside it.
  if (!neighbour) neighbour = NewSegmentTop();
  const RecordRef item = neighbour ? NewRecordBeside(neighbour) : RecordRef();
  if (!item) return {};
  // The way back to the tree record is kept as the item's data, because the segment header has one
  // clone field and many items may share the segment.
  const ByteVector link = NumberValue(DataCode::kItem, clone.value);
  if (item.items().WriteData(item.unit(), DataCode::kItem, link)) return item;
  FreeRecord(item);
  return {};
}

RecordRef PlaceInOwnSegment(HITEM clone) {
  const RecordRef item = NewSegmentTop();
  if (item) item.items().header().cloneItem().Set(clone);
  return item;
}

// Makes and links the item's record, and its clone if it is to lie in another segment.
RecordRef CreateRecord(RecordRef parent, RecordRef after, ItemType type, bool ownSegment) {
  const RecordRef treeRecord = NewRecordBeside(parent);
  if (!treeRecord) return {};
  RecordRef item = treeRecord;
  // Directly under a window definition such a type is not shared; it then gets its own segment
  // only if the caller or its flags ask for one.
  if (ItemTypeHasFlag(type, TypeFlag::kPlacedThroughClone) &&
      !TypeIsWindowDef(parent.record().type())) {
    item = PlaceInSharedSegment(parent.handle(), treeRecord.handle());
  } else if (ownSegment || ItemTypeHasFlag(type, TypeFlag::kOwnSegment)) {
    item = PlaceInOwnSegment(treeRecord.handle());
  }
  if (!item) {
    // Nothing has been linked yet, so freeing the tree record is enough to undo the work.
    FreeRecord(treeRecord);
    return {};
  }
  if (item.handle() != treeRecord.handle()) {
    treeRecord.record().SetCloneTarget(item.handle());
    item.record().Set(RecordFlag::kPlaced);
  }
  item.record().SetType(type);
  item.record().Set(ItemFlag::kMultiLine, ItemTypeHasFlag(type, TypeFlag::kMultiLine));
  item.record().SetLineCount(1);
  // Links join tree records, so `after` must be the tree record of the sibling, in the parent's
  // segment.
  parent.items().Link(treeRecord.unit(), parent.unit(), after.unit());
  return item;
}

bool WriteDefaultValue(HITEM item, const ItemTypeInfo& info) {
  if (info.dataCodes.empty()) return true;
  const DataCode code = info.dataCodes.front();
  if (code == DataCode::kList) return ItemSetNumber(item, code, info.defaultValue);
  // A code of variable length has a fixed size of 0 and gets one zero byte instead of an empty
  // value.
  return ItemWriteData(item, code,
                       ByteVector(std::max<size_t>(DescribeDataCode(code).fixedSize, 1)));
}

bool FillWithDefaults(RecordRef item, bool defaultChildren) {
  const ItemTypeInfo& info = DescribeItemType(item.record().type());
  // Done before any data is written, while there are few blocks to move.
  if (info.flags.Has(TypeFlag::kCreatesWindow)) item.items().ReserveRecords(kWindowRecordReserve);
  if (!WriteDefaultValue(item.handle(), info)) return false;
  if (info.flags.Has(TypeFlag::kWinAttrRecord) && !WinAttrCreate(item.handle())) return false;
  if (!defaultChildren) return true;
  HITEM last;
  for (const ItemType child : info.defaultChildren) {
    // Passing the last child along keeps the order of the table. Quiet insertion leaves the place
    // and the line counts alone.
    last = ItemInsert(item.handle(), last, child, {.quiet = true});
    if (!last) return false;
  }
  return true;
}

// Makes the place of a new item show, and moves it behind the parent's own sections.
HITEM PrepareVisiblePlace(HITEM parent, HITEM after) {
  const HITEM neighbour = ItemFirstListedChild(parent);
  ItemExpandToShow(neighbour ? neighbour : parent);
  HITEM sibling = after ? after : ItemFirstChildRaw(parent);
  // With children D1, D2 and X, where the first two are default children, a null `after` becomes
  // D1, then D2, and stops at X. If `after` is X, it is returned unchanged.
  while (sibling && ItemTypeIsDefaultChild(ItemGetType(parent), ItemGetType(sibling))) {
    after = std::exchange(sibling, ItemNextSiblingRaw(sibling));
  }
  return after;
}

void Forget(Field<HITEM> reference, HITEM item) {
  if (reference.get() == item) reference.Set({});
}

void DeleteSubtree(HITEM handle) {
  while (const HITEM child = ItemFirstChildRaw(handle)) DeleteSubtree(child);
  const RecordRef item = FindItem(handle);
  const RecordRef treeRecord = TreeRecord(item);
  ReleaseStoredObjects(item);
  // Must come before unlinking, since the counter is chosen by the item's type and parent.
  Count(handle, -1);
  const OutlineBlock block = state.current->block();
  Forget(block.application(), handle);
  Forget(block.editedItem(), handle);
  Forget(block.markParent(), handle);

  treeRecord.items().Unlink(treeRecord.unit());
  // Where one record serves as both, it must be freed only once.
  const bool hasClone = treeRecord.handle() != handle;
  if (hasClone) FreeRecord(treeRecord);
  FreeRecord(item);
}

}  // namespace

HITEM ItemInsert(HITEM parent, HITEM after, ItemType type, InsertOptions options) {
  const RecordRef parentRecord = FindItem(parent);
  // A sibling under another parent is refused, because its unit would be linked into the wrong
  // list.
  if (!parentRecord || !IsValidItemType(type) || (after && ItemParent(after) != parent)) return {};
  if (!options.quiet) after = PrepareVisiblePlace(parent, after);

  // The new item must leave one level free beneath it: a parent at depth kMaxDepth - 2 is
  // accepted, one at kMaxDepth - 1 is not. The refusal is reported like a lack of memory.
  const bool hasDepthLeft = ItemGetDepth(parent) + 2 <= static_cast<int>(kMaxDepth);
  const RecordRef item = hasDepthLeft ? CreateRecord(parentRecord, TreeRecord(FindItem(after)),
                                                     type, options.ownSegment)
                                      : RecordRef();
  if (!item) {
    NoteChange();
    ErrorBox(StringId::kNoMemoryForItem);
    return {};
  }
  const HITEM handle = item.handle();
  Count(handle, 1);
  if (!FillWithDefaults(item, options.defaultChildren)) {
    // The item is already counted and linked, perhaps with some default children, so the whole
    // subtree is taken out. No lines have been added to the ancestors yet.
    DeleteSubtree(handle);
    return {};
  }
  if (type == ItemType::kApplication && parent == OutRoot()) {
    state.current->block().application().Set(handle);
  }
  if (!options.quiet && ItemIsListed(handle)) ItemAddLinesToAncestors(handle, 1);
  return handle;
}

HITEM ItemAppendChild(HITEM parent, ItemType type, InsertOptions options) {
  return ItemInsert(parent, ItemLastChild(parent), type, options);
}

HITEM ItemInsertAfter(HITEM sibling, ItemType type, InsertOptions options) {
  return ItemInsert(ItemParent(sibling), sibling, type, options);
}

HITEM OutInsertChildAt(HITEM parent, int index, ItemType type, InsertOptions options) {
  HITEM after;
  for (const HITEM child : ItemChildrenRaw(parent)) {
    // Among A, B and C, index 2 stops at C with `after` at B. Index 0 leaves it null, for the
    // first place, and an index past the end or below zero appends.
    if (index-- == 0) break;
    after = child;
  }
  return ItemInsert(parent, after, type, options);
}

bool OutMoveItemAfter(HITEM after, HITEM item) {
  const HITEM parent = ItemParent(item);
  if (!parent || (after && ItemParent(after) != parent)) return false;
  // An item cannot be linked behind itself once it has been unlinked.
  if (after == item) return true;
  const RecordRef moved = TreeRecord(FindItem(item));
  NoteChange();
  // Only the links change. The records stay where they are, so handles to the item and its
  // children remain valid, and no counter needs correcting.
  moved.items().Unlink(moved.unit());
  moved.items().Link(moved.unit(), parent.unit(), after ? TreeRecord(FindItem(after)).unit() : 0);
  return true;
}

bool ItemDelete(HITEM item) {
  const HITEM parent = ItemParent(item);
  if (!parent) return false;
  if (ItemIsShown(item) && ItemIsListed(item)) {
    // An item that was inserted quietly has never been counted.
    const int64_t lines = int64_t{ItemGetLineCount(item)} + ItemGetChildLines(item);
    // Done while the item still exists to be measured. If it accounts for 5 lines but the parent
    // has only 3 counted, 3 are taken away, so the parent's count does not fall below zero.
    ItemAddLinesToAncestors(item, -std::clamp<int64_t>(lines, 0, ItemGetChildLines(parent)));
  }
  DeleteSubtree(item);
  return true;
}

ItemType ItemSetType(HITEM item, ItemType type) {
  const ItemType oldType = ItemGetType(item);
  if (oldType == ItemType::kNone || !IsValidItemType(type)) return oldType;
  // Counting out uses the old type and counting in the new one, so the type must change between
  // the two calls. The item's data and children are not rebuilt for the new type.
  Count(item, -1);
  FindItem(item).record().SetType(type);
  Count(item, 1);
  return oldType;
}

}  // namespace parlotte

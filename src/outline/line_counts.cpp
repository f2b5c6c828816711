/*
 * Keeps two numbers per item: the lines it takes itself and the lines shown below it, where 0
 * means collapsed. A change at one item is added to each of its ancestors, so the totals stay
 * right without a walk over the tree. RecountBelow rewrites a subtree from the bottom up, and
 * ItemRecountChildLines then hands only the difference upward.
 */
#include "outline/line_counts.h"

#include "outline/navigation.h"
#include "outline/storage/state.h"

namespace parlotte {

using namespace store;

namespace {

constexpr int kMaxOwnLines = 255;
constexpr int32_t kMaxNarrowCount = 28766;

// In a record: the count is in the outline block, which has room for those of two items.
constexpr auto kCountIsWide = static_cast<uint16_t>(-100);

std::optional<Field<int32_t>> WideCount(ItemRecord record) {
  if (record.Has(RecordFlag::kRoot)) return state.current->block().rootChildLines();
  if (record.type() == ItemType::kApplication)
    return state.current->block().applicationChildLines();
  return std::nullopt;
}

// For 30000 lines below the root, above 28766, the block gets 30000 and the record the marker
// 65436. A later narrow count overwrites the marker, and the block's number is no longer read.
void SetChildLines(HITEM item, int64_t lines) {
  const ItemRecord record = FindItem(item).record();
  const std::optional<Field<int32_t>> wide = WideCount(record);
  if (wide && (lines < 0 || lines > kMaxNarrowCount)) {
    wide->Set(static_cast<int32_t>(lines));
    record.SetChildLines(kCountIsWide);
  } else {
    record.SetChildLines(static_cast<uint16_t>(lines));
  }
}

// kShowOneLevel passes kCollapse down, so the children count with their own lines only. With two
// one-line children, the first showing 3 lines below it, the first is collapsed and the result is
// 2.
int64_t RecountBelow(HITEM item, Recount mode) {
  if (mode == Recount::kCollapse && ItemGetChildLines(item) == 0) return 0;
  int64_t lines = 0;
  for (const HITEM child : ItemListedChildren(item)) {
    lines += ItemGetLineCount(child);
    lines += RecountBelow(child, mode == Recount::kShowAll ? mode : Recount::kCollapse);
  }
  if (mode == Recount::kCollapse) lines = 0;
  SetChildLines(item, lines);
  return lines;
}

}  // namespace

int ItemGetLineCount(HITEM item) {
  const RecordRef found = FindItem(item);
  return found ? found.record().lineCount() : 0;
}

void ItemSetLineCount(HITEM item, int count, bool tellAncestors) {
  const RecordRef found = FindItem(item);
  if (!found || count < 0 || count > kMaxOwnLines) return;
  // The difference needs the old count, so this comes before the record is changed.
  if (tellAncestors) ItemAddLinesToAncestors(item, count - found.record().lineCount());
  found.record().SetLineCount(count);
}

int32_t ItemGetChildLines(HITEM item) {
  const RecordRef found = FindItem(item);
  if (!found) return 0;
  if (found.record().childLines() != kCountIsWide) return found.record().childLines();
  const std::optional<Field<int32_t>> wide = WideCount(found.record());
  return wide ? wide->get() : 0;
}

void ItemAddLinesToAncestors(HITEM item, int32_t lines) {
  if (lines == 0) return;
  for (const HITEM ancestor : ItemAndAncestors(ItemParent(item))) {
    SetChildLines(ancestor, int64_t{ItemGetChildLines(ancestor)} + lines);
  }
}

bool ItemIsShown(HITEM item) {
  // The parent alone decides, because a collapse also zeroes the expanded items below it.
  return item && (item == OutRoot() || ItemGetChildLines(ItemParent(item)) > 0);
}

bool ItemExpandToShow(HITEM item) {
  if (ItemIsShown(item) || !ItemIsListed(item)) return false;
  const HITEM parent = ItemParent(item);
  // Outer levels open first. Were the parent opened first, its lines would raise the grandparent's
  // count above 0, which reads as expanded although the grandparent's own children were not
  // counted.
  ItemExpandToShow(parent);
  ItemRecountChildLines(parent, Recount::kShowOneLevel);
  return true;
}

int32_t ItemRecountChildLines(HITEM item, Recount mode) {
  if (!ItemExists(item)) return 0;
  const int32_t before = ItemGetChildLines(item);
  const auto change = static_cast<int32_t>(RecountBelow(item, mode) - before);
  ItemAddLinesToAncestors(item, change);
  return change;
}

}  // namespace parlotte

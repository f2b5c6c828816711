/*
 * Walks the current outline from its root, deletes comment-like items and removes source text from
 * the others, after which formats may shrink to a number.
 */
#include "appfile/run_only.h"

#include "outline/format_list.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

// Choices up to this name the standard formats.
constexpr uint16_t kLastStandardFormat = 20;

void RemoveSourceText(HITEM item) {
  ItemRemoveData(item, DataCode::kText);
  ItemRemoveData(item, DataCode::kVirtualFunctionsMerged);
}

void NumberFormat(HITEM item) {
  if (ItemGetList(item) <= kLastStandardFormat) return;
  // Text that matches no format stays, since no number could stand in for it.
  if (const std::optional<int16_t> number = OutFindFormat(ItemGetText(item))) {
    RemoveSourceText(item);
    // The cast keeps the bits of a negative number: -3 would be stored as 65533.
    ItemSetNumber(item, DataCode::kList, static_cast<uint16_t>(*number));
  }
}

void Strip(HITEM parent, bool editable) {
  for (HITEM item = ItemFirstChildRaw(parent); item;) {
    // Fetched first, because the item may be gone before the step to its sibling.
    const HITEM next = ItemNextSiblingRaw(item);
    const ItemType type = ItemGetType(item);
    if (TypeIsCommentLike(type)) {
      ItemDelete(item);
    } else {
      if (ItemTypeHasFlag(type, TypeFlag::kSourceText)) RemoveSourceText(item);
      if (!editable && TypeIsOneOf(type, ItemType::kFormat, ItemType::kInputMask))
        NumberFormat(item);
      Strip(item, editable);
    }
    item = next;
  }
}

}  // namespace

void StripToRunOnly(bool editable) { Strip(OutRoot(), editable); }

}  // namespace parlotte

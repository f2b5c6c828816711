/*
 * Rearranges tab items by moving them among their siblings in the outline. FedApplyTabOrder
 * compares the wanted order with FedTabItems place by place, and FedMoveTabItem takes an item's
 * labels along.
 */
#include "editor/design/tab_items.h"

#include "base/text.h"
#include "outline/attributes.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

constexpr uint16_t kCustomControlTakesPart = 1;

bool ItemHasMnemonic(HITEM label) {
  const std::string text = ReplaceAll(ItemGetText(label), "&&", "");
  // "Save && &Exit" keeps one '&' before a letter and counts. A '&' at the very end does not.
  return !text.empty() && text.find('&') < text.size() - 1;
}

// The labels that lead to an item, nearest first.
std::vector<HITEM> LabelsOf(HITEM item) {
  std::vector<HITEM> labels;
  for (const HITEM before : ItemRange<ItemPrevSibling>(ItemPrevSibling(item))) {
    const bool isLabel = ItemGetType(before) == ItemType::kBackgroundText;
    if (isLabel ? !ItemHasMnemonic(before) : FedTabStopAllowed(before)) break;
    if (isLabel) labels.push_back(before);
  }
  return labels;
}

void FedMoveTabItem(HITEM item, HITEM after) {
  // Gathered before the move, while the labels still precede the item.
  const std::vector<HITEM> labels = LabelsOf(item);
  OutMoveItemAfter(after, item);
  // Each label goes directly behind `after`, so nearest first restores their order: L2 and then L1
  // give L1, L2, item.
  for (const HITEM label : labels) OutMoveItemAfter(after, label);
}

}  // namespace

bool FedTabStopAllowed(HITEM item) {
  using enum ItemType;
  const ItemType type = ItemGetType(item);
  if (type == kCustomControl) return AttrGetList(item, kTabStop) == kCustomControlTakesPart;
  return ItemTypeHasWindow(type) && !TypeIsOneOf(type, kBackgroundText, kFrame, kLine, kPicture);
}

std::vector<HITEM> FedTabItems(HITEM window) {
  std::vector<HITEM> items;
  for (const HITEM item : ItemChildren(ItemContents(window))) {
    if (FedTabStopAllowed(item)) items.push_back(item);
  }
  return items;
}

bool FedApplyTabOrder(HITEM window, std::span<const HITEM> order) {
  bool moved = false;
  for (size_t index = 0; index < order.size(); ++index) {
    // Read anew because a move shifts the others. From A B C to C A B, C goes first, and A and B
    // then match without a move.
    const std::vector<HITEM> current = FedTabItems(window);
    if (index >= current.size() || current[index] == order[index]) continue;
    FedMoveTabItem(order[index], index == 0 ? HITEM() : order[index - 1]);
    moved = true;
  }
  if (moved) AppMarkModified();
  return moved;
}

}  // namespace parlotte

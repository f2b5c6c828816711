// Which types of items may stand under which.

#include <algorithm>

#include "base/words.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "outline/win_attr.h"

namespace parlotte {
namespace {

bool Lists(const ItemTypes& types, ItemType type) {
  return std::ranges::find(types, type) != types.end();
}

}  // namespace

bool ItemTypeAllowsChild(ItemType parent, ItemType child) {
  const ItemTypes& allowed = DescribeItemType(parent).allowedChildren;
  if (child == ItemType::kComment) return IsValidItemType(parent);
  return child == ItemType::kBlankLine ? !allowed.empty() : Lists(allowed, child);
}

bool ItemTypeIsDefaultChild(ItemType parent, ItemType child) {
  return TypeIsSkipped(child) || Lists(DescribeItemType(parent).defaultChildren, child);
}

bool ItemTypeAccepts(ItemType parent, ItemType child, bool orFixed) {
  return ItemTypeAllowsChild(parent, child) ||
         (orFixed && (ItemTypeIsDefaultChild(parent, child) || WinAttrHas(parent, child)));
}

bool ItemCanTakeChild(HITEM item, ItemType child, bool orFixed) {
  using enum ItemType;
  const ItemType type = ItemGetType(item);
  if (type == kNone) return false;
  if (item == OutRoot()) return true;
  if (child == kNone) child = kBlankLine;
  if (child == kBlankLine) {
    if (TypeIsOneOf(type, kReturns, kExternalReturns)) return !ItemFirstChildRaw(item);
    if (TypeIsOneOf(type, kCall, kSet)) return false;
  }
  return ItemTypeAccepts(type, child, orFixed);
}

}  // namespace parlotte

/*
 * Turns items and attributes into the texts that the writer puts out and the reader compares with.
 * Names from the symbol table are collected once, at construction, and NameOf falls back on them
 * when an item has no text of its own.
 */
#include "editor/resource_text/resource_values.h"

#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/predicates.h"

namespace parlotte::resource_text {

Values::Values() {
  SymEnumAll([&](const Symbol& symbol) {
    if (symbol.item) names_.emplace(symbol.item, symbol.name);
    return true;
  });
}

std::string Values::NameOf(HITEM item) const {
  if (!ItemGetText(item).empty()) return std::string(ItemGetText(item));
  // The item's own symbol goes before that of the item it refers to.
  for (const HITEM declaration : {item, ItemResolveRef(item)}) {
    if (const auto found = names_.find(declaration); found != names_.end()) return found->second;
  }
  return {};
}

// A text that follows its class is given as it reads, so that it can be translated.
std::string Values::Of(HITEM item, ItemType attribute) const {
  // The item itself is asked for: its name if its text is source text, otherwise the value of its
  // own type.
  if (attribute == ItemType::kSelf) {
    if (ItemHasTypeFlag(item, TypeFlag::kSourceText)) return NameOf(item);
    attribute = ItemGetType(item);
  }
  if (DescribeItemType(attribute).display == DisplayClass::kText)
    return ItemValueText(item, attribute);
  return ItemGetDisplayValue(item, attribute).text;
}

}  // namespace parlotte::resource_text

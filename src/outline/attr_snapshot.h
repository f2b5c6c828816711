// A cache of the attributes of one item, which the creation of its window reads many times. It
// answers as the store does for the item that it holds, and sends all else to the store. A change
// to the item while it is held is not seen: it is loaded only around work that reads the item.
#pragma once

#include <optional>

#include "outline/attributes.h"

namespace parlotte {

// Holds nothing for the entries of the Window Defaults.
void AttrSnapLoad(OutlineSlot slot, HITEM item);
void AttrSnapClear();

// The item that carries the attribute, as AttrFindCarrier.
HITEM AttrSnapFindAttrItem(OutlineSlot slot, HITEM item, ItemType attribute);
uint16_t AttrSnapGetList(OutlineSlot slot, HITEM item, ItemType attribute);
ListAndInt AttrSnapGetListInt(OutlineSlot slot, HITEM item, ItemType attribute);
// The text stays valid until the snapshot or the item changes.
ListAndText AttrSnapGetText(OutlineSlot slot, HITEM item, ItemType attribute);
// A position or size in thousandths of an inch.
std::optional<int32_t> AttrSnapGetCoord(OutlineSlot slot, HITEM item, ItemType attribute);
std::optional<ItemRect> AttrSnapGetRect(OutlineSlot slot, HITEM item, SIZE cell);

}  // namespace parlotte

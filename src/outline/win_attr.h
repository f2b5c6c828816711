// The window-attribute record, into which windows and classes pack their attributes. Values are
// read and written through attributes.h.
#pragma once

#include <span>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// Whether the records of a type have a slot for the attribute.
bool WinAttrHas(ItemType type, ItemType attribute);

// The attributes of a type's record, in ascending order.
std::span<const ItemType> WinAttrListTypes(ItemType type);

// Gives an item a fresh record of defaults; those of a class object if it is one. A commented-out
// window keeps a record of the type that it had.
bool WinAttrCreate(HITEM item);
bool WinAttrCreate(HITEM item, ItemType recordType);

// The type of the item's record; kNone if it has none.
ItemType WinAttrRecordType(HITEM item);

// Each attribute has a bit in each of a record's bitmaps. Only some records have the second.
enum class WinAttrBitmap { kUsesClassDefault, kFromBase };
bool WinAttrTestFlag(HITEM item, ItemType attribute, WinAttrBitmap bitmap);
void WinAttrSetFlag(HITEM item, ItemType attribute, WinAttrBitmap bitmap, bool on);

}  // namespace parlotte

// Attributes that take their value from a class. The item still holds a copy of the value, and a
// flag says that the copy follows the class.
#pragma once

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// Whether the attribute takes part in inheritance, as giver or as taker.
bool ClassFindAttrSupplier(HITEM item, ItemType attribute);
// Whether the item can take the attribute from a class.
bool ClassAttrIsInherited(HITEM item, ItemType attribute);

bool AttrUsesClassDefault(HITEM item, ItemType attribute);
void AttrSetUsesClassDefault(HITEM item, ItemType attribute, bool on);

// Whether a class, or an object inside one, had the value from a base class.
bool AttrFromBase(HITEM item, ItemType attribute);
void AttrSetFromBase(HITEM item, ItemType attribute, bool on);

// Makes the item's own copy of the attribute its value, apart from the class's.
void ClassStopFollowing(HITEM item, ItemType attribute);

// The marker that asks for the class's value: an empty text, or the choice "Class Default".
bool AttrIsClassDefaultValue(HITEM item, ItemType attribute);

// Makes the attribute follow the class and copies the class's value; the type's default if no class
// has one.
void ClassPropagateChange(HITEM item, ItemType attribute);
// The same for each attribute, of the item and its tool bar, that follows or holds the marker.
void ClassPropagateAll(HITEM item);

// Makes every inheritable attribute of a new class object follow its class.
void ClassMarkInherited(HITEM item, bool sizeToo);

// Passes a changed attribute of a class, or of an object or tool bar inside one, on to all that
// follow it: derived classes, objects, class children and their windows.
void ClassApplyToObjects(HITEM changed, ItemType attribute);

}  // namespace parlotte

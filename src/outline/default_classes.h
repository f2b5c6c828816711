// The classes that new objects of each type take, as the application's Default Classes name them.
#pragma once

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// The class named for the object type, when it exists and is a class of that type; else null.
HITEM ItemDefaultClassInSlot(OutlineSlot slot, ItemType objectType);

// Makes a new item an object of its type's default class: it takes the class's values, and a
// container the class's members. False when the type has no default class.
bool ItemApplyDefaultClassInSlot(OutlineSlot slot, HITEM item);

}  // namespace parlotte

// Resource ids, by which exported resources name the items that have no name, such as labels and
// menu items. An id is unique within its window; 0 is none.
#pragma once

#include <cstdint>

#include "outline/handles.h"

namespace parlotte {

uint16_t ItemGetResourceId(HITEM item);
// False for a type that carries none. A change marks the outline modified.
bool ItemSetResourceId(HITEM item, uint16_t id);

// Gives a new id to each item below `top` that has none or shares its own. Returns their number.
int OutAssignResourceIds(HITEM top);

// The child of `parent` with that id.
HITEM ItemFindByUniqueId(HITEM parent, uint16_t id);

}  // namespace parlotte

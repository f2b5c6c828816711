// The marks: a selection of items, all children of one parent, with their subtrees.
#pragma once

#include <vector>

#include "outline/handles.h"

namespace parlotte {

bool ItemIsMarked(HITEM item);

// False if the item's parent is marked, or is not the parent of the other marked items.
bool ItemToggleMark(HITEM item);

HITEM OutMarkParent();
void OutSetMarkParent(HITEM parent);

// The marked children of the mark parent, in order.
std::vector<HITEM> OutMarkedItems();

// The next marked child of the mark parent after an item; after the root, the first.
HITEM OutNextMarked(HITEM item);
void OutUnmarkAll();
void OutDeleteMarked();

// The nearest window item at or above the first marked item.
HITEM OutMarkedWindowItem();

}  // namespace parlotte

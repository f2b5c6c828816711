// Adding items to the current outline and deleting them.
#pragma once

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

struct InsertOptions {
  bool defaultChildren = true;
  // Puts the item exactly where it is told and leaves the line counts alone. Otherwise the place is
  // made to show, and the item goes behind the parent's own sections.
  bool quiet = false;
  bool ownSegment = false;  // Even if its type does not ask for one.
};

// Inserts an item with its type's defaults after a child of `parent`, or first if `after` is null.
// It does not ask whether the type belongs there. Gives the null item, and leaves nothing, on
// failure.
HITEM ItemInsert(HITEM parent, HITEM after, ItemType type, InsertOptions options = {});
HITEM ItemAppendChild(HITEM parent, ItemType type, InsertOptions options = {});
HITEM ItemInsertAfter(HITEM sibling, ItemType type, InsertOptions options = {});
// As the child of that index, or as the last.
HITEM OutInsertChildAt(HITEM parent, int index, ItemType type, InsertOptions options = {});

// Moves an item behind one of its siblings, or to the front if `after` is null.
bool OutMoveItemAfter(HITEM after, HITEM item);

// Deletes an item and its subtree. False for the null item and the root.
bool ItemDelete(HITEM item);

// Returns the old type.
ItemType ItemSetType(HITEM item, ItemType type);

// Whether any number of such children may be added.
bool ItemTypeAllowsChild(ItemType parent, ItemType child);
// Whether the child is one of the parent's own sections, a comment or a blank line.
bool ItemTypeIsDefaultChild(ItemType parent, ItemType child);
// An allowed child or, if `orFixed`, a default child or an attribute.
bool ItemTypeAccepts(ItemType parent, ItemType child, bool orFixed);
// The same for an item, whose present children may matter. kNone stands for a blank line.
bool ItemCanTakeChild(HITEM item, ItemType child, bool orFixed);

}  // namespace parlotte

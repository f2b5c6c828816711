// Copying items into the current outline, from itself or from another.
#pragma once

#include "outline/handles.h"

namespace parlotte {

struct CopyOptions {
  bool contents = true;  // The children of Contents and Menu sections.
  bool actions = true;   // The children of the sections that hold code.
  bool ownSegment = false;
  bool moveWindows = false;  // The copies take over the live windows of their sources.
};

// Copies an item and its subtree under `parent`, after `after` or first, and leaves the line counts
// above alone. Gives the null item, and leaves nothing, on failure.
HITEM ItemCopyTree(HITEM parent, HITEM after, OutlineSlot sourceSlot, HITEM source,
                   CopyOptions options = {});

// The same as a user's change: the copy is collapsed, unmarked and counted among its parent's
// lines, and the outline is modified.
HITEM OutCopyItem(HITEM parent, HITEM after, OutlineSlot sourceSlot, HITEM source,
                  CopyOptions options = {});

}  // namespace parlotte

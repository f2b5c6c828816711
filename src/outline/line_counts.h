// The lines that items take in the outline's listing. An item's child lines are those of all that
// shows below it; none when it is collapsed.
#pragma once

#include <cstdint>

#include "outline/handles.h"

namespace parlotte {

int ItemGetLineCount(HITEM item);
// A count outside 0 to 255 is ignored. The ancestors follow if asked to.
void ItemSetLineCount(HITEM item, int count, bool tellAncestors = true);

int32_t ItemGetChildLines(HITEM item);
void ItemAddLinesToAncestors(HITEM item, int32_t lines);

bool ItemIsShown(HITEM item);
// Expands the item's ancestors. False if it was shown already, or is not listed.
bool ItemExpandToShow(HITEM item);

enum class Recount { kCollapse, kShowOneLevel, kShowAll };
// Returns the change of the item's child lines, which its ancestors follow.
int32_t ItemRecountChildLines(HITEM item, Recount mode);

}  // namespace parlotte

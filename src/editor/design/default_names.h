// The names that items get when they are added to a window: a prefix for the type and a number.
#pragma once

#include <string>

#include "outline/handles.h"

namespace parlotte {

// Such as "df3": one more than the siblings of the same kind, or than the highest such name.
// Empty for a type that is not named, such as a line.
std::string ItemDefaultName(OutlineSlot slot, HITEM item);

// Gives the item its default name and shows it. False when the type takes none.
bool ItemSetDefaultName(OutlineSlot slot, HITEM item);

}  // namespace parlotte

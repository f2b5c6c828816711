// Keeping the class children of objects and derived classes in line with the members of their
// classes. Each routine says whether it added or removed any.
#pragma once

#include "outline/handles.h"

namespace parlotte {

// For one class of an object, or one base of a class.
bool ClassMergeMembers(HITEM item, HITEM definition);

// For all of the item's classes, and for the objects inside it. Class children that no class
// accounts for are removed.
bool ClassMergeInherited(HITEM item);

// Brings every class and object of the outline in line, members and inherited values.
bool ClassReapplyAll();

}  // namespace parlotte

// Keeping the class children of objects and derived classes in line with the members of their
// classes. Each routine says whether it added or removed any.
#pragma once

#include "outline/handles.h"

namespace parlotte {

// For one class of an object, or one base of a class.
bool ClassMergeMembers(HITEM item, HITEM definition);

// Brings every class and object of the outline in line, members and inherited values. Class
// children that no class accounts for are removed.
bool ClassReapplyAll();

}  // namespace parlotte

// The shortcuts that read and store an element of an array, and the placed forms of those that
// reach one element.
#pragma once

#include "language/interpreter/shortcut.h"

namespace parlotte::exec {

// Reaching an element may make its array grow, but no more than the nodes would.
ScaledNumber ReadElement(const Shortcut& shortcut);
ScaledNumber StoreElement(const Shortcut& shortcut);

}  // namespace parlotte::exec

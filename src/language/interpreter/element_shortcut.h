// The shortcuts that read and store an element of an array, the placed forms of those that reach
// one element, and the store of the join of a string element and a literal.
#pragma once

#include "language/interpreter/shortcut.h"

namespace parlotte::exec {

// Reaching an element may make its array grow, but no more than the nodes would.
ScaledNumber ReadElement(const Shortcut& shortcut);
ScaledNumber StoreElement(const Shortcut& shortcut);

// Of `Set s = a[index] || 'text'` into a variable at a fixed place, whose index has a shortcut;
// nothing for a node of another form. The array's variable gets a shortcut of its own in `store`.
std::optional<Shortcut> ShortcutOfStoredJoin(const Node& node, std::deque<Shortcut>& store);

}  // namespace parlotte::exec

// How objects, class children and classes refer to each other. A reference is a name, which a
// compile turns into a stored HITEM; a run-only file keeps only the latter.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// The first class of exactly that name.
HITEM ClsFindByName(std::string_view name);

enum class ClassLink { kByName, kStored };

// The class that an item's "Class:" refers to. By name, a class that has lost its name is still
// found through the stored link.
HITEM ClsOfObject(HITEM object, ClassLink link);
// The class that an entry of Derived From refers to, in the same way.
HITEM ClsOfBaseEntry(HITEM entry, ClassLink link);

bool ItemSetClassName(HITEM object, std::string_view name);

// The objects inside a container class or window, each before those that it holds.
std::vector<HITEM> ClassMembers(HITEM container);

// Every class and top-level window of the outline, each followed by the objects inside it.
std::vector<HITEM> ClassRelatedItems();

// Each member of a class has a key, by which the class children made from it refer to it.
uint16_t ItemGetClassChildKey(HITEM member);
// Gives an item inside a class the class's next key.
bool ItemAssignClassChildKey(HITEM member);
HITEM ClassFindMember(HITEM definition, uint16_t key);

uint16_t ItemGetRefKey(HITEM classChild);
bool ItemSetRefKey(HITEM classChild, uint16_t key);

// The member that a class child stands for: as stored, and as found by its class and key.
HITEM ItemGetRefTarget(HITEM classChild);
HITEM ClassChildFindOrigin(HITEM classChild);

// Follows stored references to the first item that is not a class child.
HITEM ItemResolveRef(HITEM item);

// A section that has children, such as a Menu: the item's own, or else one that it inherits.
HITEM ItemFindInheritedChild(HITEM item, ItemType section, ClassLink link);

}  // namespace parlotte

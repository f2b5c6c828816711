/*
 * Matches the class children under an item to the members of a class by key: a member's class
 * child key against the ref key that a child carries. MemberMerge settles one pair of item and
 * class, first removing children without a member and then adding the missing ones. Synchroniser
 * follows an item to its classes and merges those first, so members pass down a chain of
 * derivations in one walk. ClassMergeMembers serves a single pair, while ClassReapplyAll runs one
 * Synchroniser over the outermost items.
 */
#include "outline/class_members.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "outline/attributes.h"
#include "outline/class_lookup.h"
#include "outline/hooks.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/line_counts.h"
#include "outline/marks.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "outline/win_attr.h"

namespace parlotte {
namespace {

void RemoveClassChild(HITEM child) {
  // The hook runs before the deletion, while the handle still names an item.
  OutHooks().removingClassChild(child);
  ItemDelete(child);
}

HITEM AppendWithoutExpanding(HITEM parent, ItemType type) {
  const HITEM item = ItemAppendChild(parent, type, {.quiet = true});
  if (ItemIsShown(item)) ItemAddLinesToAncestors(item, ItemGetLineCount(item));
  return item;
}

// The class children that one class gives to one object or derived class.
class MemberMerge {
 public:
  MemberMerge(HITEM item, HITEM definition) : item_(item), definition_(definition) {}

  bool Run() {
    std::vector<HITEM> members = ClassMembers(definition_);
    // A member without window attributes gets no key here and no child.
    std::erase_if(members, [](HITEM member) { return !ItemHasWinAttr(member); });
    std::set<uint16_t> keys;
    for (const HITEM member : members) {
      // Key 0 means that the member has none yet. It must get one before the children are
      // compared, since the key is all that ties them to it.
      if (ItemGetClassChildKey(member) == 0) ItemAssignClassChildKey(member);
      keys.insert(ItemGetClassChildKey(member));
    }

    // A member has one class child at most; a second one, as a copy or a damaged file may leave,
    // goes like one whose member is gone.
    bool changed = false;
    for (const HITEM child : ClassMembers(item_)) {
      // An item may have several bases and is merged once for each, so children of the other
      // classes must stay.
      if (!ComesFromDefinition(child)) continue;
      // With member keys 1 and 2 and children that refer to 1, 1 and 3, the first child is kept
      // and the other two go; the loop below then adds a child for 2.
      if (keys.contains(ItemGetRefKey(child)) && !children_.contains(ItemGetRefKey(child))) {
        children_[ItemGetRefKey(child)] = child;
      } else {
        RemoveClassChild(child);
        changed = true;
      }
    }
    for (const HITEM member : members) {
      if (!children_.contains(ItemGetClassChildKey(member))) changed |= AddChildFor(member);
    }
    return changed;
  }

 private:
  bool ComesFromDefinition(HITEM child) const {
    if (!ItemIsClassChild(child)) return false;
    // The class name decides first. Only when it finds no class is the child traced through the
    // member that it refers to.
    const HITEM named = ClsOfObject(child, ClassLink::kByName);
    return (named ? named : ItemEnclosingClass(ItemGetRefTarget(child))) == definition_;
  }

  // What stands in the item where a member or a section stands in the class.
  HITEM Counterpart(HITEM part) const {
    // The recursion climbs from the part until it meets the class itself or a window object, then
    // comes back down through the item and adds sections that it lacks. A window object is only
    // looked up, never made, so the result is null if its child does not exist.
    if (part == definition_) return item_;
    if (ItemIsWindowObject(part)) {
      const auto child = children_.find(ItemGetClassChildKey(part));
      return child == children_.end() ? HITEM() : child->second;
    }
    const HITEM owner = Counterpart(ItemParent(part));
    const HITEM section = ItemFindChild(owner, ItemGetType(part));
    return section ? section : AppendWithoutExpanding(owner, ItemGetType(part));
  }

  bool AddChildFor(HITEM member) {
    const HITEM place = Counterpart(ItemParent(member));
    const HITEM child = AppendWithoutExpanding(place, ItemGetType(member));
    if (!child) return false;
    // A child that is only partly tied could not be matched later, so it is deleted and not
    // reported as a change.
    if (!TieToMember(child, member)) {
      ItemDelete(child);
      return false;
    }
    ItemSetFlagInSubtree(child, ItemFlag::kNotListed, ItemIsNotListed(place));
    ItemSetFlagInSubtree(child, ItemFlag::kMarked, ItemIsMarked(place));
    ClassMarkInherited(child, true);
    ClassPropagateAll(child);
    // Members nested in this one find their place through this entry.
    children_[ItemGetClassChildKey(member)] = child;
    return true;
  }

  bool TieToMember(HITEM child, HITEM member) const {
    ItemSetFlag(child, ItemFlag::kClassChild, true);
    const bool hasName = !ItemGetText(member).empty();
    // The chain stops at the first step that fails. A child that itself lies in a class is a
    // member there too, so it needs a key of its own for the children made from it.
    return WinAttrCreate(child) && (!hasName || ItemSetText(child, ItemGetText(member))) &&
           ItemSetClassName(child, ItemGetText(definition_)) &&
           ItemSetRefKey(child, ItemGetClassChildKey(member)) &&
           AttrSetNumber(child, ItemType::kClassChildRefKey, DataCode::kItem, member.value) &&
           (!ItemEnclosingClass(child) || ItemAssignClassChildKey(child));
  }

  HITEM item_;
  HITEM definition_;
  std::map<uint16_t, HITEM> children_;  // By the key of their member.
};

// The bases of a class, or the class of an object, as far as they are of the right kind.
std::vector<HITEM> ClassesOf(HITEM item) {
  std::vector<HITEM> classes;
  // A class child is left out here because it follows its member; MergeMember deals with it.
  if (ItemIsClassObject(item) && !ItemIsClassChild(item)) {
    classes.push_back(ClsOfObject(item, ClassLink::kByName));
  }
  for (const HITEM entry : ItemChildren(ItemFindChild(item, ItemType::kDerivedFrom))) {
    classes.push_back(ClsOfBaseEntry(entry, ClassLink::kByName));
  }
  const ItemType kind = ClassMappedType(ItemGetType(item));
  std::erase_if(classes, [&](HITEM found) { return ClassMappedType(ItemGetType(found)) != kind; });
  return classes;
}

// Brings each class in line before those that take from it. A class that takes from itself, however
// indirectly, is passed over where the ring closes.
class Synchroniser {
 public:
  bool Merge(HITEM item) {
    // Each item is handled once, however many others lead to it.
    if (!started_.insert(item).second) return false;
    bool changed = false;
    for (const HITEM definition : ClassesOf(item)) {
      changed |= Merge(definition);
      // If A takes from B and B from A, Merge(A) starts both. B finds A started but not finished
      // and takes nothing from it; A then takes the members of the finished B.
      if (finished_.contains(definition)) changed |= ClassMergeMembers(item, definition);
    }
    ClassPropagateAll(item);
    // The members are listed after the classes were merged, so children added just now are visited
    // too.
    for (const HITEM member : ClassMembers(item)) changed |= MergeMember(member);
    finished_.insert(item);
    return changed;
  }

 private:
  bool MergeMember(HITEM member) {
    if (!ItemIsClassChild(member)) return ItemIsClassObject(member) && Merge(member);
    if (ClassChildFindOrigin(member)) {
      ClassPropagateAll(member);
      return false;
    }
    RemoveClassChild(member);
    return true;
  }

  std::set<HITEM> started_;
  std::set<HITEM> finished_;
};

}  // namespace

bool ClassMergeMembers(HITEM item, HITEM definition) {
  // An item inside the class would have to contain a copy of itself.
  if (!ItemIsContainerClass(definition) || ItemEnclosingClass(item) == definition) return false;
  const bool changed = MemberMerge(item, definition).Run();
  if (changed) OutHooks().membersChanged(item);
  return changed;
}

bool ClassReapplyAll() {
  std::vector<HITEM> tops = ClassRelatedItems();
  // Merge descends into members itself, so items inside a form or MDI window are not starting
  // points.
  std::erase_if(tops, [](HITEM item) { return ItemEnclosingFormOrMdi(ItemParent(item)); });
  Synchroniser synchroniser;
  bool changed = false;
  for (const HITEM item : tops) changed |= synchroniser.Merge(item);
  return changed;
}

}  // namespace parlotte

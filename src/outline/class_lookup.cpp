#include "outline/class_lookup.h"

#include <algorithm>
#include <vector>

#include "outline/attributes.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/storage/data_area.h"
#include "outline/walks.h"

namespace parlotte {
namespace {

// References come from files and may run in a ring; no sound chain is this long.
constexpr int kMaxReferenceChain = 100;

HITEM ResolveClass(std::string_view name, HITEM stored, ClassLink link) {
  if (!ItemIsClass(stored)) stored = {};
  if (link == ClassLink::kStored) return stored;
  if (stored && (ItemGetText(stored).empty() || ItemGetText(stored) == name)) return stored;
  return ClsFindByName(name);
}

HITEM StoredReference(HITEM item, ItemType attribute) {
  return {store::NumberOf(AttrFindData(item, attribute, DataCode::kItem))};
}

// The class that the link gives, or else the one that the other kind of link does.
HITEM EitherLink(HITEM (*find)(HITEM, ClassLink), HITEM item, ClassLink link) {
  if (const HITEM found = find(item, link)) return found;
  return find(item, ClassLink::kByName);
}

HITEM FindInheritedChild(HITEM item, ItemType section, ClassLink link, std::vector<HITEM>& seen) {
  if (!item || std::ranges::find(seen, item) != seen.end()) return {};
  seen.push_back(item);
  if (const HITEM own = ItemFindChild(item, section); own != item && ItemFirstChild(own))
    return own;

  if (ItemIsClassChild(item))
    return FindInheritedChild(ClassChildFindOrigin(item), section, link, seen);
  if (ItemIsClassObject(item)) {
    return FindInheritedChild(EitherLink(ClsOfObject, item, link), section, link, seen);
  }
  if (!ItemIsClass(item)) return {};
  for (const HITEM entry : ItemChildren(ItemFindChild(item, ItemType::kDerivedFrom))) {
    const HITEM base = EitherLink(ClsOfBaseEntry, entry, link);
    if (ItemGetType(base) != ItemGetType(item)) continue;
    if (const HITEM found = FindInheritedChild(base, section, link, seen)) return found;
  }
  return {};
}

}  // namespace

HITEM ClsFindByName(std::string_view name) {
  if (name.empty()) return {};
  for (const HITEM item : ItemChildren(OutGlobalSection(ItemType::kClassDefinitions))) {
    if (ItemIsClass(item) && ItemGetText(item) == name) return item;
  }
  return {};
}

HITEM ClsOfObject(HITEM object, ClassLink link) {
  return ResolveClass(store::TextOf(AttrFindData(object, ItemType::kClass, DataCode::kText)),
                      StoredReference(object, ItemType::kClass), link);
}

HITEM ClsOfBaseEntry(HITEM entry, ClassLink link) {
  return ResolveClass(ItemGetText(entry), ItemGetReference(entry), link);
}

bool ItemSetClassName(HITEM object, std::string_view name) {
  return AttrSetText(object, ItemType::kClass, name);
}

uint16_t ItemGetClassChildKey(HITEM member) { return AttrGetInt(member, ItemType::kClassChildKey); }

bool ItemAssignClassChildKey(HITEM member) {
  const HITEM definition = ItemEnclosingClass(member);
  const uint16_t key = AttrGetInt(definition, ItemType::kNextClassChildKey) + 1;
  return AttrSetNumber(definition, ItemType::kNextClassChildKey, DataCode::kInt, key) &&
         AttrSetNumber(member, ItemType::kClassChildKey, DataCode::kInt, key);
}

std::vector<HITEM> ClassMembers(HITEM container) {
  constexpr ObjectWalk kAll = {.deep = true, .toolBar = true};
  std::vector<HITEM> members;
  if (ItemIsMdiWindow(container)) {
    for (const HITEM window : ItemChildren(ItemContents(container))) {
      members.push_back(window);
      std::ranges::copy(ItemCollectWindowObjects(window, kAll), std::back_inserter(members));
    }
  }
  std::ranges::copy(ItemCollectWindowObjects(container, kAll), std::back_inserter(members));
  return members;
}

std::vector<HITEM> ClassRelatedItems() {
  std::vector<HITEM> items;
  for (const HITEM section :
       {OutGlobalSection(ItemType::kClassDefinitions), OutApplicationItem()}) {
    for (const HITEM item : ItemChildren(section)) {
      if (!ItemHasWinAttr(item)) continue;
      items.push_back(item);
      std::ranges::copy(ClassMembers(item), std::back_inserter(items));
    }
  }
  return items;
}

HITEM ClassFindMember(HITEM definition, uint16_t key) {
  if (key == 0) return {};
  for (const HITEM member : ClassMembers(definition)) {
    if (ItemHasWinAttr(member) && ItemGetClassChildKey(member) == key) return member;
  }
  return {};
}

uint16_t ItemGetRefKey(HITEM classChild) {
  return AttrGetInt(classChild, ItemType::kClassChildRefKey);
}

bool ItemSetRefKey(HITEM classChild, uint16_t key) {
  return AttrSetNumber(classChild, ItemType::kClassChildRefKey, DataCode::kInt, key);
}

HITEM ItemGetRefTarget(HITEM classChild) {
  const HITEM target = StoredReference(classChild, ItemType::kClassChildRefKey);
  return ItemExists(target) ? target : HITEM();
}

HITEM ClassChildFindOrigin(HITEM classChild) {
  const uint16_t key = ItemGetRefKey(classChild);
  const HITEM stored = ItemGetRefTarget(classChild);
  const HITEM named = ClsOfObject(classChild, ClassLink::kByName);
  if (stored && ItemGetClassChildKey(stored) == key &&
      (!named || named == ItemEnclosingClass(stored))) {
    return stored;
  }
  if (named) return ClassFindMember(named, key);
  const HITEM object = ItemEnclosingContainerClass(ItemParent(classChild));
  return ClassFindMember(ClsOfObject(object, ClassLink::kByName), key);
}

HITEM ItemResolveRef(HITEM item) {
  for (int step = 0; step < kMaxReferenceChain; ++step) {
    if (!ItemIsClassChild(item)) return item;
    item = ItemGetRefTarget(item);
  }
  return {};
}

HITEM ItemFindInheritedChild(HITEM item, ItemType section, ClassLink link) {
  std::vector<HITEM> seen;
  return FindInheritedChild(item, section, link, seen);
}

}  // namespace parlotte

/*
 * Finds the class that the application names for an object type and makes an item an object of it.
 * The item gets its class name and flag first, then the inherited values and, for a container, the
 * members.
 */
#include "outline/default_classes.h"

#include "outline/class_lookup.h"
#include "outline/class_members.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/item_flags.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/type_groups.h"
#include "resources/item_type_table.h"

namespace parlotte {

HITEM ItemDefaultClassInSlot(OutlineSlot slot, ItemType objectType) {
  const OutlineScope scope(slot);
  const HITEM defaults =
      ItemFindChild(ItemFindChild(OutApplicationItem(), ItemType::kGlobalDeclarations),
                    ItemType::kDefaultClasses);
  const ItemType entryType = DefaultClassItemTypeForObjectType(objectType);
  if (!defaults || entryType == ItemType::kNone) return {};
  const HITEM entry = ItemFindChild(defaults, entryType);
  if (!entry || ItemGetText(entry).empty()) return {};
  const HITEM definition = ClsFindByName(ItemGetText(entry));
  // A class of the right name but of another type is refused.
  return ItemGetType(definition) == ClsItemTypeForObjectType(objectType) ? definition : HITEM{};
}

bool ItemApplyDefaultClassInSlot(OutlineSlot slot, HITEM item) {
  const OutlineScope scope(slot);
  const HITEM definition = ItemDefaultClassInSlot(slot, ItemGetType(item));
  // An item without a default class is left as it was.
  if (!definition || !ItemSetClassName(item, ItemGetText(definition))) return false;
  ItemSetFlag(item, ItemFlag::kClassObject, true);
  ClassMarkInherited(item, true);
  // The tool bar is an item of its own, so marking its parent's values does not cover it.
  if (const HITEM toolBar = ItemFindChild(item, ItemType::kToolBar)) {
    ClassMarkInherited(toolBar, true);
  }
  ClassPropagateAll(item);
  if (TypeIsContainerClass(ItemGetType(definition))) ClassMergeMembers(item, definition);
  return true;
}

}  // namespace parlotte

/*
 * Builds the item-type table on first use and answers lookups in it, while the mappings between a
 * window kind's object, class and default-class types search ObjectKinds() and leave the table
 * alone.
 */
#include "resources/item_type_table.h"

#include <algorithm>

#include "resources/item_types/builder.h"

namespace parlotte {
namespace {

using item_types::ObjectKind;

item_types::Table BuildTable() {
  // Adding a type overwrites its whole entry, so a subject may amend a type only after the subject
  // that adds it.
  item_types::Table table;
  AddApplication(table);
  AddCode(table);
  AddWindowAttributes(table);
  AddWindows(table);
  return table;
}

ItemType MapKind(ItemType type, ItemType ObjectKind::*from, ItemType ObjectKind::*to) {
  const std::span<const ObjectKind> kinds = item_types::ObjectKinds();
  const auto kind = std::ranges::find(kinds, type, from);
  return kind == kinds.end() ? ItemType::kNone : (*kind).*to;
}

}  // namespace

const ItemTypeInfo& DescribeItemType(ItemType type) {
  // Built once, on the first call. The functions that fill it must not call DescribeItemType, as
  // re-entering this initialization is undefined.
  static const item_types::Table table = BuildTable();
  return table[type];
}

ItemType ClsItemTypeForObjectType(ItemType objectType) {
  return MapKind(objectType, &ObjectKind::object, &ObjectKind::classType);
}

ItemType ObjectTypeForClsItemType(ItemType classType) {
  return MapKind(classType, &ObjectKind::classType, &ObjectKind::object);
}

ItemType DefaultClassItemTypeForObjectType(ItemType objectType) {
  return MapKind(objectType, &ObjectKind::object, &ObjectKind::defaultClass);
}

}  // namespace parlotte

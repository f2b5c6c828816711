/*
 * Answers yes-or-no questions about an item by combining its type with its flags, its parent or
 * the class or MDI window around it. Nothing here changes an outline. The broader tests build on
 * the narrower ones, so a change to ItemIsObjectInClass or ItemIsClassObject also shifts the
 * answers for containers and tool bars.
 */
#include "outline/predicates.h"

#include "outline/storage/state.h"

namespace parlotte {

bool ItemIsRoot(HITEM item) {
  const store::RecordRef found = store::FindItem(item);
  return found && found.record().Has(store::RecordFlag::kRoot);
}

bool ItemIsWindowObjectOfClass(HITEM item) {
  const ItemType type = ItemGetType(item);
  // A class answers for its objects, through its mapped type; where the class itself stands does
  // not count.
  if (ItemTypeIsClass(type)) return ItemTypeHasFlag(ClassMappedType(type), TypeFlag::kWindowObject);
  return (ItemTypeHasFlag(type, TypeFlag::kWindowObject) || TypeIsToolBar(type)) &&
         ItemEnclosingClass(item);
}

bool ItemIsContainerObjectType(HITEM item) {
  const ItemType type = ItemGetType(item);
  return ItemTypeIsClass(type) && TypeHasContents(ObjectTypeForClsItemType(type));
}

bool ItemIsMdiChildWindow(HITEM item) {
  return TypeIsFormOrTableWindow(ItemGetType(item)) && ItemEnclosingMdiWindow(item);
}

bool ItemIsWindowParameter(HITEM item) {
  using enum ItemType;
  return ItemGetType(item) == kFunctionalObject &&
         TypeIsOneOf(ItemGetType(ItemParent(item)), kWindowParameters, kParameters);
}

bool ItemIsClassObject(HITEM item) {
  // The flag alone is not enough: a comment-like item that carries it is no class object.
  return ItemHasFlag(item, ItemFlag::kClassObject) && !TypeIsCommentLike(ItemGetType(item));
}

bool ItemIsClassChild(HITEM item) {
  return ItemHasFlag(item, ItemFlag::kClassChild) &&
         ItemGetType(item) != ItemType::kClassItemMarker;
}

bool ItemIsObjectInClass(HITEM item) {
  return ItemHasTypeFlag(item, TypeFlag::kWindowObject) && ItemEnclosingClass(item);
}

bool ItemIsContainerClassOrObject(HITEM item) {
  return TypeIsContainer(ItemGetType(item)) && (ItemIsClass(item) || ItemIsClassObject(item));
}

bool ItemIsClassToolBar(HITEM item) {
  if (!TypeIsToolBar(ItemGetType(item))) return false;
  // The window decides; flags on the tool bar itself are not looked at.
  const HITEM window = ItemParent(item);
  return ItemIsClass(window) || ItemIsFromClass(window);
}

bool ItemIsInheritedToolBar(HITEM item) {
  return ItemIsClassToolBar(item) ||
         (TypeIsToolBar(ItemGetType(item)) && ItemIsObjectInClass(ItemParent(item)));
}

}  // namespace parlotte

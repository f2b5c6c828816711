#include "outline/walks.h"

#include "outline/outlines.h"
#include "outline/predicates.h"

namespace parlotte {
namespace {

bool WalkObjects(HITEM owner, const ItemVisitor& visit, ObjectWalk options) {
  return ItemWalkChildren(ItemContents(owner), [&](HITEM object) {
    if (!visit(object)) return false;
    return !options.deep || !ItemHasChildWindows(object) ||
           ItemWalkWindowTree(object, visit, options);
  });
}

bool WalkTopLevelItems(const ItemVisitor& visit) {
  return ItemWalkChildren(OutApplicationItem(), [&](HITEM item) {
    return !TypeIsTopOrMdi(ItemGetType(item)) || visit(item);
  });
}

}  // namespace

bool ItemWalkChildren(HITEM item, const ItemVisitor& visit) {
  for (HITEM child = ItemFirstChild(item); child;) {
    const HITEM next = ItemNextSibling(child);
    if (!visit(child)) return false;
    child = next;
  }
  return true;
}

bool ItemWalkWindowTree(HITEM item, const ItemVisitor& visit, ObjectWalk options) {
  const ItemType type = ItemGetType(item);
  const bool holdsObjects = TypeHasChildWindows(type) || TypeIsFennickWindow(ClassMappedType(type));
  if (holdsObjects && !WalkObjects(item, visit, options)) return false;
  if (!options.toolBar || !TypeIsWindowOrClass(type)) return true;
  return WalkObjects(ItemFindChild(item, ItemType::kToolBar), visit, options);
}

std::vector<HITEM> ItemCollectWindowObjects(HITEM item, ObjectWalk options) {
  std::vector<HITEM> objects;
  const auto collect = [&](HITEM object) {
    objects.push_back(object);
    return true;
  };
  ItemWalkWindowTree(item, collect, options);
  return objects;
}

bool OutEnumWindows(const ItemVisitor& visit, WindowWalk options) {
  const auto visitObjects = [&](HITEM window) {
    return !options.objects || ItemWalkWindowTree(window, visit, {.deep = true, .toolBar = true});
  };
  const auto visitWindow = [&](HITEM window) { return visit(window) && visitObjects(window); };
  return WalkTopLevelItems([&](HITEM window) {
    if (!ItemIsMdiWindow(window)) return visitWindow(window);
    return visitObjects(window) &&
           (!options.mdiChildren || ItemWalkChildren(ItemContents(window), visitWindow));
  });
}

bool OutWalkMdiWindows(const ItemVisitor& visit, MdiWalk options) {
  return WalkTopLevelItems([&](HITEM window) {
    if (!ItemIsMdiWindow(window)) return true;
    if (options.windows && !visit(window)) return false;
    return !options.toolBars ||
           ItemWalkWindowTree(window, visit, {.deep = options.deep, .toolBar = true});
  });
}

bool OutEnumNamedMenus(HITEM item, const ItemVisitor& visit) {
  for (const HITEM owner : ItemAndAncestors(item)) {
    const HITEM menus =
        ItemGetType(owner) == ItemType::kApplication
            ? OutGlobalSection(ItemType::kNamedMenus)
            : ItemFindChild(ItemIsTopLevelWindow(owner) ? owner : HITEM(), ItemType::kNamedMenus);
    if (!ItemWalkChildren(menus, visit)) return false;
  }
  return true;
}

bool OutEnumInternalFunctions(HITEM item, const ItemVisitor& visit) {
  return ItemWalkChildren(item ? item : OutGlobalSection(ItemType::kInternalFunctions), visit);
}

bool OutEnumLibraries(const ItemVisitor& visit) {
  const HITEM functions = OutGlobalSection(ItemType::kExternalFunctions);
  for (HITEM library = ItemFindChild(functions, ItemType::kLibraryName); library;) {
    const HITEM next = ItemNextSibling(library);
    if (!visit(library)) return false;
    library = next;
  }
  return true;
}

bool OutEnumExternalFunctions(const ItemVisitor& visit) {
  return OutEnumLibraries([&](HITEM library) { return ItemWalkChildren(library, visit); });
}

bool OutEnumResources(const ItemVisitor& visit) {
  return ItemWalkChildren(OutGlobalSection(ItemType::kResources), visit);
}

}  // namespace parlotte

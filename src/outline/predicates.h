// Questions about an item of the current outline. All are false for the null item.
#pragma once

#include "outline/item_flags.h"
#include "outline/navigation.h"
#include "outline/type_groups.h"

namespace parlotte {

inline bool ItemHasTypeFlag(HITEM item, TypeFlag flag) {
  return ItemTypeHasFlag(ItemGetType(item), flag);
}

inline bool ItemHasWindow(HITEM item) { return ItemTypeHasWindow(ItemGetType(item)); }
inline bool ItemHasChildWindows(HITEM item) { return ItemTypeHasChildWindows(ItemGetType(item)); }
inline bool ItemHasWinAttr(HITEM item) { return ItemHasTypeFlag(item, TypeFlag::kWinAttrRecord); }
inline bool ItemHasActionCode(HITEM item) { return ItemTypeHasActionCode(ItemGetType(item)); }
inline bool ItemIsScope(HITEM item) { return ItemHasTypeFlag(item, TypeFlag::kScope); }
inline bool ItemIsClass(HITEM item) { return ItemTypeIsClass(ItemGetType(item)); }
inline bool ItemIsWindowObject(HITEM item) { return ItemTypeIsWindowObject(ItemGetType(item)); }
inline bool ItemIsContainerClass(HITEM item) { return TypeIsContainerClass(ItemGetType(item)); }
inline bool ItemIsStructType(HITEM item) { return TypeIsStructType(ItemGetType(item)); }
inline bool ItemIsChildTable(HITEM item) { return TypeIsChildTable(ItemGetType(item)); }
inline bool ItemIsQueryTable(HITEM item) { return TypeIsFennickWindow(ItemGetType(item)); }

// These three hold for the classes of such windows too.
inline bool ItemIsTopLevelWindow(HITEM item) { return TypeIsWindowOrClass(ItemGetType(item)); }
inline bool ItemIsFormOrMdi(HITEM item) { return TypeIsContainer(ItemGetType(item)); }
inline bool ItemIsMdiWindow(HITEM item) {
  return ClassMappedType(ItemGetType(item)) == ItemType::kMdiWindow;
}

bool ItemIsMdiChildWindow(HITEM item);

// An object of a functional class among a window's or a function's parameters.
bool ItemIsWindowParameter(HITEM item);

// An object whose "Class:" names its class.
bool ItemIsClassObject(HITEM item);
// An item that stands for a member of its container's class.
bool ItemIsClassChild(HITEM item);
inline bool ItemIsFromClass(HITEM item) {
  return ItemIsClassObject(item) || ItemIsClassChild(item);
}

// A window object that lies inside a class definition.
bool ItemIsObjectInClass(HITEM item);

// A container class, or an object of one.
bool ItemIsContainerClassOrObject(HITEM item);

// The tool bar of a class or of a window that comes from one.
bool ItemIsClassToolBar(HITEM item);
// That, or the tool bar of a window inside a class.
bool ItemIsInheritedToolBar(HITEM item);

}  // namespace parlotte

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

// One test for two questions: the top-level windows and their classes are one group.
inline bool ItemIsTopLevelWindowOrMdi(HITEM item) { return ItemIsTopLevelWindow(item); }
inline bool ItemTypeIsTopLevelWindowOrClass(ItemType type) { return TypeIsWindowOrClass(type); }
inline bool ItemIsTopLevelWindowOrClass(HITEM item) { return ItemIsTopLevelWindow(item); }
// A form, table window or dialog box: no MDI window and no class.
inline bool ItemIsTopLevelForm(HITEM item) { return TypeIsTopWindow(ItemGetType(item)); }

// A query table counts as the plain table of its kind.
inline ItemType ItemGetBaseType(HITEM item) { return ItemTypeBase(ItemGetType(item)); }

// The entries of Default Classes.
constexpr bool ItemTypeIsDefaultClassEntry(ItemType type) {
  using enum ItemType;
  const auto number = static_cast<uint16_t>(type);
  return (number >= static_cast<uint16_t>(kDefaultFormWindowClass) &&
          number <= static_cast<uint16_t>(kDefaultMdiWindowClass)) ||
         (number >= static_cast<uint16_t>(kDefaultSpinFieldClass) &&
          number <= static_cast<uint16_t>(kDefaultCustomControlClass));
}

// The room that the format text of an attribute is given.
constexpr size_t TypeFormatTextSize(ItemType type) { return type == ItemType::kFormat ? 8 : 20; }

// The top item of an outline.
bool ItemIsRoot(HITEM item);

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

// A class whose objects are window objects, or a window object or tool bar inside a class.
bool ItemIsWindowObjectOfClass(HITEM item);

// A class whose objects hold other objects.
bool ItemIsContainerObjectType(HITEM item);

// Both give false for the null item.
inline bool ItemSetClassObject(HITEM item, bool on) {
  return ItemSetFlag(item, ItemFlag::kClassObject, on);
}
inline bool ItemSetClassChild(HITEM item, bool on) {
  return ItemSetFlag(item, ItemFlag::kClassChild, on);
}

// A container class, or an object of one.
bool ItemIsContainerClassOrObject(HITEM item);

// The tool bar of a class or of a window that comes from one.
bool ItemIsClassToolBar(HITEM item);
// That, or the tool bar of a window inside a class.
bool ItemIsInheritedToolBar(HITEM item);

}  // namespace parlotte

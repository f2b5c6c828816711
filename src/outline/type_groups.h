// The groups of item types that the program tells apart.
#pragma once

#include "resources/item_type_table.h"

namespace parlotte {

template <typename... Types>
constexpr bool TypeIsOneOf(ItemType type, Types... types) {
  return ((type == types) || ...);
}

// Comments and blank lines, which most walks pass over.
constexpr bool TypeIsSkipped(ItemType type) {
  return TypeIsOneOf(type, ItemType::kComment, ItemType::kBlankLine);
}

constexpr bool TypeIsCommentLike(ItemType type) {
  return TypeIsOneOf(type, ItemType::kComment, ItemType::kClassItemMarker);
}

constexpr bool TypeIsDataField(ItemType type) {
  using enum ItemType;
  return TypeIsOneOf(type, kDataField, kMultilineField, kColumn, kComboBox, kSpinField);
}

// The objects whose own text is their label and not a name.
constexpr bool TypeIsLabelItem(ItemType type) {
  return TypeIsOneOf(type, ItemType::kGroupBox, ItemType::kBackgroundText);
}

constexpr bool TypeIsToolBar(ItemType type) { return type == ItemType::kToolBar; }

constexpr bool TypeIsFennickWindow(ItemType type) {
  return TypeIsOneOf(type, ItemType::kQueryChildTable, ItemType::kQueryTableWindow);
}

// A query table counts as the plain table of its kind.
constexpr ItemType ItemTypeBase(ItemType type) {
  using enum ItemType;
  if (type == kQueryChildTable) return kChildTable;
  return type == kQueryTableWindow ? kTableWindow : type;
}

constexpr bool TypeIsChildTable(ItemType type) {
  return ItemTypeBase(type) == ItemType::kChildTable;
}

constexpr bool TypeIsTableWindow(ItemType type) {
  return TypeIsOneOf(ItemTypeBase(type), ItemType::kTableWindow, ItemType::kChildTable);
}

// The windows that can be children of an MDI window.
constexpr bool TypeIsFormOrTableWindow(ItemType type) {
  return TypeIsOneOf(ItemTypeBase(type), ItemType::kFormWindow, ItemType::kTableWindow);
}

constexpr bool TypeIsTopWindow(ItemType type) {
  return TypeIsFormOrTableWindow(type) || type == ItemType::kDialogBox;
}

constexpr bool TypeIsTopOrMdi(ItemType type) {
  return TypeIsTopWindow(type) || type == ItemType::kMdiWindow;
}

constexpr bool TypeIsAutoCreatable(ItemType type) {
  return TypeIsFormOrTableWindow(type) || type == ItemType::kMdiWindow;
}

constexpr bool TypeIsFormOrTable(ItemType type) {
  return TypeIsTopWindow(type) || TypeIsChildTable(type);
}

// The windows that hold others. TypeHasChildWindows is a different group.
constexpr bool ItemTypeHasChildWindows(ItemType type) {
  return TypeIsFormOrTable(type) || type == ItemType::kMdiWindow;
}

constexpr bool TypeIsWindowDef(ItemType type) {
  return ItemTypeHasChildWindows(type) || TypeIsToolBar(type);
}

// The types whose contents a walk over window objects enters.
constexpr bool TypeHasChildWindows(ItemType type) {
  using enum ItemType;
  return TypeIsOneOf(type, kFormWindow, kTableWindow, kChildTable, kDialogBox, kDialogBoxClass,
                     kFormWindowClass, kTableWindowClass, kChildTableClass, kToolBar);
}

// Top-level windows and their classes.
constexpr bool TypeIsWindowOrClass(ItemType type) {
  using enum ItemType;
  return TypeIsTopOrMdi(type) ||
         TypeIsOneOf(type, kDialogBoxClass, kFormWindowClass, kTableWindowClass, kMdiWindowClass,
                     kQueryTableWindowClass);
}

constexpr bool TypeIsTopContainerClass(ItemType type) {
  using enum ItemType;
  return TypeIsOneOf(type, kDialogBoxClass, kFormWindowClass, kTableWindowClass, kMdiWindowClass,
                     kQueryChildTableClass, kQueryTableWindowClass);
}

constexpr bool TypeIsContainerClass(ItemType type) {
  return TypeIsTopContainerClass(type) || type == ItemType::kChildTableClass;
}

constexpr bool TypeIsContainer(ItemType type) {
  return ItemTypeHasChildWindows(type) || TypeIsContainerClass(type);
}

constexpr bool TypeIsWindowsMenu(ItemType type) {
  return TypeIsOneOf(type, ItemType::kWindowsMenu, ItemType::kNamedWindowsMenu);
}

// The definitions under Named Menus.
constexpr bool TypeIsMenuBar(ItemType type) {
  return TypeIsOneOf(type, ItemType::kNamedMenu, ItemType::kNamedWindowsMenu);
}

constexpr bool TypeIsMenu(ItemType type) {
  return TypeIsWindowsMenu(type) || TypeIsMenuBar(type) ||
         TypeIsOneOf(type, ItemType::kPopupMenu, ItemType::kNamedMenuReference);
}

constexpr bool TypeIsStructType(ItemType type) {
  return TypeIsOneOf(type, ItemType::kStruct, ItemType::kStructPointer, ItemType::kNestedStruct);
}

inline bool ItemTypeHasWindow(ItemType type) {
  return ItemTypeHasFlag(type, TypeFlag::kCreatesWindow);
}

inline bool ItemTypeHasActionCode(ItemType type) {
  return ItemTypeHasFlag(type, TypeFlag::kActionCode);
}

inline bool ItemTypeIsClass(ItemType type) {
  return ItemTypeHasFlag(type, TypeFlag::kClassDefinition);
}

inline bool ItemTypeIsWindowObject(ItemType type) {
  return ItemTypeHasFlag(type, {TypeFlag::kWindowObject, TypeFlag::kFunctionalObject});
}

// For a class, the type of its objects; any other type unchanged.
inline ItemType ClassMappedType(ItemType type) {
  return ItemTypeIsClass(type) ? ObjectTypeForClsItemType(type) : type;
}

// The type of the section that holds the objects of a window or window class.
inline ItemType TypeContentsSection(ItemType type) {
  const ItemType window = ClassMappedType(type);
  if (TypeIsTableWindow(window)) return ItemType::kTableContents;
  return window == ItemType::kMdiWindow ? ItemType::kMdiContents : ItemType::kContents;
}

// The windows that hold controls or columns.
constexpr bool TypeHasContents(ItemType type) {
  return TypeIsFormOrTable(type) || TypeIsToolBar(type);
}

}  // namespace parlotte

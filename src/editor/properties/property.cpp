/*
 * Decides which template rows an item gets, which item carries each row's value, and whether the
 * row is read-only or gray. FindProperty looks for the carrier first and then puts the item
 * through three filters, yielding nothing as soon as one of them fails. The result keeps a pointer
 * to the row it was given, so the row must outlive the property. Graying is left out of the
 * result: IsGrayed works it out from the carrier at each call.
 */
#include "editor/properties/property.h"

#include "editor/dialogs/menu_item.h"
#include "editor/properties/object_commands.h"
#include "language/interpreter/run.h"
#include "outline/attributes.h"
#include "outline/item_text.h"
#include "outline/predicates.h"
#include "windows/vbx/vbx_host.h"

namespace parlotte {
namespace {

using enum ItemType;

bool IsFontAttribute(ItemType attribute) {
  return TypeIsOneOf(attribute, kFontName, kFontSize, kFontEnhancement);
}

bool IsFontOrColor(ItemType attribute) {
  return IsFontAttribute(attribute) ||
         TypeIsOneOf(attribute, kBackgroundColor, kTextColor, kBorderColor, kLineColor);
}

bool IsVbxControl(HITEM item) { return WndIsVbxItem(item); }

bool HasPropertyEditor(HITEM item) { return !ItemValueText(item, kClassDllName).empty(); }

// Each limit shuts a row out on one side, so a row without limits passes for any item. A row with
// kClassesOnly and kWhileChangeable appears for a class while nothing is running, and nowhere
// else. An inherited tool bar counts as a class here.
bool MeetsLimits(HITEM item, Flags<RowLimit> limits) {
  const bool isClass = ItemIsClass(item) || ItemIsInheritedToolBar(item);
  return !limits.Has(isClass ? RowLimit::kObjectsOnly : RowLimit::kClassesOnly) &&
         !limits.Has(ExecIsRunning() ? RowLimit::kWhileChangeable : RowLimit::kWhileReadOnly);
}

bool SuitsKind(ItemType type, RowKind kind) {
  if (kind == RowKind::kOwnTitle) return TypeIsLabelItem(type);
  if (kind != RowKind::kName) return true;
  return ItemTypeHasWindow(type) && !TypeIsLabelItem(type) &&
         !TypeIsOneOf(type, kFrame, kLine, kToolBar);
}

// Some items have attributes that they pay no heed to.
bool Heeds(HITEM item, ItemType attribute) {
  // This case returns before the query table and VBX tests, so a View row depends only on the
  // class library's name and the window type.
  if (attribute == kView) {
    return HasPropertyEditor(item) &&
           !TypeIsOneOf(ItemGetType(item), kTableWindow, kQueryTableWindow);
  }
  if (attribute == kSystemMenu) return !ItemIsMdiChildWindow(item);
  if (ItemIsQueryTable(item)) {
    if (attribute == kBrowseBar) return AttrGetList(item, kView) != choice::kTableView;
    return !IsFontOrColor(attribute);
  }
  const bool isKeptByVbx =
      IsFontOrColor(attribute) || TypeIsOneOf(attribute, kTitle, kWindowStyle, kWindowExStyle,
                                              kCustomVerticalScroll, kHorizontalScroll, kHollow);
  return !isKeptByVbx || !IsVbxControl(item);
}

// A null handle, as when the item has no tool bar child, makes FindProperty leave the row out.
HITEM FindCarrier(HITEM item, ItemType attribute) {
  const bool isOfToolBar =
      TypeIsOneOf(attribute, kToolBarVisible, kToolBarSize, kToolBarSizeEditable, kToolBarLocation);
  return isOfToolBar ? ItemFindChild(item, kToolBar) : AttrFindCarrier(item, attribute);
}

// A read-only row stays in the menu; its values can be looked at, but PropertyMenu::Queue refuses
// to change them.
bool IsReadOnly(HITEM item, const PropMenuTemplateRow& row) {
  return ExecIsRunning() || row.kind == RowKind::kName || row.kind == RowKind::kShownText ||
         (TypeIsOneOf(row.attribute, kDllName, kWindowsClassName) && IsVbxControl(item));
}

}  // namespace

std::optional<Property> FindProperty(HITEM item, const PropMenuTemplateRow& row) {
  // The filters are asked about the item and not about the carrier: a tool bar's size row is
  // judged by the window that owns the tool bar.
  const HITEM carrier = FindCarrier(item, row.attribute);
  if (!carrier || !MeetsLimits(item, row.limits) || !SuitsKind(ItemGetType(item), row.kind) ||
      !Heeds(item, row.attribute)) {
    return std::nullopt;
  }
  return Property{&row, carrier, IsReadOnly(item, row)};
}

bool IsGrayed(const Property& property) {
  const HITEM item = property.carrier;
  const ItemType attribute = property.attribute();
  if (property.kind() == RowKind::kUndo) return true;
  if (property.kind() == RowKind::kObjectCommand) return !OleCanDo(item, property.row->command);
  if (property.kind() == RowKind::kClassProperties) return !HasPropertyEditor(item);
  // Only a VBX control has an editor of its properties here: the layer's own.
  if (property.kind() == RowKind::kControlProperties) return !IsVbxControl(item);
  if (property.kind() == RowKind::kWindowMenu) return !FirstMenuEntry(item);
  if (TypeIsOneOf(attribute, kAccessoriesEnabled, kTableAccessoriesEnabled)) {
    return AttrGetList(item, attribute) != choice::kYes;
  }
  return IsFontAttribute(attribute) && ItemGetType(item) == kChildTable &&
         AttrGetList(item, kView) == choice::kToolBarView;
}

HITEM FirstMenuEntry(HITEM menu) {
  // The first child that is a menu entry wins, and others before it are passed over. The null
  // result is what grays the kWindowMenu row.
  for (HITEM item : ItemChildren(menu)) {
    if (EdcIsMenuEntry(item)) return item;
  }
  return {};
}

}  // namespace parlotte

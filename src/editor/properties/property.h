// Which rows of the template an item gets, and where their values are kept.
#pragma once

#include <optional>

#include "outline/handles.h"
#include "resources/editor/property_rows.h"

namespace parlotte {

// A row as it applies to one item.
struct Property {
  const PropMenuTemplateRow* row = nullptr;
  HITEM carrier;  // The item itself, its tool bar or its menu.
  bool isReadOnly = false;

  RowKind kind() const { return row->kind; }
  ItemType attribute() const { return row->attribute; }
};

// Nothing if the item's menu leaves the row out.
std::optional<Property> FindProperty(HITEM item, const PropMenuTemplateRow& row);

// This may change while the menu is open.
bool IsGrayed(const Property& property);

// Null for an empty menu bar.
HITEM FirstMenuEntry(HITEM menu);

}  // namespace parlotte

// The columns and the look of a query table, which come from the query definition stored in its
// item rather than from column items.
#pragma once

#include <vector>

#include "table/table.h"
#include "windows/item_attributes.h"

namespace parlotte {

// One description for each stored column, and a last, hidden one that holds the row's key of the
// database. Damaged settings are reported and give no columns.
std::vector<TableColumnDesc> QryBuildTableColumns(const ItemAttributes& table);

// Gives the new table's columns their data types and pictures, and the table the font and colours
// of the definition.
void QryApplyColumnFormats(HWND table);
void QryApplyTableLook(HWND table);

// In design mode: writes a column's new width, or the columns' new order, into the table's stored
// column settings. The table shows the change already.
void QryColumnDesignChange(HWND table, TableNotification code, HWND column);

}  // namespace parlotte

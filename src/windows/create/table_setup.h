// Describes a table item to the table control, and ties the new table and its columns to their
// items.
#pragma once

#include "table/table.h"
#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {

TableCreateParams WndBuildTableCreateBlock(const ItemAttributes& table, WindowMode mode);

// Makes a new table window, and its columns, item windows.
bool WndConnectTable(HWND table, const ItemCreateRecord& record);

}  // namespace parlotte

// Describes a table item to the table control, and ties the new table and its columns to their
// items.
#pragma once

#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {

// The style that tells a table that it is an MDI child.
inline constexpr uint32_t kMdiTableStyle = 0x0001;

bool WndRegisterTableClasses();

class TableBlock {
 public:
  TableBlock(const ItemAttributes&, WindowMode) {}
  LParam param() const { return {}; }
};

// Makes a new table window, and its columns, item windows.
bool WndConnectTable(HWND table, const ItemCreateRecord& record);

}  // namespace parlotte

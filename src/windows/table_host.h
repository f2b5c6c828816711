// Makes a table control an item window: its messages go through the layer's hooks, its
// notifications become application messages or design gestures, and it takes part in validation and
// drags.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

// Sets the table's hooks and gives its columns their data. The table has its own by then.
void WndAttachTableWindow(HWND table);

// A row as application code knows it, with its own numbers for the special ones.
int32_t TblRowToLong(int row);

}  // namespace parlotte

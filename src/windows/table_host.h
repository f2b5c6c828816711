// Makes a table control an item window: its messages go through the layer's hooks, its
// notifications become application messages or design gestures, and it takes part in validation and
// drags.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

// Sets the table's hooks and gives its columns their data. The table has its own by then.
void WndAttachTableWindow(HWND table);

// Application code has numbers of its own for the special rows.
inline constexpr int32_t TBL_MaxRow = 0x7FFFFFF0;
inline constexpr int32_t TBL_MinRow = -TBL_MaxRow;
inline constexpr int32_t TBL_TempRow = 0x7FFFFFF1;
inline constexpr int32_t TBL_Error = TBL_TempRow;

// A row as application code knows it.
int32_t TblRowToLong(int row);

}  // namespace parlotte

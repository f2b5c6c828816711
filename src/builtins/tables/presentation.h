// What a table shows: its focus row, among others.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

enum RowStep : int { TBL_SetNextRow, TBL_SetPrevRow, TBL_SetLastRow, TBL_SetFirstRow };

// Moves the focus to the row that the step gives, and answers it.
int32_t VexTblSetRow(HWND table, RowStep step);

}  // namespace parlotte

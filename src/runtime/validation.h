// Asks the application whether the focus may leave a field or a table's row.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

// VEM_Validate goes to an edited field and, if that passes, VEM_FieldEdit. `next` is the window
// that wants the focus, and `row` that of a column's cell.
bool WndRtValidate(HWND field, HWND next, int32_t row);

bool WndRtRowValidate(HWND table, int32_t row, int32_t newRow);

}  // namespace parlotte

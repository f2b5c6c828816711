// Rows on the clipboard: a line for each, its cells separated by tabs.
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

// Copies the visible cells of the rows that have any of the `wanted` flags and none of the others.
bool VexTblCopyRows(HWND table, uint16_t wanted, uint16_t refused);

// Adds a row for each line. Refused unless every column is editable.
bool VexTblPasteRows(HWND table);

}  // namespace parlotte

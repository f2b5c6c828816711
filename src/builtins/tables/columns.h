// The columns of a table as application code reaches them. Ids and positions count from 1.
#pragma once

#include <string_view>
#include <vector>

#include "platform/user/handles.h"
#include "support/numbers/number.h"

namespace parlotte {

int TblColumnCount(HWND table);
// Null if the table has no such column.
HWND TblColumnById(HWND table, int id);
// From left to right, hidden ones included.
std::vector<HWND> TblColumnsInOrder(HWND table);

bool TblIsRunTimeColumn(HWND column);

// The value of the cell in the context row, read by the column's format; a column made at run time
// has none, and reads as the string built-ins do. NULL if the text is no such value.
NumberValue TblCellNumber(HWND column);
NumberValue TblCellDate(HWND column);

// Gives the new column's id, or -1. The width is in form units.
int VexTblCreateColumn(HWND table, uint16_t position, const NumberValue& width, int maxLength,
                       std::string_view title);
// Refused if any of them comes from the outline.
bool VexTblDestroyColumns(HWND table);

}  // namespace parlotte

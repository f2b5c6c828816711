// The columns and the row header: making them, and changing their order, size and flags.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// Appends a column and makes its window.
ColumnPtr AddColumn(TableInstance& table, const TableColumnDesc& description);
bool TblCreateColumn(TableInstance& table, int position, TableColumnDesc description);
void DestroyColumns(TableInstance& table);

// A position out of range means the last.
bool TblMoveColumn(TableInstance& table, const Column& column, int position);
bool TblSetColumnWidth(TableInstance& table, Column& column, int width);
void TblSetColumnMaxLength(TableInstance& table, Column& column, int length);
bool TblSetColumnFlags(TableInstance& table, Column& column, uint32_t mask, bool set);
bool TblSetLockedColumns(TableInstance& table, int count);
// Selects a column as a click on its title does, by the state of Ctrl and Shift.
bool TblSelectColumnClick(TableInstance& table, Column& column);
// Offers the owner a press on the edge of a column or, without one, of the row header.
bool TblColumnHeaderClick(TableInstance& table, const ColumnPtr& column);

bool TblSetColumnFormPos(TableInstance& table, Column& column, POINT position);
POINT TblGetColumnFormPos(const TableInstance& table, const Column& column);

bool SetRowHeaderFlags(TableInstance& table, uint16_t mask, bool set);
bool SetRowHeaderWidth(TableInstance& table, int width);

void MeasureFont(TableInstance& table);
// Returns the earlier font.
HFONT SetTableFont(TableInstance& table, HFONT font);

LResult COLUMNWNDPROC(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte::table

// What the cells hold: text or data, a colour and a modified flag. Rows are positions.
#pragma once

#include "platform/gdi/color.h"
#include "table/model/instance.h"

namespace parlotte::table {

// A gauge column's maximum length includes this many bytes that are not data.
inline constexpr int kGaugeHeaderSize = 4;

// Whether the editor is open on this cell, and so holds its text.
bool IsBeingEdited(const TableInstance& table, int row, const Column& column);

// These go to the row's data, past the editor.
std::string StoredCellText(TableInstance& table, int row, const Column& column);
bool StoreCellText(TableInstance& table, int row, const Column& column, std::string_view text);

// These work on the context row.
std::string TblGetCellText(TableInstance& table, const Column& column);
bool TblSetCellText(TableInstance& table, const Column& column, std::string_view text);
std::string TblGetCellData(TableInstance& table, const Column& column);
bool TblSetCellData(TableInstance& table, const Column& column, std::string_view data);
bool SetGauge(TableInstance& table, const Column& column, bool isFull);
bool TblSetCellTextColor(TableInstance& table, const Column& column, uint32_t color,
                         bool leaveUnprotected);

COLORREF TblQueryCellTextColor(TableInstance& table, int row, const Column& column);

bool TblGetCellModified(TableInstance& table, int row, const Column& column);
// Setting the flag marks the row as edited.
bool TblSetCellModified(TableInstance& table, int row, const Column& column, bool isModified);
void ClearModifiedFlags(TableInstance& table, int row);

}  // namespace parlotte::table

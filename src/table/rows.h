// The rows of a live table: their ranges, the context row, fetching, inserting and deleting.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// These take row numbers.
bool TblSetRange(TableInstance& table, int from, int to);
bool TblSetContextOnly(TableInstance& table, int row);
bool TblSetContext(TableInstance& table, int row);
// Makes the row the context and sees that it holds data.
FetchResult TblFetchRow(TableInstance& table, int row);
FetchResult TblFetchTempRow(TableInstance& table, int32_t row);
// Returns the new row's number, or kTblTempRow.
int TblInsertRow(TableInstance& table, int row);
bool TblDeleteRow(TableInstance& table, int row, bool keepNumbers, bool repaint);
bool TblSetRowFlags(TableInstance& table, int row, uint16_t mask, bool set);
bool TblQueryRowFlags(const TableInstance& table, int row, uint16_t mask);
bool TblFindNextRow(TableInstance& table, TableRowSearch& search);
bool TblFindPrevRow(TableInstance& table, TableRowSearch& search);

// These take and give positions.
FetchResult FetchRowAt(TableInstance& table, int position);
// Whether there is such a row; a dynamic range is fetched up to it.
bool ReachRow(TableInstance& table, int position);
// Finds the end of a dynamic range, and returns the last row.
int TblCountRows(TableInstance& table);
bool SwapRows(TableInstance& table, int a, int b);
// Takes a row out of the store and the range, asking nobody.
void RemoveRow(TableInstance& table, int position, bool keepNumbers, bool repaint);
void SetLastRow(TableInstance& table, TablePane pane, int position);
// Whether one more row may hold data, if need be after others have been dropped.
bool MakeRoomForRow(TableInstance& table, int position);
// Frees the data of a row that can be fetched again, telling the owner first.
void DropRowData(TableInstance& table, int position);
// The ordinals of a pane's first and last visible rows.
TableRowRange OrdinalRange(const TableInstance& table, TablePane pane);
// The rows that a pane shows in full.
TableRowRange ShownRows(const TableInstance& table, TablePane pane);

bool TblSetDynamicRange(TableInstance& table);
// Fetches what the view shows of a dynamic range, and a little more.
void FetchAhead(TableInstance& table);
void TblProcessDeferred(TableInstance& table);

bool TblDefineSplit(TableInstance& table, bool define, int rows);
// Closes the editor, if the owner lets the focus cell and its row be left for no other.
bool LeaveAllRows(TableInstance& table);
bool TblReset(TableInstance& table);
bool TblSetRowCache(TableInstance& table, int rowsInMemory, bool makeLive, bool refetchable);
// Forgets all rows, asking nobody.
void ClearRows(TableInstance& table);

}  // namespace parlotte::table

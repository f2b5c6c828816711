// The focus row and cell, the owner's validation of their moves, and the selection.
// Rows are positions.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// Where the caret goes in a cell that is opened.
struct CaretRequest {
  int selectionStart = -1;
  int selectionEnd = -1;
  std::optional<POINT> click{};  // In the table's client coordinates.
};

enum class FocusResult { kMoved, kRefused, kFailed };

// Moves the focus to a cell, or without a column to a whole row.
FocusResult TblMoveFocus(TableInstance& table, int row, const ColumnPtr& column,
                         const CaretRequest& caret = {});

// How a move to a row treats the selection.
struct RowSelection {
  // From the state of Shift and Ctrl.
  static RowSelection FromKeys();

  bool keepsOthers = false;
  bool leavesRow = false;        // The row's own selection does not change.
  std::optional<bool> select{};  // With keepsOthers; nothing toggles.
};
bool TblFocusRowSelect(TableInstance& table, int row, TableScrollMode mode, RowSelection selection);

// Only stores the row and tells of it.
void TblSetFocusRow(TableInstance& table, int row);
void TblSetFocusMark(TableInstance& table, bool show);
// Ends the editing of the focus cell, unless the owner refuses.
bool TblKillEdit(TableInstance& table);

bool TblValidate(TableInstance& table, const TableFocusMove& move);
bool TblValidateRow(TableInstance& table, int fromRow, int toRow);

void SelectRow(TableInstance& table, int row, bool select);
void TblClearSelection(TableInstance& table, TableSelection what);

// The table's own WM_SETFOCUS and WM_KILLFOCUS.
void OnTableSetFocus(TableInstance& table, HWND previous);
void OnTableKillFocus(TableInstance& table, HWND next);

// Records that the user has changed a cell of the focus row, and tells the owner.
void NoteUserEdit(TableInstance& table, ColumnId column);

}  // namespace parlotte::table

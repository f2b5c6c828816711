/*
 * Reads and writes the text, data, colour and modified flag of single cells, and repaints what a
 * change has made stale. Text can live in two places: in the editor window while the editor is
 * open on the cell, and otherwise in the bytes of the row store, so the text functions first ask
 * IsBeingEdited which one holds it. Functions without a row argument take the row from
 * table.contextRow, which has to be set before the call. A lookup that finds no cell gives a
 * false, empty or default answer.
 */
#include "table/cells.h"

#include "base/scope.h"
#include "base/text.h"
#include "platform/controls/edit.h"
#include "platform/gdi/dc.h"
#include "table/cell_editor.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

// Values below this are stored as a cell's own colour; this value and higher ones take the colour
// away.
constexpr uint32_t kFirstNonColor = 0x0300'0000;

// Null without a row store, so callers test the result before they use it.
Cell* FindCell(TableInstance& table, int row, const Column& column) {
  return table.hasRowStore ? table.rows.FindCell(row, column.index) : nullptr;
}

// Repaints the whole row. The editor is a window of its own, so it has to be invalidated
// separately when it is on this cell.
void RepaintCell(TableInstance& table, int row, const Column& column) {
  if (row == kTblTempRow) return;
  table.view()->InvalidateRows(row, row);
  if (row == table.focusRow && column.id() == table.focusColumn)
    InvalidateRect(table.editor.window);
}

// Without a zero byte, find gives npos and the whole view is kept.
std::string_view UpToZero(std::string_view bytes) { return bytes.substr(0, bytes.find('\0')); }

}  // namespace

bool IsBeingEdited(const TableInstance& table, int row, const Column& column) {
  return column.id() == table.focusColumn && row == table.focusRow &&
         column.cellType == CellType::kText && IsWindow(table.editor.window);
}

std::string StoredCellText(TableInstance& table, int row, const Column& column) {
  const Cell* cell = FindCell(table, row, column);
  if (!cell || column.cellType == CellType::kGauge) return {};
  return std::string(UpToZero(cell->bytes));
}

bool StoreCellText(TableInstance& table, int row, const Column& column, std::string_view text) {
  Cell* cell = FindCell(table, row, column);
  if (!cell) return false;
  // The cut at the first zero comes before the cut to the size limit, so nothing behind a zero is
  // stored.
  text = UpToZero(text).substr(0, kTblMaxCellSize - 1);
  // COL_LowerCase wins when a column has both case flags.
  if (column.Has(COL_LowerCase)) {
    cell->bytes = ToLower(text);
  } else {
    cell->bytes = column.Has(COL_UpperCase) ? ToUpper(text) : std::string(text);
  }
  RepaintCell(table, row, column);
  return true;
}

std::string TblGetCellText(TableInstance& table, const Column& column) {
  if (IsBeingEdited(table, table.contextRow, column)) return GetWindowText(table.editor.window);
  return StoredCellText(table, table.contextRow, column);
}

bool TblSetCellText(TableInstance& table, const Column& column, std::string_view text) {
  if (!IsBeingEdited(table, table.contextRow, column)) {
    return StoreCellText(table, table.contextRow, column, text);
  }
  SetEditorText(table, text);
  return true;
}

std::string TblGetCellData(TableInstance& table, const Column& column) {
  const Cell* cell = FindCell(table, table.contextRow, column);
  return cell && column.cellType == CellType::kGauge ? cell->bytes : std::string();
}

bool TblSetCellData(TableInstance& table, const Column& column, std::string_view data) {
  Cell* cell = FindCell(table, table.contextRow, column);
  if (!cell) return false;
  // StoredMaxLength added the header size to a gauge column's length, and here it comes off again:
  // a stored 10 leaves room for 6 bytes. A stored 3 gives 0; a negative count would turn into a
  // huge unsigned one and cut nothing.
  cell->bytes = data.substr(0, std::max(column.maxLength - kGaugeHeaderSize, 0));
  return true;
}

bool SetGauge(TableInstance& table, const Column& column, bool isFull) {
  Cell* cell = FindCell(table, table.contextRow, column);
  if (!cell) return false;
  cell->isGaugeFull = isFull;
  RepaintCell(table, table.contextRow, column);
  return true;
}

bool TblSetCellTextColor(TableInstance& table, const Column& column, uint32_t color,
                         bool leaveUnprotected) {
  const int row = table.contextRow;
  Cell* cell = FindCell(table, row, column);
  if (!cell) return false;
  if (color < kFirstNonColor) {
    cell->color = color;
    if (!leaveUnprotected) table.rows.ChangeFlags(row, ROW_HasCellColors, true);
  } else {
    cell->color.reset();
    // The row flag stands for all cells of the row, so it goes when the last colour has gone.
    if (std::ranges::none_of(table.rows.Cells(row), [](const Cell& c) { return !!c.color; })) {
      table.rows.ChangeFlags(row, ROW_HasCellColors, false);
    }
  }
  RepaintCell(table, row, column);
  return true;
}

COLORREF TblQueryCellTextColor(TableInstance& table, int row, const Column& column) {
  const Cell* cell = FindCell(table, row, column);
  if (!cell) return GetSysColor(COLOR_WINDOWTEXT);
  if (cell->color) return *cell->color;
  // The default colour is found by letting TblSetDefaultColors prepare a device context and
  // reading its text colour back.
  const ClientDC dc(table.window);
  TblSetDefaultColors(table, dc);
  return GetTextColor(dc);
}

bool TblGetCellModified(TableInstance& table, int row, const Column& column) {
  const Cell* cell = FindCell(table, row, column);
  return cell && cell->isModified;
}

bool TblSetCellModified(TableInstance& table, int row, const Column& column, bool isModified) {
  if (!table.RowHas(row, ROW_HasData)) {
    // A row without data has no flag to clear, so it is not fetched for that.
    if (!isModified) return true;
    // FetchRowAt moves the context row; the caller's is put back afterwards.
    const ScopedValue context(table.contextRow);
    FetchRowAt(table, row);
  }
  Cell* cell = FindCell(table, row, column);
  if (!cell) return false;
  cell->isModified = isModified;
  // Clearing a cell's flag leaves ROW_Edited as it is.
  if (isModified && row != kTblTempRow && !table.RowHas(row, ROW_Edited)) {
    table.rows.ChangeFlags(row, ROW_Edited, true);
    table.view()->InvalidateRowHeaders(row, row);
  }
  return true;
}

void ClearModifiedFlags(TableInstance& table, int row) {
  for (Cell& cell : table.rows.Cells(row)) cell.isModified = false;
  // The editor keeps a modified flag of its own, which would otherwise outlast the cells' flags.
  if (row == table.focusRow) SendMessage(table.editor.window, EM_SETMODIFY, false);
}

}  // namespace parlotte::table

/*
 * Changes and searches the rows of a table, keeping the row store, the panes' ranges, the focus
 * row and the end of the fetched rows in step. Row numbers from callers become positions before
 * the store is touched; ordinals serve for scrolling and leave out hidden rows. An operation that
 * would disturb the edited cell closes the editor first and gives up if that fails. The view hears
 * of a change after the store has it.
 */
#include "table/rows.h"

#include "table/cell_editor.h"
#include "table/cells.h"
#include "table/focus.h"
#include "table/form/button_data.h"
#include "table/memory.h"

namespace parlotte::table {
namespace {

// Leaves out the read-only ROW_HasData (0x0001) and ROW_HasCellColors (0x1000), so that
// TblSetRowFlags cannot change them.
constexpr uint16_t kChangeableRowFlags = 0x6FEE;
constexpr int kLastSplitRow = -2;  // -1 means "no row".

bool Matches(const TableInstance& table, int position, const TableRowSearch& search) {
  return (search.wanted == 0 || table.RowHas(position, search.wanted)) &&
         !table.RowHas(position, search.refused);
}

// The nearest row before `position` in its pane that is not hidden, else the first row.
int VisibleRowBefore(const TableInstance& table, int position) {
  const PaneRows& pane = table.pane(PaneOf(position));
  if (pane.empty()) return 0;
  // For position 4 with rows 2 and 3 hidden, the search starts at 3 and ends at 1. The pane's
  // first row is the answer even if it is hidden.
  int row = std::min(position - 1, pane.max);
  while (row > pane.min && table.RowHas(row, ROW_Hidden)) --row;
  return std::max(row, pane.min);
}

int InsertionPosition(TableInstance& table, int row) {
  if (row == kTblBeforeRows || row == kTblTempRow) row = -1;
  const TablePane pane = PaneOf(row);
  const int position = std::max(table.rows.NumberToPosition(row), FirstRowOf(pane));
  // The end of a dynamic range has to be known before the position is cut to it: with the pane
  // ending at 9, position 50 becomes 10.
  if (pane == TablePane::kNormal && position > table.pane(pane).max) TblCountRows(table);
  return std::min(position, table.pane(pane).max + 1);
}

bool IsFocusAtOrBehind(const TableInstance& table, int position) {
  // In these cases an insertion or deletion at `position` shifts the focus row. The range test
  // excludes the focus of an empty pane.
  return PaneOf(table.focusRow) == PaneOf(position) && table.focusRow >= position &&
         table.pane(PaneOf(position)).Contains(table.focusRow);
}

void FollowHiddenChange(TableInstance& table, int position) {
  if (table.RowHas(position, ROW_Hidden)) {
    table.rows.ChangeFlags(position, ROW_Selected, false);
    if (position == table.focusRow) TblSetFocusRow(table, VisibleRowBefore(table, position));
  }
  table.view()->Notify(Change::kRange);
  table.view()->InvalidateRows(position, kTblAfterRows);
}

}  // namespace

TableRowRange OrdinalRange(const TableInstance& table, TablePane which) {
  const PaneRows& pane = table.pane(which);
  const int first = table.rows.PositionToOrdinal(pane.min);
  if (pane.empty()) return {first, first - 1};
  const int last = table.rows.PositionToOrdinal(pane.max);
  // A hidden row has the ordinal of the next visible one, hence the step back: with rows 0 to 4
  // and 4 hidden, last is 3.
  return {first, table.RowHas(pane.max, ROW_Hidden) ? last - 1 : last};
}

TableRowRange ShownRows(const TableInstance& table, TablePane which) {
  const PaneRows& pane = table.pane(which);
  const int bottom =
      std::min(pane.top + std::max(table.view()->RowsThatFit(which), 0), kTblLastRow);
  return {table.rows.OrdinalToPosition(pane.top),
          std::min(table.rows.OrdinalToPosition(bottom), pane.max)};
}

void SetLastRow(TableInstance& table, TablePane pane, int position) {
  const int limit = pane == TablePane::kSplit ? kLastSplitRow : kTblLastRow;
  const int before = table.pane(pane).max;
  // One before the pane's first row means empty. When the end goes from 4 to 7, the repaint below
  // starts at 5.
  const int after = table.pane(pane).max = std::clamp(position, FirstRowOf(pane) - 1, limit);
  table.view()->Notify(Change::kRange);
  if (after != before) table.view()->InvalidateRows(std::min(before, after) + 1, kTblAfterRows);
}

bool TblSetRange(TableInstance& table, int from, int to) {
  if (!TblKillEdit(table) || !table.hasRowStore) return false;
  const TablePane which = from < 0 ? TablePane::kSplit : TablePane::kNormal;
  const int base = FirstRowOf(which);
  const auto toPosition = [&](int row) {
    // A `to` below the pane's first row empties the pane: the range 0 to -1 sets max to -1.
    return row < base ? base - 1 : table.rows.NumberToPosition(std::min(row, kTblLastRow));
  };
  PaneRows& pane = table.pane(which);
  pane.min = std::max(pane.min, toPosition(from));
  SetLastRow(table, which, toPosition(to));
  return true;
}

int TblInsertRow(TableInstance& table, int row) {
  if (!table.hasRowStore) return kTblTempRow;
  int position = InsertionPosition(table, row);
  if (IsFocusAtOrBehind(table, position) && !TblKillEdit(table)) return kTblTempRow;
  if (!MakeRoomForRow(table, position)) return kTblTempRow;

  const TablePane which = PaneOf(position);
  const int last = table.pane(which).max;
  if (last == kTblLastRow || (which == TablePane::kSplit && last == kLastSplitRow)) {
    return kTblTempRow;
  }
  position = std::min(position, last + 1);  // The owner may have changed the rows meanwhile.
  const bool movesFocus = IsFocusAtOrBehind(table, position);
  table.rows.Insert(position, ROW_New);
  // The focus stays on the same data, one position further: inserting at 3 moves it from 5 to 6.
  // TBN_FocusRowChanged waits until the range and the new cells are complete.
  if (movesFocus) table.pane(which).lastFocusRow = ++table.focusRow;
  // A row inserted among fetched rows counts as fetched: with lastFetched 20, inserting at 5 makes
  // it 21, while inserting at 21 leaves it.
  if (table.dynamicRange && position >= 0 && position <= table.dynamicRange->lastFetched) {
    ++table.dynamicRange->lastFetched;
  }
  SetLastRow(table, which, last + 1);
  table.view()->InvalidateRows(position, kTblAfterRows);

  table.contextRow = position;
  for (const ColumnPtr& column : std::vector(table.columns)) {
    if (TblIsButtonColumn(table, *column))
      StoreCellText(table, position, *column, DefaultValue(*column));
  }
  // Read before the notification, in which the owner may change rows and so the number.
  const int number = table.rows.PositionToNumber(position);
  if (movesFocus) TblNotifyParent(table, TBN_FocusRowChanged, table.focusRow);
  return number;
}

void RemoveRow(TableInstance& table, int position, bool keepNumbers, bool repaint) {
  const TablePane which = PaneOf(position);
  const bool movesFocus = IsFocusAtOrBehind(table, position);
  table.rows.Delete(position, keepNumbers);
  table.contextRow = kTblTempRow;
  if (table.dynamicRange && position >= 0 && position <= table.dynamicRange->lastFetched) {
    --table.dynamicRange->lastFetched;
  }
  SetLastRow(table, which, table.pane(which).max - 1);
  // With both panes empty the numbers of deleted rows are no longer needed. A dynamic range may
  // still bring rows, so there they are kept.
  if (std::ranges::all_of(table.panes, &PaneRows::empty) && !table.dynamicRange) {
    table.rows.ForgetDeletedNumbers();
    TblFreeGaps(table);
  }
  if (repaint) table.view()->InvalidateRows(position, kTblAfterRows);
  // With the focus at 5, deleting row 3 gives 4, which holds the same data as before; deleting row
  // 5 also gives 4, its predecessor. Hidden rows are passed over.
  if (movesFocus) TblSetFocusRow(table, VisibleRowBefore(table, table.focusRow));
}

bool TblDeleteRow(TableInstance& table, int row, bool keepNumbers, bool repaint) {
  if (table.rows.IsDeletedNumber(row) || !TblKillEdit(table)) return false;
  const int position = row == kTblBeforeRows ? 0 : table.rows.NumberToPosition(row);
  if (!ReachRow(table, position)) return false;
  // Reserved before anything is removed, so that a failure leaves the row in place.
  if (keepNumbers && !TblReserveGap(table, PaneOf(position))) return false;
  RemoveRow(table, position, keepNumbers, repaint);
  return true;
}

bool SwapRows(TableInstance& table, int a, int b) {
  if ((a == table.focusRow || b == table.focusRow) && !TblKillEdit(table)) return false;
  if (!table.pane(PaneOf(a)).Contains(a) || !table.pane(PaneOf(b)).Contains(b)) return false;
  table.rows.Swap(a, b);
  return true;
}

bool TblSetRowFlags(TableInstance& table, int row, uint16_t mask, bool set) {
  if (!table.hasRowStore || table.rows.IsDeletedNumber(row) || row > kTblLastRow) return false;
  if ((mask & (ROW_Hidden | ROW_Selected)) && !table.isPainting && !TblKillEdit(table))
    return false;
  const int position = row == kTblBeforeRows ? 0 : table.rows.NumberToPosition(row);
  const uint16_t before = table.rows.Flags(position);
  // Hiding a row twice fails, and the other flags in the mask are then left unchanged too.
  if (set && (mask & before & ROW_Hidden)) return false;

  table.rows.ChangeFlags(position, mask & kChangeableRowFlags, set);
  const uint16_t changed = before ^ table.rows.Flags(position);
  if (position == kTblTempRow || changed == 0) return true;
  table.view()->InvalidateRows(position, position);
  // `changed & before` holds the flags just cleared: ROW_Edited going from 0x0004 to 0 resets the
  // cells' modified flags, while setting it does not.
  if (changed & before & ROW_Edited) ClearModifiedFlags(table, position);
  if (changed & ROW_Hidden) FollowHiddenChange(table, position);
  return true;
}

bool TblQueryRowFlags(const TableInstance& table, int row, uint16_t mask) {
  return table.hasRowStore && !table.rows.IsDeletedNumber(row) &&
         table.RowHas(table.rows.NumberToPosition(row), mask);
}

bool TblFindNextRow(TableInstance& table, TableRowSearch& search) {
  const int start = table.rows.NumberToPosition(search.row);
  for (TablePane which : {TablePane::kSplit, TablePane::kNormal}) {
    for (int row = std::max(start + 1, table.pane(which).min);; ++row) {
      // A row that is still to be fetched has no flags, so only a search for any row fetches.
      if (!table.pane(which).Contains(row) && (search.wanted || PaneOf(row) != which)) break;
      // Flags are tested before ReachRow, to skip rows cheaply, and again after it, since fetching
      // can change them.
      if (search.wanted && !Matches(table, row, search)) continue;
      if (!ReachRow(table, row)) break;
      if (!Matches(table, row, search)) continue;
      search.row = table.rows.PositionToNumber(row);
      return true;
    }
  }
  return false;
}

// If number 1 of 0, 1 and 2 was deleted keeping numbers, its position is 0; adding 1 makes the
// search begin at row 0 rather than miss it.
bool TblFindPrevRow(TableInstance& table, TableRowSearch& search) {
  if (search.row == kTblAfterRows) TblCountRows(table);
  // The position of a deleted number is already that of the row before it.
  const int start =
      table.rows.NumberToPosition(search.row) + table.rows.IsDeletedNumber(search.row);
  for (TablePane which : {TablePane::kNormal, TablePane::kSplit}) {
    for (int row = std::min(start - 1, table.pane(which).max); row >= table.pane(which).min;
         --row) {
      if (!Matches(table, row, search)) continue;
      search.row = table.rows.PositionToNumber(row);
      return true;
    }
  }
  return false;
}

bool TblDefineSplit(TableInstance& table, bool define, int rows) {
  if (!TblKillEdit(table)) return false;
  if (define == table.splitRows.has_value()) return true;
  // From the last row up, so that a deletion shifts no row still to be deleted.
  for (int row = table.pane(TablePane::kSplit).max; row >= kTblMinSplitRow; --row) {
    table.rows.Delete(row, false);
  }
  table.pane(TablePane::kSplit) = PaneRows(TablePane::kSplit);
  table.splitRows = define ? std::optional(rows) : std::nullopt;
  table.view()->Notify(Change::kSplit);
  if (PaneOf(table.focusRow) == TablePane::kSplit) TblSetFocusRow(table, 0);
  return true;
}

// A live table whose store cannot be had is live no more.
void ClearRows(TableInstance& table) {
  table.rows = RowStore(table.rowsInMemory);
  table.hasRowStore = table.isLive() && TblAllocateRowStore(table);
  if (!table.hasRowStore) {
    table.storeBlocks = {};
    table.flags &= ~TBL_Flag_Live;
  }
  table.panes = {PaneRows(TablePane::kNormal), PaneRows(TablePane::kSplit)};
  table.dynamicRange.reset();
  table.deferredRows.clear();
  table.contextRow = table.focusRow = 0;
  table.view()->Notify(Change::kReset);
}

// The cell is left before its row: the owner validates the move out of the cell, the editor goes,
// then the row is validated. The table's existence is asked last because a hook may destroy it,
// and callers go on to use it.
bool LeaveAllRows(TableInstance& table) {
  if (table.focusColumn) {
    if (!TblValidate(table, {table.focusColumn, table.focusRow, kTblNoColumn, kNoRow}))
      return false;
    TblEndEditor(table);
  }
  return TblValidateRow(table, table.focusRow, kNoRow) && table.exists();
}

bool TblReset(TableInstance& table) {
  if (!LeaveAllRows(table)) return false;
  ClearRows(table);
  return true;
}

bool TblSetRowCache(TableInstance& table, int rowsInMemory, bool makeLive, bool refetchable) {
  if (rowsInMemory < 0 || !LeaveAllRows(table)) return false;
  table.rowsInMemory = rowsInMemory;
  SetBits(table.flags, TBL_Flag_Refetchable, refetchable);
  if (makeLive) table.flags |= TBL_Flag_Live;
  // Taken after makeLive has set the flag, so a difference below means that the row store could
  // not be had, not that the table has become live.
  const bool wasLive = table.isLive();
  ClearRows(table);
  return table.isLive() == wasLive;
}

}  // namespace parlotte::table

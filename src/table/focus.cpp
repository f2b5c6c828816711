/*
 * Moves the focus between cells and rows, and keeps the editor, the selection and the focus mark
 * in step with it. A move checks the row and asks the owner to validate, then LeaveFor closes the
 * editor, validates the row being left, fetches the new row and makes it the focus row; after that
 * a cell is opened or the row is selected. While this runs, focusChange describes the move, and a
 * scope guard empties it on every way out. Code elsewhere that must change the table without an
 * open editor goes through TblKillEdit. Owner code can run at many of these steps, so rows and the
 * table itself are checked again afterwards.
 */
#include "table/focus.h"

#include "base/scope.h"
#include "base/words.h"
#include "platform/controls/edit.h"
#include "platform/keys.h"
#include "table/cell_editor.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

void TakeFocus(TableInstance& table) {
  // While an edit is being killed the focus is left where it is.
  if (!table.isKillingEdit && GetFocus() != table.window) SetFocus(table.window);
}

bool CanFocusRow(TableInstance& table, int row) {
  if (ReachRow(table, row) && !table.RowHas(row, ROW_Hidden)) return true;
  // The focus goes to the table's window even though the move fails.
  TakeFocus(table);
  return false;
}

ColumnPtr FirstFocusableFrom(const TableInstance& table, const Column& start) {
  // A column that is not in the order has a negative position, so the search then starts at the
  // first one.
  for (int i = std::max(table.PositionOf(start), 0); i < std::ssize(table.order); ++i) {
    if (table.order[i]->takesFocus()) return table.order[i];
  }
  return nullptr;
}

// The owner looks at the row being left through the context, which is put back if it accepts.
ValidateResult AskOwner(TableInstance& table, TableFocusMove move) {
  const int context = table.contextRow;
  if (move.fromRow != kNoRow) table.contextRow = move.fromRow;
  for (int* row : {&move.fromRow, &move.toRow}) {
    // The owner deals in row numbers, the table in positions. kNoRow is passed on unconverted.
    if (*row != kNoRow) *row = table.rows.PositionToNumber(*row);
  }
  const ValidateResult result = table.hooks.validate(table.window, move);
  // After a refusal the context stays on the row that could not be left.
  if (result != ValidateResult::kRefuse) table.contextRow = context;
  // The hook may have destroyed the table. That counts as a refusal, so that callers stop.
  return table.exists() ? result : ValidateResult::kRefuse;
}

void BeginFocusChange(TableInstance& table, int row, ColumnId column) {
  table.focusChange = {.oldColumn = table.focusColumn,
                       .newColumn = column,
                       .newRow = table.rows.PositionToNumber(row),
                       .savedRow = table.rows.PositionToNumber(table.focusRow)};
}

void ReturnToEditor(TableInstance& table, const CaretRequest& caret) {
  SetFocus(table.editor.window);
  // A negative start leaves the editor's selection as it is.
  if (caret.selectionStart >= 0) SelectEditorText(table, caret);
}

// Scrolls a cell into view and opens it. A click moves along with the cell.
bool OpenCell(TableInstance& table, const Column& column, CaretRequest caret) {
  const auto view = table.view();
  const auto before = view->PlaceOfEditor(table.focusRow, column);
  view->ScrollToRow(table.focusRow, TableScrollMode::kAuto);
  view->ScrollToColumn(column);
  const auto after = view->PlaceOfEditor(table.focusRow, column);
  // If scrolling moves the cell from x = 300 to 200, a click at 310 becomes 210 and the mouse
  // pointer moves by the same 100, so both stay over the same spot in the cell.
  if (caret.click && before && after && before->rect != after->rect) {
    const POINT distance = after->rect.topLeft() - before->rect.topLeft();
    caret.click = *caret.click + distance;
    SetCursorPos(GetCursorPos() + distance);
  }
  return TblBeginEdit(table, column, caret);
}

// Closes the editor and makes `row` the focus row, as far as the owner agrees.
FocusResult LeaveFor(TableInstance& table, int row, ColumnId column) {
  // Must come before the editor closes, since it records the old column and row.
  BeginFocusChange(table, row, column);
  TblEndEditor(table);
  // The editor is closed by now, so a refusal here leaves the focus row unchanged but without an
  // editor.
  if (row != table.focusRow && !TblValidateRow(table, table.focusRow, row)) {
    return FocusResult::kRefused;
  }
  // Returns at once if the row still has its data, and makes it the context row either way.
  if (FetchRowAt(table, row) != FetchResult::kFetched) return FocusResult::kFailed;
  TblSetFocusRow(table, row);
  // TblSetFocusRow notified the owner, whose code may have removed the row.
  return table.pane(PaneOf(row)).Contains(row) ? FocusResult::kMoved : FocusResult::kFailed;
}

}  // namespace

FocusResult TblMoveFocus(TableInstance& table, int row, const ColumnPtr& wanted,
                         const CaretRequest& caret) {
  if (!CanFocusRow(table, row)) return FocusResult::kFailed;
  // If the wanted column cannot take the focus, the next one to its right that can is used.
  const ColumnPtr column = wanted ? FirstFocusableFrom(table, *wanted) : nullptr;
  if (FetchRowAt(table, row) != FetchResult::kFetched) return FocusResult::kFailed;
  if (!TblValidate(table, {table.focusColumn, table.focusRow, IdOf(column), row})) {
    return FocusResult::kRefused;
  }
  // The focus is already in this cell, so the editor stays open with its contents and just gets
  // the focus back.
  if (column && column->id() == table.focusColumn && row == table.focusRow) {
    ReturnToEditor(table, caret);
    return FocusResult::kMoved;
  }

  const ScopeExit arrived([&] { table.focusChange = {}; });
  if (const FocusResult left = LeaveFor(table, row, IdOf(column)); left != FocusResult::kMoved) {
    return left;
  }
  TblSetFocusMark(table, true);
  if (column) {
    // The caret request was meant for the wanted column and makes no sense in a substitute.
    const bool opened = OpenCell(table, *column, column == wanted ? caret : CaretRequest{});
    return opened ? FocusResult::kMoved : FocusResult::kFailed;
  }
  // A column was wanted but none could take the focus, so the row is selected instead. Without a
  // wanted column the selection is left alone.
  if (wanted) {
    TblClearSelection(table, TableSelection::kBoth);
    SelectRow(table, row, true);
  }
  table.view()->ScrollToRow(row, TableScrollMode::kAuto);
  TakeFocus(table);
  return FocusResult::kMoved;
}

// Shift keeps the other rows selected and toggles the target row; Ctrl keeps them and leaves the
// target row as it is too, so that only the focus moves.
RowSelection RowSelection::FromKeys() {
  const bool control = IsKeyDown(VK_CONTROL);
  return {.keepsOthers = control || IsKeyDown(VK_SHIFT), .leavesRow = control};
}

bool TblFocusRowSelect(TableInstance& table, int row, TableScrollMode mode,
                       RowSelection selection) {
  if (!CanFocusRow(table, row)) return false;
  if (table.focusColumn && !TblValidate(table, {table.focusColumn, table.focusRow, 0, row})) {
    return false;
  }
  const ScopeExit arrived([&] { table.focusChange = {}; });
  if (LeaveFor(table, row, 0) != FocusResult::kMoved) return false;

  // On a table with single selection the keys do not matter.
  if (table.Has(TBL_Flag_SingleSelection) || !selection.keepsOthers) {
    TblClearSelection(table, TableSelection::kBoth);
    SelectRow(table, row, true);
  } else if (!selection.leavesRow) {
    // Without an explicit choice the row's selection is toggled.
    SelectRow(table, row, selection.select.value_or(!table.RowHas(row, ROW_Selected)));
  }
  table.view()->ScrollToRow(row, mode);
  TblSetFocusMark(table, true);
  TakeFocus(table);
  return true;
}

void TblSetFocusRow(TableInstance& table, int row) {
  if (row == table.focusRow) return;
  table.view()->InvalidateRows(table.focusRow, table.focusRow);
  // Each pane also remembers the row that last had the focus in it.
  table.pane(PaneOf(row)).lastFocusRow = table.focusRow = row;
  table.view()->InvalidateRows(row, row);
  table.view()->Notify(Change::kFocusRow);
  TblNotifyParent(table, TBN_FocusRowChanged, row);
}

void TblSetFocusMark(TableInstance& table, bool show) {
  if (table.showsFocusMark == show) return;
  table.showsFocusMark = show;
  table.view()->InvalidateRows(table.focusRow, table.focusRow);
}

// Closes the editor if the owner agrees. True also when nothing was being edited; false means that
// the caller must not go on, because the owner refused or the table is gone.
bool TblKillEdit(TableInstance& table) {
  const ColumnId column = table.focusColumn;
  if (column == 0) return true;
  const int row = table.focusRow;
  table.contextRow = row;
  if (!TblValidate(table, {column, row, 0, row})) return false;
  {
    // The inner block empties focusChange before the focus moves and the owner is notified.
    const ScopeExit arrived([&] { table.focusChange = {}; });
    BeginFocusChange(table, row, 0);
    TblEndEditor(table);
  }
  TakeFocus(table);
  // The edited row is left selected, unless it has vanished in the meantime.
  if (table.pane(PaneOf(row)).Contains(row)) SelectRow(table, row, true);
  TblNotifyParent(table, TBN_EndEdit, column);
  return table.exists();
}

bool TblValidate(TableInstance& table, const TableFocusMove& move) {
  if (!table.hooks.validate) return true;
  // Column 0 inside the table means no cell, which the hook is told as kTblNoColumn.
  const auto orWholeRow = [](ColumnId column) { return column ? column : kTblNoColumn; };
  const ValidateResult result = AskOwner(
      table, {orWholeRow(move.fromColumn), move.fromRow, orWholeRow(move.toColumn), move.toRow});
  table.lastValidation = result;
  if (result == ValidateResult::kAcceptDiscardEdit) {
    // The edit is to be discarded, so the editor forgets that its text was typed or set.
    table.editor.wasTyped = table.editor.wasSet = false;
  }
  if (result > ValidateResult::kAccept) SendMessage(table.editor.window, EM_SETMODIFY, false);
  return result != ValidateResult::kRefuse;
}

// Asks about the row as a whole, with 0 for both columns. Unlike TblValidate it does not record
// the result or touch the editor.
bool TblValidateRow(TableInstance& table, int fromRow, int toRow) {
  return !table.hooks.validate ||
         AskOwner(table, {0, fromRow, 0, toRow}) != ValidateResult::kRefuse;
}

void SelectRow(TableInstance& table, int row, bool select) {
  // A hidden row keeps its selection state, whichever way it is to be changed.
  if (table.RowHas(row, ROW_Selected) == select || table.RowHas(row, ROW_Hidden)) return;
  table.rows.ChangeFlags(row, ROW_Selected, select);
  table.view()->InvalidateRows(row, row);
}

void TblClearSelection(TableInstance& table, TableSelection what) {
  if (what != TableSelection::kColumns) {
    std::vector<int> selected = table.rows.SelectedRows();
    std::ranges::reverse(selected);  // The store forgets them fastest from the end.
    for (int row : selected) SelectRow(table, row, false);
  }
  if (what == TableSelection::kRows) return;
  for (const ColumnPtr& column : table.columns) {
    if (column->Has(COL_Selected)) InvalidateRect(table.window);
    // Cleared directly and not through TblSetColumnFlags, so the editor stays open and no
    // TBN_ColumnDeselected is sent.
    column->flags &= ~COL_Selected;
  }
}

void OnTableSetFocus(TableInstance& table, HWND previous) {
  // The focus also arrives here from the table's own windows, such as the editor. Then only the
  // focus mark is set, without validation or a notification.
  const bool isFromOutside = !table.Owns(previous);
  if (isFromOutside &&
      !TblValidate(table, {kTblNoColumn, kNoRow, table.focusColumn, table.focusRow})) {
    return;
  }
  TblSetFocusMark(table, true);
  if (!isFromOutside) return;
  if (table.focusColumn) {
    // Muted while the focus passes on to the editor, so that this inner step stays apart from the
    // TBN_SetFocus below.
    const ScopedValue muted(table.isMuted, true);
    SetFocus(table.editor.window);
  }
  // These values describe the change to the owner during the notification, and are put back when
  // the function ends.
  const ScopedValue other(table.focusChange.otherWindow, previous);
  const ScopedValue column(table.focusChange.newColumn, table.focusColumn);
  const ScopedValue row(table.focusChange.newRow, table.rows.PositionToNumber(table.focusRow));
  TblNotifyParent(table, TBN_SetFocus, table.focusColumn);
}

void OnTableKillFocus(TableInstance& table, HWND next) {
  // The focus has stayed within the table, so for the owner nothing has changed.
  if (table.Owns(next)) return;
  TblSetFocusMark(table, false);
  const ScopedValue other(table.focusChange.otherWindow, next);
  TblNotifyParent(table, TBN_KillFocus);
}

void NoteUserEdit(TableInstance& table, ColumnId column) {
  const int row = table.focusRow;
  // Read before the flag is set below. Each edit sends TBN_CellEdit, but only the one that first
  // marks the row repaints its header and sends TBN_RowEdited.
  const bool isFirstEdit = !table.RowHas(row, ROW_Edited);
  table.contextRow = row;
  table.rows.ChangeFlags(row, ROW_Edited, true);
  if (isFirstEdit) table.view()->InvalidateRowHeaders(row, row);
  TblNotifyParent(table, TBN_CellEdit, column);
  if (isFirstEdit) TblNotifyParent(table, TBN_RowEdited, column);
}

}  // namespace parlotte::table

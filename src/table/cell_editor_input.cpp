// The window procedures of the cell editor and of the window over a cell that is not text.
#include "base/scope.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "platform/keys.h"
#include "platform/user/caret.h"
#include "table/cell_editor.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

// Keeps a dialog from using the arrows and Tab for moving between its controls.
constexpr uint16_t kWantedKeys = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;

void KillEdit(TableInstance& table) { SendMessage(table.window, TBM_KillEdit); }

// Moving to the cell that already has the focus does nothing. A completed move is reported as a
// click, and a failed one ends editing; any other result leaves things as they are.
void MoveToCell(TableInstance& table, int row, const ColumnPtr& column) {
  if (row == table.focusRow && IdOf(column) == table.focusColumn) return;
  const FocusResult result = TblMoveFocus(table, row, column);
  if (result == FocusResult::kMoved) TblNotifyParent(table, TBN_Click, table.focusColumn);
  if (result == FocusResult::kFailed) KillEdit(table);
}

// The next row in the focus row's pane that is not hidden.
std::optional<int> NeighbouringRow(TableInstance& table, int step) {
  const TablePane pane = PaneOf(table.focusRow);
  // The pane is tested first, so the search cannot cross into the other one, and ReachRow must
  // succeed before the row's flags are read.
  for (int row = table.focusRow + step; PaneOf(row) == pane && ReachRow(table, row); row += step) {
    if (!table.RowHas(row, ROW_Hidden)) return row;
  }
  return std::nullopt;
}

void MoveByRow(TableInstance& table, int step) {
  if (const auto row = NeighbouringRow(table, step)) {
    MoveToCell(table, *row, table.FocusColumn());
  } else {
    KillEdit(table);
  }
}

// Starts with the given position itself and goes either way. A start outside the order gives null,
// which TabToNextCell takes as the end of the row.
ColumnPtr FindFocusable(const TableInstance& table, int position, int step) {
  for (; position >= 0 && position < std::ssize(table.order); position += step) {
    if (table.order[position]->takesFocus()) return table.order[position];
  }
  return nullptr;
}

bool MayLeaveCell(TableInstance& table) {
  return TblValidate(table, {table.focusColumn, table.focusRow, kTblNoColumn, kNoRow});
}

void TabPastLastRow(TableInstance& table) {
  if (table.hooks.tabPastLastRow) {
    if (!MayLeaveCell(table)) return;
    // Tested again, as the hook may have been removed during validation. If it returns true it has
    // dealt with the key, and editing is not ended here.
    if (table.hooks.tabPastLastRow && table.hooks.tabPastLastRow(table.window)) return;
  }
  KillEdit(table);
}

// With three focusable columns, Tab in the last looks at position 3, finds none and goes on from
// position 0 of the next row. Shift+Tab in the first goes on from position 2 of the row before.
void TabToNextCell(TableInstance& table, int step) {
  const ColumnPtr current = table.FocusColumn();
  if (!current) return;
  std::optional<int> row = table.focusRow;
  ColumnPtr next = FindFocusable(table, table.PositionOf(*current) + step, step);
  if (!next) {
    row = NeighbouringRow(table, step);
    next = FindFocusable(table, step > 0 ? 0 : static_cast<int>(table.order.size()) - 1, step);
  }
  // With no row left, going forward gives the owner's hook a chance, while going back just ends
  // editing.
  if (!row) return step > 0 ? TabPastLastRow(table) : KillEdit(table);
  if (MayLeaveCell(table)) MoveToCell(table, *row, next);
}

// The keys that leave a cell, of whatever type.
bool HandleCellKey(TableInstance& table, WParam key) {
  switch (key) {
    case VK_INSERT:
      // Shift+Insert and Ctrl+Insert are paste and copy, so they stay with the editor; Insert
      // alone ends editing unless the table's flag leaves it to the editor.
      if (table.Has(TBL_Flag_EditorTakesInsert) || IsKeyDown(VK_SHIFT) || IsKeyDown(VK_CONTROL)) {
        return false;
      }
      [[fallthrough]];
    case VK_ESCAPE: KillEdit(table); return true;
    case VK_TAB: TabToNextCell(table, IsKeyDown(VK_SHIFT) ? -1 : 1); return true;
    case VK_UP:
    case VK_DOWN:
      // Where the view does not change rows with the arrows, they go on to move the caret.
      if (!table.view()->ArrowsChangeRow()) return false;
      MoveByRow(table, key == VK_UP ? -1 : 1);
      return true;
    default: return false;
  }
}

// A cell that is not text has no caret, so its arrows always leave it, in whichever view.
void OnCellFocusKey(TableInstance& table, WParam key) {
  switch (key) {
    case VK_RETURN: return TblNotifyParent(table, TBN_DoubleClick, table.focusColumn);
    case VK_UP: return MoveByRow(table, -1);
    case VK_DOWN: return MoveByRow(table, 1);
    case VK_LEFT:
    case VK_RIGHT: HandleCellKey(table, VK_TAB); return;
    default: HandleCellKey(table, key); return;
  }
}

void OnCellSetFocus(TableInstance& table, HWND previous) {
  // Focus that comes from outside the table has to pass validation for this cell. If it is
  // refused, neither the focus mark is set nor the owner told.
  if (!table.Owns(previous) &&
      !TblValidate(table, {kTblNoColumn, kNoRow, table.focusColumn, table.focusRow})) {
    return;
  }
  TblSetFocusMark(table, true);
  table.contextRow = table.focusRow;
  // From cell to cell the focus passes through the table, or comes from a cell that is gone: the
  // owner has been told of the move by TBN_KillFocus already.
  const bool movesBetweenCells = table.focusChange.oldColumn != 0;
  if (movesBetweenCells && (!IsWindow(previous) || table.Owns(previous))) return;
  // Holds the details of the change for the length of the notification and then puts the former
  // ones back.
  const ScopedValue change(table.focusChange,
                           {.newColumn = table.focusColumn,
                            .newRow = table.rows.PositionToNumber(table.focusRow),
                            .otherWindow = previous});
  TblNotifyParent(table, TBN_SetFocus, table.focusColumn);
}

void OnCellKillFocus(TableInstance& table, HWND next) {
  const bool leavesTable = !table.Owns(next);
  if (leavesTable) TblSetFocusMark(table, false);
  const ScopedValue context(table.contextRow, table.focusRow);
  // OnCellSetFocus reads a nonzero oldColumn as a move between cells, so this has to be undone
  // when the notification is over.
  const ScopedValue column(table.focusChange.oldColumn, table.focusColumn);
  const ScopedValue other(table.focusChange.otherWindow, leavesTable ? next : HWND{});
  // 0 as the column tells the owner that the focus leaves the table altogether.
  TblNotifyParent(table, TBN_KillFocus, leavesTable ? 0 : table.focusChange.newColumn);
}

bool ChangesText(Message message, WParam wParam) {
  if (message == WM_KEYDOWN) {
    // The edit control acts on Delete and Shift+Insert at the key press, so for a read-only column
    // they must be stopped before any character message.
    return wParam == VK_DELETE || (wParam == VK_INSERT && IsKeyDown(VK_SHIFT));
  }
  return message == WM_CHAR || message == WM_CUT || message == WM_PASTE || message == WM_CLEAR;
}

// Lets the edit control handle some input, and then keeps its caret in view. The owner hears of a
// moved selection only after keys and clicks, not after typed characters.
LResult EditAndFollowCaret(TableInstance& table, const MSG& input) {
  const HWND editor = input.hwnd;
  const LResult selection = EditProc(editor, EM_GETSEL, 0, {});
  const LResult result = EditProc(editor, input.message, input.wParam, input.lParam);
  // Handling the input can close this editor or open another, and then neither the caret nor the
  // selection is this window's concern.
  if (editor != table.editor.window) return result;
  if (GetFocus() == editor) {
    table.view()->ScrollToRow(table.focusRow, TableScrollMode::kAuto);
    // The caret's place is read after the row has been scrolled into view, since that scroll may
    // move the editor.
    table.view()->ScrollToCaret(
        ScreenToClient(table.window, ClientToScreen(editor, GetCaretPos())));
  }
  if (input.message != WM_CHAR && SendMessage(editor, EM_GETSEL) != selection) {
    TblNotifyParent(table, TBN_EditSelChange, table.focusColumn);
  }
  return result;
}

// The messages that both kinds of window treat alike, after their own handling.
void HandleCellMessage(TableInstance& table, HWND window, Message message, WParam wParam) {
  // An editor that FinishEditing has taken off the record is ignored, so its late focus and
  // destroy messages do nothing.
  if (window != table.editor.window) return;
  switch (message) {
    case WM_SETFOCUS: return OnCellSetFocus(table, HWND{wParam});
    case WM_KILLFOCUS: return OnCellKillFocus(table, HWND{wParam});
    case WM_LBUTTONDBLCLK: return TblNotifyParent(table, TBN_DoubleClick, table.focusColumn);
    case WM_DESTROY: return FinishEditing(table, window);
  }
}

// The first click of a double click on a closed cell went to the table, so the window that it
// opened sees the second as a single one.
Message AsSeenByUser(TableInstance& table, Message message) {
  if (message != WM_LBUTTONDOWN || !table.editor.clickTime) return message;
  // Kept unsigned, so a clock that wraps from 0xFFFFFFF0 to 0x10 still gives 32.
  const uint32_t elapsed = GetMessageTime() - *table.editor.clickTime;
  const bool isSecond =
      elapsed <= GetDoubleClickTime() && GetMessagePos() == table.editor.clickPoint;
  // Good for one press only, so a third click counts as a single one again.
  table.editor.clickTime.reset();
  return isSecond ? Message{WM_LBUTTONDBLCLK} : message;
}

void PaintCellFocus(TableInstance& table, HWND window) {
  const PaintDC dc(window);
  const RECT client = GetClientRect(window);
  const Selected font(dc, table.font);
  FillRect(dc, client, GetSysColorBrush(COLOR_WINDOW));
  if (const ColumnPtr column = table.FocusColumn()) {
    TblDrawCell(table, dc, table.focusRow, *column, client);
  }
  // The cell is drawn as usual and then inverted as a whole, which marks it as the focus cell.
  InvertRect(dc, client);
}

}  // namespace

LResult CELLEDITWNDPROC(HWND editor, Message message, WParam wParam, LParam lParam) {
  const TablePtr table = FindTable(editor);
  // While the editor is being set up or after it is finished, the column is null and the message
  // goes straight to the edit control.
  const ColumnPtr column = table && table->editor.window == editor ? table->FocusColumn() : nullptr;
  if (!column) return EditProc(editor, message, wParam, lParam);
  message = AsSeenByUser(*table, message);
  // Built after the translation above, so the owner's filter sees the double click too.
  const MSG input{editor, message, wParam, lParam};
  if (table->hooks.editorFilter) {
    if (const auto answer = table->hooks.editorFilter(column->window, input)) return *answer;
    // The filter may have destroyed the editor without giving an answer.
    if (!IsWindow(editor)) return 0;
  }
  if (column->Has(COL_ReadOnly) && ChangesText(message, wParam)) return 0;

  switch (message) {
    case WM_KEYDOWN: return HandleCellKey(*table, wParam) ? 0 : EditAndFollowCaret(*table, input);
    // Tab has done its work at the key press; its character would otherwise be typed into a
    // multi-line edit.
    case WM_CHAR: return wParam == '\t' ? 0 : EditAndFollowCaret(*table, input);
    case WM_LBUTTONDOWN: return EditAndFollowCaret(*table, input);
    case WM_GETDLGCODE: return EditProc(editor, message, wParam, lParam).low() | kWantedKeys;
    case WM_RBUTTONDOWN:
      if (!table->Has(TBL_Flag_RightButtonSelects)) break;
      // The point counts from the editor's corner and the table expects its own, so it is
      // converted by way of the screen.
      SendMessage(table->window, message, wParam,
                  ScreenToClient(table->window, ClientToScreen(editor, lParam.point())));
      return 0;
  }
  const LResult result = EditProc(editor, message, wParam, lParam);
  HandleCellMessage(*table, editor, message, wParam);
  return result;
}

LResult CELLLONGWNDPROC(HWND window, Message message, WParam wParam, LParam lParam) {
  const TablePtr table = FindTable(window);
  if (!table) return DefWindowProc(window, message, wParam, lParam);
  message = AsSeenByUser(*table, message);
  switch (message) {
    case WM_PAINT: PaintCellFocus(*table, window); return 0;
    case WM_GETDLGCODE: return kWantedKeys;
    case WM_KEYDOWN: OnCellFocusKey(*table, wParam); return 0;
    case WM_RBUTTONDOWN:
      if (!table->Has(TBL_Flag_RightButtonSelects)) break;
      TblFocusRowSelect(*table, table->focusRow, TableScrollMode::kAuto, {});
      return 0;
  }
  // This window has no edit control beneath it, so the shared handling runs before the default
  // procedure, not after it as for text.
  HandleCellMessage(*table, window, message, wParam);
  return DefWindowProc(window, message, wParam, lParam);
}

}  // namespace parlotte::table

/*
 * Turns the notifications of a table into events for the application at run time and into gestures
 * of the editor in design mode. WndTableNotify finds the column concerned and chooses between the
 * two. Events go through Raise, which tells the column before the table and gives rows in the
 * application's numbering. Column selection runs both ways in design mode, so
 * FollowColumnSelection compares the marks first to stop the echo.
 */
#include "windows/table_notify.h"

#include "outline/predicates.h"
#include "platform/user/user.h"
#include "windows/create/query_columns.h"
#include "windows/design_state.h"
#include "windows/focus.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/messaging.h"
#include "windows/table_host.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// To the column, if there is one, and then to the table.
void Raise(HWND table, HWND column, Message event, HWND other, int row) {
  if (column) WndRaiseItemEvent(column, event, other, TblRowToLong(row));
  WndRaiseItemEvent(table, event, other, TblRowToLong(row));
}

// Takes the row from the table's current context, for events that do not name one.
void Raise(HWND table, HWND column, Message event, HWND other = {}) {
  Raise(table, column, event, other, SendMessage(table, TBM_QueryContext).number());
}

void RaiseFocusEvent(HWND table, TableNotification code) {
  const HWND column{SendMessage(table, TBM_GetFocusChangeColumn, code).low()};
  const HWND other{SendMessage(table, TBM_QueryFocusChangeWindow).low()};
  if (code == TBN_SetFocus) return Raise(table, column, VEM_SetFocus, other);
  WndNoteFocusLost();
  // Losing the focus is reported with the saved row instead of the context row.
  Raise(table, column, VEM_KillFocus, other, SendMessage(table, TBM_QuerySavedRow).number());
}

void RaiseDoubleClick(HWND table, HWND column) {
  if (!SendMessage(table, TBM_QueryClickOutsideRows))
    return Raise(table, column, VEM_DoubleClick, column);
  // Below or beside the rows there is no row to name, so the application receives TBL_TempRow.
  Raise(table, column, VEM_DoubleClick, column, kTblTempRow);
}

void ShowEditMark(HWND table) {
  TableFocus focus;
  if (SendMessage(table, TBM_QueryRowHeaderFlags, TBL_RowHdr_MarkEdits) &&
      SendMessage(table, TBM_QueryFocus, 0, &focus)) {
    // The same row as first and last limits the repaint to one header: an edit in row 7 repaints 7
    // to 7. It is left out when the table does not mark edits or has no focus to report.
    SendMessage(table, TBM_PaintRowHeaders, 0, MakeLong(focus.row, focus.row));
  }
}

void NotifyApplication(HWND table, TableNotification code, HWND column) {
  switch (code) {
    case TBN_SetFocus:
    case TBN_KillFocus: return RaiseFocusEvent(table, code);
    case TBN_CellEdit:
      // Marks the field as not validated; WndTableEditHook sets it valid again when the editor is
      // destroyed.
      if (WindowData* data = WndFindData(column)) data->field.valid = false;
      return Raise(table, column, VEM_AnyEdit);
    case TBN_RowEdited: return ShowEditMark(table);
    case TBN_OutOfMemory:
    case TBN_OutOfRoom:
    // Three different shortages reach the application as one event, sent to the table alone.
    case TBN_CacheFull: return Raise(table, {}, VEM_CacheFull);
    case TBN_Click: return Raise(table, column, VEM_Click);
    case TBN_DoubleClick: return RaiseDoubleClick(table, column);
    case TBN_CaptionDoubleClick: return Raise(table, column, VEM_CaptionDoubleClick, column);
    case TBN_ColumnSelectClick: return Raise(table, column, VEM_ColumnSelectClick, column);
    case TBN_RowHeaderClick: return Raise(table, {}, VEM_RowHeaderClick);
    case TBN_RowHeaderDoubleClick: return Raise(table, {}, VEM_RowHeaderDoubleClick);
    case TBN_CornerClick: return Raise(table, {}, VEM_CornerClick);
    case TBN_CornerDoubleClick: return Raise(table, {}, VEM_CornerDoubleClick);
    default: return;
  }
}

// The table also tells of the changes that the editor has asked for; those need no answer.
void FollowColumnSelection(HWND column, bool selected) {
  // Stops when the mark already agrees, which also ends any notification caused by the flag set
  // below.
  if (!column || WndData(column).marks.selected == selected) return;
  const DesignHooks& design = WndHooks().design;
  // Deselecting takes just this column out; selecting adds to the selection with Shift and
  // replaces it without. Only adding has to be permitted by mayJoinSelection.
  const bool toggle = !selected || IsKeyDown(VK_SHIFT);
  if (!selected || !toggle || design.mayJoinSelection(column)) design.clickSelect(column, toggle);
  // Sends the mark as it is now, not the state asked for, so a column that was refused loses its
  // highlight in the table too.
  SendMessage(column, TBM_SetColumnFlags, WndData(column).marks.selected, COL_Selected);
}

void FedTableNotify(HWND table, TableNotification code, HWND column) {
  const DesignHooks& design = WndHooks().design;
  const bool plainClick = !IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL);
  switch (code) {
    case TBN_DoubleClick: return design.showPropertyMenu(table, WM_LBUTTONDBLCLK);
    case TBN_CaptionDoubleClick:
    case TBN_FieldDoubleClick:
      return design.showPropertyMenu(column ? column : table, WM_LBUTTONDBLCLK);
    // Dropping the column makes the menu below that of the table; only a right click on a title
    // keeps the column.
    case TBN_RightClick: column = {}; [[fallthrough]];
    case TBN_CaptionRightClick:
      if (plainClick) design.showPropertyMenu(column ? column : table, WM_RBUTTONDOWN);
      return;
    case TBN_ColumnSelected:
    case TBN_ColumnDeselected: return FollowColumnSelection(column, code == TBN_ColumnSelected);
    case TBN_ColumnSized:
    case TBN_ColumnMoved:
      // In a query table a column stands for part of the query, so its changes go there instead of
      // to the design hooks.
      if (ItemIsQueryTable(WndGetItem(table))) return QryColumnDesignChange(table, code, column);
      return code == TBN_ColumnSized ? design.columnSized(column) : design.columnMoved(column);
    default: return;
  }
}

}  // namespace

LResult WndTableNotify(HWND table, TableNotification code, uint16_t argument) {
  const HWND child = GetDlgItem(table, argument);
  // A child with this identifier that is not a column counts as no column, and the notification
  // then concerns the table alone.
  const HWND column = WndIsColumn(child) ? child : HWND{};
  // In design mode notifications are dropped while the tab order is being set or attributes are
  // being applied, so that those changes are not taken for gestures of the user.
  if (WndIsLive(table)) {
    NotifyApplication(table, code, column);
  } else if (!WndDesignState().tabOrderMode && !WndIsApplyingAttributes()) {
    FedTableNotify(table, code, column);
  }
  return 0;
}

}  // namespace parlotte

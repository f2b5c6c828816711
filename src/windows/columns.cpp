/*
 * Answers questions about a column, and changes it, by sending messages to the column or to the
 * table that is its parent. Nothing about a column is stored here. The one thing that is kept is a
 * focus request made during a validation: it is attached to the table, a message is posted, and
 * WndFocusWaitingCell carries the request out when that message is handled.
 */
#include "windows/columns.h"

#include "platform/controls/edit.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/app_messages.h"
#include "windows/focus.h"

namespace parlotte {
namespace {

constexpr int kSameRow = -1;

// Attached to a table until the validation that is in progress has ended.
struct WaitingCell {
  TableFocus cell;
};

bool HasFlag(HWND column, uint32_t flag) {
  return static_cast<bool>(SendMessage(column, TBM_QueryColumnFlags, 0, flag));
}

// The mask may name several flags at once, and all of them are switched the same way.
void SetFlags(HWND column, uint32_t flags, bool on) {
  SendMessage(column, TBM_SetColumnFlags, on, flags);
}

}  // namespace

bool ColumnIsVisible(HWND column) { return HasFlag(column, COL_Visible); }
void SetColumnVisible(HWND column, bool visible) { SetFlags(column, COL_Visible, visible); }
bool ColumnIsEnabled(HWND column) { return HasFlag(column, COL_Editable); }
void SetColumnEnabled(HWND column, bool enabled) { SetFlags(column, COL_Editable, enabled); }

// Other formats give 0, which names no flag.
uint32_t ColumnFlagsForFormat(FormatCode code) {
  if (code == FormatCode::kInvisible) return COL_HiddenText;
  if (code == FormatCode::kUpperCase) return COL_UpperCase;
  return code == FormatCode::kLowerCase ? COL_LowerCase : 0;
}

// The three flags exclude one another, so all are cleared before one is set. Otherwise a change
// from upper to lower case would leave both on.
void SetColumnFormat(HWND column, FormatCode code) {
  SetFlags(column, COL_HiddenText | COL_UpperCase | COL_LowerCase, false);
  SetFlags(column, ColumnFlagsForFormat(code), true);
}

bool ColumnIsEdited(HWND column) { return static_cast<bool>(SendMessage(column, EM_GETMODIFY)); }
void SetColumnEdited(HWND column, bool edited) { SendMessage(column, EM_SETMODIFY, edited); }

// The table knows the cell by the column's control ID and writes the text into the structure that
// is passed.
std::string ColumnText(HWND column) {
  TableCell cell{.column = GetDlgCtrlID(column)};
  SendMessage(GetParent(column), TBM_GetCellText, 0, &cell);
  return cell.contents;
}

bool SetColumnText(HWND column, std::string_view text) {
  return static_cast<bool>(SendMessage(column, TBM_SetCellText, GetDlgCtrlID(column), text));
}

bool ColumnHasFocus(HWND column) {
  TableFocus focus;
  return SendMessage(GetParent(column), TBM_QueryFocus, 0, &focus) && focus.column == column;
}

void ScrollToColumn(HWND column) {
  SendMessage(GetParent(column), TBM_Scroll, Raw(TableScrollMode::kAuto),
              MakeLong(kSameRow, column));
}

// When the move is put off, true means just that the message was posted, not that the cell has the
// focus.
bool WndSetAppFocusCell(HWND table, TableFocus cell) {
  if (!WndMustDeferFocus())
    return static_cast<bool>(SendMessage(table, TBM_SetFocusCell, 0, &cell));
  AttachToWindow<WaitingCell>(table, WaitingCell{cell});
  return PostMessage(table, kMsgSetFocusCell, table);
}

// Does nothing if no cell is waiting, so a surplus message is harmless.
void WndFocusWaitingCell(HWND table) {
  const WaitingCell* waiting = WindowAttachment<WaitingCell>(table);
  if (!waiting) return;
  // Copied because detaching ends the attachment that waiting points to. Detaching comes before
  // the new attempt, since that may have to be put off again and then attaches a cell of its own.
  const TableFocus cell = waiting->cell;
  DetachFromWindow<WaitingCell>(table);
  WndSetAppFocusCell(table, cell);
}

bool TableShowsAsForm(HWND table) {
  const TableView view{SendMessage(table, TBM_QueryView).low()};
  return view == TableView::kForm || view == TableView::kField;
}

void SetColumnSelected(HWND column, bool selected) { SetFlags(column, COL_Selected, selected); }

// The row has to exist before the text is set, because the text goes to the context row. If the
// table cannot create its row store, nothing is shown.
void SetColumnSampleText(HWND column, std::string_view text) {
  const HWND table = GetParent(column);
  if (!SendMessage(table, TBM_QueryRowFlags, ROW_New, 0)) {
    if (!SendMessage(table, TBM_CreateRowStore)) return;
    SendMessage(table, TBM_InsertRow, 0, 0);  // Which makes it the context row.
  }
  SetColumnText(column, text);
  InvalidateRect(table);
}

int ColumnWidth(HWND column) { return SendMessage(column, TBM_QueryColumnWidth).number(); }

HWND ColumnBefore(HWND column) {
  const HWND table = GetParent(column);
  const int position = SendMessage(column, TBM_QueryColumnPos).number();
  // The position is where the column shows, and its neighbour is sought by position too: a column
  // at position 2 asks for the ID at position 1, and then for the window with that ID. Position 0
  // has nothing to its left.
  if (position <= 0) return {};
  const uint16_t index = SendMessage(table, TBM_GetColumnId, position - 1).low();
  return HWND{SendMessage(table, TBM_GetColumnWindow, index).low()};
}

int TableHeaderHeight(HWND table) {
  TableMetrics metrics;
  SendMessage(table, TBM_QueryMetrics, 0, &metrics);
  return metrics.headerHeight;
}

void TableShowDesignScrollBars(HWND table, bool show) {
  SendMessage(table, TBM_SetTableFlags, TBL_Flag_ShowVScroll, show);
}

}  // namespace parlotte

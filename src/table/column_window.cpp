// A column's window, which answers for the column and stands in for its editor.
#include "platform/controls/control.h"
#include "platform/controls/edit.h"
#include "table/cell_editor.h"
#include "table/cells.h"
#include "table/columns.h"

namespace parlotte::table {
namespace {

// The ranges are keyboard, mouse, clipboard and edit control messages, ends included. WM_SETTEXT
// and WM_GETTEXT are in none of them, so they reach the column's title even while the editor is
// open.
bool IsForEditor(Message message) {
  return (message >= WM_KEYDOWN && message <= WM_SYSDEADCHAR) ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
         (message >= WM_CUT && message <= WM_CLEAR) ||
         (message >= EM_GETSEL && message <= EM_SETWORDBREAK);
}

// Two rows matter here. The modified flag is asked for the context row, while other messages go to
// the editor on the focus row. With the editor on row 5 and the context on row 8, EM_GETMODIFY
// answers for row 8 from the store, but EM_GETSEL goes to the editor. An empty result passes the
// message on to the next handler.
std::optional<LResult> HandleEditMessage(TableInstance& table, const Column& column, const MSG& m) {
  const int row = table.contextRow;
  if (!IsBeingEdited(table, row, column)) {
    if (m.message == EM_GETMODIFY) return TblGetCellModified(table, row, column);
    if (m.message == EM_SETMODIFY) return TblSetCellModified(table, row, column, m.wParam);
  }
  if (!IsBeingEdited(table, table.focusRow, column) || !IsForEditor(m.message)) return std::nullopt;
  return CELLEDITWNDPROC(table.editor.window, m.message, m.wParam, m.lParam);
}

bool SetTextOrGauge(TableInstance& table, const Column& column, LParam value) {
  // These two values are markers and not text, so they must be compared before the parameter is
  // read as a string.
  if (value == kTblFullGauge || value == kTblEmptyGauge) {
    return SetGauge(table, column, value == kTblFullGauge);
  }
  const std::string_view text = value.Text().value_or("");
  // In a gauge column any text that is not empty means full, and empty or absent text means empty.
  if (column.cellType == CellType::kGauge) return SetGauge(table, column, !text.empty());
  return TblSetCellText(table, column, text);
}

std::optional<LResult> HandleColumnMessage(TableInstance& table, Column& column, const MSG& m) {
  const POINT numbers = m.lParam.point();
  switch (m.message) {
    case TBM_SetCellText: return SetTextOrGauge(table, column, m.lParam);
    case TBM_SetCellData: {
      // A null pointer in the message answers false.
      const auto* cell = m.lParam.Get<const TableCell>();
      return cell && TblSetCellData(table, column, cell->contents);
    }
    case TBM_SetCellTextColor: return TblSetCellTextColor(table, column, m.lParam.bits(), m.wParam);
    case TBM_QueryCellTextColor: return TblQueryCellTextColor(table, table.contextRow, column);
    case TBM_QueryColumnCellType: return column.cellType;
    case TBM_QueryColumnWidth: return column.width;
    case TBM_SetColumnWidth: return TblSetColumnWidth(table, column, numbers.x);
    case TBM_QueryColumnPos: return table.PositionOf(column);
    case TBM_SetColumnPos: return TblMoveColumn(table, column, numbers.x);
    case TBM_QueryColumnFlags: return column.Has(m.lParam.bits());
    case TBM_SetColumnFlags: return TblSetColumnFlags(table, column, m.lParam.bits(), m.wParam);
    case TBM_QueryColumnMaxLength: return column.maxLength;
    case TBM_SetColumnMaxLength: TblSetColumnMaxLength(table, column, m.lParam.low()); return true;
    case TBM_SetColumnFormPos: return table.isLive() && TblSetColumnFormPos(table, column, numbers);
    case TBM_QueryColumnFormPos:
      return table.isLive() ? TblGetColumnFormPos(table, column) : POINT{};
    default: return std::nullopt;
  }
}

std::optional<LResult> HandleWindowMessage(TableInstance& table, Column& column, const MSG& m) {
  switch (m.message) {
    case WM_DESTROY:
      // The hook and the owner hear of the column while its window handle still exists. The editor
      // closes after that, and this path does not ask the owner to validate.
      if (table.hooks.columnDestroyed) table.hooks.columnDestroyed(column.window);
      TblNotifyParent(table, TBN_Destroy, column.id());
      TblEndEditor(table);
      return 0;
    case WM_SETFOCUS:
      // The column's window does not keep the focus: while a cell is being edited it hands it on
      // to the editor.
      if (table.focusColumn) SetFocus(table.editor.window);
      return 0;
    case WM_SETTEXT:
      column.title = m.lParam.Text().value_or("");
      table.view()->Notify(Change::kLayout);
      return true;
    case WM_GETTEXT: return controls::AnswerTextWithin(m.wParam, m.lParam, column.title);
    case WM_GETTEXTLENGTH: return column.title.size();
    default: return std::nullopt;
  }
}

}  // namespace

// Offers a message to the filter, then to the edit, column and window handlers, and takes the
// first answer. The order matters: a key press must reach the editor before the default handling
// sees it. The local column pointer shares ownership, so the column outlives a handler that
// empties the table's lists.
LResult COLUMNWNDPROC(HWND window, Message message, WParam wParam, LParam lParam) {
  const TablePtr table = FindTable(window);
  if (!table) return DefWindowProc(window, message, wParam, lParam);
  const MSG m{window, message, wParam, lParam};
  if (const std::optional<LResult> filtered = OfferToFilter(*table, m)) return *filtered;

  const ColumnPtr column = table->FindColumn(window);  // None while its window is being created.
  if (!column) return DefWindowProc(window, message, wParam, lParam);
  std::optional<LResult> answer;
  // Edit messages are for a live table; the other two handlers also run when it is not live.
  if (table->isLive()) answer = HandleEditMessage(*table, *column, m);
  if (!answer) answer = HandleColumnMessage(*table, *column, m);
  if (!answer) answer = HandleWindowMessage(*table, *column, m);
  return answer ? *answer : DefWindowProc(window, message, wParam, lParam);
}

}  // namespace parlotte::table

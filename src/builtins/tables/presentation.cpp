// The built-ins for what a table shows: its focus, its scroll position, its view, its split pane
// and its row header.

#include "builtins/tables/presentation.h"

#include <algorithm>

#include "builtins/binding.h"
#include "builtins/tables/rows.h"
#include "platform/user/user.h"
#include "windows/columns.h"
#include "windows/identity.h"
#include "windows/table_host.h"

namespace parlotte {
namespace {

constexpr int kBeforeNormalRows = -1;
constexpr int kNoView = -1;
constexpr uint16_t kAllRowHeaderFlags = 0xFFFF;

// The focus

bool VexTblKillEdit(HWND table) { return static_cast<bool>(TblSend(table, TBM_KillEdit)); }
bool VexTblKillFocus(HWND table) { return static_cast<bool>(TblSend(table, TBM_KillFocus)); }

bool VexTblSetFocusRow(HWND table, int32_t row) { return TblSendRow(table, TBM_SetFocusRow, row); }

bool VexTblQueryFocus(HWND table, int32_t& row, HWND& column) {
  TableFocus focus;
  if (!TblSend(table, TBM_QueryFocus, 0, &focus)) return false;
  row = focus.row;
  column = focus.column;
  return true;
}

bool VexTblSetFocusCell(HWND table, int32_t row, HWND column, int first, int last) {
  const std::optional<int> number = TblRowFromLong(row);
  return number && WndIsTableClass(table) &&
         WndSetAppFocusCell(table, {*number, column, first, last});
}

std::optional<int> FindShownRow(HWND table, Message direction, int start) {
  TableRowSearch search{.row = start, .refused = ROW_Hidden};
  return TblSend(table, direction, 0, &search) ? std::optional(search.row) : std::nullopt;
}

std::optional<int> RowAfterStep(HWND table, RowStep step) {
  TableFocus focus;
  TblSend(table, TBM_QueryFocus, 0, &focus);
  switch (step) {
    case TBL_SetNextRow: return FindShownRow(table, TBM_FindNextRow, focus.row);
    case TBL_SetPrevRow: return FindShownRow(table, TBM_FindPrevRow, focus.row);
    case TBL_SetLastRow: return FindShownRow(table, TBM_FindPrevRow, kTblAfterRows);
    case TBL_SetFirstRow: return FindShownRow(table, TBM_FindNextRow, kBeforeNormalRows);
  }
  return focus.column ? std::optional(focus.row) : std::nullopt;
}

// Scrolling

bool VexTblScroll(HWND table, int32_t row, HWND column, TableScrollMode mode) {
  const std::optional<int> number = TblRowFromLong(row);
  return number && TblSend(table, TBM_Scroll, Raw(mode), MakeLong(*number, column));
}

bool VexTblQueryScroll(HWND table, int32_t& top, int32_t& first, int32_t& last) {
  TableScrollState state;
  if (!TblSend(table, TBM_QueryScroll, Raw(TablePane::kNormal), &state)) return false;
  top = state.topRow;
  first = state.minRow;
  last = state.maxRow;
  return true;
}

bool VexTblQueryVisibleRange(HWND table, int32_t& first, int32_t& last) {
  TableRowRange range;
  if (!TblSend(table, TBM_QueryVisibleRange, Raw(TablePane::kNormal), &range)) return false;
  first = range.first;
  last = range.last;
  return true;
}

// Flags, panes and views

bool VexTblSetTableFlags(HWND table, uint16_t flags, bool on) {
  return static_cast<bool>(TblSend(table, TBM_SetTableFlags, flags, on));
}

bool VexTblQueryTableFlags(HWND table, uint16_t flags) {
  return static_cast<bool>(TblSend(table, TBM_QueryTableFlags, flags));
}

bool VexTblDefineSplitWindow(HWND table, int rows, bool adjustable) {
  VexTblSetTableFlags(table, TBL_Flag_AdjustableSplit, adjustable);
  return static_cast<bool>(TblSend(table, TBM_DefineSplitWindow, rows > 0, rows));
}

bool VexTblQuerySplitWindow(HWND table, int& rows, bool& adjustable) {
  rows = TblSend(table, TBM_QuerySplitWindow).number();
  adjustable = VexTblQueryTableFlags(table, TBL_Flag_AdjustableSplit);
  return WndIsTableClass(table);
}

bool VexTblSetView(HWND table, TableView view) {
  const bool isAllowed =
      view == TableView::kColumns || view == TableView::kForm ||
      (view == TableView::kField && WndGetObjectType(table) != ItemType::kTableWindow);
  if (!isAllowed || !TblSend(table, TBM_SetView, Raw(view))) return false;
  InvalidateRect(table);
  return true;
}

int VexTblQueryView(HWND table) {
  return WndIsTableClass(table) ? SendMessage(table, TBM_QueryView).number() : kNoView;
}

// The row header

// It shows either the marks of edits or the values of a column.
bool VexTblDefineRowHeader(HWND table, std::string_view title, int width, uint16_t flags,
                           HWND column) {
  if (!WndIsTableClass(table)) return false;
  const bool showsColumn =
      !(flags & TBL_RowHdr_MarkEdits) && WndIsColumn(column) && GetParent(column) == table;
  SendMessage(table, TBM_SetRowHeaderTitle, 0, title);
  SendMessage(table, TBM_SetRowHeaderWidth, width);
  SendMessage(table, TBM_SetRowHeaderColumn, showsColumn ? GetDlgCtrlID(column) : kTblNoColumn);
  SendMessage(table, TBM_SetRowHeaderFlags, kAllRowHeaderFlags, false);
  SendMessage(table, TBM_SetRowHeaderFlags, flags | (showsColumn ? TBL_RowHdr_ShowsColumn : 0),
              true);
  return true;
}

uint16_t RowHeaderFlags(HWND table) {
  uint16_t flags = 0;
  for (const uint16_t flag :
       {TBL_RowHdr_MarkEdits, TBL_RowHdr_Sizable, TBL_RowHdr_Visible, TBL_RowHdr_ShareColor}) {
    if (SendMessage(table, TBM_QueryRowHeaderFlags, flag)) flags |= flag;
  }
  return flags;
}

bool VexTblQueryRowHeader(HWND table, StringRef& title, int maxLength, int& width, uint16_t& flags,
                          HWND& column) {
  if (!WndIsTableClass(table)) return false;
  std::string text;
  SendMessage(table, TBM_GetRowHeaderTitle, std::clamp(maxLength, 0, UINT16_MAX - 1) + 1, &text);
  title = StringRef(text);
  width = SendMessage(table, TBM_QueryRowHeaderWidth).number();
  flags = RowHeaderFlags(table);
  const ColumnId id = SendMessage(table, TBM_QueryRowHeaderColumn).low();
  column = HWND{SendMessage(table, TBM_GetColumnWindow, id).low()};
  return true;
}

}  // namespace

int32_t VexTblSetRow(HWND table, RowStep step) {
  const std::optional<int> row = RowAfterStep(table, step);
  return row && VexTblSetFocusRow(table, *row) ? *row : TBL_Error;
}

BuiltinFamily TablePresentationBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexTblKillEdit),
      PARLOTTE_BUILTIN(VexTblKillFocus),
      PARLOTTE_BUILTIN(VexTblSetFocusRow),
      PARLOTTE_BUILTIN(VexTblQueryFocus),
      PARLOTTE_BUILTIN(VexTblSetFocusCell),
      PARLOTTE_BUILTIN(VexTblSetRow),
      PARLOTTE_BUILTIN(VexTblScroll),
      PARLOTTE_BUILTIN(VexTblQueryScroll),
      PARLOTTE_BUILTIN(VexTblQueryVisibleRange),
      PARLOTTE_BUILTIN(VexTblSetTableFlags),
      PARLOTTE_BUILTIN(VexTblQueryTableFlags),
      PARLOTTE_BUILTIN(VexTblDefineSplitWindow),
      PARLOTTE_BUILTIN(VexTblQuerySplitWindow),
      PARLOTTE_BUILTIN(VexTblSetView),
      PARLOTTE_BUILTIN(VexTblQueryView),
      PARLOTTE_BUILTIN(VexTblDefineRowHeader),
      PARLOTTE_BUILTIN(VexTblQueryRowHeader),
  };
}

}  // namespace parlotte

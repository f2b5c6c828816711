// The TBM_ messages: unpacking their arguments and packing their answers.
#include "base/scope.h"
#include "base/words.h"
#include "platform/controls/control.h"
#include "platform/user/message_box.h"
#include "table/cells.h"
#include "table/columns.h"
#include "table/focus.h"
#include "table/form/button_columns.h"
#include "table/memory.h"
#include "table/rows.h"
#include "table/table_window.h"

namespace parlotte::table {
namespace {

using Answer = std::optional<LResult>;

int LowNumber(const MSG& m) { return m.lParam.point().x; }
int HighNumber(const MSG& m) { return m.lParam.point().y; }
int SignedWParam(const MSG& m) { return static_cast<int16_t>(m.wParam); }
TablePane PaneArgument(const MSG& m) { return m.wParam ? TablePane::kSplit : TablePane::kNormal; }

// Runs `handle` on the record that a message carries, if it does.
template <typename Record>
bool WithRecord(const MSG& m, auto handle) {
  Record* record = m.lParam.Get<Record>();
  return record && handle(*record);
}

HWND ColumnWindow(const TableInstance& table, ColumnId id) {
  const ColumnPtr column = id ? table.FindColumn(id) : nullptr;
  return column ? column->window : HWND{};
}

enum class RowSource { kContext, kFetched, kAsItIs };
using CellReader = std::string (*)(TableInstance&, const Column&);

int ReadCell(TableInstance& table, TableCell* cell, RowSource source, CellReader read) {
  if (!cell) return 0;
  cell->contents.clear();
  const ColumnPtr column = table.FindColumn(cell->column);
  const ScopedValue context(table.contextRow);
  if (source == RowSource::kFetched && TblFetchRow(table, cell->row) != FetchResult::kFetched)
    return 0;
  if (source == RowSource::kAsItIs) table.contextRow = table.rows.NumberToPosition(cell->row);
  if (column) cell->contents = read(table, *column);
  if (cell->maximum > 0) {
    const size_t room = cell->maximum - (read == TblGetCellText);  // Text keeps one for its zero.
    cell->contents.resize(std::min(cell->contents.size(), room));
  }
  return static_cast<int>(cell->contents.size());
}

int MeasureCell(TableInstance& table, const MSG& m, RowSource source, CellReader read) {
  TableCell cell{LowNumber(m), m.wParam};
  return ReadCell(table, &cell, source, read);
}

bool QueryScroll(const TableInstance& table, TablePane which, TableScrollState& state) {
  if (which == TablePane::kSplit && !table.splitRows) return false;
  const PaneRows& pane = table.pane(which);
  const auto numberOf = [&](int row) {
    return row < FirstRowOf(which) ? row : table.rows.PositionToNumber(row);
  };
  state = {numberOf(table.rows.OrdinalToPosition(pane.top)), numberOf(pane.min), numberOf(pane.max),
           table.view()->HorizontalPosition()};
  return true;
}

bool QueryVisibleRange(const TableInstance& table, TablePane pane, TableRowRange& range) {
  if (pane == TablePane::kSplit && !table.splitRows) return false;
  range = ShownRows(table, pane);
  if (range.last >= range.first) {
    range = {table.rows.PositionToNumber(range.first), table.rows.PositionToNumber(range.last)};
  }
  return true;
}

bool QueryMetrics(const TableInstance& table, TableMetrics& metrics) {
  metrics = {.rowHeight = table.metrics.rowHeight,
             .charWidth = table.metrics.charWidth,
             .textHeight = table.metrics.textHeight,
             .lineWidth = kLine,
             .lineHeight = kLine,
             .cellLeftMargin = table.metrics.charWidth / 2,
             .cellTopMargin = kCellTopMargin};
  table.view()->AddMetrics(metrics);
  return true;
}

bool TblQueryFocus(const TableInstance& table, TableFocus& focus) {
  const FocusChange& change = table.focusChange;
  focus.row = change.newColumn ? change.newRow : table.rows.PositionToNumber(table.focusRow);
  focus.column = ColumnWindow(table, change.newColumn ? change.newColumn : table.focusColumn);
  return true;
}

bool TblSetFocusCell(TableInstance& table, const TableFocus& focus) {
  const ColumnPtr column = table.FindColumn(focus.column);
  if (table.rows.IsDeletedNumber(focus.row) || (!column && focus.column != HWND{})) return false;
  const int position = table.rows.NumberToPosition(focus.row);
  if (table.RowHas(position, ROW_Hidden)) return false;
  return TblMoveFocus(table, position, column, {focus.selectionStart, focus.selectionEnd}) ==
             FocusResult::kMoved &&
         TblSetContext(table, focus.row);
}

void SwitchSplitFocus(TableInstance& table) {
  if (!table.splitRows) return;
  const bool isInSplit = PaneOf(table.focusRow) == TablePane::kSplit;
  const PaneRows& other = table.pane(isInSplit ? TablePane::kNormal : TablePane::kSplit);
  const int row = std::max(std::min(other.lastFocusRow, other.max), other.min);
  if (TblFocusRowSelect(table, row, TableScrollMode::kAuto, {})) TblNotifyParent(table, TBN_Click);
}

void Scroll(TableInstance& table, const MSG& m) {
  if (LowNumber(m) != kNoRow) {
    table.view()->ScrollToRow(table.rows.NumberToPosition(LowNumber(m)), TableScrollMode{m.wParam});
  }
  if (const ColumnPtr column = table.FindColumn(HWND{m.lParam.high()})) {
    table.view()->ScrollToColumn(*column);
  }
}

void SetLive(TableInstance& table, bool live) {
  if (!live) {
    TblClearSelection(table, TableSelection::kBoth);
    TblSetFocusMark(table, false);
  }
  SetBits(table.flags, TBL_Flag_Live, live);
  TblReset(table);
}

// There is nothing to dump, so the box of the cache stays empty.
bool DebugDump(TableInstance& table, bool hasOption) {
  constexpr uint32_t kDumpBufferSize = 3000;
  if (hasOption) {
    MessageBox(GetActiveWindow(), "bad option", "TblMsgDebug");
    return true;
  }
  const TableBlock buffer = TblGlobalAlloc(table, kDumpBufferSize);
  if (!buffer) {
    MessageBox(GetActiveWindow(), "can't allocate buffer!", "vextblDebug");
    return false;
  }
  MessageBox(GetActiveWindow(), "", "TblMsgDebug cache");
  return true;
}

Answer HandleRowMessage(TableInstance& table, const MSG& m) {
  const int row = LowNumber(m);
  switch (m.message) {
    case TBM_DeleteRow: return TblDeleteRow(table, row, m.wParam & 1, m.lParam.high());
    case TBM_FetchRow: return TblFetchRow(table, row);
    case TBM_FetchTempRow: return TblFetchTempRow(table, m.lParam.number());
    case TBM_ProcessDeferred: TblProcessDeferred(table); return 0;
    case TBM_FindNextRow:
      return WithRecord<TableRowSearch>(m, [&](auto& s) { return TblFindNextRow(table, s); });
    case TBM_FindPrevRow:
      return WithRecord<TableRowSearch>(m, [&](auto& s) { return TblFindPrevRow(table, s); });
    case TBM_QueryContext: return table.rows.PositionToNumber(table.contextRow);
    case TBM_SetContext: return TblSetContext(table, row);
    case TBM_SetContextOnly: return TblSetContextOnly(table, row);
    case TBM_SetRowFlags: return TblSetRowFlags(table, row, m.wParam, m.lParam.high());
    case TBM_SwapRows: return SwapRows(table, row, HighNumber(m));
    case TBM_SetRange: return TblSetRange(table, row, HighNumber(m));
    case TBM_SetDynamicRange: return TblSetDynamicRange(table);
    case TBM_QueryDynamicRange: return table.dynamicRange.has_value();
    case TBM_CountRows: {
      const int last = TblCountRows(table);
      return last < 0 ? last : table.rows.PositionToNumber(last);
    }
    case TBM_Reset: return TblReset(table);
    case TBM_SetRowCache:
      return TblSetRowCache(table, SignedWParam(m), m.lParam.low(), m.lParam.high());
    case TBM_SetDiscardable: SetBits(table.flags, TBL_Flag_LimitDiscardable, m.wParam); return true;
    case TBM_GetCellText:
      return ReadCell(table, m.lParam.Get<TableCell>(), RowSource::kContext, TblGetCellText);
    case TBM_GetRowCellText:
      return ReadCell(table, m.lParam.Get<TableCell>(), RowSource::kFetched, TblGetCellText);
    case TBM_GetCellTextLength: return MeasureCell(table, m, RowSource::kContext, TblGetCellText);
    case TBM_GetRowCellTextLength:
      return MeasureCell(table, m, RowSource::kFetched, TblGetCellText);
    default: return std::nullopt;
  }
}

Answer HandleFocusMessage(TableInstance& table, const MSG& m) {
  const FocusChange& change = table.focusChange;
  switch (m.message) {
    case TBM_ClearSelection: TblClearSelection(table, TableSelection{m.wParam}); return true;
    case TBM_KillEdit: {
      const ScopedValue killing(table.isKillingEdit, true);
      return TblKillEdit(table);
    }
    case TBM_KillFocus: TblSetFocusMark(table, false); return true;
    case TBM_QueryFocus:
      return WithRecord<TableFocus>(m, [&](auto& focus) { return TblQueryFocus(table, focus); });
    case TBM_QueryFocusRow: return table.rows.PositionToNumber(table.focusRow);
    case TBM_SetFocusCell:
      return WithRecord<const TableFocus>(m, [&](auto& to) { return TblSetFocusCell(table, to); });
    case TBM_SetFocusRow: return TblSetFocusCell(table, {.row = LowNumber(m)});
    case TBM_SwitchSplitFocus: SwitchSplitFocus(table); return 0;
    case TBM_QueryValidateResult: return table.lastValidation;
    case TBM_GetFocusChangeColumn:
      if (m.wParam == TBN_SetFocus) return ColumnWindow(table, change.newColumn);
      return ColumnWindow(table, m.wParam == TBN_KillFocus ? change.oldColumn : 0);
    case TBM_QueryFocusChangeWindow: return change.otherWindow;
    case TBM_QuerySavedRow:
      return change.savedRow.value_or(table.rows.PositionToNumber(table.contextRow));
    case TBM_QueryClickOutsideRows: return table.isClickOutsideRows;
    default: return std::nullopt;
  }
}

Answer HandleViewMessage(TableInstance& table, const MSG& m) {
  const auto position = [&](int row) { return table.rows.NumberToPosition(row); };
  switch (m.message) {
    case TBM_PaintRows:
      table.view()->InvalidateRows(position(LowNumber(m)), position(HighNumber(m)));
      return true;
    case TBM_PaintRowHeaders:
      table.view()->InvalidateRowHeaders(position(LowNumber(m)), position(HighNumber(m)));
      return table.rowHeader.Has(TBL_RowHdr_Visible);
    case TBM_QueryVisibleRange:
      return WithRecord<TableRowRange>(
          m, [&](auto& range) { return QueryVisibleRange(table, PaneArgument(m), range); });
    case TBM_QueryHorzScroll: return table.view()->ScrollOffset(PaneArgument(m));
    case TBM_DefineSplitWindow: return TblDefineSplit(table, m.wParam, LowNumber(m));
    case TBM_QuerySplitWindow:
      return table.splitRows ? table.view()->RowsThatFit(TablePane::kSplit) + 1 : 0;
    case TBM_SetView: return TblKillEdit(table) && TblSelectView(table, TableView{m.wParam});
    case TBM_QueryTableFlags: return table.Has(m.wParam);
    case TBM_SetOverflowChar:
      table.overflowChar = static_cast<char>(m.wParam);
      InvalidateRect(table.window);
      return true;
    case TBM_QueryOverflowChar: return static_cast<uint8_t>(table.overflowChar);
    case TBM_QueryRowHeaderColumn:
      return table.FindColumn(table.rowHeader.column) ? table.rowHeader.column : kTblNoColumn;
    case TBM_QueryFormPosUnchanged: return !table.formPositionsChanged;
    case TBM_DebugDump: return DebugDump(table, m.lParam.low());
    default: return std::nullopt;
  }
}

Answer HandleRowHeaderMessage(TableInstance& table, const MSG& m) {
  RowHeader& header = table.rowHeader;
  switch (m.message) {
    case TBM_SetRowHeaderFlags: return SetRowHeaderFlags(table, m.wParam, !!m.lParam);
    case TBM_QueryRowHeaderFlags: return header.Has(m.wParam);
    case TBM_SetRowHeaderWidth: return SetRowHeaderWidth(table, SignedWParam(m));
    case TBM_QueryRowHeaderWidth: return header.width;
    case TBM_SetRowHeaderColumn: {
      const ColumnPtr column = table.FindColumn(m.wParam);
      header.column = column ? column->id() : kTblNoColumn;
      table.view()->InvalidateRowHeaders(kTblBeforeRows, kTblAfterRows);
      return true;
    }
    case TBM_SetRowHeaderTitle:
      header.title = m.lParam.Text().value_or("");
      table.view()->Notify(Change::kLayout);
      return 0;
    case TBM_GetRowHeaderTitle:  // A room of 0 leaves the buffer alone.
      return m.wParam ? controls::AnswerTextWithin(m.wParam, m.lParam, header.title) : 0;
    case TBM_GetRowHeaderTitleLength: return header.title.size();
    default: return std::nullopt;
  }
}

Answer HandleColumnMessage(TableInstance& table, const MSG& m) {
  switch (m.message) {
    case TBM_SetCellText:
    case TBM_SetCellData:
    case TBM_QueryColumnCellType:
    case TBM_QueryColumnWidth:
    case TBM_SetColumnWidth:
    case TBM_QueryColumnPos:
    case TBM_SetColumnPos:
    case TBM_QueryColumnMaxLength:
    case TBM_SetColumnMaxLength:
    case TBM_SetColumnFormPos:
    case TBM_QueryColumnFormPos:
      return SendMessage(ColumnWindow(table, m.wParam | kTblFirstColumnId), m.message, m.wParam,
                         m.lParam);
    case TBM_GetColumnWindow: return ColumnWindow(table, m.wParam | kTblFirstColumnId);
    case TBM_QueryColumnCount: return table.columns.size();
    case TBM_GetColumnId: {
      const size_t position = m.wParam & ~kTblFirstColumnId;
      return position < table.order.size() ? table.order[position]->index : -1;
    }
    case TBM_CreateColumn:
      return WithRecord<const TableColumnDesc>(
          m, [&](auto& column) { return TblCreateColumn(table, SignedWParam(m), column); });
    case TBM_DestroyColumns:
      if (!table.isLive() || !TblReset(table)) return false;
      DestroyColumns(table);
      ClearRows(table);
      return true;
    case TBM_SetLockedColumns: return TblSetLockedColumns(table, SignedWParam(m));
    case TBM_QueryLockedColumns: return table.lockedColumns;
    case TBM_GetCellData:
      return ReadCell(table, m.lParam.Get<TableCell>(), RowSource::kContext, TblGetCellData);
    case TBM_GetRowCellData:
      return ReadCell(table, m.lParam.Get<TableCell>(), RowSource::kFetched, TblGetCellData);
    case TBM_PeekRowCellData:
      return ReadCell(table, m.lParam.Get<TableCell>(), RowSource::kAsItIs, TblGetCellData);
    case TBM_GetCellDataLength: return MeasureCell(table, m, RowSource::kContext, TblGetCellData);
    case TBM_GetRowCellDataLength:
      return MeasureCell(table, m, RowSource::kFetched, TblGetCellData);
    default: return std::nullopt;
  }
}

Answer HandleGeneralMessage(TableInstance& table, const MSG& m) {
  switch (m.message) {
    case TBM_InsertRow: return TblInsertRow(table, LowNumber(m));
    case TBM_QueryRowFlags: return TblQueryRowFlags(table, LowNumber(m), m.wParam);
    case TBM_QueryScroll:
      return WithRecord<TableScrollState>(
          m, [&](auto& state) { return QueryScroll(table, PaneArgument(m), state); });
    case TBM_Scroll: Scroll(table, m); return true;
    case TBM_SetLive: SetLive(table, m.wParam); return 0;
    case TBM_QueryLive: return table.isLive();
    case TBM_Recreate:
      return WithRecord<const TableCreateParams>(
          m, [&](auto& params) { return RecreateTable(table, params); });
    case TBM_CreateRowStore:
      if (table.isLive()) return false;
      ClearRows(table);
      return table.hasRowStore = TblAllocateRowStore(table);
    case TBM_HitTest: return table.view()->HitTest(m.wParam, m.lParam.point());
    case TBM_QueryMetrics:
      WithRecord<TableMetrics>(m, [&](auto& metrics) { return QueryMetrics(table, metrics); });
      return 0;
    case TBM_SetUserWord: table.userWord = m.wParam; return 0;
    case TBM_SetTableFlags:
      SetBits(table.flags, m.wParam, !!m.lParam);
      table.view()->Notify(Change::kLayout);
      return true;
    case TBM_QueryView: return table.viewKind;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<LResult> HandleTableMessage(TableInstance& table, const MSG& message) {
  for (auto handle :
       {HandleHookMessage, HandleColumnMessage, HandleRowHeaderMessage, HandleGeneralMessage}) {
    if (const Answer answer = handle(table, message)) return answer;
  }
  if (!table.isLive()) return std::nullopt;
  for (auto handle :
       {HandleRowMessage, HandleFocusMessage, HandleViewMessage, HandleButtonMessage}) {
    if (const Answer answer = handle(table, message)) return answer;
  }
  return std::nullopt;
}

}  // namespace parlotte::table

#include "builtins/tables/rows.h"

#include <algorithm>
#include <exception>

#include "builtins/binding.h"
#include "builtins/tables/columns.h"
#include "language/interpreter/context.h"
#include "platform/user/user.h"
#include "windows/columns.h"
#include "windows/table_host.h"

namespace parlotte {
namespace {

LResult SendIf(TableWindowKind kind, HWND window, Message message, WParam wParam, LParam lParam) {
  return TblGetWindowKind(window) == kind ? SendMessage(window, message, wParam, lParam) : 0;
}

bool FindRow(HWND table, Message direction, int32_t& row, uint16_t wanted, uint16_t refused) {
  const std::optional<int> start = TblRowFromLong(row);
  if (!start) return false;
  TableRowSearch search{*start, wanted, refused};
  if (!TblSend(table, direction, 0, &search)) return false;
  row = TblRowToLong(search.row);
  return true;
}

bool VexTblFindNextRow(HWND table, int32_t& row, uint16_t wanted, uint16_t refused) {
  return FindRow(table, TBM_FindNextRow, row, wanted, refused);
}

bool VexTblFindPrevRow(HWND table, int32_t& row, uint16_t wanted, uint16_t refused) {
  return FindRow(table, TBM_FindPrevRow, row, wanted, refused);
}

bool VexTblPaintRows(HWND table, int32_t first, int32_t last) {
  const std::optional<int> from = TblRowFromLong(first);
  const std::optional<int> to = TblRowFromLong(last);
  return from && to && TblSend(table, TBM_PaintRows, 0, MakeLong(*from, *to));
}

bool VexTblClearSelection(HWND table) {
  return static_cast<bool>(TblSend(table, TBM_ClearSelection, Raw(TableSelection::kRows)));
}

bool SetFixedRange(HWND table, int32_t first, int32_t last) {
  const std::optional<int> from = TblRowFromLong(first);
  const std::optional<int> to = TblRowFromLong(last);
  return from && to && TblSend(table, TBM_SetRange, 0, MakeLong(*from, *to));
}

}  // namespace

int32_t VexTblQueryContext(HWND table) {
  return TblRowToLong(TblSend(table, TBM_QueryContext).number());
}

std::optional<int> TblRowFromLong(int32_t row) {
  switch (row) {
    case TBL_MaxRow: return kTblAfterRows;
    case TBL_MinRow: return kTblBeforeRows;
    case TBL_TempRow: return kTblTempRow;
    default: return row == static_cast<int16_t>(row) ? std::optional(row) : std::nullopt;
  }
}

LResult TblSend(HWND table, Message message, WParam wParam, LParam lParam) {
  return SendIf(TableWindowKind::kTable, table, message, wParam, lParam);
}

LResult TblSendToColumn(HWND column, Message message, WParam wParam, LParam lParam) {
  return SendIf(TableWindowKind::kColumn, column, message, wParam, lParam);
}

int TblSendRow(HWND table, Message message, int32_t row) {
  const std::optional<int> number = TblRowFromLong(row);
  return number ? TblSend(table, message, 0, MakeLong(*number, 0)).number() : 0;
}

SavedContextRow::SavedContextRow(HWND table)
    : table_(table),
      row_(TblSend(table, TBM_QueryContext).number()),
      exceptionsBefore_(std::uncaught_exceptions()) {}

// Reaching the row may fetch, and so run application code, which is not to happen during a halt.
SavedContextRow::~SavedContextRow() noexcept(false) {
  if (std::uncaught_exceptions() == exceptionsBefore_) TblSendRow(table_, TBM_SetContextOnly, row_);
}

bool VexTblReset(HWND table) {
  if (!TblSend(table, TBM_Reset)) return false;
  const std::vector<HWND> columns = TblColumnsInOrder(table);
  const auto leftmost = std::ranges::find_if(columns, ColumnIsVisible);
  if (leftmost != columns.end()) ScrollToColumn(*leftmost);
  return true;
}

// With TBL_MaxRow for the last, the range grows until the application has no more rows.
bool VexTblSetRange(HWND table, int32_t first, int32_t last) {
  const bool isSet = last == TBL_MaxRow ? static_cast<bool>(TblSend(table, TBM_SetDynamicRange))
                                        : SetFixedRange(table, first, last);
  return isSet && VexTblPaintRows(table, TBL_MinRow, TBL_MaxRow);
}

FetchResult VexTblFetchRow(HWND table, int32_t row) {
  const ExecContextScope savedContext;
  return static_cast<FetchResult>(TblSendRow(table, TBM_FetchRow, row));
}

bool VexTblSetContext(HWND table, int32_t row) { return TblSendRow(table, TBM_SetContext, row); }

int32_t VexTblInsertRow(HWND table, int32_t row) {
  const bool isPossible = TblGetWindowKind(table) == TableWindowKind::kTable &&
                          row != TBL_TempRow && TblRowFromLong(row);
  return isPossible ? TblRowToLong(TblSendRow(table, TBM_InsertRow, row)) : TBL_Error;
}

bool VexTblDeleteRow(HWND table, int32_t row, bool keepNumbers) {
  const std::optional<int> number = TblRowFromLong(row);
  constexpr uint16_t kRepaint = 1;
  return number && TblSend(table, TBM_DeleteRow, keepNumbers, MakeLong(*number, kRepaint));
}

bool VexTblSetRowFlags(HWND table, int32_t row, uint16_t flags, bool on) {
  const std::optional<int> number = TblRowFromLong(row);
  return number && TblSend(table, TBM_SetRowFlags, flags, MakeLong(*number, on));
}

bool VexTblQueryRowFlags(HWND table, int32_t row, uint16_t flags) {
  const std::optional<int> number = TblRowFromLong(row);
  return number && TblSend(table, TBM_QueryRowFlags, flags, MakeLong(*number, 0));
}

bool VexTblAnyRows(HWND table, uint16_t wanted, uint16_t refused) {
  int32_t row = TBL_MinRow;
  return VexTblFindNextRow(table, row, wanted, refused);
}

bool VexTblSetFlagsAnyRows(HWND table, uint16_t flags, bool on, uint16_t wanted, uint16_t refused) {
  bool foundAny = false;
  TblForEachRow(table, wanted, refused, [&](int row) {
    VexTblSetRowFlags(table, row, flags, on);
    foundAny = true;
    return true;
  });
  return foundAny;
}

namespace {

// Older compiled code asks a table for its debug dump by number alone.
enum : uint16_t { kTblSendDebugDump = 81 };

bool TblSendDebugDump(HWND table, uint16_t option) {
  return static_cast<bool>(TblSend(table, TBM_DebugDump, 0, MakeLong(option, 0)));
}

}  // namespace

BuiltinFamily TableRowBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexTblReset),
      PARLOTTE_BUILTIN(VexTblSetRange),
      PARLOTTE_BUILTIN(VexTblFetchRow),
      PARLOTTE_BUILTIN(VexTblSetContext),
      PARLOTTE_BUILTIN(VexTblQueryContext),
      PARLOTTE_BUILTIN(VexTblInsertRow),
      PARLOTTE_BUILTIN(VexTblDeleteRow),
      PARLOTTE_BUILTIN(VexTblSetRowFlags),
      PARLOTTE_BUILTIN(VexTblQueryRowFlags),
      PARLOTTE_BUILTIN(VexTblFindNextRow),
      PARLOTTE_BUILTIN(VexTblFindPrevRow),
      PARLOTTE_BUILTIN(VexTblAnyRows),
      PARLOTTE_BUILTIN(VexTblSetFlagsAnyRows),
      PARLOTTE_BUILTIN(VexTblPaintRows),
      PARLOTTE_BUILTIN(VexTblClearSelection),
      {BuiltinId{kTblSendDebugDump}, binding::Entry<TblSendDebugDump>},
  };
}

}  // namespace parlotte

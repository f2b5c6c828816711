/*
 * Lets application actions supply a table's rows and carries out its edit commands.
 * WndConnectTableCallbacks fills the table's hooks, and each function behind them sends an
 * application message and has a fallback for when no action answers. WndTableLiveFilter applies
 * the clipboard messages to whole selected rows.
 */
#include "runtime/table_callbacks.h"

#include "builtins/tables/clipboard.h"
#include "builtins/tables/fills.h"
#include "builtins/tables/rows.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/messaging.h"
#include "windows/table_host.h"

namespace parlotte {
namespace {

constexpr int kUnknownRowCount = -1;

// A table that nobody fills has as many empty rows as its range.
FetchResult FetchUnaided(HWND table, int32_t row) {
  return TblFetchFromSql(table, row).value_or(FetchResult::kFetched);
}

FetchResult WndTableFetchCallback(HWND table, int32_t row) {
  const std::optional<int32_t> answer = WndSendAppMessage(table, VEM_FetchRow, 0, row);
  // An action's answer is taken as a FetchResult by its number. SQL is tried only when there is no
  // answer.
  const FetchResult result = answer ? static_cast<FetchResult>(*answer) : FetchUnaided(table, row);
  // The action may have destroyed the table, which then hears no more.
  if (result == FetchResult::kFetched && IsWindow(table))
    WndSendAppMessage(table, VEM_FetchRowDone, 0, row);
  return result;
}

int CountRows(HWND table) {
  if (const std::optional<int32_t> count = WndSendAppMessage(table, VEM_CountRows)) return *count;
  // An action's count wins, then that of the SQL query, and -1 says that neither is known.
  return TblCountSqlRows(table).value_or(kUnknownRowCount);
}

bool TabPastLastRow(HWND table) {
  const int32_t row = TblRowToLong(SendMessage(table, TBM_QueryContext).number());
  return WndSendAppMessage(table, VEM_EndCellTab, 0, row).value_or(0) != 0;
}

bool CopySelectedRows(HWND table) { return VexTblCopyRows(table, ROW_Selected, 0); }

// Deleting them for good is left to the application.
bool MarkSelectedRowsDeleted(HWND table) {
  return VexTblSetFlagsAnyRows(table, ROW_MarkDeleted, true, ROW_Selected, 0);
}

}  // namespace

void WndConnectTableCallbacks(HWND table) {
  TableHooks& hooks = *TblHooks(table);
  hooks.fetchRow = WndTableFetchCallback;
  hooks.countRows = CountRows;
  hooks.tabPastLastRow = TabPastLastRow;
}

std::optional<LResult> WndTableLiveFilter(const MSG& message) {
  const HWND table = message.hwnd;
  if (TblGetWindowKind(table) != TableWindowKind::kTable) return std::nullopt;
  switch (message.message) {
    case WM_COPY: return CopySelectedRows(table);
    // The rows are marked only if the copy succeeded, so a failed copy does not lose them.
    case WM_CUT: return CopySelectedRows(table) && MarkSelectedRowsDeleted(table);
    case WM_CLEAR: return MarkSelectedRowsDeleted(table);
    case WM_PASTE: return VexTblPasteRows(table);
    default: return std::nullopt;
  }
}

}  // namespace parlotte

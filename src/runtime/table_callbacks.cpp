#include "runtime/table_callbacks.h"

#include "base/unbuilt.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/messaging.h"
#include "windows/table_host.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kUnknownRowCount = -1;

bool IsFilledBySql(HWND table) { return WndData(table).sqlHandle != 0; }

// A table that nobody fills has as many empty rows as its range.
FetchResult FetchUnaided(HWND table) {
  return IsFilledBySql(table) ? Unbuilt<FetchResult>("filling a table from a Sql Handle")
                              : FetchResult::kFetched;
}

FetchResult WndTableFetchCallback(HWND table, int32_t row) {
  const std::optional<int32_t> answer = WndSendAppMessage(table, VEM_FetchRow, 0, row);
  const FetchResult result = answer ? static_cast<FetchResult>(*answer) : FetchUnaided(table);
  if (result == FetchResult::kFetched && IsWindow(table))
    WndSendAppMessage(table, VEM_FetchRowDone, 0, row);
  return result;
}

int CountRows(HWND table) {
  if (const std::optional<int32_t> count = WndSendAppMessage(table, VEM_CountRows)) return *count;
  if (IsFilledBySql(table)) Unbuilt("counting the rows of a table's Sql Handle");
  return kUnknownRowCount;
}

bool TabPastLastRow(HWND table) {
  const int32_t row = TblRowToLong(SendMessage(table, TBM_QueryContext).number());
  return WndSendAppMessage(table, VEM_EndCellTab, 0, row).value_or(0) != 0;
}

}  // namespace

void WndConnectTableCallbacks(HWND table) {
  TableHooks& hooks = *TblHooks(table);
  hooks.fetchRow = WndTableFetchCallback;
  hooks.countRows = CountRows;
  hooks.tabPastLastRow = TabPastLastRow;
}

std::optional<LResult> WndTableLiveFilter(const MSG& message) {
  if (message.message < WM_CUT || message.message > WM_CLEAR) return std::nullopt;
  return Unbuilt("cutting, copying, pasting and clearing the rows of a table");
}

}  // namespace parlotte

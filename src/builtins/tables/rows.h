// The rows of a table as application code reaches them: by 32-bit numbers, and by their flags.
#pragma once

#include <cstdint>
#include <optional>

#include "table/table.h"

namespace parlotte {

// The row that a table knows by this number. Nothing if no table can have it.
std::optional<int> TblRowFromLong(int32_t row);

// Sends a message whose only argument is a row. 0 for a row that cannot be.
int TblSendRow(HWND table, Message message, int32_t row);

// Sends a message to a table, or to a column. Any other window gets nothing and answers 0, since
// edit controls and lists have messages of their own under the same numbers.
LResult TblSend(HWND table, Message message, WParam wParam = 0, LParam lParam = {});
LResult TblSendToColumn(HWND column, Message message, WParam wParam = 0, LParam lParam = {});

// Visits each row that has any of the `wanted` flags and none of the `refused`, until `visit`
// returns false, which is then the result. It may change the flags or delete the row.
template <typename Visit>
bool TblForEachRow(HWND table, uint16_t wanted, uint16_t refused, Visit visit) {
  TableRowSearch search{kTblBeforeRows, wanted, refused};
  while (TblSend(table, TBM_FindNextRow, 0, &search)) {
    if (!visit(search.row)) return false;
  }
  return true;
}

// Brings a table's context row back when it goes.
class SavedContextRow {
 public:
  explicit SavedContextRow(HWND table);
  ~SavedContextRow() noexcept(false);
  SavedContextRow(const SavedContextRow&) = delete;
  SavedContextRow& operator=(const SavedContextRow&) = delete;

 private:
  HWND table_;
  int row_;
  int exceptionsBefore_;
};

bool VexTblReset(HWND table);
bool VexTblSetRange(HWND table, int32_t first, int32_t last);
FetchResult VexTblFetchRow(HWND table, int32_t row);
bool VexTblSetContext(HWND table, int32_t row);
int32_t VexTblQueryContext(HWND table);
int32_t VexTblInsertRow(HWND table, int32_t row);
bool VexTblDeleteRow(HWND table, int32_t row, bool keepNumbers);
bool VexTblSetRowFlags(HWND table, int32_t row, uint16_t flags, bool on);
bool VexTblQueryRowFlags(HWND table, int32_t row, uint16_t flags);
bool VexTblAnyRows(HWND table, uint16_t wanted, uint16_t refused);
bool VexTblSetFlagsAnyRows(HWND table, uint16_t flags, bool on, uint16_t wanted, uint16_t refused);

}  // namespace parlotte

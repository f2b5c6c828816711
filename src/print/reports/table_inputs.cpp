/*
 * Describes a table's visible columns and turns them into the two lists that bind a report to
 * them. The columns are read from the table by messages, in position order, and both lists are
 * built in one pass, so that entry n of one belongs to entry n of the other.
 */
#include "print/reports/table_inputs.h"

#include "base/format.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "table/table.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::vector<ReportColumn> RptVisibleColumns(HWND table) {
  std::vector<ReportColumn> columns;
  const int count = SendMessage(table, TBM_QueryColumnCount).low();
  for (int position = 0; position < count; ++position) {
    // The cast gives the low word its sign back: 0xFFFF becomes -1 and the position is skipped.
    const int index = static_cast<int16_t>(
        SendMessage(table, TBM_GetColumnId, static_cast<WParam>(position)).low());
    if (index < 0) continue;
    const HWND column{SendMessage(table, TBM_GetColumnWindow, static_cast<WParam>(index)).low()};
    if (!column || !SendMessage(column, TBM_QueryColumnFlags, 0, COL_Visible)) continue;
    columns.push_back({column, index + 1, GetWindowText(column),
                       static_cast<int>(SendMessage(column, TBM_QueryColumnWidth).low())});
  }
  return columns;
}

// "Unit Price" as column 3 gives "UnitPrice3"; "2nd" does not start with a letter, so it gives
// "A3". Two columns titled "Name", numbered 1 and 3, become "Name1" and "Name3".
std::string RptColumnVariableName(std::string_view title, int number) {
  std::string name;
  for (const char c : title) {
    if (IsLetter(c) || IsDigit(c)) name += c;
  }
  if (name.empty() || !IsLetter(name.front())) return Format("A%d", number);
  return name + std::to_string(number);
}

ReportTableLists RptTableInputLists(HWND table) {
  ReportTableLists lists;
  const std::string tableName = WndGetItemNameText(table);
  for (const ReportColumn& column : RptVisibleColumns(table)) {
    // Taken before either list grows, so one test serves both and the first entry gets no comma.
    const char* separator = lists.inputNames.empty() ? "" : ",";
    lists.inputNames += Format("%s%s#%d", separator, tableName, column.number);
    lists.inputItems +=
        Format("%s:%s", separator, RptColumnVariableName(column.title, column.number));
  }
  return lists;
}

}  // namespace parlotte

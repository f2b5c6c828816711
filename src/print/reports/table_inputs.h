// A report of a table window's rows takes one input for each visible column: the column by number
// ("tblOrders#2") as the application value, and the column's title made into a name as the report
// variable (":Customer2").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/user/handles.h"

namespace parlotte {

// One visible column, in display order.
struct ReportColumn {
  HWND window{};
  int number = 0;  // as application code names it after "#", from 1
  std::string title;
  int width = 0;  // in characters
};

std::vector<ReportColumn> RptVisibleColumns(HWND table);

// Letters and digits only, starting with a letter, and ending in the column's number.
std::string RptColumnVariableName(std::string_view title, int number);

struct ReportTableLists {
  std::string inputNames;  // "tbl#1,tbl#3"
  std::string inputItems;  // ":Name1,:Price3"
};

ReportTableLists RptTableInputLists(HWND table);

}  // namespace parlotte

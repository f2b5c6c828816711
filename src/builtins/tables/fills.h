// Filling a table with the rows of a query.
//
// A query with INTO variables puts each row into those, which are the table's columns as a rule.
// One without makes its handle "table-bound": its values go straight into the cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "sql/sql_handle.h"
#include "table/table.h"

namespace parlotte {

enum FillMode : int { TBL_FillNormal, TBL_FillAll, TBL_FillAllBackground };

// Without a text, the query is the one that the handle has prepared.
bool VexTblPopulate(HWND table, SqlHandle handle, std::string_view text, FillMode mode);

// Fills the context row from the table's Sql Handle. Nothing for a table that has none.
std::optional<FetchResult> TblFetchFromSql(HWND table, int32_t row);

// The number of rows that the table's Sql Handle has for it, if that can be known.
std::optional<int> TblCountSqlRows(HWND table);

}  // namespace parlotte

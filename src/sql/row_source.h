// A Sql Handle as the source of the rows of a table or a list.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/user/handles.h"
#include "sql/sql_handle.h"
#include "support/database/driver.h"
#include "support/database/errors.h"

namespace parlotte {

// Prepares the text, unless it is empty. Whether the handle then holds a query.
bool SqlPrepareRowSource(SqlHandle handle, std::string_view text);

// Where the values of a handle's rows go.
enum class SqlRowTarget { kNone, kVariables, kTable };
SqlRowTarget SqlRowTargetOf(SqlHandle handle);

// Makes the handle table-bound, until its next command, and describes its columns.
std::vector<DbColumn> SqlBindToTable(SqlHandle handle);

// The characters that it takes to show a value of the column.
int SqlDisplayWidth(const DbColumn& column);

// Fetches that row in result-set mode, else the next one, and assigns the INTO variables as code
// of `window` would. Nothing behind the last row, for a handle that is gone, and after an error,
// which goes to the policy. The result tells a row updated or deleted since the query ran.
struct SqlSourceRow {
  std::vector<DbValue> values;
  SqlFetchResult result = SqlFetchResult::kOk;
};
std::optional<SqlSourceRow> SqlFetchSourceRow(SqlHandle handle, int32_t row, HWND window);

// Known only in result-set mode.
std::optional<int64_t> SqlCountSourceRows(SqlHandle handle);

}  // namespace parlotte

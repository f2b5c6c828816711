// Preparing, executing and fetching. Errors go to the error policy, whose answer is the result.
#pragma once

#include <span>
#include <string_view>

#include "sql/sql_handle.h"
#include "support/database/value.h"

namespace parlotte {

struct SqlCursor;

SqlResult SqlPrepare(SqlHandle handle, std::string_view text);
SqlResult SqlExecute(SqlHandle handle);
SqlResult SqlPrepareAndExecute(SqlHandle handle, std::string_view text);
// Gives up the prepared command and its variables.
void SqlReleaseCommand(SqlHandle handle);

// Prepares a stored command, with lists of names such as ":a, :b" for its variables.
SqlResult SqlRetrieve(SqlHandle handle, std::string_view name, std::string_view bindList,
                      std::string_view intoList);

// These assign the INTO variables. The last two need result-set mode; rows count from 0.
SqlResult SqlFetchNext(SqlHandle handle, SqlFetchResult& result);
SqlResult SqlFetchPrevious(SqlHandle handle, SqlFetchResult& result);
SqlResult SqlFetchRow(SqlHandle handle, int32_t row, SqlFetchResult& result);
// Throws DatabaseError for a row that does not fit the variables.
void SqlCurAssignInto(SqlCursor& cursor, std::span<const DbValue> row);

// Immediate SQL: prepares and executes on the internal cursor, and fetches a query's first row.
SqlResult SqlImmediate(std::string_view text);
SqlResult SqlImmediateContext(std::string_view text);
SqlResult SqlExists(std::string_view text, bool& exists);

// From now on the handle's variables are those of the current form, wherever it is used.
bool SqlContextSet(SqlHandle handle);
bool SqlContextClear(SqlHandle handle);

}  // namespace parlotte

// Calls of stored procedures, written in an application like a call: a name, then its arguments
// in parentheses. Out arguments are variables, which receive what the procedure gives back.
#pragma once

#include <string_view>

#include "sql/sql_handle.h"

namespace parlotte {

// A fault of the command, or one that no overload fits, ends in the fatal box; a database's error
// goes to the error policy.
SqlResult SqlPLSQLCommand(SqlHandle handle, std::string_view command);

}  // namespace parlotte

// Connecting and disconnecting Sql Handles, and the start and end of the SQL layer.
#pragma once

#include <string>
#include <string_view>

#include "sql/sql_handle.h"

namespace parlotte {

// Connects with SqlDatabase, SqlUser and SqlPassword. A failure leaves the variable as it was.
SqlResult SqlConnect(SqlHandle& handle);

// The names of a connection. The password goes to the database and is shown nowhere.
struct SqlLogin {
  std::string database;
  std::string user;
  std::string password;
};
// The same, but a setting that is empty takes the name given here.
SqlResult SqlConnectHandle(SqlHandle& handle, const SqlLogin& fallback);
SqlResult SqlSetIsolationLevel(SqlHandle handle, std::string_view level);
SqlResult SqlDisconnect(SqlHandle handle);

// The internal cursor for immediate SQL, connected with the system variables as they are now.
struct ImmediateCursor {
  SqlHandle handle = SqlHandle::kNone;
  SqlResult failure = false;  // What the built-in should answer when there is no handle.
};
ImmediateCursor SqlCurAllocImmediate();

// Closes the internal cursor.
bool SqlClearImmediate();

// At the end of a run. Commits, unless the run ended in an error.
void SqlCurDisconnectAll();

void SqlApiStartup();
void SqlApiShutdown();

}  // namespace parlotte

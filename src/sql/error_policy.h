// What happens to an SQL error. The application has three chances to handle it: a When SqlError
// block before the failing statement, VEM_SqlError, and the user's answer to the error dialog.
#pragma once

#include <optional>
#include <string>

#include "sql/handle_table.h"

namespace parlotte {

// Runs the policy for the last error of a handle, or of the last connect for an invalid one.
SqlResult SqlHandleError(SqlHandle handle);

// Checks a handle and runs an action on its cursor. Gives the action's result, or the policy's.
template <typename Action>
SqlResult SqlWithPolicy(SqlHandle handle, Action&& action) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  if (!cursor) return false;
  SqlResult result = false;
  return cursor->Attempt([&] { result = action(*cursor); }) ? result : SqlHandleError(handle);
}

// The same for an action whose errors only make the result FALSE.
template <typename Action>
bool SqlWithoutPolicy(SqlHandle handle, Action&& action) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  return cursor && cursor->Attempt([&] { action(*cursor); });
}

// The number is 999 for an invalid handle when no connect has failed.
DatabaseError SqlLastError(SqlHandle handle);

// Nothing for a number that is neither in ERROR.SQL nor one that a driver has reported.
std::optional<std::string> SqlFindErrorText(int number);

}  // namespace parlotte

/*
 * Owns the SQL layer's one table of cursors and shared state, which the lookups here and the other
 * SQL sources reach through SqlHandles. Fatal errors end here in a yes/no box, where Yes quits.
 */
#include "sql/handle_table.h"

#include "language/interpreter/errors.h"
#include "platform/user/message_box.h"
#include "resources/string_id.h"
#include "services/message_box.h"

namespace parlotte {

void SqlRememberErrorText(const DatabaseError& error) {
  // Lower numbers are left out of the map.
  if (error.number >= kFirstDriverError) SqlHandles().driverTexts[error.number] = error.text;
}

SqlHandleTable& SqlHandles() {
  static SqlHandleTable table;
  return table;
}

std::shared_ptr<SqlCursor> SqlCurFind(SqlHandle handle) {
  // The range test comes first because the array ends at kLast; a free slot gives null as well.
  return handle <= SqlHandle::kLast ? SqlHandles().cursors[Raw(handle)] : nullptr;
}

std::shared_ptr<SqlCursor> SqlCurCheck(SqlHandle handle) {
  std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle);
  if (!cursor) SqlFatalErrorBox(StringId::kInvalidCursor);
  return cursor;
}

bool SqlCurIsValid(SqlHandle handle) { return SqlCurFind(handle) != nullptr; }

void SqlFatalErrorBox(StringId error) { SqlFatalErrorBox(LoadString(error)); }

void SqlFatalErrorBox(std::string_view error) {
  const int answer = MessageBoxId(StringId::kSqlFatalError, MB_YESNO | MB_ICONEXCLAMATION, error);
  if (answer == IDYES) VexQuit();
}

}  // namespace parlotte

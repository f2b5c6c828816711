/*
 * Turns a recorded SQL error into the result of the failed call. SqlHandleError copies the error
 * and the statement text out of the cursor before any handler runs, since application code may
 * disconnect it. Each later stage runs only when the one before gave no answer, and the dialog's
 * path ends in false.
 */
#include "sql/error_policy.h"

#include "language/interpreter/dispatch.h"
#include "language/interpreter/errors.h"
#include "outline/navigation.h"
#include "sql/error_dialog.h"
#include "windows/app_messages.h"

namespace parlotte {
namespace {

// Only the failing statement's own level is searched.
HITEM FindWhenSqlError() {
  HITEM item = ExecCurrentContext().statement;
  // The walk goes backwards, so the nearest preceding When is found; a null item means there is
  // none.
  while (item != HITEM{} && ItemGetType(item) != ItemType::kWhen) {
    item = ItemPrevSibling(item);
  }
  return item;
}

std::optional<SqlResult> RunWhenSqlError(uint16_t wParam, uint32_t lParam) {
  const HITEM block = FindWhenSqlError();
  if (block == HITEM{}) return std::nullopt;
  // The block runs in a copy of the failing statement's context, changed only in its two message
  // parameters, which hold the handle and the packed error.
  ExecContext context = ExecCurrentContext();
  context.wParam = wParam;
  context.lParam = lParam;
  const ExecContextScope scope(context);
  return ExecRunChildren(block);
}

}  // namespace

SqlResult SqlHandleError(SqlHandle handle) {
  const DatabaseError error = SqlLastError(handle);
  const std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle);
  const std::string statement = cursor ? cursor->statementText : SqlHandles().connectStatement;

  // A rolled-back error is sent negated in 16 bits: 100 becomes 65436.
  const auto number = static_cast<uint16_t>(error.rolledBack ? -error.number : error.number);
  const uint32_t lParam = MakeLong(number, static_cast<uint16_t>(error.position));
  if (const auto answer = RunWhenSqlError(Raw(handle), lParam)) return *answer;
  if (const auto answer = ExecDispatchMessage(HWND{}, VEM_SqlError, Raw(handle), lParam)) {
    return *answer;
  }
  if (SqlShowErrorDialog(error, statement) == SqlErrorChoice::kHalt) VexQuit();
  return false;
}

DatabaseError SqlLastError(SqlHandle handle) {
  if (const std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle)) return cursor->lastError;
  DatabaseError error = SqlHandles().connectError;
  if (error.number == 0) error.number = Raw(SqlHandle::kNone);
  return error;
}

std::optional<std::string> SqlFindErrorText(int number) {
  if (const DbErrorEntry* entry = FindDbErrorEntry(number)) return std::string(entry->text);
  const auto found = SqlHandles().driverTexts.find(number);
  if (found == SqlHandles().driverTexts.end()) return std::nullopt;
  return found->second;
}

}  // namespace parlotte

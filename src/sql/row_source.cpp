/*
 * Lets a table or list window draw its rows from a cursor: prepare a query, bind it, then fetch
 * and count rows. Whether a fetched row also goes to the INTO variables depends on isTableBound,
 * which SqlBindToTable sets and the next command clears. A cursor with a nextRow is in result-set
 * mode, where rows are fetched by number and can be counted.
 */
#include "sql/row_source.h"

#include "sql/error_policy.h"
#include "sql/statement_parser.h"
#include "sql/statements.h"

namespace parlotte {

bool SqlPrepareRowSource(SqlHandle handle, std::string_view text) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  // An empty text keeps the command that the handle already has. Text that is no query is refused
  // before SqlPrepare, so it does not replace that command either.
  if (!cursor || !(text.empty() || (SqlIsQueryText(text) && SqlPrepare(handle, text))))
    return false;
  return cursor->library.IsQuery();
}

SqlRowTarget SqlRowTargetOf(SqlHandle handle) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle);
  if (!cursor || !cursor->variables) return SqlRowTarget::kNone;
  // Being table-bound wins over INTO variables that the statement may also have.
  if (cursor->isTableBound) return SqlRowTarget::kTable;
  return cursor->variables->into.empty() ? SqlRowTarget::kNone : SqlRowTarget::kVariables;
}

std::vector<DbColumn> SqlBindToTable(SqlHandle handle) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle);
  if (!cursor) return {};
  cursor->isTableBound = true;
  const std::span<const DbColumn> columns = cursor->library.columns();
  return {columns.begin(), columns.end()};
}

int SqlDisplayWidth(const DbColumn& column) {
  switch (column.type) {
    case DbColumnType::kInteger: return 11;
    case DbColumnType::kSmallInteger: return 6;
    case DbColumnType::kFloat: return 27;
    case DbColumnType::kLongText: return 4;
    case DbColumnType::kDecimal: return column.length + 1;
    case DbColumnType::kDate: return 10;
    case DbColumnType::kTime: return 15;
    case DbColumnType::kTimestamp: return 26;
    case DbColumnType::kFixedText:
    case DbColumnType::kText: break;
  }
  return column.length;
}

std::optional<SqlSourceRow> SqlFetchSourceRow(SqlHandle handle, int32_t row, HWND window) {
  if (!SqlCurIsValid(handle) || row < 0) return std::nullopt;
  std::optional<SqlSourceRow> values;
  SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    if (cursor.nextRow) {
      cursor.library.Position(row);
      // Keeps the cursor's own count in step, so that a later SqlFetchNext or SqlFetchPrevious
      // goes on from this row.
      cursor.nextRow = row + 1;
    }
    const std::span<const DbValue> fetched = cursor.library.Fetch();
    if (fetched.empty()) return false;
    // Assigning can run application code that uses this handle again, so the row is copied before
    // that.
    std::vector<DbValue> copy(fetched.begin(), fetched.end());
    if (!cursor.isTableBound) {
      // If the cursor has a context of its own, SqlCurAssignInto enters that one inside this, and
      // it prevails.
      const ExecContextScope inWindow(ExecContextOfWindow(window));
      SqlCurAssignInto(cursor, copy);
    }
    // Set last, so an error thrown by the assignment leaves the result empty.
    values = {std::move(copy), SqlFetchResultOf(cursor.library.fetchStatus())};
    return true;
  });
  return values;
}

std::optional<int64_t> SqlCountSourceRows(SqlHandle handle) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle);
  std::optional<int64_t> count;
  if (cursor && cursor->nextRow) cursor->Attempt([&] { count = cursor->library.CountRows(); });
  return count;
}

}  // namespace parlotte

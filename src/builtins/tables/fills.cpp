#include "builtins/tables/fills.h"

#include <algorithm>

#include "base/scope.h"
#include "builtins/binding.h"
#include "builtins/tables/background_fills.h"
#include "builtins/tables/columns.h"
#include "builtins/tables/rows.h"
#include "language/interpreter/pump.h"
#include "sql/row_source.h"
#include "sql/statements.h"
#include "windows/columns.h"
#include "windows/formats/field_format.h"
#include "windows/identity.h"
#include "windows/table_host.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kNewColumnInches = 2;

SqlHandle HandleOf(HWND table) { return SqlHandle{WndData(table).sqlHandle}; }

// Nothing for a value that the column's format cannot show.
std::optional<std::string> Formatted(HWND column, const DbValue& value) try {
  const FieldDataType type = WndData(column).field.dataType;
  if (type != FieldDataType::kNumber && type != FieldDataType::kDateTime) return std::nullopt;
  const FieldFormat format = FmtGetFieldFormat(column);
  const Converted<std::string> text = type == FieldDataType::kNumber
                                          ? NumberToText(DbToNumber(value), format)
                                          : DateToText(DbToDate(value), format);
  return text ? std::optional(text.value) : std::nullopt;
} catch (const DatabaseError&) {
  return std::nullopt;
}

void StoreInContextRow(HWND table, std::span<const DbValue> values) {
  int id = 0;
  for (const DbValue& value : values) {
    const HWND column = TblColumnById(table, ++id);
    const std::optional<std::string> text = Formatted(column, value);
    SetColumnText(column, text ? *text : DbToText(value));
  }
}

bool CreateColumnFor(HWND table, const DbColumn& column) {
  const int maxLength =
      column.type == DbColumnType::kLongText ? kTblMaxCellSize : SqlDisplayWidth(column);
  return VexTblCreateColumn(table, TblColumnCount(table) + 1, NumFromInteger(kNewColumnInches),
                            maxLength, column.name) > 0;
}

// Columns from the outline are used as they are; any others make way for those of the query.
bool ProvideColumns(HWND table, std::span<const DbColumn> wanted) {
  if (TblColumnCount(table) > 0 && !VexTblDestroyColumns(table)) {
    return std::cmp_equal(TblColumnCount(table), wanted.size());
  }
  return std::ranges::all_of(
      wanted, [&](const DbColumn& column) { return CreateColumnFor(table, column); });
}

bool BindToColumns(HWND table, SqlHandle handle) {
  if (ProvideColumns(table, SqlBindToTable(handle))) return true;
  SqlReleaseCommand(handle);
  return false;
}

bool FillAll(HWND table) {
  int count = 0;
  while (VexTblFetchRow(table, count) == FetchResult::kFetched) ++count;
  VexTblSetRange(table, 0, count - 1);
  return count == 0 || VexTblFetchRow(table, 0) == FetchResult::kFetched;
}

}  // namespace

bool VexTblPopulate(HWND table, SqlHandle handle, std::string_view text, FillMode mode) {
  if (!WndIsTableClass(table) || !SqlPrepareRowSource(handle, text)) return false;
  if (!VexTblReset(table)) return false;
  if (WindowData* data = WndFindData(table)) data->sqlHandle = Raw(handle);

  const bool needsBinding = SqlRowTargetOf(handle) == SqlRowTarget::kNone;
  if (needsBinding && text.empty()) return false;
  if (!SqlExecute(handle) || (needsBinding && !BindToColumns(table, handle))) return false;
  if (!VexTblSetRange(table, 0, TBL_MaxRow)) return false;

  if (mode == TBL_FillAll) return FillAll(table);
  return mode != TBL_FillAllBackground || TblStartBackgroundFill(table);
}

std::optional<FetchResult> TblFetchFromSql(HWND table, int32_t row) {
  const SqlHandle handle = HandleOf(table);
  if (handle == SqlHandle{}) return std::nullopt;

  // No message may be served meanwhile: the table is waiting for this row, perhaps to paint it.
  const ScopeExit resumeYielding([was = YieldIsEnabled()] { YieldSetEnabled(was); });
  YieldSetEnabled(false);
  const std::optional<SqlSourceRow> fetched = SqlFetchSourceRow(handle, row, table);
  if (!fetched) return FetchResult::kNoRow;
  // A row deleted since the query ran leaves the table; an updated one shows what it holds now.
  if (fetched->result == SqlFetchResult::kDeleted) return FetchResult::kDeleted;
  if (SqlRowTargetOf(handle) == SqlRowTarget::kTable) StoreInContextRow(table, fetched->values);
  return FetchResult::kFetched;
}

std::optional<int> TblCountSqlRows(HWND table) {
  const std::optional<int64_t> count = SqlCountSourceRows(HandleOf(table));
  if (!count) return std::nullopt;
  return static_cast<int>(std::min<int64_t>(*count, kTblLastRow + 1));
}

BuiltinFamily TableFillBuiltins() { return {PARLOTTE_BUILTIN(VexTblPopulate)}; }

}  // namespace parlotte

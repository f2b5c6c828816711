// The built-ins of query tables, whose rows come from the query that the table's item stores and
// go back to its database table. Each statement runs in the table's own context, where the table's
// name reaches its columns as "table#n".

#include "base/scope.h"
#include "builtins/binding.h"
#include "builtins/tables/fills.h"
#include "builtins/tables/presentation.h"
#include "builtins/tables/rows.h"
#include "builtins/tables/write_back.h"
#include "language/interpreter/context.h"
#include "outline/navigation.h"
#include "outline/predicates.h"
#include "outline/query_definition.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"
#include "sql/connections.h"
#include "sql/error_policy.h"
#include "sql/query_statements.h"
#include "sql/statements.h"
#include "windows/app_messages.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kEmbeddedBrand = 1;

bool IsQueryTable(HWND table) {
  return WndIsTableClass(table) && ItemIsQueryTable(WndGetItem(table));
}

ExecContext QueryContext(HWND table) {
  ExecContext context = ExecContextOfWindow(table);
  context.statement = ItemFirstChild(context.windowItem);
  return context;
}

struct StoredQuery {
  QuerySource source;
  SqlLogin login;
};

// Copied out of the item, since connecting and filling may run application code.
std::optional<StoredQuery> ReadStoredQuery(HWND table) {
  const HITEM item = WndGetItem(table);
  const std::optional<QueryDefinition> definition = QryReadDefinition(item);
  if (!definition) return std::nullopt;
  const std::vector<QueryColumn> columns = QryReadColumnsOf(item);
  return StoredQuery{QuerySource::Of(*definition, columns, WndGetItemNameText(table)),
                     {std::string(definition->database()), std::string(definition->user()),
                      std::string(definition->password())}};
}

// Each "Column:" of the "Object Links" gives its column a condition for every text below it.
std::vector<QueryCondition> ReadConditions(HWND table) {
  std::vector<QueryCondition> conditions;
  const ItemAttributes links = ItemAttributes::Of(table).Child(ItemType::kObjectLinks);
  for (const ItemAttributes& column : links ? links.Children() : std::vector<ItemAttributes>{}) {
    if (column.type() != ItemType::kLinkColumn) continue;
    const size_t number =
        static_cast<size_t>(std::max(0, column.Number(ItemType::kSelf).value_or(0)));
    for (const ItemAttributes& condition : column.Children()) {
      conditions.push_back({number, condition.Text()});
    }
  }
  return conditions;
}

int BrandOf(SqlHandle handle) {
  int brand = 0;
  SqlWithoutPolicy(handle, [&](SqlCursor& cursor) {
    brand =
        static_cast<int>(NumToLong(DbToNumber(cursor.library.GetParameter(DbParameter::kBrand))));
  });
  return brand;
}

// Nothing after a failure, which the error policy has seen.
std::optional<SqlHandle> Connect(const SqlLogin& login) {
  SqlHandle handle = SqlHandle::kNone;
  SqlConnectHandle(handle, login);
  return SqlCurIsValid(handle) ? std::optional(handle) : std::nullopt;
}

// A table keeps the handle that fills it for as long as it shows those rows.
void ReplaceQueryHandle(HWND table, SqlHandle handle) {
  WindowData* data = WndFindData(table);
  if (!data) return;
  const SqlHandle earlier{std::exchange(data->queryHandle, Raw(handle))};
  if (earlier != handle && SqlCurIsValid(earlier)) SqlDisconnect(earlier);
}

bool QueryTableSelectBuild(HWND table) {
  const AppWaitCursor wait;
  const ExecContextScope inTable(QueryContext(table));
  std::optional<StoredQuery> query = ReadStoredQuery(table);
  if (!query) return false;
  const std::optional<std::string> conditions =
      QryJoinConditions(query->source, ReadConditions(table));
  if (!conditions) return ErrorBox(StringId::kIllegalQueryColumn);

  const std::optional<SqlHandle> handle = Connect(query->login);
  if (!handle) return false;
  ReplaceQueryHandle(table, *handle);
  query->source.brand = BrandOf(*handle);
  if (query->source.brand == kEmbeddedBrand) {
    SqlWithoutPolicy(*handle, [](SqlCursor& cursor) {
      cursor.library.SetParameter(DbParameter::kPreserve, NumFromInteger(1));
    });
  }
  const std::string select = QryBuildSelect(query->source, *conditions);
  if (!VexTblPopulate(table, *handle, select, TBL_FillNormal)) return false;
  if (!IsWindow(table)) return false;
  VexTblSetRow(table, TBL_SetFirstRow);
  SendMessage(table, VEM_FennickDoDetails);
  return true;
}

bool VexFennickTblPopulate(HWND table) {
  return IsQueryTable(table) && VexTblReset(table) && QueryTableSelectBuild(table);
}

bool Commit(SqlHandle handle) {
  return SqlWithPolicy(handle, [](SqlCursor& cursor) {
    cursor.library.Commit();
    return true;
  });
}

// Deletions first, so that a key that is deleted and inserted again is free for the new row.
bool WriteEdits(HWND table, SqlHandle handle, const QuerySource& source) {
  return SqlPrepare(handle, QryBuildDelete(source)) &&
         VexTblDoDeletes(table, handle, ROW_MarkDeleted) &&
         SqlPrepare(handle, QryBuildInsert(source)) &&
         VexTblDoInserts(table, handle, /*clearFlags=*/true) &&
         SqlPrepare(handle, QryBuildUpdate(source)) &&
         VexTblDoUpdates(table, handle, /*clearFlags=*/true) && Commit(handle);
}

bool VexFennickTblApplyEdits(HWND table) {
  if (!IsQueryTable(table)) return false;
  const ExecContextScope inTable(QueryContext(table));
  std::optional<StoredQuery> query = ReadStoredQuery(table);
  if (!query) return false;
  const std::optional<SqlHandle> handle = Connect(query->login);
  if (!handle) return false;
  const ScopeExit disconnect([&] { SqlDisconnect(*handle); });
  query->source.brand = BrandOf(*handle);
  return WriteEdits(table, *handle, query->source) && VexFennickTblPopulate(table);
}

bool VexFennickTblDiscardEdits(HWND table) {
  if (!IsQueryTable(table)) return false;
  if (MessageBoxId(StringId::kDiscardEdits, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  return VexFennickTblPopulate(table);
}

bool VexFennickTblReset(HWND table) { return VexFennickTblPopulate(table); }

bool VexFennickTblMaybeReset(HWND table) {
  return IsQueryTable(table) && ItemAttributes::Of(table).IsYes(ItemType::kAutoExecute) &&
         VexFennickTblPopulate(table);
}

}  // namespace

BuiltinFamily QueryTableBuiltins() {
  return {PARLOTTE_BUILTIN(VexFennickTblPopulate), PARLOTTE_BUILTIN(VexFennickTblDiscardEdits),
          PARLOTTE_BUILTIN(VexFennickTblApplyEdits), PARLOTTE_BUILTIN(VexFennickTblReset),
          PARLOTTE_BUILTIN(VexFennickTblMaybeReset)};
}

}  // namespace parlotte

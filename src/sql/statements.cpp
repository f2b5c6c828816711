#include "sql/statements.h"

#include "base/scope.h"
#include "outline/navigation.h"
#include "platform/user/window.h"
#include "sql/connections.h"
#include "sql/error_policy.h"
#include "sql/statement_parser.h"

namespace parlotte {
namespace {

// The context in which a handle's variables are reached, if it is not the current one.
class VariableContext {
 public:
  explicit VariableContext(const SqlCursor& cursor) {
    if (cursor.context) scope_.emplace(*cursor.context);
  }

 private:
  std::optional<ExecContextScope> scope_;
};

std::optional<ExecContext> ContextOfCurrentForm() {
  const HWND form = ExecCurrentContext().hWndForm;
  if (!IsWindow(form)) return std::nullopt;
  ExecContext context = ExecContextOfWindow(form);
  context.statement = ItemFirstChild(context.windowItem);
  return context;
}

void StartCommand(SqlCursor& cursor, std::string_view text) {
  cursor.statementText = text;
  cursor.library.Release();
  cursor.variables = nullptr;
  cursor.isTableBound = false;
  if (cursor.nextRow) cursor.nextRow = 0;
}

bool SqlCurCompileRefs(SqlCursor& cursor, const ParsedStatement& statement) {
  const SqlNameScope scope{cursor.context.value_or(ExecCurrentContext()).statement,
                           /*runsLater=*/!cursor.isInternal};
  cursor.variables = SqlVariables::Compile(statement.intoNames, statement.bindNames, scope);
  if (!cursor.variables) cursor.library.Release();
  return cursor.variables != nullptr;
}

bool SqlCurPrepare(SqlCursor& cursor, std::string_view text) {
  StartCommand(cursor, text);
  const ParsedStatement statement = SqlParseText(text);
  cursor.library.Compile(statement.text);
  return SqlCurCompileRefs(cursor, statement);
}

// The values of the last execute are read over, so that their texts keep their room. Code that a
// read runs may execute the handle too, and then it has values of its own; or it may prepare the
// handle anew, so the variables are held from the first read that runs code.
bool SqlCurExecute(SqlCursor& cursor) {
  std::vector<DbValue> values = std::move(cursor.bindValues);
  const SqlVariables* variables = cursor.variables.get();
  values.resize(variables ? variables->binds.size() : 0);
  if (variables) {
    std::shared_ptr<const SqlVariables> held;
    const VariableContext context(cursor);
    const std::span<const SqlVariable> binds = variables->binds;
    for (size_t i = 0; i < binds.size(); ++i) {
      const SqlVariable& bind = binds[i];
      if (bind.ReadInPlace(values[i])) continue;
      if (!held) held = cursor.variables;
      bind.Read(values[i]);
    }
  }
  cursor.library.Execute(values);
  cursor.bindValues = std::move(values);
  if (cursor.nextRow) cursor.nextRow = 0;
  return true;
}

bool SqlCurFetchInto(SqlCursor& cursor, SqlFetchResult& result) {
  const std::span<const DbValue> row = cursor.library.Fetch();
  if (cursor.nextRow && *cursor.nextRow < INT32_MAX) ++*cursor.nextRow;
  if (row.empty()) {
    result = SqlFetchResult::kEndOfFile;
    return false;
  }
  result = SqlFetchResultOf(cursor.library.fetchStatus());
  SqlCurAssignInto(cursor, row);
  return true;
}

bool FetchAt(SqlCursor& cursor, int32_t row, SqlFetchResult& result) {
  if (row < 0) {
    result = SqlFetchResult::kEndOfFile;
    return false;
  }
  cursor.library.Position(row);
  cursor.nextRow = row;
  return SqlCurFetchInto(cursor, result);
}

struct ImmediateOutcome {
  SqlResult result = false;
  bool foundRow = false;
};

ImmediateOutcome SqlImmediateRun(std::string_view text, const std::optional<ExecContext>& context) {
  const ImmediateCursor internal = SqlCurAllocImmediate();
  if (internal.handle == SqlHandle::kNone) return {internal.failure};

  ImmediateOutcome outcome;
  outcome.result = SqlWithPolicy(internal.handle, [&](SqlCursor& cursor) {
    const ScopedValue inContext(cursor.context, context);
    if (!SqlCurPrepare(cursor, text)) return false;
    SqlCurExecute(cursor);
    SqlFetchResult fetched{};
    outcome.foundRow = cursor.library.IsQuery() && SqlCurFetchInto(cursor, fetched);
    cursor.library.Release();  // Nobody can fetch the other rows, so their locks can go.
    return true;
  });
  return outcome;
}

// With every variable at a fixed place and every column of its variable's kind, nothing can fail
// or run code on the way, so each variable takes its column straight from the row. False, with
// nothing assigned, otherwise.
bool AssignRowAsItIs(std::span<const SqlVariable> into, std::span<const DbValue> row,
                     std::vector<Bytes>& places) {
  places.resize(into.size());
  for (size_t i = 0; i < into.size(); ++i) {
    const std::optional<Bytes> place = into[i].PlaceTakingAsItIs(row[i]);
    if (!place) return false;
    places[i] = *place;
  }
  for (size_t i = 0; i < into.size(); ++i) into[i].AssignAsItIs(places[i], row[i]);
  return true;
}

}  // namespace

// Assigning to a field runs application code, which may prepare the handle anew; so the whole row
// is converted first, and the variables are held from the first assignment that runs code.
void SqlCurAssignInto(SqlCursor& cursor, std::span<const DbValue> row) {
  const SqlVariables* variables = cursor.variables.get();
  if (!variables) return;
  const std::vector<SqlVariable>& into = variables->into;
  if (into.size() > row.size()) throw DatabaseError(DbErrorCode::kTooManyIntoVariables);

  {
    const VariableContext context(cursor);
    if (AssignRowAsItIs(into, row, cursor.intoPlaces)) return;
  }
  // The room of the last row's slots serves again, unless an assignment fetches meanwhile.
  std::vector<SqlValueSlot> slots = std::move(cursor.intoSlots);
  slots.clear();
  for (size_t i = 0; i < into.size(); ++i)
    into[i].Convert(row[i], slots.emplace_back(into[i].valueClass()));
  const VariableContext context(cursor);
  std::shared_ptr<const SqlVariables> held;
  for (size_t i = 0; i < into.size(); ++i) {
    if (into[i].AssignInPlace(slots[i])) continue;
    if (!held) held = cursor.variables;
    into[i].Assign(slots[i]);
  }
  slots.clear();
  cursor.intoSlots = std::move(slots);
}

SqlResult SqlPrepare(SqlHandle handle, std::string_view text) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) { return SqlCurPrepare(cursor, text); });
}

void SqlReleaseCommand(SqlHandle handle) {
  SqlWithoutPolicy(handle, [](SqlCursor& cursor) { StartCommand(cursor, ""); });
}

SqlResult SqlExecute(SqlHandle handle) { return SqlWithPolicy(handle, SqlCurExecute); }

SqlResult SqlPrepareAndExecute(SqlHandle handle, std::string_view text) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    return SqlCurPrepare(cursor, text) && SqlCurExecute(cursor);
  });
}

SqlResult SqlRetrieve(SqlHandle handle, std::string_view name, std::string_view bindList,
                      std::string_view intoList) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    StartCommand(cursor, name);
    cursor.library.Retrieve(name);
    ParsedStatement statement{.bindNames = SqlParseNames(bindList)};
    if (cursor.library.IsQuery()) statement.intoNames = SqlParseNames(intoList);
    return SqlCurCompileRefs(cursor, statement);
  });
}

SqlResult SqlFetchNext(SqlHandle handle, SqlFetchResult& result) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) { return SqlCurFetchInto(cursor, result); });
}

SqlResult SqlFetchPrevious(SqlHandle handle, SqlFetchResult& result) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    return FetchAt(cursor, cursor.nextRow.value_or(0) - 2, result);
  });
}

SqlResult SqlFetchRow(SqlHandle handle, int32_t row, SqlFetchResult& result) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) { return FetchAt(cursor, row, result); });
}

SqlResult SqlImmediate(std::string_view text) { return SqlImmediateRun(text, std::nullopt).result; }

SqlResult SqlImmediateContext(std::string_view text) {
  return SqlImmediateRun(text, ContextOfCurrentForm()).result;
}

SqlResult SqlExists(std::string_view text, bool& exists) {
  const ImmediateOutcome outcome = SqlImmediateRun(text, std::nullopt);
  exists = outcome.foundRow;
  return outcome.result;
}

bool SqlContextSet(SqlHandle handle) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  const std::optional<ExecContext> context = ContextOfCurrentForm();
  if (!cursor || !context) return false;
  cursor->context = context;
  return true;
}

bool SqlContextClear(SqlHandle handle) {
  return SqlWithoutPolicy(handle, [](SqlCursor& cursor) { cursor.context.reset(); });
}

}  // namespace parlotte

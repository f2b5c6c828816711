#include "sql/connections.h"

#include "base/format.h"
#include "base/text.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/pump.h"
#include "language/interpreter/variables.h"
#include "resources/string_id.h"
#include "services/non_local_exit.h"
#include "sql/error_dialog.h"
#include "sql/error_policy.h"
#include "sql/handle_table.h"
#include "support/database/worker.h"

namespace parlotte {
namespace {

// Passed whole: a password cut short would be another password.
std::string TextSetting(std::string_view name) {
  const std::optional<GlobalVariable> variable = ExecFindGlobal(name);
  return variable ? std::string(variable->Get().string().text()) : "";
}

NumberValue NumberSetting(std::string_view name) {
  const std::optional<GlobalVariable> variable = ExecFindGlobal(name);
  return variable ? variable->Get().number() : NumberValue();
}

// Each setting that is empty takes the name that the caller gives.
SqlLogin SettingsLogin(const SqlLogin& fallback = {}) {
  const auto either = [](std::string setting, std::string_view other) {
    return setting.empty() ? std::string(other) : setting;
  };
  return {either(TextSetting("SqlDatabase"), fallback.database),
          either(TextSetting("SqlUser"), fallback.user),
          either(TextSetting("SqlPassword"), fallback.password)};
}

// What an error may show of a connection: never its password.
std::string DatabaseAndUser(const SqlLogin& login) {
  return Format("%s/%s", login.database, login.user);
}

std::string ConnectText(const SqlLogin& login) {
  return DatabaseAndUser(login) + "/" + login.password;
}

std::string SqlBuildConnectText() { return ConnectText(SettingsLogin()); }

void ApplySettings(SqlCursor& cursor) {
  cursor.library.SetParameter(DbParameter::kInMessageSize, NumberSetting("SqlInMessage"));
  cursor.library.SetParameter(DbParameter::kOutMessageSize, NumberSetting("SqlOutMessage"));
  if (!cursor.isInternal && NumIsTrue(NumberSetting("SqlResultSet"))) {
    cursor.library.SetResultSetMode(true);
    cursor.nextRow = 0;
  }
}

// A level that the database refuses is an error of the new handle, which stays connected.
void ApplyIsolationLevel(SqlHandle handle) {
  const std::string level = TextSetting("SqlIsolationLevel");
  if (level.empty()) return;
  SqlCurFind(handle)->statementText = level;
  SqlSetIsolationLevel(handle, level);
}

// Null after a failure, which is left for the error policy.
std::shared_ptr<SqlCursor> SqlCurConnect(bool isInternal, const SqlLogin& login) {
  SqlHandleTable& table = SqlHandles();
  try {
    const bool withRecovery = !NumIsTrue(NumberSetting("SqlNoRecovery"));
    auto cursor = std::make_shared<SqlCursor>(ConnectText(login), withRecovery);
    cursor->isInternal = isInternal;
    ApplySettings(*cursor);
    table.connectError = {};
    return cursor;
  } catch (const DatabaseError& error) {
    table.connectError = error;
    table.connectStatement = DatabaseAndUser(login);
    SqlRememberErrorText(error);
    return nullptr;
  }
}

// The application's handles count up from the first; internal ones down from the last.
SqlHandle PutInFreeSlot(const std::shared_ptr<SqlCursor>& cursor) {
  for (int n = 0; n < Raw(SqlHandle::kLast); ++n) {
    const int slot = cursor->isInternal ? Raw(SqlHandle::kLast) - n : Raw(SqlHandle::kFirst) + n;
    if (SqlHandles().cursors[slot]) continue;
    SqlHandles().cursors[slot] = cursor;
    return static_cast<SqlHandle>(slot);
  }
  SqlFatalErrorBox(StringId::kNoSqlCursorsRemaining);
  return SqlHandle::kNoneFree;
}

SqlHandle FindInternalHandle() {
  for (int slot = Raw(SqlHandle::kLast); slot >= Raw(SqlHandle::kFirst); --slot) {
    const std::shared_ptr<SqlCursor>& cursor = SqlHandles().cursors[slot];
    if (cursor && cursor->isInternal) return static_cast<SqlHandle>(slot);
  }
  return SqlHandle::kNone;
}

// Closes a handle whatever happens. One whose connection is known to be lost is let go: its work
// went with the server, and the statement that found that out was told so. Otherwise there is no
// statement to answer to, so a commit that fails is shown to the user.
void Close(SqlHandle handle) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurFind(handle);
  if (!cursor) return;
  SqlHandles().cursors[Raw(handle)] = nullptr;
  if (cursor->library.HasLostConnection()) return;
  if (ExecInErrorState()) {
    cursor->Attempt([&] { cursor->library.Rollback(); });
  } else if (!cursor->Attempt([&] { cursor->library.Disconnect(); })) {
    SqlShowErrorDialog(cursor->lastError, "COMMIT");
  }
}

void SQLYIELDPROC() {
  if (ExcActive() && YieldIsEnabled()) ExecPumpMessages();
}

}  // namespace

SqlResult SqlConnect(SqlHandle& handle) { return SqlConnectHandle(handle, {}); }

SqlResult SqlConnectHandle(SqlHandle& handle, const SqlLogin& fallback) {
  const std::shared_ptr<SqlCursor> cursor =
      SqlCurConnect(/*isInternal=*/false, SettingsLogin(fallback));
  if (!cursor) return SqlHandleError(SqlHandle::kNone);
  handle = PutInFreeSlot(cursor);
  if (handle == SqlHandle::kNoneFree) return false;
  ApplyIsolationLevel(handle);
  return true;
}

// A level that begins with the one in force, in either case, leaves the database alone.
SqlResult SqlSetIsolationLevel(SqlHandle handle, std::string_view level) {
  return SqlWithPolicy(handle, [&](SqlCursor& cursor) {
    const std::string inForce = DbToText(cursor.library.GetParameter(DbParameter::kIsolation));
    if (!StartsWithIgnoringCase(level, inForce)) {
      cursor.library.SetParameter(DbParameter::kIsolation, std::string(level));
    }
    return true;
  });
}

// The handle goes even when the commit fails, as on a lost connection; the failure is reported
// while the handle can still tell what it was.
SqlResult SqlDisconnect(SqlHandle handle) {
  const std::shared_ptr<SqlCursor> cursor = SqlCurCheck(handle);
  if (!cursor) return false;
  cursor->variables = nullptr;
  const bool committed = cursor->Attempt([&] { cursor->library.Disconnect(); });
  const SqlResult result = committed ? true : SqlHandleError(handle);
  if (SqlHandles().cursors[Raw(handle)] == cursor) SqlHandles().cursors[Raw(handle)] = nullptr;
  return result;
}

ImmediateCursor SqlCurAllocImmediate() {
  const SqlHandle existing = FindInternalHandle();
  const std::shared_ptr<SqlCursor> internal = SqlCurFind(existing);
  if (internal && !internal->library.HasLostConnection() &&
      internal->connectText == SqlBuildConnectText()) {
    return {existing};
  }
  Close(existing);

  const std::shared_ptr<SqlCursor> cursor = SqlCurConnect(/*isInternal=*/true, SettingsLogin());
  if (!cursor) return {.failure = SqlHandleError(SqlHandle::kNone)};
  const SqlHandle handle = PutInFreeSlot(cursor);
  if (handle == SqlHandle::kNoneFree) return {};
  ApplyIsolationLevel(handle);
  return {handle};
}

bool SqlClearImmediate() {
  Close(FindInternalHandle());
  return true;
}

void SqlCurDisconnectAll() {
  for (int slot = Raw(SqlHandle::kFirst); slot <= Raw(SqlHandle::kLast); ++slot) {
    Close(static_cast<SqlHandle>(slot));
  }
  // The external variable library stays until the program drops it.
  SqlHandleTable fresh;
  fresh.extVarActive = SqlHandles().extVarActive;
  fresh.extVarLibrary = std::move(SqlHandles().extVarLibrary);
  SqlHandles() = std::move(fresh);
}

void SqlApiStartup() { DbSetYieldProcedure(SQLYIELDPROC); }

void SqlApiShutdown() {
  DbSetYieldProcedure(nullptr);
  SqlHandles() = {};
}

}  // namespace parlotte

// The cursor behind each Sql Handle, and the rest of the SQL layer's state.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/words.h"
#include "language/interpreter/context.h"
#include "sql/sql_handle.h"
#include "sql/variables.h"
#include "support/database/cursor.h"

namespace parlotte {

enum class StringId : uint16_t;

// Keeps a driver's message, so that it can be looked up by its number like those of ERROR.SQL.
void SqlRememberErrorText(const DatabaseError& error);

// What a fetch of a row gives the application.
inline SqlFetchResult SqlFetchResultOf(DbFetchStatus status) {
  switch (status) {
    case DbFetchStatus::kUpdated: return SqlFetchResult::kUpdated;
    case DbFetchStatus::kDeleted: return SqlFetchResult::kDeleted;
    case DbFetchStatus::kEnd: return SqlFetchResult::kEndOfFile;
    case DbFetchStatus::kRow: break;
  }
  return SqlFetchResult::kOk;
}

struct SqlCursor {
  SqlCursor(const std::string& text, bool withRecovery)
      : library(text, withRecovery), connectText(text) {}

  // Runs an action on the library's cursor. False if that threw an error, which is then recorded.
  template <typename Action>
  bool Attempt(Action&& action) {
    try {
      action();
      return true;
    } catch (const DatabaseError& error) {
      lastError = error;
      SqlRememberErrorText(error);
      return false;
    }
  }

  DbCursor library;
  std::string connectText;
  bool isInternal = false;  // Serves immediate SQL, and is not the application's.
  DatabaseError lastError;

  std::string statementText;
  std::shared_ptr<const SqlVariables> variables;  // Null until a command is compiled.
  std::optional<ExecContext> context;             // Where the variables are, by SqlContextSet.
  std::vector<DbValue> bindValues;                // Of the last execute.
  std::vector<SqlValueSlot> intoSlots;            // Room for a row's values.
  std::vector<Bytes> intoPlaces;                  // And for its variables' places.

  // In result-set mode, the row that the next fetch reads.
  std::optional<int32_t> nextRow;

  // The rows go straight into the cells of a table or the lines of a list, not into variables.
  bool isTableBound = false;
};

class ExtVarLibrary;

struct SqlHandleTable {
  std::array<std::shared_ptr<SqlCursor>, Raw(SqlHandle::kLast) + 1> cursors;
  DatabaseError connectError;
  std::string connectStatement;            // What the error dialog shows for a failed connect.
  std::map<int, std::string> driverTexts;  // The latest message for each of a driver's numbers.
  uint16_t extVarActive = 0;               // What the external variable library was loaded with.
  std::shared_ptr<const ExtVarLibrary> extVarLibrary;
};

SqlHandleTable& SqlHandles();

// The cursor of a handle, or null. Application code can disconnect it at any time, hence the share.
std::shared_ptr<SqlCursor> SqlCurFind(SqlHandle handle);

// The same, but an invalid handle is reported.
std::shared_ptr<SqlCursor> SqlCurCheck(SqlHandle handle);

bool SqlCurIsValid(SqlHandle handle);

// Shows an error that no handler can take, and offers to halt the application.
void SqlFatalErrorBox(StringId error);
void SqlFatalErrorBox(std::string_view error);

}  // namespace parlotte

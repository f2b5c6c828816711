// Halvick, the SQL interface library. A cursor compiles one command at a time, executes it and
// walks its rows. Every failure is a DatabaseError.
//
// A call that has to wait runs the yield procedure (worker.h). Until it returns, every cursor of
// that connection refuses work as busy.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "support/database/driver.h"
#include "support/database/errors.h"
#include "support/database/statement_text.h"

namespace parlotte {

class DbConnection;
struct DbRows;

enum class DbParameter {
  kBrand = 1003,
  kVersion = 1004,
  kIsolation = 3001,
  kLockWait = 3002,
  kPreserve = 3003,
  kAutocommit = 3006,
  kRollbackOnTimeout = 3007,
  kFetchThrough = 3010,
  kNoPrebuild = 3011,
  kInMessageSize = 3020,
  kOutMessageSize = 3021,
};

// What a fetch found. A kept row that has changed since its query ran is read again.
enum class DbFetchStatus { kRow = 0, kEnd = 1, kUpdated = 2, kDeleted = 3 };

// What the compiled command of a cursor does, as its cursor information tells.
enum class DbCommandKind : uint8_t { kNone = 0, kQuery = 1, kChange = 2, kOther = 3 };

class DbCursor {
 public:
  // The text is "database/user/password".
  DbCursor(const std::string& connectText, bool withRecovery);

  // Leaves the connection. What the last cursor has not committed by then is rolled back.
  ~DbCursor();

  // Gives up the command and logs off, whatever happens. The last cursor of a connection commits
  // first; a commit that fails is thrown once the cursor is off.
  void Disconnect();

  void Commit();
  void Rollback();

  // Bind variables are written ":1", ":2", ...
  void Compile(std::string_view text);
  void Release();
  bool IsQuery() const { return !columns().empty(); }
  DbCommandKind commandKind() const;
  // The server has gone: nothing more can be done through this cursor.
  bool HasLostConnection() const;
  std::span<const DbColumn> columns() const;
  void SetName(std::string_view name);
  std::string ExecutionPlan();

  void Execute(std::span<const DbValue> binds);
  int64_t rowsChanged() const { return rowsChanged_; }

  // The next row, valid until the next call on the connection; empty after the last. In result-set
  // mode a row that has been updated since the query ran comes as it is now, and one that has been
  // deleted as it was.
  std::span<const DbValue> Fetch();
  DbFetchStatus fetchStatus() const { return fetchStatus_; }

  // In result-set mode the rows are kept, so that they can be counted and fetched in any order.
  void SetResultSetMode(bool on) { keepsRows_ = on; }
  void Position(int64_t row);
  int64_t CountRows();

  // A text or a number, according to the parameter.
  DbValue GetParameter(DbParameter parameter) const;
  void SetParameter(DbParameter parameter, const DbValue& value);

  // Stored procedures. A name that is not a plain one (statement_text.h) has no overloads. An
  // overload's call text is compiled like any other command.
  bool DescribesProcedures() const;
  std::vector<DbProcedure> DescribeProcedure(std::string_view name);

  // Commands kept under a name in the database itself.
  void Store(std::string_view name, std::string_view text);
  void Retrieve(std::string_view name);
  void Drop(std::string_view name);

 private:
  enum class Command { kNone, kStatement, kCommit, kRollback };

  void LogOff();
  std::span<const DbValue> MarkerValues(std::span<const DbValue> binds);
  std::span<const DbValue> ReorderedValues(std::span<const DbValue> binds);
  DbRows& Rows();
  static int64_t RowsToReadAhead(const DbRows& rows);
  bool MayReadOn(const DbRows& rows) const;
  DbFetchStatus ReadAgain(DbRows& rows, int64_t row);
  void CloseRows();
  std::string StoredText(std::string_view name);
  void RunChange(std::string_view text, std::span<const DbValue> values = {});
  std::vector<std::string> RunQuery(std::string_view text, std::span<const DbValue> values);

  std::shared_ptr<DbConnection> connection_;
  bool isLoggedOn_ = true;
  Command command_ = Command::kNone;
  MarkedText text_;
  bool markersInOrder_ = true;  // ":1", ":2", ...
  std::shared_ptr<DriverStatement> statement_;
  std::vector<DbValue> markerValues_;
  std::shared_ptr<DbRows> rows_;
  int64_t nextRow_ = 0;
  int64_t rowsChanged_ = 0;
  bool keepsRows_ = false;
  DbFetchStatus fetchStatus_ = DbFetchStatus::kEnd;
  std::string isolation_ = "RL";

  // Hints that both drivers do without: they are only remembered.
  std::map<DbParameter, int64_t> hints_ = {{DbParameter::kPreserve, 0},
                                           {DbParameter::kFetchThrough, 0},
                                           {DbParameter::kNoPrebuild, 0},
                                           {DbParameter::kInMessageSize, 0},
                                           {DbParameter::kOutMessageSize, 0}};
};

}  // namespace parlotte

// What a database driver provides. Every failure is a DatabaseError.
//
// The calls on a connection and its statements come one at a time, though not all from the same
// thread. Only Cancel is called while another call is under way.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/database/value.h"

namespace parlotte {

enum class DbColumnType {
  kInteger = 1,
  kSmallInteger = 2,
  kFloat = 3,
  kFixedText = 4,
  kText = 5,
  kLongText = 6,
  kDecimal = 7,
  kDate = 8,
  kTime = 9,
  kTimestamp = 10,
};

struct DbColumn {
  static constexpr int kLongestShortText = 254;

  std::string name;
  DbColumnType type = DbColumnType::kText;
  int length = kLongestShortText;  // Of a text; for a decimal, its digits with sign and point.
};

enum class DbBrand {
  kUnknown = 0,
  kEmbedded = 1,
  kDb2 = 2,
  kOracle = 4,
  kInformix = 5,
  kSybase = 8,
  kIngres = 15
};

enum class DbIsolation { kRepeatableRead, kReadCommitted };

struct DriverOptions {
  bool autocommit = false;
  bool rollbackOnTimeout = true;
  int lockWaitSeconds = 300;  // Negative to wait for ever.
  DbIsolation isolation = DbIsolation::kReadCommitted;
};

// A parameter of a stored procedure, as the database's catalogue describes it.
enum class DbParameterKind { kUnknown = 0, kNumber = 1, kString = 2, kDateTime = 4 };
enum class DbParameterMode { kIn = 0, kOut = 1, kInOut = 2 };

struct DbProcedureParameter {
  DbParameterKind kind = DbParameterKind::kUnknown;  // of the elements, for an array
  DbParameterMode mode = DbParameterMode::kIn;
  bool isArray = false;
  int length = 0;  // of a text
};

// One overload of a stored procedure. The call text has a marker ":1", ":2", ... for each
// parameter in order; when it has out parameters, it answers one row of their values in order.
// An array travels as one long value, a block of its elements (sql/plsql_values.h).
struct DbProcedure {
  std::string callText;
  std::vector<DbProcedureParameter> parameters;
  // Where a call cannot answer with the out values, they pass through variables of the session:
  // a statement with the same markers sets those of the in-out parameters before the call, and a
  // query after it answers the row.
  std::string before;
  std::string after;
};

class DriverStatement {
 public:
  virtual ~DriverStatement() = default;

  // Empty unless the statement is a query.
  virtual const std::vector<DbColumn>& Columns() const = 0;

  // Whether Execute is sure to be brief, so that it is not worth handing to another thread.
  virtual bool IsQuick() const { return false; }

  virtual void SetCursorName(std::string_view) {}

  // Takes a value for each "?" and answers the number of rows changed.
  virtual int64_t Execute(std::span<const DbValue> values) = 0;

  // Appends the values of the next row; false when there is none. A query whose rows can be found
  // again appends a key after them, which is no column.
  virtual bool Fetch(std::vector<DbValue>& values) = 0;

  // Whether the rows end in a key.
  virtual bool HasRowKeys() const { return false; }
  // Appends the values and the key of a row as it is now, with the values of the last Execute;
  // false when the row has gone, or no longer belongs to the result.
  virtual bool ReadRowAgain(const DbValue& /*key*/, std::vector<DbValue>& /*values*/) {
    return false;
  }

  // Gives up the rows that have not been fetched.
  virtual void CloseResult() = 0;
};

class DriverConnection {
 public:
  // Rolls back what has not been committed.
  virtual ~DriverConnection() = default;

  virtual DbBrand Brand() const = 0;
  virtual std::string Version() const = 0;

  // What to put before a statement to get its plan, in the last column of the result.
  virtual std::string_view ExplainPrefix() const = 0;

  virtual void SetOptions(const DriverOptions& options) = 0;
  virtual std::unique_ptr<DriverStatement> Prepare(std::string_view text) = 0;

  // Whether the database can be asked about stored procedures.
  virtual bool DescribesProcedures() const { return true; }
  // The overloads of the procedure that a checked name (an identifier, perhaps after a schema's
  // and a dot) stands for; none when there is no such procedure.
  virtual std::vector<DbProcedure> DescribeProcedure(std::string_view /*name*/) { return {}; }

  // Whether the database has a table of that name, asked without a statement that could fail.
  virtual bool HasTable(std::string_view name) = 0;
  // Whether creating a table commits the transaction that is under way.
  virtual bool DefinitionsCommit() const { return false; }

  virtual void Commit() = 0;
  virtual void Rollback() = 0;

  // While this is on, the call that is under way should fail as soon as it can.
  virtual void Cancel(bool on) = 0;
  // Whether Cancel also cuts a fetch short. Rows are read ahead only then, so that a read that
  // waits for another connection's lock can never hold up a close.
  virtual bool CancelsFetches() const { return true; }
};

// Makes the file if there is none. Without recovery it keeps its journal in memory.
std::unique_ptr<DriverConnection> ConnectSqlite(const std::string& hostPath, bool withRecovery);

std::unique_ptr<DriverConnection> ConnectOdbc(std::string_view connectionString,
                                              std::string_view user, std::string_view password);

}  // namespace parlotte

// A connection and its transaction, shared by all cursors that logged on with the same text.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/database/directory.h"
#include "support/database/driver.h"
#include "support/database/errors.h"
#include "support/database/worker.h"

namespace parlotte {

// The rows of an executed query that have been read from the driver.
struct DbRows {
  ~DbRows();

  std::shared_ptr<DriverStatement> source;  // Null once no more rows will come.
  std::optional<DatabaseError> failure;     // What comes in place of the next row.
  size_t width = 0;                         // Of a row, its key included.
  bool hasKeys = false;                     // Each row ends in a key by which it is found again.
  int64_t changesAtRun = 0;                 // The connection's count of changes when the query ran.
  // The values lie in pages of whole rows, so that a large result grows without being moved.
  std::vector<std::vector<DbValue>> pages;
  int64_t first = 0;  // The number of the row that the pages start with.
  int64_t end = 0;

  std::span<const DbValue> Row(int64_t row) const;
  // The row without its key.
  std::span<const DbValue> Values(int64_t row) const;
  std::span<DbValue> MutableRow(int64_t row);
  // Reads one more row from the source, which the caller holds; false when there is none.
  bool ReadRow(DriverStatement& statement);
  // Takes whole rows that were read elsewhere.
  void AddRows(std::vector<DbValue>& values);
  void DropRows();
  void AddPage();
};

class DbConnection {
 public:
  // The connection that is open with this text, or a new one if there is none or it is lost.
  static std::shared_ptr<DbConnection> Open(const std::string& connectText, bool withRecovery);

  DbConnection(const std::string& connectText, bool withRecovery);
  // Interrupts the rows that are being read ahead, and waits for them.
  ~DbConnection();

  // The cursors that are logged on. One that has disconnected may hold on to the object a while.
  int cursorCount() const { return cursorCount_; }
  // Whether the server has gone, with whatever had not been committed.
  bool isLost() const { return isLost_; }
  void AddCursor() { ++cursorCount_; }
  void RemoveCursor() { --cursorCount_; }

  DbBrand brand() const { return driver_->Brand(); }
  std::string version() const { return driver_->Version(); }
  std::string_view explainPrefix() const { return driver_->ExplainPrefix(); }

  const DriverOptions& options() const { return options_; }
  void SetOptions(const DriverOptions& options);

  bool describesProcedures() const { return driver_->DescribesProcedures(); }

  bool HasTable(std::string_view name);
  // Makes a table of the program's own, when there is none, without ending the transaction that is
  // under way: where a definition would commit it, on a connection of its own.
  void MakeTable(std::string_view name, std::string_view definition);
  std::vector<DbProcedure> DescribeProcedure(std::string_view name);

  // The statement must be given up before the connection is.
  std::shared_ptr<DriverStatement> Prepare(std::string_view text);
  // Takes a statement that is no longer wanted, which cannot be freed while a call is under way or
  // rows are read ahead.
  void Retire(std::shared_ptr<DriverStatement> statement);
  void SetCursorName(DriverStatement& statement, std::string_view name);

  // Executes a statement that is no query, and answers the number of rows changed.
  int64_t Change(DriverStatement& statement, std::span<const DbValue> values);

  std::shared_ptr<DbRows> Query(const std::shared_ptr<DriverStatement>& statement,
                                std::span<const DbValue> values);
  // How many statements have changed rows through this connection.
  int64_t changes() const { return changes_; }
  // A row of a query's result as it is now, found by its key; nothing when it has gone.
  std::optional<std::vector<DbValue>> ReadAgain(DriverStatement& statement, const DbValue& key);

  // Reads up to that many more rows. A failure is left in `rows`, behind those that were read.
  // Then up to `ahead` rows more are read while the program goes on; every later call on the
  // connection first waits for them.
  void Read(DbRows& rows, int64_t count);
  void Read(const std::shared_ptr<DbRows>& rows, int64_t count, int64_t ahead);
  // Where the rows read ahead are in already, with more to come, takes them and reads up to
  // `ahead` rows more, so that the worker goes on while the program uses the rows it has. Nothing
  // otherwise: a failure or the end of the rows waits for the program to reach it.
  void ReadOn(const std::shared_ptr<DbRows>& rows, int64_t ahead);
  void ReadAll(DbRows& rows);

  // Lets go of the locks of a query whose rows nobody wants any more.
  void Abandon(DbRows& rows);

  void Commit();
  void Rollback();

  // Throws if a call is under way, as one is while the yield procedure runs.
  void RequireIdle() const {
    if (worker_.busy()) throw DatabaseError(DbErrorCode::kBusy);
  }

 private:
  // Rows that the worker reads while the program goes on.
  struct ReadAhead {
    std::shared_ptr<DbRows> rows;
    std::shared_ptr<DriverStatement> source;
    int64_t count = 0;
    // Whole rows, in pages that end where the rows' own pages end.
    std::vector<std::vector<DbValue>> pages = {};
    bool hasMore = true;
    std::optional<DatabaseError> failure = {};
  };

  void Run(const std::function<void()>& job);
  void StartReadAhead(const std::shared_ptr<DbRows>& rows, int64_t count);
  // Waits for the rows that are read ahead and adds them to theirs.
  void Settle() {
    if (ahead_) SettleAhead();
  }
  void SettleAhead();
  // Most changes come with no query open and nothing read ahead.
  void FinishQueries() {
    RequireIdle();
    if (ahead_ || !openQueries_.empty()) FinishOpenQueries();
  }
  void FinishOpenQueries();

  DbWorker worker_;
  DbConnector connect_;
  std::unique_ptr<DriverConnection> driver_;
  DriverOptions options_;
  int cursorCount_ = 0;
  int64_t changes_ = 0;
  bool isLost_ = false;
  std::vector<std::weak_ptr<DbRows>> openQueries_;
  std::vector<std::shared_ptr<DriverStatement>> retired_;
  std::unique_ptr<ReadAhead> ahead_;
};

}  // namespace parlotte

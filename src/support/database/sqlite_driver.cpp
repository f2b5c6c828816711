// The embedded driver: a database is one SQLite file.

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "base/code_page.h"
#include "base/text.h"
#include "support/database/driver.h"
#include "support/database/errors.h"
#include "support/database/number_binding.h"
#include "support/database/sqlite_memory.h"
#include "support/database/statement_text.h"
#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

constexpr int kInstructionsBetweenCancelChecks = 10'000;
constexpr int kLockPollsPerSecond = 100;
constexpr int kSignAndPoint = 2;
// In KiB. A transaction that outgrows the cache writes pages out early, and must make its journal
// safe on disk first each time.
constexpr char kCacheSize[] = "PRAGMA cache_size = -16384";

// The first entry whose word occurs in a column's declared type describes the column.
constexpr std::pair<std::string_view, DbColumnType> kDeclaredTypes[] = {
    {"LONG", DbColumnType::kLongText},      {"BLOB", DbColumnType::kLongText},
    {"CLOB", DbColumnType::kLongText},      {"TIMESTAMP", DbColumnType::kTimestamp},
    {"DATETIME", DbColumnType::kTimestamp}, {"DATE", DbColumnType::kDate},
    {"TIME", DbColumnType::kTime},          {"SMALLINT", DbColumnType::kSmallInteger},
    {"BIGINT", DbColumnType::kDecimal},     {"INT", DbColumnType::kInteger},
    {"DEC", DbColumnType::kDecimal},        {"NUM", DbColumnType::kDecimal},
    {"REAL", DbColumnType::kFloat},         {"FLOAT", DbColumnType::kFloat},
    {"DOUBLE", DbColumnType::kFloat},
};

struct Closer {
  void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using StatementHandle = std::unique_ptr<sqlite3_stmt, Closer>;

std::string AnsiText(const char* utf8) { return Utf8ToAnsi(utf8 ? utf8 : ""); }

DbColumn DescribeColumn(sqlite3_stmt* statement, int index) {
  DbColumn column{AnsiText(sqlite3_column_name(statement, index))};
  const std::string declared = ToUpper(AnsiText(sqlite3_column_decltype(statement, index)));
  const auto* known = std::ranges::find_if(kDeclaredTypes, [&](const auto& entry) {
    return declared.find(entry.first) != std::string::npos;
  });
  if (known != std::end(kDeclaredTypes)) column.type = known->second;

  const int64_t size = LeadingInteger(declared.substr(declared.find('(') + 1));
  if (column.type == DbColumnType::kDecimal) {
    column.length = kNumberPrecision + kSignAndPoint;
  } else if (size > DbColumn::kLongestShortText && column.type == DbColumnType::kText) {
    column.type = DbColumnType::kLongText;
  } else if (size > 0) {
    column.length = static_cast<int>(std::min<int64_t>(size, DbColumn::kLongestShortText));
  }
  return column;
}

// An integer is written where the row keeps it: a number made on the way would be copied in
// moves that a read of the copy waits for. The bytes are those of NumFromInteger.
void AppendInteger(int64_t integer, std::vector<DbValue>& values) {
  NumberValue& number = std::get<NumberValue>(values.emplace_back(std::in_place_type<NumberValue>));
  NumberPieces::Of(integer).Store(number.bytes().data());
}

// The column's value is read where the statement holds it, which asks less of the library than a
// call for each of its type, length and contents.
void AppendColumn(sqlite3_stmt* statement, int index, std::vector<DbValue>& values) {
  sqlite3_value* value = sqlite3_column_value(statement, index);
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: values.emplace_back(); return;
    case SQLITE_INTEGER: return AppendInteger(sqlite3_value_int64(value), values);
    case SQLITE_FLOAT: values.emplace_back(NumFromDouble(sqlite3_value_double(value))); return;
    case SQLITE_BLOB: {
      const std::string_view bytes(static_cast<const char*>(sqlite3_value_blob(value)),
                                   sqlite3_value_bytes(value));
      values.emplace_back(std::in_place_type<std::string>, bytes);
      return;
    }
    default: break;
  }
  const auto* data = reinterpret_cast<const char*>(sqlite3_value_text(value));
  const std::string_view text(data, sqlite3_value_bytes(value));
  if (IsAscii(text)) {
    values.emplace_back(std::in_place_type<std::string>, text);
  } else {
    values.emplace_back(Utf8ToAnsi(text));
  }
}

// Binds values to a statement's parameters. The statement reads a text where it was bound, so
// each parameter's text is kept here until the next value takes its place. A binding lasts until
// the next, so the same text again is left bound as it is.
class Binder {
 public:
  int Bind(sqlite3_stmt* statement, int index, const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      return BindText(statement, index, *text);
    }
    if (static_cast<size_t>(index) <= texts_.size()) texts_[index - 1]->boundTo = nullptr;
    if (const auto* number = std::get_if<NumberValue>(&value)) {
      if (const int64_t small = NumberPieces::Load(number->bytes().data()).SmallInteger();
          small != kNotSmall) {
        return sqlite3_bind_int64(statement, index, small);
      }
      if (const std::optional<double> real = QuickDouble(*number)) {
        return sqlite3_bind_double(statement, index, *real);
      }
    }
    if (DbIsNull(value)) return sqlite3_bind_null(statement, index);
    if (const auto* number = std::get_if<NumberValue>(&value)) {
      if (const int64_t whole = NumToInteger(*number);
          !NumCompare(NumFromInteger(whole), *number)) {
        return sqlite3_bind_int64(statement, index, whole);
      }
      if (const std::optional<double> real = DoubleThatKeeps(*number)) {
        return sqlite3_bind_double(statement, index, *real);
      }
    }
    // A number that neither an integer nor a double can hold goes with all of its digits.
    return BindText(statement, index, DbToText(value));
  }

 private:
  struct KeptText {
    std::string text;                 // as it was given
    std::string utf8;                 // what was bound, for a text that is not ASCII
    sqlite3_stmt* boundTo = nullptr;  // until another value is bound in its place
  };

  int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    while (static_cast<size_t>(index) > texts_.size())
      texts_.push_back(std::make_unique<KeptText>());
    KeptText& kept = *texts_[index - 1];
    if (kept.boundTo == statement && kept.text == text) return SQLITE_OK;
    kept.boundTo = nullptr;
    kept.text.assign(text);
    const int result = BindKept(statement, index, kept);
    if (result == SQLITE_OK) kept.boundTo = statement;
    return result;
  }

  static int BindKept(sqlite3_stmt* statement, int index, KeptText& kept) {
    const bool isPlain = DbIsPlainText(kept.text);
    if (!isPlain && DbIsBinary(kept.text)) {
      return sqlite3_bind_blob64(statement, index, kept.text.data(), kept.text.size(),
                                 SQLITE_STATIC);
    }
    const bool isAscii = isPlain || IsAscii(kept.text);
    if (!isAscii) kept.utf8 = AnsiToUtf8(kept.text);
    const std::string& bound = isAscii ? kept.text : kept.utf8;
    return sqlite3_bind_text64(statement, index, bound.data(), bound.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
  }

  std::vector<std::unique_ptr<KeptText>> texts_;  // Which stay where they are as it grows.
};

class SqliteConnection : public DriverConnection {
 public:
  SqliteConnection(const std::string& hostPath, bool withRecovery);

  DbBrand Brand() const override { return DbBrand::kEmbedded; }
  std::string Version() const override { return sqlite3_libversion(); }
  std::string_view ExplainPrefix() const override { return "EXPLAIN QUERY PLAN "; }
  void SetOptions(const DriverOptions& options) override;
  std::unique_ptr<DriverStatement> Prepare(std::string_view text) override;
  bool HasTable(std::string_view name) override;
  // Null when the text does not compile.
  StatementHandle TryPrepare(const std::string& utf8);
  void Commit() override { EndTransaction("COMMIT"); }
  void Rollback() override { EndTransaction("ROLLBACK"); }
  void Cancel(bool on) override { cancelled_ = on; }

  void BeginWriting();
  // Once seen, the write lock is known until the transaction ends: every commit and rollback
  // that ends it, whatever statement or error brings it about, runs a hook that forgets it.
  bool HoldsWriteLock() const {
    if (knownToWrite_.load(std::memory_order_relaxed)) return true;
    const bool writes = sqlite3_txn_state(database_.get(), nullptr) == SQLITE_TXN_WRITE;
    knownToWrite_.store(writes, std::memory_order_relaxed);
    return writes;
  }

  // True for a row, false at the end.
  bool Step(sqlite3_stmt* statement);
  void Check(int result) const {
    if (result != SQLITE_OK) throw LastError();
  }
  int64_t TotalChanges() const { return sqlite3_total_changes64(database_.get()); }
  int64_t LastChanges() const { return sqlite3_changes64(database_.get()); }

 private:
  static void ForgetWriting(void* self) {
    static_cast<SqliteConnection*>(self)->knownToWrite_.store(false, std::memory_order_relaxed);
  }
  bool InTransaction() const { return !sqlite3_get_autocommit(database_.get()); }
  DatabaseError LastError() const;
  void Run(const char* text);
  void EndTransaction(const char* how);
  bool KeepWaitingForLock(int polls) const;

  DriverOptions options_;
  std::atomic<bool> cancelled_ = false;
  // Set on the thread that runs a statement, read on it or after the hand-back to the caller.
  mutable std::atomic<bool> knownToWrite_ = false;
  std::unique_ptr<sqlite3, Closer> database_;
};

class SqliteStatement : public DriverStatement {
 public:
  SqliteStatement(SqliteConnection& connection, StatementHandle statement, std::string_view text);

  const std::vector<DbColumn>& Columns() const override { return columns_; }
  bool IsQuick() const override { return insertsGivenValues_ && connection_.HoldsWriteLock(); }
  int64_t Execute(std::span<const DbValue> values) override;
  bool Fetch(std::vector<DbValue>& values) override;
  void CloseResult() override;
  bool HasRowKeys() const override { return !keyedText_.empty(); }
  bool ReadRowAgain(const DbValue& key, std::vector<DbValue>& values) override;

 private:
  enum class Rows { kNone, kOneWaiting, kMore };

  void FindRowKeys(std::string_view text);
  void ReadRow(sqlite3_stmt* statement, std::vector<DbValue>& values) const;

  SqliteConnection& connection_;
  Binder binder_;  // Outlives the statements that read from it.
  Binder againBinder_;
  StatementHandle statement_;
  std::vector<DbColumn> columns_;
  bool needsTransaction_;
  bool insertsGivenValues_;
  Rows rows_ = Rows::kNone;
  // A query of one table's columns is run with the row's id in front, by which a row of its result
  // is found again.
  std::string keyedText_;
  std::vector<DbValue> binds_;
  StatementHandle again_;
};

// Nothing here asks how much memory the library holds, and keeping count takes a lock on every
// allocation. This has to come before the library's first use.
void ConfigureLibrary() {
  static const bool configured = [] {
    const bool memory = UseKeptSqliteMemory();
    return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK && memory;
  }();
  static_cast<void>(configured);
}

SqliteConnection::SqliteConnection(const std::string& hostPath, bool withRecovery) {
  ConfigureLibrary();
  constexpr int kMode = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(hostPath.c_str(), &database, kMode, nullptr);
  database_.reset(database);
  Check(result);

  sqlite3_progress_handler(
      database, kInstructionsBetweenCancelChecks,
      [](void* self) -> int { return static_cast<SqliteConnection*>(self)->cancelled_; }, this);
  sqlite3_busy_handler(
      database,
      [](void* self, int polls) -> int {
        return static_cast<SqliteConnection*>(self)->KeepWaitingForLock(polls);
      },
      this);
  sqlite3_commit_hook(
      database,
      [](void* self) -> int {
        ForgetWriting(self);
        return 0;  // The commit goes ahead.
      },
      this);
  sqlite3_rollback_hook(database, ForgetWriting, this);
  Run("PRAGMA foreign_keys = ON");
  Run(kCacheSize);
  if (!withRecovery) Run("PRAGMA journal_mode = MEMORY");
}

void SqliteConnection::SetOptions(const DriverOptions& options) {
  if (options.autocommit && !options_.autocommit) Commit();
  options_ = options;
}

std::unique_ptr<DriverStatement> SqliteConnection::Prepare(std::string_view text) {
  const std::string utf8 = AnsiToUtf8(text);
  const auto compile = [&](const char* start, const char** rest) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(database_.get(), start, -1, &statement, rest);
    return std::pair(result, StatementHandle(statement));
  };

  const char* rest = nullptr;
  auto [result, statement] = compile(utf8.c_str(), &rest);
  if (result != SQLITE_OK) {
    DatabaseError error = LastError();
    const int offset = std::max(sqlite3_error_offset(database_.get()), 0);
    error.position = static_cast<int>(Utf8ToAnsi(utf8.substr(0, offset)).size());
    throw error;
  }
  if (!statement) throw DatabaseError(DbErrorCode::kNoCommand);
  if (const auto [restResult, next] = compile(rest, nullptr); restResult != SQLITE_OK || next) {
    throw DatabaseError(DbErrorCode::kSeveralStatements);
  }
  return std::make_unique<SqliteStatement>(*this, std::move(statement), text);
}

bool SqliteConnection::HasTable(std::string_view name) {
  const std::unique_ptr<DriverStatement> query =
      Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  const DbValue values[] = {std::string(name)};
  query->Execute(values);
  std::vector<DbValue> row;
  return query->Fetch(row);
}

StatementHandle SqliteConnection::TryPrepare(const std::string& utf8) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database_.get(), utf8.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return {};
  }
  return StatementHandle(statement);
}

void SqliteConnection::BeginWriting() {
  if (!options_.autocommit && !InTransaction()) Run("BEGIN IMMEDIATE");
}

bool SqliteConnection::Step(sqlite3_stmt* statement) {
  const bool wasInTransaction = InTransaction();
  const int result = sqlite3_step(statement);
  if (result == SQLITE_ROW || result == SQLITE_DONE) return result == SQLITE_ROW;

  DatabaseError error = LastError();
  sqlite3_reset(statement);
  if (result == SQLITE_BUSY && options_.rollbackOnTimeout) Rollback();
  error.rolledBack = wasInTransaction && !InTransaction();
  throw error;
}

DatabaseError SqliteConnection::LastError() const {
  return {sqlite3_errcode(database_.get()), AnsiText(sqlite3_errmsg(database_.get()))};
}

void SqliteConnection::Run(const char* text) {
  Check(sqlite3_exec(database_.get(), text, nullptr, nullptr, nullptr));
}

void SqliteConnection::EndTransaction(const char* how) {
  if (InTransaction()) Run(how);
}

bool SqliteConnection::KeepWaitingForLock(int polls) const {
  const int limit = options_.lockWaitSeconds;
  if (cancelled_ || (limit >= 0 && polls / kLockPollsPerSecond >= limit)) return false;
  std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kLockPollsPerSecond));
  return true;
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, StatementHandle statement,
                                 std::string_view text)
    : connection_(connection),
      statement_(std::move(statement)),
      needsTransaction_(!sqlite3_stmt_readonly(statement_.get()) &&
                        !SqlTextStartsWith(text, "PRAGMA") && !SqlTextStartsWith(text, "VACUUM") &&
                        !SqlTextStartsWith(text, "BEGIN")),
      insertsGivenValues_(SqlTextStartsWith(text, "INSERT") &&
                          ToUpper(text).find("SELECT") == std::string::npos) {
  for (int index = 0; index < sqlite3_column_count(statement_.get()); ++index) {
    columns_.push_back(DescribeColumn(statement_.get(), index));
  }
  FindRowKeys(text);
}

// Only where every column is one of a single table's, and rows are not grouped, does a row of the
// result stand for one row of the table.
void SqliteStatement::FindRowKeys(std::string_view text) {
  constexpr std::string_view kSelect = "SELECT";
  sqlite3_stmt* plain = statement_.get();
  if (columns_.empty() || !SqlTextStartsWith(text, kSelect)) return;
  if (ToUpper(text).find("GROUP BY") != std::string::npos) return;
  const char* table = sqlite3_column_table_name(plain, 0);
  for (int index = 0; index < static_cast<int>(columns_.size()); ++index) {
    const char* origin = sqlite3_column_table_name(plain, index);
    if (!table || !origin || std::string_view(origin) != table) return;
  }
  const std::string utf8 = AnsiToUtf8(text);
  const size_t afterSelect = utf8.find_first_not_of(" \t\r\n") + kSelect.size();
  const std::string keyed =
      utf8.substr(0, afterSelect) + " rowid AS row_key," + utf8.substr(afterSelect);
  StatementHandle statement = connection_.TryPrepare(keyed);
  if (!statement ||
      sqlite3_column_count(statement.get()) != static_cast<int>(columns_.size()) + 1) {
    return;
  }
  statement_ = std::move(statement);
  keyedText_ = keyed;
}

// The key comes last, after the columns.
void SqliteStatement::ReadRow(sqlite3_stmt* statement, std::vector<DbValue>& values) const {
  const int first = HasRowKeys() ? 1 : 0;
  for (int index = 0; index < static_cast<int>(columns_.size()); ++index) {
    AppendColumn(statement, first + index, values);
  }
  if (HasRowKeys()) AppendColumn(statement, 0, values);
}

bool SqliteStatement::ReadRowAgain(const DbValue& key, std::vector<DbValue>& values) {
  if (!HasRowKeys()) return false;
  if (!again_) {
    again_ = connection_.TryPrepare("SELECT * FROM (" + keyedText_ + ") WHERE row_key = ?");
    if (!again_) return false;
  }
  sqlite3_reset(again_.get());
  int index = 0;
  for (const DbValue& value : binds_)
    connection_.Check(againBinder_.Bind(again_.get(), ++index, value));
  connection_.Check(againBinder_.Bind(again_.get(), ++index, key));
  const bool found = connection_.Step(again_.get());
  if (found) ReadRow(again_.get(), values);
  sqlite3_reset(again_.get());
  return found;
}

int64_t SqliteStatement::Execute(std::span<const DbValue> values) {
  CloseResult();
  if (HasRowKeys()) binds_.assign(values.begin(), values.end());
  int index = 0;
  for (const DbValue& value : values)
    connection_.Check(binder_.Bind(statement_.get(), ++index, value));
  if (needsTransaction_) connection_.BeginWriting();

  const int64_t changesBefore = connection_.TotalChanges();
  if (connection_.Step(statement_.get())) rows_ = Rows::kOneWaiting;
  return connection_.TotalChanges() == changesBefore ? 0 : connection_.LastChanges();
}

bool SqliteStatement::Fetch(std::vector<DbValue>& values) {
  const Rows rows = std::exchange(rows_, Rows::kNone);
  if (rows == Rows::kNone || (rows == Rows::kMore && !connection_.Step(statement_.get()))) {
    return false;
  }
  rows_ = Rows::kMore;
  ReadRow(statement_.get(), values);
  return true;
}

void SqliteStatement::CloseResult() {
  sqlite3_reset(statement_.get());
  rows_ = Rows::kNone;
}

}  // namespace

std::unique_ptr<DriverConnection> ConnectSqlite(const std::string& hostPath, bool withRecovery) {
  return std::make_unique<SqliteConnection>(hostPath, withRecovery);
}

}  // namespace parlotte

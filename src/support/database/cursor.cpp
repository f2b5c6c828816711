/*
 * Takes one SQL command at a time from text to rows, over a connection that several cursors may
 * share. Compile prepares the statement, Execute runs it with the bind values, and Fetch walks the
 * rows, asking the connection for more as they run out. The transaction and the driver options
 * belong to the connection, so a commit, a rollback or a changed option reaches the other cursors
 * on it too. Compiling or executing again first closes the rows of the run before. Stored commands
 * are read and written through statements of their own, beside the compiled one.
 */
#include "support/database/cursor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/scope.h"
#include "base/text.h"
#include "base/words.h"
#include "support/database/connection.h"

namespace parlotte {
namespace {

// The worker reads the next rows while the program uses those that it has. The first read is of one
// row, so that it is quick; then each reads several times as many rows as have come, up to a page,
// so that the program waits for the worker a few times only before it is well ahead.
constexpr int64_t kMostRowsReadAhead = 4096;
constexpr int64_t kReadAheadGrowth = 8;
// Once the program has no more rows left than one read ahead, it looks this often whether the
// worker is done, so that the worker reads on at once. Without a result set the rows are let go
// only once the program has used them all, so there the worker reads on once in between.
constexpr int64_t kRowsBetweenLooks = 256;

// Two names share each level, so the level alone cannot tell which was set; the cursor keeps the
// name as well.
constexpr std::pair<std::string_view, DbIsolation> kIsolationLevels[] = {
    {"RR", DbIsolation::kRepeatableRead},
    {"RO", DbIsolation::kRepeatableRead},
    {"CS", DbIsolation::kReadCommitted},
    {"RL", DbIsolation::kReadCommitted},
};

// The statements in Store, StoredText and Drop spell this name out, so a change here must be made
// there too.
constexpr std::string_view kCommandTable = "stored_commands";
constexpr std::string_view kCommandColumns = "name VARCHAR(254) PRIMARY KEY, command TEXT";

// With the keyword "COMMIT", "commit work;" loses its semicolon, leaves "work" behind the keyword
// and matches. "COMMIT NOW" does not match, and Compile hands it to the driver.
bool IsJust(std::string_view text, std::string_view keyword) {
  text = Trim(text, " \t\r\n;");
  return StartsWithIgnoringCase(text, keyword) &&
         (text.size() == keyword.size() ||
          EqualsIgnoringCase(Trim(text.substr(keyword.size())), "WORK"));
}

// True for {1, 2, 3} and for no markers at all; false for {2, 1} and {1, 1}, whose values must be
// moved or repeated.
bool IsNumberedInOrder(std::span<const size_t> numbers) {
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] != i + 1) return false;
  }
  return true;
}

DbIsolation IsolationOf(std::string_view level) {
  for (const auto& [name, isolation] : kIsolationLevels) {
    if (name == level) return isolation;
  }
  throw DatabaseError(DbErrorCode::kBadIsolationLevel);
}

}  // namespace

DbCursor::DbCursor(const std::string& connectText, bool withRecovery)
    : connection_(DbConnection::Open(connectText, withRecovery)) {
  // If Open throws, the destructor never runs, so a cursor that was not counted is not taken off
  // either.
  connection_->AddCursor();
}

DbCursor::~DbCursor() {
  // Release would throw while a call is under way, which a destructor must not do. Retire takes
  // the statement even then, and the rows give up their share of it first.
  if (rows_) connection_->Retire(std::exchange(rows_->source, nullptr));
  connection_->Retire(std::move(statement_));
  LogOff();
}

void DbCursor::Disconnect() {
  if (!isLoggedOn_) return;
  // LogOff runs on the way out even if Release or Commit throws. Until then this cursor is still
  // counted, so a count of 1 below means that it is the last.
  const ScopeExit logOff([this] { LogOff(); });
  Release();
  if (connection_->cursorCount() == 1) Commit();
}

void DbCursor::Commit() { connection_->Commit(); }

void DbCursor::Rollback() { connection_->Rollback(); }

void DbCursor::Compile(std::string_view text) {
  Release();
  if (IsJust(text, "COMMIT")) {
    command_ = Command::kCommit;
  } else if (IsJust(text, "ROLLBACK")) {
    command_ = Command::kRollback;
  } else {
    text_ = ReplaceNumberedMarkers(text);
    markersInOrder_ = IsNumberedInOrder(text_.numbers);
    statement_ = connection_->Prepare(text_.text);
    // Set only after Prepare has succeeded: a text that does not compile leaves the cursor without
    // a command.
    command_ = Command::kStatement;
  }
}

void DbCursor::Release() {
  // Comes first because it throws when the connection is busy, and then the command is still
  // whole.
  CloseRows();
  command_ = Command::kNone;
  connection_->Retire(std::move(statement_));
}

DbCommandKind DbCursor::commandKind() const {
  if (command_ == Command::kNone) return DbCommandKind::kNone;
  if (IsQuery()) return DbCommandKind::kQuery;
  // Release and a compiled COMMIT leave the previous statement's text in text_, so its first word
  // counts only while a statement is compiled.
  const bool changes =
      command_ == Command::kStatement &&
      std::ranges::any_of(std::array{"INSERT", "UPDATE", "DELETE"},
                          [&](auto word) { return SqlTextStartsWith(text_.text, word); });
  return changes ? DbCommandKind::kChange : DbCommandKind::kOther;
}

std::span<const DbColumn> DbCursor::columns() const {
  return statement_ ? statement_->Columns() : std::span<const DbColumn>();
}

void DbCursor::SetName(std::string_view name) {
  // The name goes to the statement, not to the cursor, so it has to be given again after each
  // Compile.
  if (statement_) connection_->SetCursorName(*statement_, name);
}

std::string DbCursor::ExecutionPlan() {
  if (!statement_) throw DatabaseError(DbErrorCode::kNoCommand);
  const std::string explain = std::string(connection_->explainPrefix()) + text_.text;
  std::string plan;
  // The driver takes a value for each marker even when it only explains, so default values fill
  // the places.
  for (const std::string& step : RunQuery(explain, std::vector<DbValue>(text_.numbers.size()))) {
    plan += (plan.empty() ? "" : "\r\n") + step;
  }
  return plan;
}

void DbCursor::Execute(std::span<const DbValue> binds) {
  CloseRows();
  rowsChanged_ = 0;
  switch (command_) {
    case Command::kNone: throw DatabaseError(DbErrorCode::kNoCommand);
    case Command::kCommit: return Commit();
    case Command::kRollback: return Rollback();
    case Command::kStatement: break;
  }

  const std::span<const DbValue> values = MarkerValues(binds);
  if (IsQuery()) {
    rows_ = connection_->Query(statement_, values);
  } else {
    rowsChanged_ = connection_->Change(*statement_, values);
  }
}

// Most texts number their markers in order, and then the values go as they are.
std::span<const DbValue> DbCursor::MarkerValues(std::span<const DbValue> binds) {
  const size_t markers = text_.numbers.size();
  // With markers 1 and 2 and three binds, the first two are passed and the third is ignored. With
  // one bind, ReorderedValues throws kMissingBind when it comes to marker 2.
  return markersInOrder_ && markers <= binds.size() ? binds.first(markers) : ReorderedValues(binds);
}

// Numbers {2, 1, 2} with binds a, b give b, a, b. The answer points into markerValues_, so it
// holds until the next call.
std::span<const DbValue> DbCursor::ReorderedValues(std::span<const DbValue> binds) {
  const std::vector<size_t>& numbers = text_.numbers;
  markerValues_.clear();
  for (size_t number : numbers) {
    if (number == 0 || number > binds.size()) throw DatabaseError(DbErrorCode::kMissingBind);
    markerValues_.push_back(binds[number - 1]);
  }
  return markerValues_;
}

std::span<const DbValue> DbCursor::Fetch() {
  DbRows& rows = Rows();
  if (nextRow_ >= rows.end) {
    if (!keepsRows_) rows.DropRows();
    // Position may have skipped ahead: with 4 rows read and nextRow_ at 10, this asks for 10 - 4 +
    // 1 = 7 rows, numbers 4 to 10. In a plain walk it asks for one.
    connection_->Read(rows_, nextRow_ - rows.end + 1, RowsToReadAhead(rows));
  } else if (MayReadOn(rows)) {
    connection_->ReadOn(rows_, RowsToReadAhead(rows));
  }
  // Happens when rows were dropped before result-set mode was turned on and Position then goes
  // back to them, or when the position is negative.
  if (nextRow_ < rows.first) throw DatabaseError(DbErrorCode::kResultLost);
  fetchStatus_ = DbFetchStatus::kEnd;
  if (nextRow_ < rows.end) {
    const int64_t row = nextRow_++;
    // Comparing the counts saves a query per row while nothing has changed. Once the count has
    // moved, each later fetch from this result reads its row again.
    const bool mayHaveChanged =
        keepsRows_ && rows.hasKeys && connection_->changes() != rows.changesAtRun;
    fetchStatus_ = mayHaveChanged ? ReadAgain(rows, row) : DbFetchStatus::kRow;
    return rows.Values(row);
  }
  // Thrown only here, so the program first gets the rows that came before the failure.
  if (rows.failure) throw *rows.failure;
  return {};
}

int64_t DbCursor::RowsToReadAhead(const DbRows& rows) {
  // No rows yet gives 1, 1 row gives 8, 100 give 800, and from 512 on it stays at 4096.
  return std::clamp<int64_t>(rows.end * kReadAheadGrowth, 1, kMostRowsReadAhead);
}

bool DbCursor::MayReadOn(const DbRows& rows) const {
  // With 4096 rows left it looks at once, then at 3840, 3584 and so on. Without a result set, more
  // than 4096 rows in the pages put off further reading, which bounds the memory.
  const int64_t left = rows.end - nextRow_;
  const bool hasRoom = keepsRows_ || rows.end - rows.first <= kMostRowsReadAhead;
  return left <= kMostRowsReadAhead && left % kRowsBetweenLooks == 0 && hasRoom;
}

bool DbCursor::HasLostConnection() const { return connection_->isLost(); }

// A row that has changed takes its new values; one that has gone keeps its old ones.
DbFetchStatus DbCursor::ReadAgain(DbRows& rows, int64_t row) {
  // Writes through to the kept row, so an update is reported once: fetched again without a further
  // change, the row compares equal and gives kRow.
  const std::span<DbValue> kept = rows.MutableRow(row);
  const std::optional<std::vector<DbValue>> now = connection_->ReadAgain(*statement_, kept.back());
  if (!now || now->size() != kept.size()) return DbFetchStatus::kDeleted;
  const auto same = [](const DbValue& a, const DbValue& b) {
    // The index tells the kinds of value apart, so a number 1 and a text "1" count as different.
    return a.index() == b.index() && DbToText(a) == DbToText(b);
  };
  if (std::equal(kept.begin(), kept.end(), now->begin(), same)) return DbFetchStatus::kRow;
  std::copy(now->begin(), now->end(), kept.begin());
  return DbFetchStatus::kUpdated;
}

bool DbCursor::DescribesProcedures() const { return connection_->describesProcedures(); }

std::vector<DbProcedure> DbCursor::DescribeProcedure(std::string_view name) {
  if (!SqlIsProcedureName(name)) return {};
  return connection_->DescribeProcedure(name);
}

void DbCursor::Position(int64_t row) {
  if (!keepsRows_) throw DatabaseError(DbErrorCode::kNoResultSet);
  // The range is not checked here: the next Fetch reports a row past the last as the end.
  nextRow_ = row;
}

int64_t DbCursor::CountRows() {
  if (!keepsRows_) throw DatabaseError(DbErrorCode::kNoResultSet);
  DbRows& rows = Rows();
  connection_->ReadAll(rows);
  if (rows.failure) throw *rows.failure;
  // Rows are numbered from 0, so the end is the count, even if early rows were dropped.
  return rows.end;
}

DbValue DbCursor::GetParameter(DbParameter parameter) const {
  const DriverOptions& options = connection_->options();
  switch (parameter) {
    case DbParameter::kBrand: return NumFromInteger(Raw(connection_->brand()));
    case DbParameter::kVersion: return connection_->version();
    case DbParameter::kIsolation: return isolation_;
    case DbParameter::kLockWait: return NumFromInteger(options.lockWaitSeconds);
    case DbParameter::kAutocommit: return NumFromBool(options.autocommit);
    case DbParameter::kRollbackOnTimeout: return NumFromBool(options.rollbackOnTimeout);
    default:
      if (!hints_.contains(parameter)) throw DatabaseError(DbErrorCode::kBadParameter);
      return NumFromInteger(hints_.at(parameter));
  }
}

void DbCursor::SetParameter(DbParameter parameter, const DbValue& value) {
  // A copy, so that a value that cannot be converted throws before the connection's options are
  // touched.
  DriverOptions options = connection_->options();
  const auto number = [&] { return NumToLong(DbToNumber(value)); };
  switch (parameter) {
    case DbParameter::kIsolation: options.isolation = IsolationOf(ToUpper(DbToText(value))); break;
    case DbParameter::kLockWait: options.lockWaitSeconds = number(); break;
    case DbParameter::kAutocommit: options.autocommit = number() != 0; break;
    case DbParameter::kRollbackOnTimeout: options.rollbackOnTimeout = number() != 0; break;
    default:
      // The brand and the version end up here too and are refused, as they can only be read.
      if (!hints_.contains(parameter)) throw DatabaseError(DbErrorCode::kBadParameter);
      hints_[parameter] = number();
      return;
  }
  connection_->SetOptions(options);
  // Kept only once the connection has taken the options, so a refused level leaves the old name.
  if (parameter == DbParameter::kIsolation) isolation_ = ToUpper(DbToText(value));
}

void DbCursor::Store(std::string_view name, std::string_view text) {
  connection_->Prepare(ReplaceNumberedMarkers(text).text);  // Only what compiles is stored.
  connection_->MakeTable(kCommandTable, kCommandColumns);
  // The text keeps its numbered markers, since Retrieve compiles it anew. The upper-case name
  // makes look-ups ignore case, and as the primary key it makes a second Store under the same name
  // fail.
  const DbValue row[] = {ToUpper(name), std::string(text)};
  RunChange("INSERT INTO stored_commands VALUES (?, ?)", row);
}

// The text is looked up first, so an unknown name throws while the present command is still in
// place.
void DbCursor::Retrieve(std::string_view name) { Compile(StoredText(name)); }

void DbCursor::Drop(std::string_view name) {
  // Called only for its exception: deleting a name that is not there would change no rows and pass
  // unnoticed.
  StoredText(name);
  const DbValue key[] = {ToUpper(name)};
  RunChange("DELETE FROM stored_commands WHERE name = ?", key);
}

void DbCursor::LogOff() {
  // The flag makes a Disconnect followed by the destructor take the cursor off the count once.
  if (std::exchange(isLoggedOn_, false)) connection_->RemoveCursor();
}

DbRows& DbCursor::Rows() {
  connection_->RequireIdle();
  if (rows_) return *rows_;
  if (command_ == Command::kNone) throw DatabaseError(DbErrorCode::kNoCommand);
  throw DatabaseError(IsQuery() ? DbErrorCode::kNotExecuted : DbErrorCode::kNotAQuery);
}

void DbCursor::CloseRows() {
  connection_->RequireIdle();
  if (rows_) connection_->Abandon(*rows_);
  rows_ = nullptr;
  nextRow_ = 0;
}

// Asked first, since a failed query would end the transaction on some servers.
std::string DbCursor::StoredText(std::string_view name) {
  if (!connection_->HasTable(kCommandTable)) throw DatabaseError(DbErrorCode::kNoStoredCommand);
  const DbValue key[] = {ToUpper(name)};
  const std::vector<std::string> found =
      RunQuery("SELECT command FROM stored_commands WHERE name = ?", key);
  if (found.empty()) throw DatabaseError(DbErrorCode::kNoStoredCommand);
  return found.front();
}

void DbCursor::RunChange(std::string_view text, std::span<const DbValue> values) {
  // The prepared statement is a temporary that lives until Change has returned.
  connection_->Change(*connection_->Prepare(text), values);
}

// The last column of each row.
std::vector<std::string> DbCursor::RunQuery(std::string_view text,
                                            std::span<const DbValue> values) {
  // The rows are local, so those that the cursor is walking keep their place.
  const std::shared_ptr<DbRows> rows = connection_->Query(connection_->Prepare(text), values);
  connection_->ReadAll(*rows);
  if (rows->failure) throw *rows->failure;
  std::vector<std::string> texts;
  for (int64_t row = 0; row < rows->end; ++row) {
    texts.push_back(DbToText(rows->Values(row).back()));
  }
  return texts;
}

}  // namespace parlotte

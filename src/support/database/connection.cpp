/*
 * Hands driver calls to a worker and keeps the rows of queries in pages. Run is the usual way to
 * the driver: it settles a read ahead before it starts a job, so that the two do not use the
 * driver together. Query opens a set of rows, Read fills it, and a read ahead collects further
 * rows in pages of its own until SettleAhead joins them to the set. Finishing open queries reads
 * them to their end, while a rollback closes them and marks them lost.
 */
#include "support/database/connection.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include "base/format.h"
#include "base/scope.h"

namespace parlotte {
namespace {

constexpr size_t kRowsPerPage = 4096;

// The pages of rows that are done with, kept for their room. A large result would otherwise come
// in fresh memory, which costs more to touch than the rows cost to read. What the old rows held is
// let go at once, so that the pool keeps no texts alive.
class PagePool {
 public:
  // Counted in values of capacity, not in pages: with 10 columns a page has room for 40960 values,
  // so 25 such pages fit.
  static constexpr size_t kMostValues = size_t{1} << 20;

  // The first kept page with enough room is taken, even if it is much larger. Memory is reserved
  // after the lock is released.
  std::vector<DbValue> Take(size_t capacity) {
    std::vector<DbValue> page;
    {
      const std::lock_guard lock(mutex_);
      const auto fits = std::ranges::find_if(
          pages_, [&](const std::vector<DbValue>& kept) { return kept.capacity() >= capacity; });
      if (fits != pages_.end()) {
        page = std::move(*fits);
        pages_.erase(fits);
        values_ -= page.capacity();
      }
    }
    page.reserve(capacity);
    return page;
  }

  // Clearing destroys the values but keeps the room, and happens outside the lock. A page that
  // would exceed the limit stays with the caller, cleared.
  void Give(std::vector<DbValue>& page) {
    if (page.capacity() == 0) return;
    page.clear();
    const std::lock_guard lock(mutex_);
    if (values_ + page.capacity() > kMostValues) return;
    values_ += page.capacity();
    pages_.push_back(std::move(page));
  }

 private:
  std::mutex mutex_;
  std::vector<std::vector<DbValue>> pages_;
  size_t values_ = 0;
};

// One pool serves all connections and their workers, which is why it has a lock.
PagePool& Pool() {
  static PagePool pool;
  return pool;
}

// Rows already read stay readable; without a source no more can come, and the failure says why.
void Lose(DbRows& rows) {
  rows.source = nullptr;
  rows.failure = DatabaseError(DbErrorCode::kResultLost);
}

}  // namespace

// The row must be from first up to, but not including, end. With first 0 and width 3, row 5000 is
// in page 1 at row 904, so its values start at 2712. This needs every page but the last to be
// full.
std::span<const DbValue> DbRows::Row(int64_t row) const {
  const size_t index = row - first;
  return std::span(pages[index / kRowsPerPage]).subspan(index % kRowsPerPage * width, width);
}

// The row key, when there is one, is the last value of the row and is left out here.
std::span<const DbValue> DbRows::Values(int64_t row) const {
  return Row(row).first(width - (hasKeys ? 1 : 0));
}

std::span<DbValue> DbRows::MutableRow(int64_t row) {
  const size_t index = row - first;
  return std::span(pages[index / kRowsPerPage]).subspan(index % kRowsPerPage * width, width);
}

// A new page is added just when the rows held fill the existing ones. The end moves only after a
// successful fetch.
bool DbRows::ReadRow(DriverStatement& statement) {
  const size_t page = (end - first) / kRowsPerPage;
  if (page == pages.size()) AddPage();
  if (!statement.Fetch(pages[page])) return false;
  ++end;
  return true;
}

void DbRows::AddRows(std::vector<DbValue>& values) {
  const size_t count = width ? values.size() / width : 0;
  // On a page boundary the whole vector becomes a page without moving its values. Otherwise the
  // rows are spread: with 4000 rows held and 200 coming, 96 fill the page and 104 start the next.
  if ((end - first) % kRowsPerPage == 0 && count <= kRowsPerPage) {
    pages.push_back(std::move(values));  // A page of its own, or the start of one.
    end += static_cast<int64_t>(count);
    return;
  }
  for (size_t start = 0; start < values.size(); start += width) {
    const size_t page = (end - first) / kRowsPerPage;
    if (page == pages.size()) AddPage();
    const auto row = values.begin() + static_cast<ptrdiff_t>(start);
    pages[page].insert(pages[page].end(), std::make_move_iterator(row),
                       std::make_move_iterator(row + static_cast<ptrdiff_t>(width)));
    ++end;
  }
}

DbRows::~DbRows() {
  for (std::vector<DbValue>& page : pages) Pool().Give(page);
}

// Moving first up to end keeps the row numbers running on, and the next row starts a new page.
void DbRows::DropRows() {
  for (std::vector<DbValue>& page : pages) Pool().Give(page);
  pages.clear();
  first = end;
}

void DbRows::AddPage() { pages.push_back(Pool().Take(kRowsPerPage * width)); }

// Callers with the same connect text share a connection for as long as one of them holds it. A
// lost one is taken off the map, so that the next call connects anew.
std::shared_ptr<DbConnection> DbConnection::Open(const std::string& connectText,
                                                 bool withRecovery) {
  static std::map<std::string, std::weak_ptr<DbConnection>> open;
  std::erase_if(open, [](const auto& entry) {
    return entry.second.expired() || entry.second.lock()->isLost_;
  });
  if (const auto found = open.find(connectText); found != open.end()) return found->second.lock();

  auto connection = std::make_shared<DbConnection>(connectText, withRecovery);
  open[connectText] = connection;
  return connection;
}

DbConnection::DbConnection(const std::string& connectText, bool withRecovery)
    : connect_(DbFindDatabase(connectText, withRecovery)) {
  // There is no driver yet that could be told to cancel, so cancelling does nothing here.
  worker_.Run([&] { driver_ = connect_(); }, /*cancel=*/[](bool) {});
  SetOptions(options_);
}

// Nobody wants the rows read ahead any more, and they may be slow to come.
DbConnection::~DbConnection() {
  if (ahead_) worker_.Abandon([&](bool on) { driver_->Cancel(on); });
}

void DbConnection::SetOptions(const DriverOptions& options) {
  Run([&] { driver_->SetOptions(options); });
  // Stored only once the driver has taken them; if it throws, the old options stay.
  options_ = options;
}

std::shared_ptr<DriverStatement> DbConnection::Prepare(std::string_view text) {
  std::shared_ptr<DriverStatement> statement;
  Run([&] { statement = driver_->Prepare(text); });
  return statement;
}

std::vector<DbProcedure> DbConnection::DescribeProcedure(std::string_view name) {
  std::vector<DbProcedure> overloads;
  Run([&] { overloads = driver_->DescribeProcedure(name); });
  return overloads;
}

bool DbConnection::HasTable(std::string_view name) {
  bool has = false;
  Run([&] { has = driver_->HasTable(name); });
  return has;
}

void DbConnection::MakeTable(std::string_view name, std::string_view definition) {
  bool has = false;
  bool definitionsCommit = false;
  Run([&] {
    has = driver_->HasTable(name);
    definitionsCommit = driver_->DefinitionsCommit();
  });
  if (has) return;
  const std::string create = Format("CREATE TABLE %s (%s)", name, definition);
  // Where definitions commit, creating the table here would also commit the work in progress on
  // this connection, so another connection does it. Elsewhere the new table is part of the current
  // transaction.
  if (!definitionsCommit) {
    Change(*Prepare(create), {});
    return;
  }
  Run([&] { connect_()->Prepare(create)->Execute({}); });  // A new connection commits at once.
}

// A statement is not let go while the worker may be using the driver. It waits in the list until
// Run or SettleAhead finds the worker done; with an idle worker this reference simply ends here.
void DbConnection::Retire(std::shared_ptr<DriverStatement> statement) {
  if (worker_.busy() || worker_.started()) retired_.push_back(std::move(statement));
}

void DbConnection::SetCursorName(DriverStatement& statement, std::string_view name) {
  Run([&] { statement.SetCursorName(name); });
}

int64_t DbConnection::Change(DriverStatement& statement, std::span<const DbValue> values) {
  FinishQueries();
  int64_t changed = 0;
  // A quick statement executes on the calling thread and saves the trip to the worker.
  if (statement.IsQuick()) {
    changed = statement.Execute(values);
  } else {
    Run([&] { changed = statement.Execute(values); });
  }
  // Statements that changed no rows do not count. Query notes the count, which tells whether rows
  // have changed since it ran.
  if (changed > 0) ++changes_;
  return changed;
}

std::optional<std::vector<DbValue>> DbConnection::ReadAgain(DriverStatement& statement,
                                                            const DbValue& key) {
  std::vector<DbValue> values;
  bool found = false;
  Run([&] { found = statement.ReadRowAgain(key, values); });
  return found ? std::optional(std::move(values)) : std::nullopt;
}

// Executes but fetches nothing yet. The width includes the hidden key, and the list of open
// queries holds weak references, so it keeps no rows alive.
std::shared_ptr<DbRows> DbConnection::Query(const std::shared_ptr<DriverStatement>& statement,
                                            std::span<const DbValue> values) {
  Run([&] { statement->Execute(values); });
  auto rows = std::make_shared<DbRows>(DbRows{.source = statement});
  rows->hasKeys = statement->HasRowKeys();
  rows->width = statement->Columns().size() + (rows->hasKeys ? 1 : 0);
  rows->changesAtRun = changes_;
  std::erase_if(openQueries_, [](const std::weak_ptr<DbRows>& query) { return query.expired(); });
  openQueries_.push_back(rows);
  return rows;
}

void DbConnection::Read(DbRows& rows, int64_t count) {
  RequireIdle();
  // Rows that settling brings in count towards the request: of 100 wanted, 60 from the read ahead
  // leave 40 to fetch.
  const int64_t endBefore = rows.end;
  Settle();
  count -= rows.end - endBefore;
  if (!rows.source || count <= 0) return;
  // Leaving by an exception that is not caught below marks the rows lost, as the cursor's position
  // is then unknown.
  ScopeExit halted([&] { Lose(rows); });
  // The cursor may go while the program waits, and take `rows.source` with it.
  const std::shared_ptr<DriverStatement> source = rows.source;
  bool hasMore = true;
  try {
    Run([&] {
      for (; hasMore && count > 0; --count) hasMore = rows.ReadRow(*source);
    });
  } catch (const DatabaseError& error) {
    // A database error is kept with the rows instead of being thrown, and the rows fetched before
    // it remain.
    rows.failure = error;
    hasMore = false;
  }
  halted.Cancel();
  if (!hasMore) Abandon(rows);
}

void DbConnection::Read(const std::shared_ptr<DbRows>& rows, int64_t count, int64_t ahead) {
  Read(*rows, count);
  // Only a driver that can cancel fetches reads ahead, since whoever needs the connection next
  // must be able to break in.
  if (rows->source && ahead > 0 && driver_->CancelsFetches()) StartReadAhead(rows, ahead);
}

// Never waits for a fetch: it goes on only if the read ahead of these very rows has finished. One
// that ended or failed is left for the next call that settles.
void DbConnection::ReadOn(const std::shared_ptr<DbRows>& rows, int64_t ahead) {
  if (!ahead_ || ahead_->rows != rows || worker_.busy() || !worker_.HasFinished()) return;
  if (ahead_->failure || !ahead_->hasMore) return;
  SettleAhead();
  if (rows->source) StartReadAhead(rows, ahead);
}

// Each page of the read ahead ends where a page of the rows does, so that it can become one as it
// is. The worker takes the pages from the pool.
void DbConnection::StartReadAhead(const std::shared_ptr<DbRows>& rows, int64_t count) {
  // The read ahead has its own reference to the statement, because the rows may drop theirs while
  // the worker fetches.
  ahead_ =
      std::make_unique<ReadAhead>(ReadAhead{.rows = rows, .source = rows->source, .count = count});
  constexpr auto kPage = static_cast<int64_t>(kRowsPerPage);
  const int64_t roomInPage = kPage - (rows->end - rows->first) % kPage;
  worker_.Start([ahead = ahead_.get(), width = rows->width, roomInPage] {
    try {
      for (int64_t read = 0, room = roomInPage; ahead->hasMore && read < ahead->count;
           room = kPage) {
        const int64_t rowsOfPage = std::min(room, ahead->count - read);
        // A page that starts on a boundary gets room for all its rows, as later reads append to
        // it. After 4000 rows, reading 5000 ahead takes pages of 96, 4096 and 808 rows, the last
        // with room for 4096.
        const int64_t values = (room == kPage ? room : rowsOfPage) * static_cast<int64_t>(width);
        std::vector<DbValue>& page =
            ahead->pages.emplace_back(Pool().Take(static_cast<size_t>(values)));
        for (int64_t row = 0; ahead->hasMore && row < rowsOfPage; ++row, ++read) {
          ahead->hasMore = ahead->source->Fetch(page);
        }
      }
    } catch (const DatabaseError& error) {
      // The worker only records the error; SettleAhead passes it to the rows.
      ahead->failure = error;
      ahead->hasMore = false;
    }
  });
}

void DbConnection::SettleAhead() {
  ScopeExit halted([&] {
    Lose(*ahead_->rows);
    ahead_ = nullptr;
  });
  worker_.Wait([&](bool on) { driver_->Cancel(on); });
  halted.Cancel();
  // Taken out of the member first, because Abandon below settles again and must find no read
  // ahead.
  const std::unique_ptr<ReadAhead> ahead = std::move(ahead_);
  retired_.clear();
  DbRows& rows = *ahead->rows;
  if (!rows.source) return;  // Its cursor has gone.
  for (std::vector<DbValue>& page : ahead->pages) {
    // AddRows either takes the page over, leaving nothing to give back, or empties it of its rows,
    // leaving its room for the pool.
    rows.AddRows(page);
    Pool().Give(page);
  }
  if (ahead->failure) {
    if (ahead->failure->lostConnection) isLost_ = true;
    rows.failure = ahead->failure;
  }
  if (!ahead->hasMore) Abandon(rows);
}

void DbConnection::ReadAll(DbRows& rows) { Read(rows, std::numeric_limits<int64_t>::max()); }

void DbConnection::Abandon(DbRows& rows) {
  RequireIdle();
  Settle();
  // Checked after settling, which may itself have closed the result. The source is cleared before
  // closing, so a second call does nothing.
  if (rows.source) std::exchange(rows.source, nullptr)->CloseResult();
}

void DbConnection::Commit() {
  FinishQueries();
  Run([&] { driver_->Commit(); });
}

void DbConnection::Rollback() {
  RequireIdle();
  for (const std::weak_ptr<DbRows>& query : std::exchange(openQueries_, {})) {
    if (const std::shared_ptr<DbRows> rows = query.lock(); rows && rows->source) {
      // Closing must come before Lose, which would drop the source unclosed. Queries already read
      // to their end have no source and keep their rows without a failure.
      Abandon(*rows);
      Lose(*rows);
    }
  }
  Run([&] { driver_->Rollback(); });
}

// The order matters: the read ahead must be settled before retired statements go and the job
// starts. A lost connection is noted for Open, and the error still reaches the caller.
void DbConnection::Run(const std::function<void()>& job) {
  RequireIdle();
  Settle();
  retired_.clear();
  try {
    worker_.Run(job, [&](bool on) { driver_->Cancel(on); });
  } catch (const DatabaseError& error) {
    if (error.lostConnection) isLost_ = true;
    throw;
  }
}

// A query shows the database as it was when it was executed, so it is read to its end before the
// same connection changes anything.
void DbConnection::FinishOpenQueries() {
  Settle();
  while (!openQueries_.empty()) {
    // A query leaves the list only after its reading, so an exception on the way keeps it there.
    if (const std::shared_ptr<DbRows> rows = openQueries_.back().lock()) ReadAll(*rows);
    openQueries_.pop_back();
  }
}

}  // namespace parlotte

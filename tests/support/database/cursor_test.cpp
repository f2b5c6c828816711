/*
 * Drives cursors through compile, execute and fetch on each database in turn, then checks server
 * failures and the SQLite files separately. Small helpers turn each step into text, so that one
 * expected string covers a value, a NULL or the end of the rows. Cursors that connect with the
 * same text share a connection and its transaction, so a test that needs an independent view must
 * connect under another spelling or user. The yield procedure is set for the whole program, not
 * for a cursor, and runs while a call waits for the worker. Tests use it to act in the middle of a
 * statement.
 */
#include "support/database/cursor.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "base/format.h"
#include "base/text.h"
#include "base/words.h"
#include "harness/base/test_files.h"
#include "harness/support/database_server.h"
#include "support/database/directory.h"
#include "support/database/driver.h"
#include "support/database/worker.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Rows that no test reads to their end. MariaDB's driver reads a whole result before it gives the
// first row, so there they end, but a sum of them takes for ever to compute.
std::string EndlessRows(std::string_view database, std::string_view column) {
  if (database == "mariadb") {
    // Plain rows stop at 20000, far more than the hundred that a test reads of them. The product
    // with 1 makes n a computed value, so that max(n) cannot simply be read from the end of the
    // sequence.
    const bool isSum = column != "n";
    return Format("SELECT %s FROM (SELECT seq * 1 AS n FROM seq_1_to_%s) r", column,
                  isSum ? "999999999999" : "20000");
  }
  // The recursive part has no condition, so it never runs dry: rows of n keep coming, while max(n)
  // never gives its first row.
  return Format("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT %s FROM r",
                column);
}

// The numbers from 1 to the last. MariaDB stops a recursive query after a thousand rounds.
std::string Counting(std::string_view database, int last) {
  const std::string count = std::to_string(last);
  if (database == "mariadb") return "SELECT seq AS n FROM seq_1_to_" + count;
  // The condition is tested before the step: with a last of 5, the row 4 still produces 5, and 5
  // produces nothing.
  return "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < " + count +
         ") SELECT n FROM r";
}

// Leaves the result open on the cursor, so that Next can go on from its first row.
void Do(DbCursor& cursor, std::string_view text, const std::vector<DbValue>& binds = {}) {
  cursor.Compile(text);
  cursor.Execute(binds);
}

// Looks only at the first column. An empty row means the end, whereas a NULL is a row whose text
// is empty, so the two stay distinct.
std::string Next(DbCursor& cursor) {
  const std::span<const DbValue> row = cursor.Fetch();
  return row.empty() ? "end" : DbToText(row.front());
}

std::string Ask(DbCursor& cursor, std::string_view text) {
  Do(cursor, text);
  return Next(cursor);
}

// Without an error the result is a default DatabaseError, whose number is zero and whose text is
// empty. Exceptions of other types pass through, on which the test that stops a statement relies.
template <typename Action>
DatabaseError ErrorOf(Action action) {
  try {
    action();
  } catch (const DatabaseError& error) {
    return error;
  }
  return {};
}

class Databases : public testing::TestWithParam<std::string> {
 protected:
  Databases() : server_(StartDatabaseServer(GetParam())) {}
  // A test's procedure refers to the test's own locals, so it must not remain set after the test,
  // even when an exception or a failed assertion ends it early.
  ~Databases() override { DbSetYieldProcedure(nullptr); }

  // Each database's own name for a type that has none in common.
  std::string Type(std::string_view generic) const {
    // Each "exact" type holds all 22 decimals of the fraction that the tests bind. DECIMAL(23, 22)
    // leaves one digit before the point, and SQLite keeps the digits as TEXT because a numeric
    // column could turn them into a double. MariaDB's time types need the (6), without which they
    // drop the microseconds.
    const std::map<std::string, std::map<std::string_view, const char*>> names = {
        {"shop",
         {{"exact", "TEXT"},
          {"binary", "BLOB"},
          {"long", "TEXT"},
          {"timestamp", "TIMESTAMP"},
          {"time", "TIME"}}},
        {"server",
         {{"exact", "NUMERIC"},
          {"binary", "BYTEA"},
          {"long", "TEXT"},
          {"timestamp", "TIMESTAMP"},
          {"time", "TIME"}}},
        {"mariadb",
         {{"exact", "DECIMAL(23, 22)"},
          {"binary", "BLOB"},
          {"long", "LONGTEXT"},
          {"timestamp", "DATETIME(6)"},
          {"time", "TIME(6)"}}},
    };
    // An unknown name throws here instead of reaching the database as a faulty statement.
    return names.at(GetParam()).at(generic);
  }

  // Cursors with different spellings of the name have connections of their own.
  std::unique_ptr<DbCursor> Connect(bool separately = false) const {
    std::string name = GetParam();
    if (separately) name[0] = ToUpper(name.substr(0, 1))[0];
    return std::make_unique<DbCursor>(
        Format("%s/%s/%s", name, DatabaseServer::kUser, DatabaseServer::kPassword), true);
  }

  // Belongs to the fixture, so it outlives the cursors, which are locals of the test body.
  std::unique_ptr<DatabaseServer> server_;
};

INSTANTIATE_TEST_SUITE_P(EveryDriver, Databases, testing::ValuesIn(kEveryDatabase),
                         [](const auto& info) { return info.param; });

TEST_P(Databases, GiveBackTheValuesThatWereBound) {
  const NumberValue day = DateFromParts({1994, 5, 31});
  // The length 3 must be given, since the first byte is zero and would otherwise end the text at
  // once.
  const std::string binary = std::string("\0\x81\xFF", 3) + std::string(20'000, 'b');
  // Each case has a column type, the value to bind and the text of what comes back. NULL gives an
  // empty text, and a time shows a fraction only when it has one: 14:30 returns as 14:30:00, but
  // 250000 microseconds as .250000.
  const std::tuple<std::string, DbValue, std::string> cases[] = {
      {"INTEGER", NumFromInteger(-7), "-7"},
      {"INTEGER", NumberValue(), ""},
      {"DECIMAL(15, 2)", NumFromText("1234567890123.45"), "1234567890123.45"},
      {Type("exact"), NumFromText("0.1234567890123456789012"), "0.1234567890123456789012"},
      {"VARCHAR(40)", "\x80 caf\xE9'); DROP TABLE t; --", "\x80 caf\xE9'); DROP TABLE t; --"},
      {Type("long"), std::string(100'000, '\xE9') + "\r\n", std::string(100'000, '\xE9') + "\r\n"},
      {Type("binary"), binary, binary},
      {"DATE", DbDate{day}, "1994-05-31"},
      {"DATE", DbDate{}, ""},
      {Type("timestamp"), DbDate{DateFromParts({1994, 5, 31, 14, 30, 5, 123456})},
       "1994-05-31 14:30:05.123456"},
      {Type("timestamp"), DbDate{DateFromParts({1994, 5, 31, 14, 30})}, "1994-05-31 14:30:00"},
      {Type("time"), DbDate{DateWithKind(DateFromParts({.hour = 9}), DateKind::kTimeOnly)},
       "09:00:00"},
      {Type("time"),
       DbDate{DateWithKind(DateFromParts({.hour = 9, .second = 5, .microsecond = 250000}),
                           DateKind::kTimeOnly)},
       "09:00:05.250000"},
      {"VARCHAR(30)", DbDate{day}, "1994-05-31"},
  };
  const auto cursor = Connect();
  for (const auto& [type, value, expected] : cases) {
    SCOPED_TRACE(type + " " + expected);
    // The table is made anew for each type, so the one row in it is the value under test.
    Do(*cursor, Format("CREATE TABLE t (v %s)", type));
    Do(*cursor, "INSERT INTO t VALUES (:1)", {value});
    EXPECT_EQ(cursor->rowsChanged(), 1);
    Do(*cursor, "UPDATE t SET v = v");
    EXPECT_EQ(cursor->rowsChanged(), 1) << "a row that matched counts, though it is unchanged";
    EXPECT_EQ(Ask(*cursor, "SELECT v FROM t"), expected);
    Do(*cursor, "DROP TABLE t");
  }
}

// One statement executed again and again keeps no value of an earlier execute, whatever the
// markers' order, the texts' lengths and the numbers' sizes.
TEST_P(Databases, BindTheValuesOfEachExecuteAnew) {
  // Fits the VARCHAR(310) columns even with the four characters that the last case puts before it,
  // 304 in all.
  const std::string longText(300, 'x');
  const NumberValue fraction = NumFromText("0.1234567890123456789012");
  const std::tuple<DbValue, DbValue, DbValue, DbValue, std::string> cases[] = {
      {NumFromInteger(1), fraction, "short", longText,
       "1|0.1234567890123456789012|short|" + longText},
      {NumFromInteger(INT64_MAX), NumFromText("-0.25"), longText, "caf\xE9",
       "9223372036854775807|-0.25|" + longText + "|caf\xE9"},
      {NumFromInteger(INT64_MIN), NumFromInteger(0), "", DbValue(), "-9223372036854775808|0||"},
      {DbValue(), DbValue(), DbValue(), "a", "|||a"},
      {NumFromInteger(-3), NumFromText("0.5"), "\xE9t\xE9 " + longText, "b",
       "-3|0.5|\xE9t\xE9 " + longText + "|b"},
  };
  const auto cursor = Connect();
  Do(*cursor, Format("CREATE TABLE t (n INTEGER, i BIGINT, k %s, a VARCHAR(310), b VARCHAR(310))",
                     Type("exact")));
  // The markers are out of order on purpose: the row number is the fifth value but fills the first
  // column. Binding by position in the text would put i into n.
  cursor->Compile("INSERT INTO t VALUES (:5, :1, :2, :3, :4)");
  int row = 0;
  for (const auto& [i, k, a, b, expected] : cases) {
    cursor->Execute(std::vector<DbValue>{i, k, a, b, NumFromInteger(++row)});
  }
  // One value for five markers must fail, and must add no row, since the read below expects only
  // the rows of the cases.
  EXPECT_EQ(ErrorOf([&] { cursor->Execute(std::vector<DbValue>{NumFromInteger(9)}); }).number,
            Raw(DbErrorCode::kMissingBind));

  Do(*cursor, "SELECT i, k, a, b FROM t ORDER BY n");
  for (const auto& [i, k, a, b, expected] : cases) {
    const std::span<const DbValue> values = cursor->Fetch();
    ASSERT_EQ(values.size(), 4U);
    EXPECT_EQ(DbToText(values[0]) + "|" + DbToText(values[1]) + "|" + DbToText(values[2]) + "|" +
                  DbToText(values[3]),
              expected);
  }
  EXPECT_EQ(Next(*cursor), "end");
}

// A text that comes again stays bound, but only until another value has taken its place.
TEST_P(Databases, BindATextAgainAfterOtherValues) {
  // The "a" returns after itself, after a NULL and after a number, so a binding wrongly kept from
  // an earlier execute would show as a wrong row.
  const std::vector<DbValue> values = {
      "a", "a", DbValue(), "a", NumFromInteger(5), "a", "caf\xE9", "caf\xE9", "b", "", "",
  };
  const auto cursor = Connect();
  Do(*cursor, "CREATE TABLE t (n INTEGER, a VARCHAR(10))");
  cursor->Compile("INSERT INTO t VALUES (:1, :2)");
  for (size_t row = 0; row < values.size(); ++row) {
    cursor->Execute(std::vector<DbValue>{NumFromInteger(static_cast<int64_t>(row)), values[row]});
  }
  Do(*cursor, "SELECT a FROM t ORDER BY n");
  // Each value is followed by a bar, so the NULL in third place shows as two bars in a row, and
  // the two empty texts at the end leave three.
  std::string texts;
  for (size_t row = 0; row < values.size(); ++row) texts += Next(*cursor) + "|";
  EXPECT_EQ(texts, "a|a||a|5|a|caf\xE9|caf\xE9|b|||");
  EXPECT_EQ(Next(*cursor), "end");
}

TEST_P(Databases, ShareOneTransactionWhichTheLastCursorCommits) {
  auto first = Connect(), second = Connect(), outsider = Connect(/*separately=*/true);
  Do(*first, "CREATE TABLE t (n INTEGER)");
  // The table must be committed first, or the rollback below would remove it together with the
  // row.
  Do(*first, "commit work");
  Do(*first, "INSERT INTO t VALUES (1)");
  // Comes from the other cursor, yet undoes the first one's insert of 1. The sum is therefore 2,
  // not 3.
  Do(*second, "ROLLBACK");
  Do(*first, "INSERT INTO t VALUES (2)");
  EXPECT_EQ(Ask(*second, "SELECT sum(n) FROM t"), "2");

  // One cursor of the shared connection remains, so nothing is committed yet and the outsider
  // counts no rows. Only when the second disconnects does the 2 become visible to it.
  first->Disconnect();
  first = nullptr;
  EXPECT_EQ(Ask(*outsider, "SELECT count(*) FROM t"), "0");
  outsider->Release();
  second->Disconnect();
  EXPECT_EQ(Ask(*outsider, "SELECT sum(n) FROM t"), "2");
}

TEST_P(Databases, KeepAResultSetThatLaterChangesDoNotReach) {
  auto reader = Connect(), writer = Connect();
  Do(*writer, "CREATE TABLE t (n INTEGER)");
  Do(*writer, "INSERT INTO t VALUES (10), (20), (30)");
  // Set before the query runs, so that its rows are kept and Position can go back to them.
  reader->SetResultSetMode(true);
  // Neither the :1 nor the :30 is a marker, because both stand inside quotes. Taken for one, they
  // would make this execute fail for want of a value.
  EXPECT_EQ(Ask(*reader, "SELECT n FROM t WHERE ':1' <> '12:30'"), "10");
  Do(*writer, "INSERT INTO t VALUES (40)");
  writer->Commit();

  // Positions count from 0, so 2 is the third row, 30. The row 40 came after the query, hence the
  // end right behind it and the count of 3.
  reader->Position(2);
  EXPECT_EQ(Next(*reader), "30");
  EXPECT_EQ(Next(*reader), "end");
  reader->Position(0);
  EXPECT_EQ(Next(*reader), "10");
  EXPECT_EQ(reader->CountRows(), 3);
}

TEST_P(Databases, FetchLazilyAndCanBeStoppedWhileTheyWork) {
  auto cursor = Connect(), other = Connect();
  EXPECT_EQ(Ask(*cursor, EndlessRows(GetParam(), "n")), "1");

  // A type that is no DatabaseError, so ErrorOf cannot swallow it on its way out of the procedure.
  struct Stop {};
  cursor->Compile(EndlessRows(GetParam(), "max(n)"));
  int yields = 0;
  // Runs repeatedly while Execute waits for a maximum that never comes. The other cursor shares
  // the connection and must be turned away meanwhile, and the twentieth call throws, which has to
  // end the wait and come out of Execute.
  DbSetYieldProcedure([&] {
    EXPECT_EQ(ErrorOf([&] { other->Commit(); }).text, "Connection is busy");
    if (++yields == 20) throw Stop();
  });
  EXPECT_THROW(cursor->Execute({}), Stop);
  DbSetYieldProcedure(nullptr);
  // After the stopped statement, the connection must serve a rollback and a new query.
  cursor->Rollback();
  EXPECT_EQ(Ask(*cursor, "SELECT 5"), "5");
}

// The worker reads rows ahead while the program uses those it has. Every call on the connection
// waits for it, and a cursor that goes leaves its rows behind.
TEST_P(Databases, ReadAheadWithoutLosingOrRepeatingRows) {
  auto reader = Connect(), other = Connect();
  Do(*reader, Counting(GetParam(), 5000));
  for (int row = 1; row <= 5000; ++row) {
    ASSERT_EQ(Next(*reader), std::to_string(row));
    // Another query on the same connection, seven times between rows 700 and 4900, must neither
    // disturb the open result nor receive its rows.
    if (row % 700 == 0) {
      EXPECT_EQ(Ask(*other, "SELECT 2 * 21"), "42");
    }
    if (row == 3000) Do(*other, "CREATE TABLE t (n INTEGER)");  // Reads the query to its end.
  }
  EXPECT_EQ(Next(*reader), "end");

  Do(*reader, EndlessRows(GetParam(), "n"));
  for (int row = 1; row <= 100; ++row) {
    ASSERT_EQ(Next(*reader), std::to_string(row));
  }
  // Goes with most of its rows unread. The other cursor keeps the connection alive and must find
  // it usable.
  reader = nullptr;
  EXPECT_EQ(Ask(*other, "SELECT 5"), "5");
  Do(*other, EndlessRows(GetParam(), "n"));
  Next(*other);
  // The last cursor goes while its query is still open, so closing the connection must not wait
  // for rows without end.
  other = nullptr;
}

// Rows that the worker reads ahead, across the ends of pages, are neither lost nor repeated, and
// keep their places for a result set.
TEST_P(Databases, KeepEveryRowOfALargeResultInItsPlace) {
  constexpr int kRows = 20000;
  auto reader = Connect();
  reader->SetResultSetMode(true);
  Do(*reader, Counting(GetParam(), kRows));
  for (int row = 1; row <= kRows; ++row) ASSERT_EQ(Next(*reader), std::to_string(row));
  EXPECT_EQ(Next(*reader), "end");
  // The first and the last row, and the pairs on either side of 4096 and 8192. Positions count
  // from 0 while the numbers start at 1, so position 4095 holds 4096.
  for (const int row : {0, 4095, 4096, 8191, 8192, kRows - 1}) {
    reader->Position(row);
    EXPECT_EQ(Next(*reader), std::to_string(row + 1));
  }
  EXPECT_EQ(reader->CountRows(), kRows);
}

// A change reads the open queries to their end on the worker; a cursor that goes while it waits
// leaves its query to be read without it.
TEST_P(Databases, DropACursorWhoseQueryIsReadForAChange) {
  auto reader = Connect(), writer = Connect();
  // Many rows, so that reading them to the end takes long enough for a yield to happen during the
  // change.
  Do(*reader, Counting(GetParam(), 50000));
  EXPECT_EQ(Next(*reader), "1");
  // Destroys the cursor from within the writer's wait, while its own query is being read. Later
  // yields find the pointer already empty.
  DbSetYieldProcedure([&] { reader = nullptr; });
  Do(*writer, "CREATE TABLE t (n INTEGER)");
  DbSetYieldProcedure(nullptr);
  EXPECT_EQ(reader, nullptr) << "the change was quicker than a yield";
  EXPECT_EQ(Ask(*writer, "SELECT count(*) FROM t"), "0");
}

TEST_P(Databases, StoreCommandsAndExplainThem) {
  const auto cursor = Connect();
  Do(*cursor, "CREATE TABLE orders (n INTEGER)");
  cursor->Commit();
  // Stays uncommitted, so the count after the rollback shows whether storing a command ended the
  // transaction: it would be 1 instead of 0.
  Do(*cursor, "INSERT INTO orders VALUES (1)");
  EXPECT_EQ(ErrorOf([&] { cursor->Retrieve("count"); }).text, "Stored command not found");
  cursor->Store("count", "SELECT count(*) FROM orders WHERE n = :1");
  cursor->Rollback();
  EXPECT_EQ(Ask(*cursor, "SELECT count(*) FROM orders"), "0") << "the store ended the transaction";

  cursor->Store("count", "SELECT count(*) FROM orders WHERE n = :1");
  // The name is found in another case than it was stored in.
  cursor->Retrieve("COUNT");
  EXPECT_NE(cursor->ExecutionPlan(), "");
  // The plan leaves the retrieved command ready to run. It counts 0 because the row with 1 was
  // rolled back.
  cursor->Execute(std::vector<DbValue>{NumFromInteger(1)});
  EXPECT_EQ(Next(*cursor), "0");
  cursor->Drop("count");
  EXPECT_EQ(ErrorOf([&] { cursor->Retrieve("count"); }).text, "Stored command not found");
}

TEST_P(Databases, ReportTheDriversMessage) {
  const auto cursor = Connect();
  const DatabaseError error = ErrorOf([&] { Do(*cursor, "SELECT * FROM nowhere"); });
  EXPECT_GE(error.number, kFirstDriverError);
  EXPECT_THAT(error.text, HasSubstr("nowhere"));
  // PostgreSQL refuses further statements in a transaction once one has failed, so this also shows
  // that the cursor recovers from the error.
  EXPECT_EQ(Ask(*cursor, "SELECT 1"), "1");
}

// Has no server of its own, because the test kills the one that it starts.
class Servers : public testing::TestWithParam<std::string> {};

INSTANTIATE_TEST_SUITE_P(EveryServer, Servers, testing::Values("server", "mariadb"),
                         [](const auto& info) { return info.param; });

TEST_P(Servers, ReportAWrongPasswordAndDeathInMidFetch) {
  const std::unique_ptr<DatabaseServer> server = StartDatabaseServer(GetParam());
  // The cursor is a temporary that goes at once. A successful logon gives an empty text.
  const auto logOn = [](const std::string& text) {
    return ErrorOf([&] { DbCursor(text, true); }).text;
  };
  // The semicolon text stays part of the password, which is then simply wrong. In a user name it
  // is refused outright.
  EXPECT_THAT(logOn(GetParam() + "/tester/x;DATABASE=other"), HasSubstr("password"));
  EXPECT_EQ(logOn(GetParam() + "/tester;DATABASE=other/x"), "Invalid user name");

  const std::string connectText =
      Format("%s/%s/%s", GetParam(), DatabaseServer::kUser, DatabaseServer::kPassword);
  DbCursor cursor(connectText, true);
  // PostgreSQL's driver hands over rows as they come, MariaDB's only once it has them all.
  const bool midFetch = GetParam() == "server";
  EXPECT_EQ(Ask(cursor, midFetch ? EndlessRows(GetParam(), "n") : "SELECT 1"), "1");
  server->Kill();
  // Rows that had already arrived may still be fetched after the kill, so the loop reads on until
  // the error. On MariaDB the single row just ends, and it takes the second statement to meet the
  // dead server.
  const DatabaseError error = ErrorOf([&] {
    while (Next(cursor) != "end") continue;
    Do(cursor, "SELECT 2");
  });
  EXPECT_GE(error.number, kFirstDriverError);
  // The first cursor still exists with the same connect text, so sharing by that text alone would
  // succeed here and give an empty error.
  EXPECT_NE(logOn(connectText), "") << "a new cursor must not join the lost connection";
}

// The rows read ahead are not wanted once the connection goes, so it does not wait for them.
TEST(DatabaseFiles, LeaveWithoutTheRowsReadAhead) {
  // Rows 1 to 3 are immediate, with NULL as their second column. From the fourth on, each row
  // first counts from n to 3000000, nearly three million steps, so the worker is busy with it when
  // the cursor goes.
  constexpr char kSlowAfterThree[] =
      "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
      "SELECT n, CASE WHEN n > 3 THEN (WITH RECURSIVE c(i) AS (SELECT n UNION ALL "
      "SELECT i + 1 FROM c WHERE i < 3000000) SELECT count(*) FROM c) END FROM r";
  auto reader = std::make_unique<DbCursor>("shop//", true);
  Do(*reader, kSlowAfterThree);
  for (int row = 1; row <= 3; ++row) ASSERT_EQ(Next(*reader), std::to_string(row));
  // Times only the destruction of the cursor, not the query or the fetches.
  const auto start = std::chrono::steady_clock::now();
  reader = nullptr;
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 1000);
}

// While the program takes its time over the rows it has, the worker reads on. No row is lost or
// repeated, with or without a result set, and a failure comes after the last row before it.
TEST(DatabaseFiles, ReadOnWhileTheProgramUsesItsRows) {
  constexpr int kRows = 20000;
  constexpr int kRowsBetweenPauses = 500;
  constexpr std::chrono::milliseconds kPause(1);  // Long enough for the worker to read a page.
  // -2^63 at row 15000 only, which has no absolute value.
  const std::string failing =
      ReplaceAll(Counting("shop", kRows), "SELECT n FROM r",
                 "SELECT CASE WHEN abs(n - 15000 - 9223372036854775807 - 1) > 0 THEN n END FROM r");
  for (const bool keepsRows : {false, true}) {
    DbCursor cursor("shop//", true);
    cursor.SetResultSetMode(keepsRows);
    // The rows that come in order, and what ends them.
    const auto readAll = [&](std::string_view query) {
      Do(cursor, query);
      int rows = 0;
      std::string last;
      // The loop ends at the first text that is not the next number, and last keeps it. A lost row
      // 8 would read "7 rows, then 9", and a repeated 7 "7 rows, then 7".
      const DatabaseError error = ErrorOf([&] {
        while ((last = Next(cursor)) == std::to_string(rows + 1)) {
          if (++rows % kRowsBetweenPauses == 0) std::this_thread::sleep_for(kPause);
        }
      });
      return Format("%d rows, then %s", rows, error.number ? error.text : last);
    };
    EXPECT_EQ(readAll(Counting("shop", kRows)), "20000 rows, then end") << keepsRows;
    // At row 15000 the sum is exactly -2^63, and abs overflows. One row earlier the sum falls
    // below the integers, so SQLite continues with a double, and one row later it is -2^63 + 1,
    // whose absolute value fits. Hence 14999 rows must arrive before the error.
    EXPECT_EQ(readAll(failing), "14999 rows, then integer overflow") << keepsRows;
  }
}

// A fetched number has the very bytes that converting its integer or double gives.
TEST(DatabaseFiles, FetchNumbersInTheBytesOfTheirConversions) {
  // Goes to the driver directly, without a cursor or a worker, so the bytes are those that its own
  // Fetch wrote.
  const std::unique_ptr<DriverConnection> connection =
      ConnectSqlite(ScratchPath("numbers.db"), /*withRecovery=*/true);
  const std::pair<const char*, NumberValue> cases[] = {
      {"0", NumFromInteger(0)},
      {"-1", NumFromInteger(-1)},
      {"7", NumFromInteger(7)},
      {"9223372036854775807", NumFromInteger(INT64_MAX)},
      {"-9223372036854775808", NumFromInteger(INT64_MIN)},
      {"0.25", NumFromDouble(0.25)},
      {"-12.5", NumFromDouble(-12.5)},
      {"19.99", NumFromDouble(19.99)},
      {"1e300", NumFromDouble(1e300)},
  };
  for (const auto& [literal, expected] : cases) {
    const std::unique_ptr<DriverStatement> query =
        connection->Prepare(Format("SELECT %s", literal));
    query->Execute({});
    std::vector<DbValue> row;
    ASSERT_TRUE(query->Fetch(row)) << literal;
    const auto* number = std::get_if<NumberValue>(&row.front());
    ASSERT_NE(number, nullptr) << literal;
    // Compares the stored bytes, since two numbers could be equal in value and still differ in
    // form.
    EXPECT_TRUE(std::ranges::equal(number->bytes(), expected.bytes())) << literal;
  }
}

// An insert runs on the caller's thread only while the connection holds the write lock, which
// goes with each end of the transaction, whichever way it comes.
TEST(DatabaseFiles, KnowWhetherTheyHoldTheWriteLock) {
  const std::unique_ptr<DriverConnection> connection =
      ConnectSqlite(ScratchPath("locks.db"), /*withRecovery=*/true);
  const auto run = [&](std::string_view text) { connection->Prepare(text)->Execute({}); };
  // UNIQUE lets a later step provoke a conflict: the first insert stores 1 and is committed, so a
  // second 1 must clash.
  run("CREATE TABLE t (n UNIQUE)");
  const std::unique_ptr<DriverStatement> insert = connection->Prepare("INSERT INTO t VALUES (?)");
  int n = 0;
  // Takes a new number each time, so that these inserts never break the UNIQUE column themselves.
  const auto add = [&] {
    const DbValue value[] = {NumFromInteger(++n)};
    insert->Execute(value);
  };
  // The steps form one sequence, each starting from the transaction that the one before left, so
  // they cannot be reordered. The first does nothing, because the CREATE TABLE above has already
  // begun a transaction that writes.
  const struct {
    const char* step;
    std::function<void()> action;
    bool holds;
  } kSteps[] = {
      {"after a definition", [] {}, true},
      {"after an insert", add, true},
      {"after a commit", [&] { connection->Commit(); }, false},
      {"after an insert that began anew", add, true},
      {"after a rollback", [&] { connection->Rollback(); }, false},
      {"after a BEGIN that only reads", [&] { run("BEGIN"); }, false},
      {"after an insert in it", add, true},
      {"after a COMMIT statement", [&] { run("COMMIT"); }, false},
      {"inside a savepoint",
       [&] {
         // Outside a transaction a savepoint begins one, so its release in the next step commits
         // and gives the lock back.
         run("SAVEPOINT s");
         add();
       },
       true},
      {"after its release", [&] { run("RELEASE s"); }, false},
      {"after an insert again", add, true},
      {"after a conflict that rolls back",
       [&] { EXPECT_ANY_THROW(run("INSERT OR ROLLBACK INTO t VALUES (1)")); }, false},
      {"after a ROLLBACK statement",
       [&] {
         // The conflict has just ended the transaction, so this insert begins a new one for
         // ROLLBACK to end.
         add();
         run("ROLLBACK");
       },
       false},
  };
  for (const auto& [step, action, holds] : kSteps) {
    action();
    // The same prepared insert is asked after each step, so its answer must follow the
    // connection's present state and not the one at its preparation.
    EXPECT_EQ(insert->IsQuick(), holds) << step;
  }
}

TEST(DatabaseFiles, StayInTheirFolderAndReportLocksAndDamage) {
  EXPECT_EQ(ErrorOf([] { DbCursor("..\\up//", true); }).text, "Invalid database name");
  PutFile(ScratchPath("databases/broken.db"), std::string(4096, 'x'));
  // The cursor and its first statement are both inside, so the error may come from either.
  EXPECT_THAT(ErrorOf([] {
                DbCursor cursor("broken//", true);
                Do(cursor, "CREATE TABLE t (n)");
              }).text,
              HasSubstr("not a database"));

  // Different users give two connections to one file. With a shared connection there would be no
  // lock to run into.
  DbCursor holder("shop/a/", true), waiter("shop/b/", true);
  Do(holder, "CREATE TABLE t (n)");
  // No waiting for the lock, so the error comes at once while the holder's uncommitted table keeps
  // the file locked.
  waiter.SetParameter(DbParameter::kLockWait, NumFromInteger(0));
  EXPECT_THAT(ErrorOf([&] { Do(waiter, "CREATE TABLE u (n)"); }).text, HasSubstr("locked"));
  // Positions count from 0: "SELECT n, " has ten characters, so oops begins at 10.
  EXPECT_EQ(ErrorOf([&] { holder.Compile("SELECT n, oops FROM t"); }).position, 10);
  // The names come sorted and without their ending. The damaged file is listed too, and the
  // refused name has left nothing behind.
  EXPECT_THAT(DbListDatabases(), ElementsAre("broken", "shop"));
}

}  // namespace
}  // namespace parlotte

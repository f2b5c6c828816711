/*
 * Drives the SQL built-ins through small applications and checks their results, the variables they
 * fill and the errors they raise. The fixture SqlBuiltins starts a server where the database needs
 * one, fills the table people and can begin a new run on the same data; LostServers narrows it to
 * the two databases whose server can be killed. The later tests use plain applications, largely to
 * show that a fast way and a general way through the interpreter give the same outcome. Many
 * checks pack several answers into one number, such as result * 10 + fetched, so that one
 * expression tests them in a fixed order.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "base/text.h"
#include "builtins/dispatch.h"
#include "harness/builtins/windowless_app.h"
#include "harness/support/database_server.h"
#include "harness/support/postgres_server.h"
#include "language/interpreter/run.h"
#include "services/non_local_exit.h"
#include "sql/statement_parser.h"

namespace parlotte {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An error that no When SqlError block takes reaches the application's action, which stores its
// number in heard and returns FALSE, so that the failed built-in answers 0 and the run goes on.
// That action also writes the failing handle into never. A Return inside a When SqlError block
// gives the value of the failed call: Guarded gives 7 because SqlPrepare is what it returns.
constexpr char kProgram[] = R"(
  Variables
    Sql Handle: h
    Sql Handle: second
    Sql Handle: never
    Number: id
    Number: fetched
    Number: heard
    Number: position
    Boolean: exists
    String: name
    Long String: essay
    Date/Time: born
  Internal Functions
    Function: Insert
      Returns
        Boolean:
      Parameters
        Number: n
        String: text
      Actions
        Return SqlPrepareAndExecute(h, 'INSERT INTO people VALUES (:n, :text, :born, :essay)')
    Function: InsertPair
      Returns
        Boolean:
      Parameters
        Number: n
      Actions
        If NOT SqlPrepareAndExecute(h, 'INSERT INTO pairs VALUES (:n)')
          Return FALSE
        If NOT SqlImmediate('INSERT INTO pairs VALUES (:n)')
          Return FALSE
        Return SqlCommit(h)
    Function: Guarded
      Returns
        Number:
      Actions
        When SqlError
          Return 7
        Return SqlPrepare(h, 'SELECT oops FROM people')
    Function: GiveUp
      Returns
        Number:
      Actions
        When SqlError
          Return SqlDisconnect(h) + SqlDisconnect(second)
        Return SqlPrepare(h, 'SELECT oops FROM people')
    Function: FetchIntoLocals
      Returns
        String:
      Local variables
        String: word
        Number: n
        Number: got
      Actions
        Call SqlPrepareAndExecute(h, 'SELECT name, id FROM people ORDER BY id INTO :word, :n')
        Call SqlFetchNext(h, got)
        Call SqlFetchNext(h, got)
        If n = 2
          Return word
        Return 'wrong'
    Function: ManyImmediates
      Returns
        Number:
      Local variables
        Number: i
      Actions
        While i < 200 AND SqlImmediate('SELECT count(*) INTO :id FROM people')
          Set i = i + 1
        Return i
  Application Actions
    On VEM_SqlError
      Call SqlExtractArgs(wParam, lParam, never, heard, position)
      Return FALSE
)";

class SqlBuiltins : public testing::TestWithParam<std::string> {
 protected:
  SqlBuiltins() {
    server_ = StartDatabaseServer(GetParam());
    Start();
    // Each insert and the commit answer 1, which makes 4. The long essay is also stored as the
    // name of row 3, which later tests read back with the 255 characters that a String holds.
    app_->ExpectValues({
        {"SqlImmediate('CREATE TABLE people (id INTEGER, name TEXT, born DATE, essay TEXT)')", "1"},
        {"Set born = 1994-05-31"},
        {"Set essay = VexStrRepeatX('0123456789', 5000)"},
        {"Insert(1, 'Ann') + Insert(2, 'O\\'Neil') + Insert(3, essay) + SqlCommit(h)", "4"},
    });
  }

  // Replacing the application first ends the run of the one before, which commits its open work
  // unless that run ended in an error. Tests call this to see what a new connection finds.
  void Start() {
    app_.emplace(kProgram);
    app_->Evaluate(Format("Set SqlDatabase = '%s'", GetParam()));
    app_->Evaluate(Format("Set SqlUser = '%s'", DatabaseServer::kUser));
    app_->Evaluate(Format("Set SqlPassword = '%s'", DatabaseServer::kPassword));
    app_->ExpectValues({{"SqlConnect(h)", "1"}});
  }

  // Null for the embedded database, which some tests use to tell the two kinds apart. It is
  // declared before app_ so that the application is destroyed first and can still end its run
  // while the server is up.
  std::unique_ptr<DatabaseServer> server_;
  std::optional<WindowlessApp> app_;
};

INSTANTIATE_TEST_SUITE_P(EveryDriver, SqlBuiltins, testing::ValuesIn(kEveryDatabase),
                         [](const auto& info) { return info.param; });

TEST_P(SqlBuiltins, FetchRowsInAnyOrderAfterARestart) {
  Start();
  // In fetched, 0 means that a row came and 1 that there was none. Going back from the first row
  // fails, so 1 * 0 * 10 + 1 gives 1, and the variables still hold Ann. Rows count from 0, so row
  // 2 has id 3. One step back from there reads O'Neil, and then id receives the row count, 3,
  // which is why that product is 3 and not 2.
  app_->ExpectValues({
      {"SqlPrepareAndExecute(h, 'SELECT id, name, born, essay FROM people ORDER BY id "
       "INTO :id, :name, :born, :essay')",
       "1"},
      {"SqlFetchNext(h, fetched) * SqlFetchPrevious(h, fetched) * 10 + fetched", "1"},
      {"name = 'Ann' AND born = 1994-05-31 AND VexStrLength(essay) = 50000", "1"},
      {"SqlFetchNext(h, fetched) + SqlFetchNext(h, fetched) + fetched", "2"},
      {"VexStrLength(name)", "255"},
      {"SqlFetchNext(h, fetched) * 10 + fetched", "1"},
      {"SqlExecute(h) * SqlFetchRow(h, 2, fetched) * id", "3"},
      {"SqlFetchPrevious(h, fetched) * SqlGetResultSetCount(h, id) * id", "3"},
      {"name", "O'Neil"},
      {"SqlExists('SELECT id FROM people WHERE name = :name', exists) * exists", "1"},
      {"SqlImmediate('SELECT max(id) INTO :id FROM people WHERE id > 9') AND id = NUMBER_Null",
       "1"},
      {"ManyImmediates()", "200"},
  });
}

// Each column comes in its variable's type, and a row fetched again after scrolling back comes as
// it came the first time.
TEST_P(SqlBuiltins, ConvertEachColumnToTheTypeOfItsVariable) {
  // Each pair holds the values to insert and the condition that must hold after the fetch. The
  // smallest integer is written as a subtraction, since its digits without the sign are already
  // too large for the type. NULL gives an empty String but a NULL Number, and a text of 300
  // characters is cut to 255.
  const std::pair<std::string, std::string> rows[] = {
      {"'caf\xE9', 9223372036854775807",
       "name = 'caf\xE9' AND id = 9223372036854775807 AND essay = '9223372036854775807'"},
      {"NULL, NULL", "name = '' AND id = NUMBER_Null AND essay = ''"},
      {Format("'%s', -9223372036854775807 - 1", std::string(300, 'x')),
       "VexStrLength(name) = 255 AND id = -9223372036854775808 AND essay = '-9223372036854775808'"},
      {"'', 0", "name = '' AND id = 0 AND essay = '0'"},
  };
  app_->ExpectValues(
      {{"SqlImmediate('CREATE TABLE conv (n INTEGER, word VARCHAR(300), big BIGINT)')", "1"}});
  for (size_t n = 0; n < std::size(rows); ++n) {
    // The quotes of the SQL text are escaped once more because the statement is itself a literal
    // in the application's language. The loop index goes in as n, so that ORDER BY n gives the
    // rows in the order of the array.
    app_->ExpectValues({{Format("SqlImmediate('INSERT INTO conv VALUES (%d, %s)')",
                                static_cast<int>(n), ReplaceAll(rows[n].first, "'", "\\'")),
                         "1"}});
  }
  // The column big is fetched twice, once into a Number and once into a Long String, to test both
  // conversions of one value.
  app_->ExpectValues(
      {{"SqlPrepareAndExecute(h, 'SELECT word, big, big FROM conv ORDER BY n "
        "INTO :name, :id, :essay')",
        "1"}});
  for (const bool scrolledBack : {false, true}) {
    for (size_t n = 0; n < std::size(rows); ++n) {
      const std::string fetch = scrolledBack
                                    ? Format("SqlFetchRow(h, %d, fetched)", static_cast<int>(n))
                                    : "SqlFetchNext(h, fetched)";
      // Without this, a fetch that failed to touch name could pass on the value left by the row
      // before.
      app_->Evaluate("Set name = 'old'");
      app_->ExpectValues({{fetch, "1"}, {rows[n].second, "1"}});
    }
  }
}

// A variable that a built-in was lent keeps its text for the built-in while a fetch replaces it.
TEST_P(SqlBuiltins, AssignIntoLocalsAndIntoALentString) {
  // The locals get the second row, so n is 2 and the function returns O'Neil. In the last entry
  // name is already lent to VexStrLeftX as 'Ann' when the fetch in the second argument replaces
  // it: the fetch answers 1, times 2 takes 'An', and the variable itself then reads O'Neil.
  app_->ExpectValues({
      {"FetchIntoLocals()", "O'Neil"},
      {"SqlPrepareAndExecute(h, 'SELECT name FROM people ORDER BY id INTO :name')", "1"},
      {"SqlFetchNext(h, fetched) AND name = 'Ann'", "1"},
      {"VexStrLeftX(name, SqlFetchNext(h, fetched) * 2) || '/' || name", "An/O'Neil"},
  });
}

TEST_P(SqlBuiltins, KeepTheLastByteOfACompressedString) {
  // The compressed text is binary and has zero bytes, so it needs a binary column, which
  // PostgreSQL calls BYTEA. VexStrUncompress refuses a payload shorter than its header says, so a
  // single byte lost on the way would give 0 here.
  app_->ExpectValues({
      {Format("SqlImmediate('CREATE TABLE packed (data %s)')",
              GetParam() == "server" ? "BYTEA" : "BLOB"),
       "1"},
      {"VexStrCompress(essay) AND SqlImmediate('INSERT INTO packed VALUES (:essay)')", "1"},
      {"Set essay = ''"},
      {"SqlImmediate('SELECT data INTO :essay FROM packed') AND VexStrUncompress(essay)", "1"},
      {"VexStrLength(essay)", "50000"},
  });
}

// The embedded database finds the rows of one table's query again; a server's rows are as read.
TEST_P(SqlBuiltins, TellARowUpdatedOrDeletedSinceTheQueryRan) {
  const bool findsRowsAgain = !server_;
  // In these sums the tens digit is the answer and the last digit is fetched: 10 is an unchanged
  // row, 12 an updated one, 13 a deleted one and 1 the end. An updated row is reported once and
  // then counts as unchanged, while the deleted one is reported again when it is passed a second
  // time. For the deleted row the variables still take the values read earlier.
  app_->ExpectValues({
      {"SqlConnect(second) AND SqlSetResultSet(h, TRUE)", "1"},
      {"SqlPrepareAndExecute(h, 'SELECT id, name FROM people ORDER BY id INTO :id, :name')", "1"},
      {"SqlFetchRow(h, 0, fetched) * 10 + fetched", "10"},
      {"SqlPrepareAndExecute(second, 'UPDATE people SET name = \\'Bob\\' WHERE id = 1')", "1"},
      {"SqlPrepareAndExecute(second, 'DELETE FROM people WHERE id = 2')", "1"},
      {"SqlFetchRow(h, 0, fetched) * 10 + fetched", findsRowsAgain ? "12" : "10"},
      {"name", findsRowsAgain ? "Bob" : "Ann"},
      {"SqlFetchRow(h, 1, fetched) * 10 + fetched", findsRowsAgain ? "13" : "10"},
      {"name", "O'Neil"},
      {"SqlFetchNext(h, fetched) * 10 + fetched", "10"},
      {"SqlFetchRow(h, 0, fetched) * 10 + fetched", "10"},
      {"SqlFetchNext(h, fetched) * 10 + fetched", findsRowsAgain ? "13" : "10"},
      {"SqlFetchNext(h, fetched) * 10 + fetched", "10"},
      {"SqlFetchNext(h, fetched) * 10 + fetched", "1"},
  });
}

// A zero byte ends a String where it is bound, but a Long String goes whole, as binary data.
TEST_P(SqlBuiltins, BindAStringUpToAZeroByteAndALongStringWhole) {
  // The header of a compressed string has a zero as its third byte, so the String bound for row 1
  // ends after two characters and cannot be restored. The same bytes in essay go whole into row 2,
  // and from there both variables can be restored.
  app_->ExpectValues({
      {Format("SqlImmediate('CREATE TABLE packed (n INTEGER, data %s)')",
              GetParam() == "server" ? "BYTEA" : "BLOB"),
       "1"},
      {"Set name = VexStrRepeatX('a', 40)"},
      {"VexStrCompress(name) AND VexStrLength(name) < 10", "1"},
      {"Set essay = name"},
      {"SqlImmediate('INSERT INTO packed VALUES (1, :name)')", "1"},
      {"SqlImmediate('INSERT INTO packed VALUES (2, :essay)')", "1"},
      {"SqlPrepareAndExecute(h, 'SELECT data, data FROM packed ORDER BY n INTO :name, :essay')",
       "1"},
      {"SqlFetchNext(h, fetched) AND NOT VexStrUncompress(essay)", "1"},
      // Fetched, a zero byte stays in a String as in a Long String.
      {"SqlFetchNext(h, fetched) AND VexStrUncompress(name) AND VexStrUncompress(essay)", "1"},
      {"name = VexStrRepeatX('a', 40) AND essay = name", "1"},
  });
}

TEST_P(SqlBuiltins, OfferErrorsToTheBlockAndThenToTheApplication) {
  // The first result, 70, is 7 from the block and 0 in heard, so the application was not told. An
  // error stays with its handle: h still reports 'oops' after second has failed with another
  // statement. Where result * 1000 + heard gives 1502 or 401, the connection was refused, since a
  // success would add 1000. The failed attempt to reconnect h leaves it able to commit.
  app_->ExpectValues({
      {"Guarded() * 10 + heard", "70"},
      {"SqlPrepare(h, 'SELECT oops FROM people')", "0"},
      {"heard > 20000 AND heard = SqlError(h)", "1"},
      {"VexStrScan(SqlGetErrorTextX(heard), 'oops') > 0", "1"},
      {"SqlConnect(second) + SqlPrepare(second, 'SELECT other FROM people')", "1"},
      {"SqlGetError(h, id, name) AND VexStrScan(name, 'oops') > 0", "1"},
      {"SqlFetchNext(h, fetched)", "0"},
      {"SqlGetErrorTextX(heard)", "No compiled command"},
      {"SqlGetErrorTextX(-9)", "SQL Error 9, not found in ERROR.SQL file."},
      {"Set SqlIsolationLevel = 'XX'"},
      {"SqlConnect(second) * 1000 + heard", "1502"},
      {"Set SqlDatabase = 'no name'"},
      {"SqlConnect(h) * 1000 + heard", "401"},
      {"SqlGetRollbackFlag(never, exists)", "0"},
      {"SqlCommit(h)", "1"},
  });
}

// The level in force is compared with the start of the one asked for, in either case; only
// another level goes to the database.
TEST_P(SqlBuiltins, SetOnlyAnIsolationLevelThatIsNotInForce) {
  // 'RLX' passes because it begins with the level in force, and 'Rr, or not' passes in the same
  // way once RR is set. 'R' alone is too short to match and is refused. VexNumberMin reduces the
  // error number to 1, so the check does not depend on which number it is.
  app_->ExpectValues({
      {"SqlSetIsolationLevel(h, 'rl') + SqlSetIsolationLevel(h, 'RLX')", "2"},
      {"SqlSetIsolationLevel(h, 'rr') + SqlSetIsolationLevel(h, 'Rr, or not')", "2"},
      {"Set heard = 0"},
      {"SqlSetIsolationLevel(h, 'R') * 1000 + VexNumberMin(heard, 1)", "1"},
      {"SqlSetIsolationLevel(h, 'cs')", "1"},
  });
}

TEST_P(SqlBuiltins, CommitAtTheEndOfARunUnlessItEndsInAnError) {
  app_->ExpectValues({{"Insert(4, 'kept')", "1"}});
  Start();
  app_->ExpectValues({{"Insert(5, 'dropped')", "1"}});
  // The division by zero ends the run in an error, so the fifth row is dropped when the next Start
  // replaces the application. The fourth was kept by the ordinary end of the run before, and 4 is
  // the highest id left.
  app_->Evaluate("id / 0");
  Start();
  app_->ExpectValues({{"SqlImmediate('SELECT max(id) INTO :id FROM people') * id", "4"}});
}

TEST_P(SqlBuiltins, CommitWhenAnErrorBlockDisconnectsEveryHandle) {
  // SqlClearImmediate comes first so that h and second are the handles that remain open. The
  // failing SqlPrepare in GiveUp enters the block, which disconnects both and gives 1 + 1. The
  // last entry reads through a new immediate connection, so row 4 is visible there only if it was
  // committed.
  app_->ExpectValues({
      {"SqlClearImmediate() + SqlConnect(second) + Insert(4, 'kept')", "3"},
      {"GiveUp()", "2"},
      {"SqlImmediate('SELECT max(id) INTO :id FROM people') * id", "4"},
  });
}

// Immediate SQL connects again by itself once the server is back, as a new connection would; while
// it is away, each failure gives the server's own error.
TEST(SqlImmediate, ConnectsAgainAfterTheServerRestarts) {
  // Declared before the application, so it is destroyed after it.
  PostgresServer server;
  WindowlessApp app(kProgram);
  app.Evaluate("Set SqlDatabase = 'server'");
  app.Evaluate(Format("Set SqlUser = '%s'", PostgresServer::kUser));
  app.Evaluate(Format("Set SqlPassword = '%s'", PostgresServer::kPassword));
  app.ExpectValues(
      {{"SqlConnect(h) AND SqlImmediate('CREATE TABLE t (n INTEGER)') AND SqlCommit(h)", "1"}});
  server.Kill();
  // Both a statement that changes data and a query are tried while the server is away. The text
  // 'ERROR.SQL' belongs to the message for numbers without a description, so not finding it shows
  // that the error came with a text of its own.
  for (const char* statement : {"INSERT INTO t VALUES (1)", "SELECT n FROM t"}) {
    app.ExpectValues({
        {Format("SqlImmediate('%s')", statement), "0"},
        {"heard > 20000 AND VexStrScan(SqlGetErrorTextX(heard), 'ERROR.SQL') = -1", "1"},
    });
  }
  server.Start();
  // The value 2 differs from the 1 tried while the server was away, so the count concerns the
  // insert made after the restart.
  app.ExpectValues({
      {"SqlImmediate('INSERT INTO t VALUES (2)')", "1"},
      {"SqlImmediate('SELECT count(*) INTO :id FROM t WHERE n = 2') * id", "1"},
  });
}

// The server stops and starts while pairs of rows are inserted and committed: a failure is a clean
// error, no pair is committed half-way, every committed pair stays, and work goes on each time.
TEST(SqlImmediate, KeepsEachCommitWholeWhileTheServerRestarts) {
  constexpr int kRestarts = 3;
  constexpr int kPairsEachTime = 4;
  PostgresServer server;
  WindowlessApp app(kProgram);
  app.Evaluate("Set SqlDatabase = 'server'");
  app.Evaluate(Format("Set SqlUser = '%s'", PostgresServer::kUser));
  app.Evaluate(Format("Set SqlPassword = '%s'", PostgresServer::kPassword));
  app.ExpectValues({{"SqlConnect(h) AND SqlImmediate('CREATE TABLE pairs (n INTEGER)')", "1"}});
  int committed = 0;
  // Four rounds of four pairs with three restarts between them give 16 committed pairs. The last
  // round leaves the loop before the server is killed, so the final counts run on a live
  // connection.
  for (int restart = 0; restart <= kRestarts; ++restart) {
    for (int i = 0; i < kPairsEachTime; ++i) {
      // InsertPair stores the same number once through h and once through immediate SQL, then
      // commits both with one SqlCommit. The counter thus serves as the number of the pair and as
      // the count of pairs expected in the end.
      app.ExpectValues({{Format("InsertPair(%d)", ++committed), "1"}});
    }
    if (restart == kRestarts) break;
    server.Kill();
    // These pairs are numbered from 1000 so that the last check can look for them: none of their
    // rows may be stored.
    app.ExpectValues({
        {Format("InsertPair(%d)", 1000 + restart), "0"},
        {"heard > 20000 AND VexStrScan(SqlGetErrorTextX(heard), 'ERROR.SQL') = -1", "1"},
    });
    server.Start();
    // The result is left unchecked because the connection is already lost and the disconnect may
    // fail. It is needed all the same to clear the handle before the new connection.
    app.Evaluate("SqlDisconnect(h)");
    app.ExpectValues({{"SqlConnect(h)", "1"}});
  }
  // Each pair has two rows, so 16 pairs must give 32. In the second entry the query answers 1 and
  // the count is 0, which makes 10.
  app.ExpectValues({
      {"SqlImmediate('SELECT count(*) INTO :id FROM pairs') * id", std::to_string(2 * committed)},
      {"SqlImmediate('SELECT count(*) INTO :id FROM pairs WHERE n >= 1000') * 10 + id", "10"},
  });
}

TEST_P(SqlBuiltins, CountTheRowsThatAnUpdateMatched) {
  // The update sets each name to itself, so no value changes, yet the two rows that match the
  // condition are counted.
  app_->ExpectValues({
      {"SqlPrepareAndExecute(h, 'UPDATE people SET name = name WHERE id < 3')", "1"},
      {"SqlGetModifiedRows(h, id) * id", "2"},
  });
}

// A class of its own, because the tests kill the server and therefore cannot be run for the
// embedded database. It takes over the setup of SqlBuiltins, but not the tests written for that
// fixture.
class LostServers : public SqlBuiltins {};

INSTANTIATE_TEST_SUITE_P(EveryServer, LostServers, testing::Values("server", "mariadb"),
                         [](const auto& info) { return info.param; });

TEST_P(LostServers, LetGoOfTheHandleThatCouldNotCommit) {
  // The immediate connection is closed first, so the work that is about to be lost belongs to h.
  app_->ExpectValues({{"SqlClearImmediate() + Insert(4, 'lost')", "2"}});
  server_->Kill();
  // The disconnect reports the failed commit but gives up the handle anyway, as the cursor -1
  // shows. A second disconnect therefore meets an invalid cursor and halts, instead of trying the
  // commit again.
  app_->ExpectValues({
      {"SqlDisconnect(h)", "0"},
      {"heard > 20000", "1"},
      {"SqlGetCursor(h)", "-1"},
  });
  EXPECT_EQ(app_->Evaluate("SqlDisconnect(h)"), "halted");
  EXPECT_THAT(app_->TakeBoxes(), HasSubstr("Invalid cursor."));
}

// At the end of a run a handle whose connection is known to be gone is let go without a word: its
// work went with the server, and the statement that found that out was told so. A loss that no
// statement has met yet shows in the end's commit.
TEST_P(LostServers, EndTheRunQuietlyOnlyForAConnectionKnownToBeLost) {
  for (const bool isKnown : {true, false}) {
    if (!isKnown) {
      // The old server is destroyed before the new one is started; a plain assignment would start
      // the second while the first still existed. The new server needs its table created again.
      server_.reset();
      server_ = StartDatabaseServer(GetParam());
      Start();
      app_->ExpectValues(
          {{"SqlImmediate('CREATE TABLE people (id INTEGER, name TEXT, born DATE, "
            "essay TEXT)')",
            "1"}});
    }
    app_->ExpectValues({{"Insert(4, 'lost')", "1"}});
    server_->Kill();
    // The failed commit is what makes the loss known, and the attempt to connect again fails
    // because the server is still away. Without this step the end of the run is the first to
    // notice.
    if (isKnown) {
      app_->ExpectValues(
          {{"SqlCommit(h)", "0"}, {"SqlError(h) > 20000", "1"}, {"SqlConnect(h)", "0"}});
    }
    // Ends the run here and not in the destructor, so that the boxes it shows can still be read
    // from app_.
    ExecRunStop();
    const std::string boxes = app_->TakeBoxes();
    if (isKnown) {
      EXPECT_EQ(boxes, "");
    } else {
      EXPECT_NE(boxes, "");
    }
  }
}

TEST(SqlHandles, ThatWereNeverConnectedOfferToHalt) {
  WindowlessApp app(kProgram);
  EXPECT_EQ(app.Evaluate("SqlFetchNext(never, fetched)"), "halted");
  EXPECT_THAT(app.TakeBoxes(), HasSubstr("SQL Error:\r\nInvalid cursor.\r\n\r\nHalt application?"));
}

// Older compiled code calls these by number; no name in the catalogue leads to them.
TEST(NumberedBuiltins, NameHandlesAndTellWhatTheirCommandsDo) {
  enum : uint16_t { kSetCursorName = 8, kHandleNoop = 10, kGetCursorKind = 201 };
  WindowlessApp app(kProgram);
  app.Evaluate("Set SqlDatabase = 'numbered'");
  app.ExpectValues({{"SqlConnect(h)", "1"}});
  // The numbered built-ins take the cursor number itself, which SqlGetCursor gives as text here.
  const Value handle(int64_t{std::stoi(app.Evaluate("SqlGetCursor(h)"))});
  // Takes the arguments by value, so whatever the built-in writes into them is dropped. The kind
  // of a cursor comes back through an argument and needs the function below, where the 9 must be
  // overwritten.
  const auto call = [](uint16_t number, std::vector<Value> arguments) {
    return FindBuiltinEntry(number)(arguments).integer();
  };
  using Answer = std::pair<int64_t, int64_t>;  // the result and the kind received
  const auto kind = [](const Value& of) {
    std::vector<Value> arguments{of, Value(int64_t{9})};
    const int64_t result = FindBuiltinEntry(kGetCursorKind)(arguments).integer();
    return Answer(result, arguments[1].integer());
  };

  EXPECT_EQ(kind(handle), Answer(1, 0));
  // Before anything is prepared the kind is 0. The statements that change rows give 1, a query
  // gives 2 and the one that creates a table gives 3. The lower-case update shows that the case of
  // the first word does not matter.
  for (auto [command, expected] : {std::pair{"CREATE TABLE t (n INTEGER)", 3},
                                   {"INSERT INTO t VALUES (1)", 1},
                                   {"update t SET n = 2", 1},
                                   {"DELETE FROM t", 1},
                                   {"SELECT n FROM t", 2}}) {
    app.ExpectValues({{Format("SqlPrepareAndExecute(h, '%s')", command), "1"}});
    EXPECT_EQ(kind(handle), Answer(1, expected)) << command;
  }
  // A name is cut to 39 characters, and the query stays prepared.
  EXPECT_EQ(call(kSetCursorName, {handle, Value(StringRef(std::string(50, 'c')))}), 1);
  EXPECT_EQ(kind(handle), Answer(1, 2));

  // Neither number belongs to a connected handle, and still the call answers 1 and shows no box.
  for (const int64_t any : {int64_t{0}, int64_t{999}})
    EXPECT_EQ(call(kHandleNoop, {Value(any)}), 1);
  EXPECT_EQ(app.TakeBoxes(), "");

  // An invalid handle offers to halt.
  std::optional<Answer> refused;
  // Halting leaves the built-in by a non-local exit, which would otherwise end the test. The
  // assignment is then never reached, so refused stays empty.
  ExcCatch([&] { refused = kind(Value(int64_t{42})); });
  EXPECT_FALSE(refused);  // The run halted.
  EXPECT_THAT(app.TakeBoxes(), HasSubstr("Invalid cursor."));
  ExcCatch([&] { call(kSetCursorName, {Value(int64_t{42}), Value(StringRef("c"))}); });
  EXPECT_THAT(app.TakeBoxes(), HasSubstr("Invalid cursor."));
}

TEST(SqlVariables, OfAFunctionAreBoundOnlyWhileItRuns) {
  WindowlessApp app(R"(
    Variables
      Sql Handle: h
      Number: most
    Internal Functions
      Function: Keep
        Returns
          Number:
        Local variables
          Number: price
          Number: i
        Actions
          Set SqlDatabase = 'kept'
          Call SqlConnect(h)
          Call SqlPrepareAndExecute(h, 'CREATE TABLE t (price NUMERIC)')
          Call SqlPrepare(h, 'INSERT INTO t VALUES (:price)')
          While i < 3
            Set price = i * 1.25 + 0.01
            Call SqlExecute(h)
            Set i = i + 1
          Return SqlImmediate('SELECT max(price) INTO :most FROM t')
      Function: Other
        Returns
          Number:
        Local variables
          Number: cost
        Actions
          Set cost = 9
          Return SqlExecute(h)
  )");
  // The statement is prepared once, and each execution reads price again: the loop stores 0.01,
  // 1.26 and 2.51, and the last is the highest.
  app.ExpectValues({{"Keep()", "1"}, {"most", "2.51"}});
  // The handle still has the INSERT that was bound to price, a local of Keep. That function has
  // returned, so its variable must not be read, even though Other has a Number of its own in its
  // frame.
  EXPECT_EQ(app.Evaluate("Other()"), "halted");
  EXPECT_THAT(
      app.TakeBoxes(),
      HasSubstr("Executing SQL in a context incompatible with its INTO or BIND variables."));
}

// Loops of SqlExecute and SqlFetchNext run tight; a fetch INTO an element grows the array as the
// loop counts, and gives what the statement loop gives.
TEST(SqlVariables, FillAnArrayAlikeInATightLoopAndStatementByStatement) {
  // Both functions share this body, so they cannot drift apart. General adds a While FALSE inside
  // the loop, which does nothing and is the one difference between them. The index in :rows[count]
  // is worked out for each fetch, so each row goes to the next element.
  constexpr std::string_view kFetch = R"(
        Actions
          Set count = 0
          Set sum = 0
          Call SqlPrepareAndExecute(h, 'SELECT n FROM t ORDER BY n INTO :rows[count]')
          While SqlFetchNext(h, result)
            Set sum = sum + rows[count]
            Set count = count + 1)";
  WindowlessApp app(std::string(R"(
    Variables
      Sql Handle: h
      Number: count
      Number: sum
      Number: result
      Number: rows[*]
    Internal Functions
      Function: Fill
        Local variables
          Number: i
          Number: n
        Actions
          Call SqlPrepareAndExecute(h, 'CREATE TABLE t (n INTEGER)')
          Call SqlPrepare(h, 'INSERT INTO t VALUES (:n)')
          While i < 40
            Set n = i * 7
            Call SqlExecute(h)
            Set i = i + 1
      Function: Tight)") +
                    std::string(kFetch) + R"(
      Function: General)" +
                    std::string(kFetch) + R"(
            While FALSE
  )");
  app.ExpectValues({{"Set SqlDatabase = 'rows'"}, {"SqlConnect(h)", "1"}, {"Call Fill()"}});
  for (const char* function : {"Tight", "General"}) {
    SCOPED_TRACE(function);
    // Emptying the array first makes the second function grow it again, instead of finding the
    // elements of the first. The table holds the multiples of 7 from 0 to 273: their sum is 7 *
    // 780 = 5460, and elements 39 and 1 give 273 + 7 = 280.
    app.ExpectValues({{"Call VexSetArrayBounds(rows, 0, -1)"},
                      {std::string("Call ") + function + "()"},
                      {"count", "40"},
                      {"sum", "5460"},
                      {"rows[39] + rows[1]", "280"}});
  }
}

// A Call of a built-in whose arguments are constants and variables holding no String runs without
// a frame; a handle in an element sends the same call through the nodes, which must do as much:
// bind the same values, meet the same errors, and run the same When SqlError.
TEST(SqlStatements, ExecuteAlikeWithoutAFrameAndThroughTheNodes) {
  // The two gaps take the name of the function and the handle it uses. The row is looked up by
  // last_insert_rowid(), which SQLite keeps for each connection, so the SELECT must run on the
  // connection that made the insert. Taking data() as the format is fine as long as this views a
  // whole literal, which ends in a zero.
  constexpr std::string_view kWays = R"(
      Function: %s
        Returns
          Number:
        Actions
          When SqlError
            Set heard = heard + 1
            Return FALSE
          Call SqlExecute(%s)
          Call SqlImmediate('SELECT n INTO :fetched FROM t WHERE rowid = last_insert_rowid()')
          Return fetched)";
  WindowlessApp app(R"(
    Variables
      Sql Handle: h
      Sql Handle: handles[1]
      Sql Handle: never
      Sql Handle: nevers[1]
      Number: n
      Number: fetched
      Number: heard
    Internal Functions)" +
                    Format(kWays.data(), "Quick", "h") +
                    Format(kWays.data(), "General", "handles[0]") +
                    Format(kWays.data(), "QuickNever", "never") +
                    Format(kWays.data(), "GeneralNever", "nevers[0]"));
  app.ExpectValues({{"Set SqlDatabase = 'ways'"},
                    {"SqlConnect(h)", "1"},
                    {"SqlImmediate('CREATE TABLE t (n NUMERIC NOT NULL)')", "1"},
                    {"SqlPrepare(h, 'INSERT INTO t VALUES (:n)')", "1"},
                    {"Set handles[0] = h"},
                    {"Set nevers[0] = never"}});
  // What a way gives: its value, how often When SqlError ran, and the boxes it showed.
  const auto run = [&](const char* function) {
    // Both variables are global and keep their values between calls, so they are reset for each
    // way; otherwise the second could pass on what the first left behind.
    app.ExpectValues({{"Set fetched = 0"}, {"Set heard = 0"}});
    std::string outcome = app.Evaluate(function);
    outcome += " " + app.Evaluate("heard");
    return outcome + " " + app.TakeBoxes();
  };
  // A NULL is refused, and the row before it stays the last one inserted.
  const std::pair<const char*, const char*> kCases[] = {{"7", "7 0 "},
                                                        {"-0.5", "-0.5 0 "},
                                                        {"98765432109876.5", "98765432109876.5 0 "},
                                                        {"1.25", "1.25 0 "},
                                                        {"NUMBER_Null", "1.25 1 "}};
  // Each outcome is the value, the count of errors and the boxes, which are empty here, hence the
  // space at the end. For the NULL the block returns FALSE, but just for the failed SqlExecute:
  // the function goes on to its SELECT and finds the 1.25 of the case before.
  for (const auto& [value, expected] : kCases) {
    app.ExpectValues({{std::string("Set n = ") + value}});
    EXPECT_EQ(run("Quick()"), expected) << value;
    EXPECT_EQ(run("General()"), expected) << value;
  }
  const std::string never = run("QuickNever()");
  EXPECT_THAT(never, HasSubstr("Invalid cursor."));
  // Comparing the whole outcome covers the text of the box as well, so the handle in an element
  // must fail in the same words as the plain one.
  EXPECT_EQ(run("GeneralNever()"), never);
}

// The classes of value that a variable binds, and the functions that bind each.
constexpr std::pair<const char*, const char*> kBoundClasses[] = {
    {"Numbers", "Number"}, {"Strings", "String"}, {"Longs", "Long String"}, {"Dates", "Date/Time"}};

// Binds its parameter as a local, a parameter, a global and an element, and answers how each was
// stored.
std::string BindingFunction(const char* function, const char* type) {
  // The name of the function is also the start of its two globals, such as NumbersOne and
  // NumbersAll, which the caller must declare. The four copies go into one row, and Shown turns
  // that row into text.
  return Format(R"(
      Function: %s
        Returns
          Long String:
        Parameters
          %s: given
        Local variables
          %s: kept
        Actions
          Set kept = given
          Set %sOne = given
          Set %sAll[0] = given
          Call SqlPrepareAndExecute(h, 'INSERT INTO pairs VALUES (:kept, :given, :%sOne, :%sAll[0])')
          Return Shown())",
                function, type, type, function, function, function, function);
}

// A plain variable is read where it lies, an element through its code; both bind the same.
TEST(SqlVariables, BindAsTheyAreWhereverTheyLie) {
  std::string program = R"(
    Variables
      Sql Handle: h
      Long String: stored)";
  // Declares the globals that each binding function expects: one plain variable and one array of
  // its type.
  for (const auto& [function, type] : kBoundClasses) {
    program += Format("\n      %s: %sOne\n      %s: %sAll[*]", type, function, type, function);
  }
  // Shown deletes the row after reading it, so each call finds just the row that it inserted
  // itself.
  program += R"(
    Internal Functions
      Function: Shown
        Returns
          Long String:
        Actions
          If SqlImmediate('SELECT line INTO :stored FROM shown')
            Call SqlImmediate('DELETE FROM pairs')
            Return stored
          Return 'failed')";
  for (const auto& [function, type] : kBoundClasses) program += BindingFunction(function, type);
  WindowlessApp app(program);
  // The columns have no type, so SQLite keeps each value as it was bound. The view shows them
  // through quote(), which writes numbers bare, texts in quotes and NULL as a word, so the way of
  // binding can be read from the result.
  app.ExpectValues({
      {"Set SqlDatabase = 'pairs'"},
      {"SqlConnect(h) AND SqlPrepareAndExecute(h, 'CREATE TABLE pairs (a, b, c, e)')", "1"},
      {"SqlPrepareAndExecute(h, 'CREATE VIEW shown AS SELECT quote(a) || \\' \\' || quote(b) || "
       "\\' \\' || quote(c) || \\' \\' || quote(e) AS line FROM pairs')",
       "1"},
  });
  // One value each for the local, the parameter, the global and the element.
  const auto fourTimes = [](const std::string& value) {
    return value + " " + value + " " + value + " " + value;
  };
  const std::string longText = std::string(300, 'x');
  // A number that fits is stored as a number, but those with 22 digits go as text, so that no
  // digit is lost, and appear in quotes. An empty String is stored as an empty text and not as
  // NULL, while a NULL date is stored as NULL.
  const std::pair<std::string, std::string> cases[] = {
      {"Numbers(7)", fourTimes("7")},
      {"Numbers(-0.25)", fourTimes("-0.25")},
      {"Numbers(9223372036854775807)", fourTimes("9223372036854775807")},
      {"Numbers(1234567890123456789012)", fourTimes("'1234567890123456789012'")},
      {"Numbers(0.1234567890123456789012)", fourTimes("'0.1234567890123456789012'")},
      {"Numbers(NUMBER_Null)", fourTimes("NULL")},
      {"Strings('An article')", fourTimes("'An article'")},
      {"Strings('')", fourTimes("''")},
      {"Strings('caf\xE9')", fourTimes("'caf\xE9'")},
      {"Longs(VexStrRepeatX('x', 300))", fourTimes("'" + longText + "'")},
      {"Dates(1994-05-31)", fourTimes("'1994-05-31'")},
      {"Dates(DATETIME_Null)", fourTimes("NULL")},
  };
  for (const auto& [call, expected] : cases) EXPECT_EQ(app.Evaluate(call), expected) << call;
  EXPECT_EQ(app.TakeBoxes(), "");
}

// Reads every row into its variables, each shown with what a copy of the word before still holds:
// a copy of every other row's, so that the other rows find the word's string held alone.
std::string ReadingFunction(const char* function, const char* word, const char* essay,
                            const char* number) {
  // The three targets are named twice: in the INTO clause and in the assignments that copy them to
  // the locals, which assign a variable to itself when the targets are the locals. Each row is
  // shown as copy>word/length and start of essay/number. After rows 1, 3 and 5 the copy is taken
  // again, so rows 2, 4 and 6 show the word of the row before, and rows 3, 5 and 7 show nothing
  // there.
  return Format(R"(
      Function: %s
        Returns
          Long String:
        Local variables
          String: word
          Long String: essay
          Number: n
          Number: got
          String: copy
          Long String: shown
          Number: i
        Actions
          Set word = 'before'
          Set copy = word
          Call SqlPrepareAndExecute(h, 'SELECT word, essay, n FROM rows ORDER BY k INTO :%s, :%s, :%s')
          While SqlFetchNext(h, got)
            Set word = %s
            Set essay = %s
            Set n = %s
            Set shown = shown || copy || '>' || word || '/' || VexNumberToStrX(VexStrLength(essay), 0) || VexStrLeftX(essay, 3) || '/' || VexNumberToStrX(n, 8) || ';'
            Set i = i + 1
            Set copy = ''
            If VexNumberMod(i, 2) = 1
              Set copy = word
          Return shown)",
                function, word, essay, number, word, essay, number);
}

// Variables at fixed places take a row's texts and numbers straight from it, elements through
// their code; both take the same, and a copy of a fetched text keeps it.
TEST(SqlVariables, TakeARowAsTheyAreWhereverTheyLie) {
  // Placed reads into the locals of the function and Elements into the first element of each
  // global array, with the same loop around them.
  WindowlessApp app(R"(
    Variables
      Sql Handle: h
      String: words[*]
      Long String: essays[*]
      Number: numbers[*]
    Internal Functions)" +
                    ReadingFunction("Placed", "word", "essay", "n") +
                    ReadingFunction("Elements", "words[0]", "essays[0]", "numbers[0]"));
  app.ExpectValues({
      {"Set SqlDatabase = 'rows'"},
      {"SqlConnect(h) AND SqlPrepareAndExecute(h, 'CREATE TABLE rows (k, word, essay, n)')", "1"},
  });
  const std::string longText = std::string(300, 'x');
  const char* rows[] = {
      "1, 'An article', 'abc', 7",       "2, 'An article', 'abc', -0.25",
      "3, 'Another one', '', 0.1",       "4, '', 'de', 1234567890123456",
      "5, 'caf\xE9', 'caf\xE9', 2.5e-7", "6, 'x', 'long', 1e20",
  };
  for (const char* row : rows) {
    app.ExpectValues({{Format("SqlPrepareAndExecute(h, 'INSERT INTO rows VALUES (%s)')",
                              ReplaceAll(row, "'", "\\'")),
                       "1"}});
  }
  // The seventh row has 300 characters in both text columns: the String keeps 255 of them and the
  // Long String takes them whole.
  const std::string longRow =
      Format("SqlPrepareAndExecute(h, 'INSERT INTO rows VALUES (7, \\'%s\\', \\'%s\\', 3)')",
             longText, longText);
  app.ExpectValues({{longRow, "1"}});
  const std::string placed = app.Evaluate("Placed()");
  // The two readings must agree in full. The checks below look at single rows, so that a mistake
  // made alike by both ways would not go unseen: '3abc' is the length of the essay followed by its
  // first three characters.
  EXPECT_EQ(placed, app.Evaluate("Elements()"));
  EXPECT_THAT(placed, HasSubstr("before>An article/3abc/7.00000000;An article>An article/3abc/"));
  EXPECT_THAT(placed, HasSubstr(">Another one/0/0.10000000;Another one>/2de/"));
  EXPECT_THAT(placed, HasSubstr(">" + std::string(255, 'x') + "/300xxx/3.00000000;"));
  EXPECT_EQ(app.TakeBoxes(), "");
}

TEST(SqlText, GivesUpItsVariablesAndKeepsItsPositions) {
  // The INTO clause is replaced by as many spaces as it had characters, so a position that the
  // database reports still fits the original text. The ' into :no' in quotes is left alone, and
  // the double colon of the cast does not start a variable.
  const ParsedStatement query =
      SqlParseText("SELECT a, ' into :no' INTO :x, :frm.y FROM t WHERE b = :z::text");
  EXPECT_EQ(query.text, "SELECT a, ' into :no'                 FROM t WHERE b = :1::text");
  EXPECT_THAT(query.intoNames, ElementsAre("x", "frm.y"));
  EXPECT_THAT(query.bindNames, ElementsAre("z"));

  // A shorter placeholder is filled up with spaces: :name becomes :1 and three of them. A colon
  // before a digit, one in a comment and those of a CREATE TRIGGER stay as they are. A repeated
  // name gets a new number each time, and :10 is the case where the placeholder is longer than the
  // name.
  const std::pair<const char*, const char*> cases[] = {
      {"INSERT INTO t VALUES (:name, 12:30)", "INSERT INTO t VALUES (:1   , 12:30)"},
      {"SELECT a -- :b\nINTO :c", "SELECT a -- :b\n       "},
      {"CREATE TRIGGER t :new", "CREATE TRIGGER t :new"},
      {"X :a :a :a :a :a :a :a :a :a :a,", "X :1 :2 :3 :4 :5 :6 :7 :8 :9 :10,"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(SqlParseText(text).text, expected);
}

}  // namespace
}  // namespace parlotte

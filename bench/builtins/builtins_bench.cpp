// Strings and SQL as applications use them, against the same in Python: every pass takes another
// name, so no kept copy of an unchanged text decides a figure.
#include "base/format.h"
#include "bench/harness.h"
#include "harness/builtins/windowless_app.h"

namespace parlotte {
namespace {

// Name() fills the array that Strings() and Insert() index with i modulo 8, so it must run before
// them. Both connect to the same database: Insert() makes table t anew each time, and Stored() and
// Fetch() read what it left there. The host variables in the SQL text, such as :name, are the
// local variables of the calling function.
constexpr char kProgram[] = R"(
  Variables
    Sql Handle: h
    String: names[8]
  Internal Functions
    Function: Name
      Actions
        Set names[0] = 'quick'
        Set names[1] = 'red'
        Set names[2] = 'sleepy'
        Set names[3] = 'nimble'
        Set names[4] = 'lazy'
        Set names[5] = 'old'
        Set names[6] = 'clever'
        Set names[7] = 'young'
    Function: Strings
      Returns
        Number:
      Local variables
        Number: i
        Number: found
        String: joined
        String: part
      Actions
        While i < 1000000
          Set joined = names[VexNumberMod(i, 8)] || ' brown fox'
          Call VexStrMid(joined, 6, 5, part)
          Set found = found + VexStrScan(joined, part)
          Set i = i + 1
        Return found
    Function: Insert
      Local variables
        Number: i
        Number: price
        String: name
      Actions
        Set SqlDatabase = 'bench'
        Call SqlConnect(h)
        Call SqlPrepareAndExecute(h, 'DROP TABLE IF EXISTS t')
        Call SqlPrepareAndExecute(h, 'CREATE TABLE t (id INTEGER, name TEXT, price REAL)')
        Call SqlPrepare(h, 'INSERT INTO t VALUES (:i, :name, :price)')
        While i < 200000
          Set name = names[VexNumberMod(i, 8)] || ' article'
          Set price = i * 0.25
          Call SqlExecute(h)
          Set i = i + 1
        Call SqlDisconnect(h)
    Function: Stored
      Returns
        String:
      Local variables
        Number: rows
        Number: letters
        Number: total
        Number: result
      Actions
        Call SqlConnect(h)
        Call SqlPrepareAndExecute(h,
            'SELECT COUNT(*), SUM(LENGTH(name)), SUM(price) INTO :rows, :letters, :total FROM t')
        Call SqlFetchNext(h, result)
        Call SqlDisconnect(h)
        Return VexNumberToStrX(rows, 0) || ' ' || VexNumberToStrX(letters, 0) || ' ' || VexNumberToStrX(total, 1)
    Function: Fetch
      Returns
        Number:
      Local variables
        Number: id
        Number: price
        Number: result
        Number: total
        String: name
      Actions
        Call SqlConnect(h)
        Call SqlPrepareAndExecute(h, 'SELECT id, name, price INTO :id, :name, :price FROM t')
        While SqlFetchNext(h, result)
          Set total = total + price
        Call SqlDisconnect(h)
        Return total
)";

// The slice 6:11 matches position 6 and length 5 on our side. For 'quick brown fox' the part is
// 'brown', found at 6, and for 'red brown fox' it is 'own f', also found at 6. Every name gives 6,
// so a million passes add up to 6000000. This text does not go through Format, so its modulo sign
// stands single.
constexpr char kPythonStrings[] = R"(
names = ['quick', 'red', 'sleepy', 'nimble', 'lazy', 'old', 'clever', 'young']
def run():
    i, found = 0, 0
    while i < 1000000:
        joined = names[i % 8] + ' brown fox'
        part = joined[6:11]
        found = found + joined.find(part)
        i = i + 1
    return found
)";

// The same settings of SQLite as the embedded driver makes on each connection.
constexpr char kPythonDatabase[] = R"(
import os, sqlite3
names = ['quick', 'red', 'sleepy', 'nimble', 'lazy', 'old', 'clever', 'young']
def connect():
    db = sqlite3.connect(os.environ['PARLOTTE_HOME'] + '/databases/bench.db')
    db.execute('PRAGMA foreign_keys = ON')
    db.execute('PRAGMA cache_size = -16384')
    return db
def insert():
    db = connect()
    db.execute('DROP TABLE IF EXISTS t')
    db.execute('CREATE TABLE t (id INTEGER, name TEXT, price REAL)')
    cursor, i = db.cursor(), 0
    while i < 200000:
        cursor.execute('INSERT INTO t VALUES (?, ?, ?)', (i, names[i %% 8] + ' article', i * 0.25))
        i = i + 1
    db.commit()
def stored():
    rows, letters, total = connect().execute(
        'SELECT COUNT(*), SUM(LENGTH(name)), SUM(price) FROM t').fetchone()
    return '{:,} {:,} {:,.1f}'.format(rows, letters, total)
def fetch():
    total = 0
    for id, name, price in connect().execute('SELECT id, name, price FROM t'):
        total = total + price
    return total
run = %s
%s
)";

// Runs the preparation once, then the call; what the check gives after each call, outside the
// time, or else what the call gives, must be the expected text.
Measurement Vex(std::string call, std::string expected, std::string preparation,
                std::string check = "") {
  // The strings are captured by value because the measurement runs from main, long after the
  // constants that made it were initialized.
  return [=](benchmark::State& state) {
    WindowlessApp app(kProgram);
    // The names and the preparation come before the loop, so they are outside the time.
    app.Evaluate("Name()");
    app.Evaluate(preparation);
    for ([[maybe_unused]] auto iteration : state) {
      std::string result = app.Evaluate(call);
      // The check replaces the result of the call, which is how a function that returns nothing,
      // such as Insert(), can still be verified. Its query runs with the clock stopped.
      if (!check.empty()) {
        state.PauseTiming();
        result = app.Evaluate(check);
        state.ResumeTiming();
      }
      if (result != expected) {
        const std::string error = "our result is " + result + ", not " + expected;
        return state.SkipWithError(error.c_str());
      }
    }
    // Reached only when every result matched; a box that the program left behind still fails the
    // run.
    if (!app.TakeBoxes().empty()) state.SkipWithError("the program failed");
  };
}

// As VexNumberToStrX writes them, in groups of three.
constexpr char kStored[] = "200,000 2,550,000 4,999,975,000.0";

// The preparation "0" is an expression with nothing to do, for a call that needs no database.
const Comparison kStrings("vex-strings", Vex("Strings()", "6000000", "0"),
                          PythonPeer(kPythonStrings, "6000000"));
// Format picks the Python function that becomes run() and adds the line that defines check, which
// is why that source doubles its own modulo sign. The expected text follows from the data: the
// eight names have 38 letters and ' article' adds 8 to each, so eight rows hold 102 letters and
// 200000 rows hold 2,550,000.
const Comparison kInsert("sql-insert", Vex("Insert()", kStored, "0", "Stored()"),
                         PythonPeer(Format(kPythonDatabase, "insert", "check = stored"), kStored));
// Ours fills the table as its preparation. The peer has none and reads the table that it finds, so
// an insert must have run before it; within a round ours is registered first. Python's sum of REAL
// values is a float, hence the ".0" in its expected text.
const Comparison kFetch("sql-fetch", Vex("Fetch()", "4999975000", "Insert()"),
                        PythonPeer(Format(kPythonDatabase, "fetch", ""), "4999975000.0"));

}  // namespace
}  // namespace parlotte

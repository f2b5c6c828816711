#include "base/format.h"
#include "bench/harness.h"
#include "harness/builtins/windowless_app.h"

namespace parlotte {
namespace {

constexpr char kProgram[] = R"(
  Variables
    Sql Handle: h
  Internal Functions
    Function: Strings
      Local variables
        Number: i
        Number: found
        String: word
        String: joined
        String: part
      Actions
        Set word = 'quick'
        While i < 1000000
          Set joined = word || ' brown fox'
          Call VexStrMid(joined, 6, 5, part)
          Set found = found + VexStrScan(joined, part)
          Set i = i + 1
    Function: Insert
      Local variables
        Number: i
        Number: price
        String: name
      Actions
        Set SqlDatabase = 'bench'
        Set name = 'An article'
        Call SqlConnect(h)
        Call SqlPrepareAndExecute(h, 'DROP TABLE IF EXISTS t')
        Call SqlPrepareAndExecute(h, 'CREATE TABLE t (id INTEGER, name TEXT, price INTEGER)')
        Call SqlPrepare(h, 'INSERT INTO t VALUES (:i, :name, :price)')
        While i < 200000
          Set price = i * 3
          Call SqlExecute(h)
          Set i = i + 1
        Call SqlDisconnect(h)
    Function: Fetch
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
)";

constexpr char kPythonStrings[] = R"(
def run():
    i, found, word = 0, 0, 'quick'
    while i < 1000000:
        joined = word + ' brown fox'
        part = joined[6:11]
        found = found + joined.find(part)
        i = i + 1
)";

constexpr char kPythonDatabase[] = R"(
import os, sqlite3
def connect():
    return sqlite3.connect(os.environ['PARLOTTE_HOME'] + '/databases/bench.db')
def insert():
    db = connect()
    db.execute('DROP TABLE IF EXISTS t')
    db.execute('CREATE TABLE t (id INTEGER, name TEXT, price INTEGER)')
    cursor, i, name = db.cursor(), 0, 'An article'
    while i < 200000:
        cursor.execute('INSERT INTO t VALUES (?, ?, ?)', (i, name, i * 3))
        i = i + 1
    db.commit()
def fetch():
    total = 0
    for id, name, price in connect().execute('SELECT id, name, price FROM t'):
        total = total + price
run = %s
)";

Measurement Vex(std::string statement, std::string preparation = "0") {
  return [=](benchmark::State& state) {
    WindowlessApp app(kProgram);
    app.Evaluate(preparation);
    for ([[maybe_unused]] auto iteration : state) app.Evaluate(statement);
    if (!app.TakeBoxes().empty()) state.SkipWithError("the program failed");
  };
}

const Comparison kStrings("vex-strings", Vex("Call Strings()"), PythonPeer(kPythonStrings));
const Comparison kInsert("sql-insert", Vex("Call Insert()"),
                         PythonPeer(Format(kPythonDatabase, "insert")));
const Comparison kFetch("sql-fetch", Vex("Call Fetch()", "Call Insert()"),
                        PythonPeer(Format(kPythonDatabase, "fetch")));

}  // namespace
}  // namespace parlotte

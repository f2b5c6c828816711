/*
 * Measures how filling a table window from a query grows with the number of rows. A program stocks
 * a database table once, then each timed pass populates the window from it.
 */
#include "base/format.h"
#include "bench/harness.h"
#include "harness/runtime/windowed_app.h"

namespace parlotte {
namespace {

// Stock() leaves h connected, as the populate call uses it afterwards. The limit of 32000 rows
// must stay above the largest filling.
constexpr char kProgram[] = R"(
  Variables
    Sql Handle: h
    Number: rows
  Internal Functions
    Function: Stock
      Local variables
        Number: i
      Actions
        Set SqlDatabase = 'bench'
        Call SqlConnect(h)
        Call SqlPrepareAndExecute(h, 'DROP TABLE IF EXISTS part')
        Call SqlPrepareAndExecute(h, 'CREATE TABLE part (id INTEGER, name TEXT, price INTEGER)')
        Call SqlPrepare(h, 'INSERT INTO part VALUES (:i, \'An article\', :i * 3)')
        While i < rows
          Call SqlExecute(h)
          Set i = i + 1
  Table Window: tbl
    Maximum Rows in Memory: 32000
)";

Measurement Filling(int rows) {
  return [=](benchmark::State& state) {
    WindowedApp app(kProgram);
    app.Run();
    app.Evaluate(Format("Set rows = %ld", rows));
    app.Evaluate("Call Stock()");
    for ([[maybe_unused]] auto iteration : state) {
      app.Evaluate("Call VexTblPopulate(tbl, h, 'SELECT * FROM part', TBL_FillAll)");
    }
    // Rows count from 0, so 30000 rows end at row 29999.
    if (app.Evaluate("VexTblSetRow(tbl, TBL_SetLastRow) + 1 = rows") != "1") {
      state.SkipWithError("the table was not filled");
    }
  };
}

// Ten times the rows, so linear filling gives about 10.
const Comparison kFillGrowth("table-fill-growth", Filling(30000), Filling(3000));

}  // namespace
}  // namespace parlotte

// Tables and lists that are filled from a query, and the way of their rows back to the database.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "platform/controls/list_box.h"
#include "platform/user/clipboard.h"

namespace parlotte {
namespace {

// Runs a small Vex application over a 300-row database table and checks how query rows reach
// tables and lists and go back again. SetUp starts the application and calls its Stock function,
// which connects both handles and makes the rows, so a test body begins with a filled database.
// Tests then evaluate Vex expressions in order against the same running program, and the
// variables, handle state and table rows left by one expression are what the next one sees. What a
// table shows is read through the clipboard. The last test builds its own program with seventeen
// tables to reach the limit on background fills.
class SqlFills : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    app.ExpectValues({{"Stock()", "1"}});
  }

  // The clipboard is emptied first so that a copy which puts nothing there gives an empty string,
  // not the rows of an earlier call. The name is joined to "frm.", so it must be a table of that
  // form.
  std::string Contents(const std::string& table) {
    EmptyClipboard();
    app.Evaluate("VexTblCopyRows(frm." + table + ", 0, 0)");
    return GetClipboardText().value_or("");
  }

  // Row i of part holds id i, name 'part' followed by i, and price i * 1.5, with i running from 0
  // to 299; id 3 is therefore part3 at 4.5. As ids start at 0 and rise by one, an unfiltered query
  // in insertion order gives row numbers equal to ids, which several tests rely on. Handle h fills
  // the tables, while hChange alters the database without disturbing the query that h still has
  // open.
  WindowedApp app{R"(
    Variables
      Sql Handle: h
      Sql Handle: hChange
      Number: n
      Number: first
      Number: last
      Number: fetched
      Number: done
      Number: errors
      String: s
    Internal Functions
      Function: Stock
        Returns
          Boolean:
        Local variables
          Number: i
        Actions
          Set SqlDatabase = 'stock'
          Call SqlConnect(h)
          Call SqlConnect(hChange)
          Call SqlPrepareAndExecute(h, 'CREATE TABLE part (id INTEGER, name VARCHAR(8), price DECIMAL(7, 2))')
          Call SqlPrepare(h, 'INSERT INTO part VALUES (:i, \'part\' || :i, :i * 1.5)')
          While i < 300
            Call SqlExecute(h)
            Set i = i + 1
          Return SqlCommit(h)
    Application Actions
      On VEM_SqlError
        Set errors = errors + 1
        Return FALSE
    Form Window: frm
      Width: 9"
      Height: 4"
      Contents
        Child Table: tblBare
          Width: 4"
          Height: 2"
          Discardable? Yes
          Message Actions
            On VEM_FetchRowDone
              Set fetched = fetched + 1
            On VEM_FetchDone
              Set done = done + 1
        Child Table: tbl
          Left: 4.2"
          Width: 4"
          Height: 2"
          Discardable? Yes
          Contents
            Column: colId
              Data Type: Number
            Column: colPrice
              Data Type: Number
              Format: Currency
          Functions
            Function: Fill
              Returns
                Boolean:
              Actions
                Return VexTblPopulate(tbl, h, 'SELECT price, id INTO :colPrice, :colId FROM part', TBL_FillNormal)
        List Box: lb
          Top: 2.2"
          Sorted? No
        Combo Box: cmb
          Top: 2.2"
          Left: 4.2"
  )"};
};

TEST_F(SqlFills, GiveABareTableTheColumnsOfEachQuery) {
  app.ExpectValues({
      {"VexTblPopulate(frm.tblBare, h, 'SELECT * FROM part WHERE id < 2', TBL_FillAll)", "1"},
      {"VexTblGetColumnTitle(VexTblGetColumnWindow(frm.tblBare, 3, COL_GetPos), s, 20)", "5"},
      {"s", "price"},
  });
  EXPECT_EQ(Contents("tblBare"), "0\tpart0\t0\r\n1\tpart1\t1.5\r\n");
  // The bind variable is read when the statement runs: -1 matches no id and the table stays empty,
  // and after Set n = 7 the next fill shows part7. The single field in that row also shows that
  // the three columns of the first query are gone.
  app.ExpectValues({
      {"Set n = -1"},
      {"VexTblPopulate(frm.tblBare, h, 'SELECT name FROM part WHERE id = :n', TBL_FillAll)", "1"},
      {"VexTblAnyRows(frm.tblBare, 0, 0)", "0"},
      {"Set n = 7"},
      {"VexTblPopulate(frm.tblBare, h, '', TBL_FillAll)", "1"},
  });
  EXPECT_EQ(Contents("tblBare"), "part7\r\n");
}

TEST_F(SqlFills, ShowValuesInTheFormatsOfDesignedColumns) {
  // The first query yields three columns for a table designed with two, so the fill fails and adds
  // no rows. A statement that is no query fails too. For the unknown column the fill gives 0 and
  // VEM_SqlError adds 1 to errors, hence the sum of 1.
  app.ExpectValues({
      {"VexTblPopulate(frm.tbl, h, 'SELECT * FROM part', TBL_FillAll)", "0"},
      {"VexTblAnyRows(frm.tbl, 0, 0)", "0"},
      {"VexTblPopulate(frm.tbl, h, 'DELETE FROM part', TBL_FillAll)", "0"},
      {"VexTblPopulate(frm.tbl, h, 'SELECT oops FROM part', TBL_FillAll) + errors", "1"},
      {"VexTblPopulate(frm.tbl, h, 'SELECT name, price FROM part WHERE id = 3', TBL_FillAll)", "1"},
  });
  // Without an INTO clause, values go to the columns in order, so the name lands in colId although
  // that is a Number column. Row 3 costs 3 * 1.5 = 4.5, which the Currency format shows as $4.50.
  EXPECT_EQ(Contents("tbl"), "part3\t$4.50\r\n");
}

// Painting fetches when no code of the table's form is running.
TEST_F(SqlFills, FetchIntoVariablesAsRowsAreShownAndAgainOnceDropped) {
  app.ExpectValues({{"frm.tbl.Fill()", "1"}});
  // Scrolling to the bottom makes the table fetch through to its last row, 299. Column 1 is colId
  // even though the query selects price first, because INTO names the targets: the ids 0 to 299
  // add up to 300 * 299 / 2 = 44850. Row 2 is then fetched again and its price is 2 * 1.5 = 3.
  SendMessage(app["tbl"], WM_VSCROLL, SB_BOTTOM);
  app.desktop.Pump();
  app.ExpectValues({
      {"VexTblQueryVisibleRange(frm.tbl, first, last)", "1"},
      {"last", "299"},
      {"VexTblColumnSum(frm.tbl, 1, 0, 0)", "44850"},
      {"VexTblFetchRow(frm.tbl, 2) * frm.tbl.colPrice", "3"},
      {"SqlDisconnect(h) + VexTblFetchRow(frm.tbl, 150)", "1"},
  });
}

// In result-set mode the rows of one table's query are found again once the database has changed.
TEST_F(SqlFills, GiveUpARowDeletedAndShowARowUpdatedSinceTheQueryRan) {
  // Rows 250 and 251 lie far below the visible part when hChange alters them, so their fetch comes
  // after the change. The deleted one is reported as such and keeps its row number: 251 is still
  // found at row 251, with its new name.
  app.ExpectValues({
      {"SqlSetResultSet(h, TRUE)", "1"},
      {"VexTblPopulate(frm.tblBare, h, 'SELECT id, name FROM part', TBL_FillNormal)", "1"},
      {"SqlPrepareAndExecute(hChange, 'DELETE FROM part WHERE id = 250')", "1"},
      {"SqlPrepareAndExecute(hChange, 'UPDATE part SET name = \\'new\\' WHERE id = 251')", "1"},
      {"VexTblFetchRow(frm.tblBare, 250) = TBL_RowDeleted", "1"},
      {"VexTblFetchRow(frm.tblBare, 251) = TBL_RowFetched", "1"},
      {"frm.tblBare#1 || ' ' || frm.tblBare#2", "251 new"},
  });
}

TEST_F(SqlFills, InTheBackgroundFetchARowAtEachTick) {
  app.ExpectValues({
      {"VexTblPopulate(frm.tblBare, h, 'SELECT id FROM part WHERE id < 30', TBL_FillAllBackground)",
       "1"},
  });
  // Counting from a later moment leaves out whatever was fetched at the start. Four rows in 1000
  // of time means one tick in 250, so 30 rows need about 7500; after 3000 the fill is still
  // running, and the further 10000 are ample for it to end once.
  app.desktop.PassTime(2000);
  app.ExpectValues({{"Set n = fetched"}});
  app.desktop.PassTime(1000);
  app.ExpectValues({{"fetched - n", "4"}, {"done", "0"}});
  app.desktop.PassTime(10000);
  app.ExpectValues({{"fetched", "30"}, {"done", "1"}});
}

TEST_F(SqlFills, WriteEditedNewAndMarkedRowsBack) {
  const std::string fill =
      "VexTblPopulate(frm.tbl, h, 'SELECT id, price FROM part WHERE id < 4 ORDER BY id', "
      "TBL_FillAll)";
  // The selection from 0 to -1 covers the whole cell, so the typed 9 replaces 1.5 instead of being
  // added to it.
  app.ExpectValues({{fill, "1"}, {"VexTblSetFocusCell(frm.tbl, 1, frm.tbl.colPrice, 0, -1)", "1"}});
  app.desktop.Type("9");
  // The edit is ended before the rows are written back. The new row gets number 4, after rows 0 to
  // 3, and becomes the row that colId refers to. Updates and inserts clear the flags ROW_Edited
  // and ROW_New, which is what the check with VexTblAnyRows shows.
  app.ExpectValues({
      {"VexTblKillEdit(frm.tbl) AND VexTblInsertRow(frm.tbl, TBL_MaxRow) = 4", "1"},
      {"Set frm.tbl.colId = -1"},
      {"SqlPrepare(hChange, 'UPDATE part SET price = :frm.tbl.colPrice WHERE id = :frm.tbl.colId')",
       "1"},
      {"VexTblDoUpdates(frm.tbl, hChange, TRUE)", "1"},
      {"SqlPrepare(hChange, 'INSERT INTO part (id) VALUES (:frm.tbl.colId)')", "1"},
      {"VexTblDoInserts(frm.tbl, hChange, TRUE)", "1"},
      {"VexTblAnyRows(frm.tbl, ROW_New | ROW_Edited, 0)", "0"},
      {"VexTblSetRowFlags(frm.tbl, 2, ROW_MarkDeleted, TRUE)", "1"},
      {"VexTblSetRowFlags(frm.tbl, 3, ROW_MarkDeleted, TRUE)", "1"},
      {"SqlPrepare(hChange, 'DELETE FROM part WHERE id = :frm.tbl.colId')", "1"},
      {"VexTblDoDeletes(frm.tbl, hChange, ROW_MarkDeleted)", "1"},
  });
  // The first comparison is of the table after the marked rows 2 and 3 have left it; the second is
  // of the database, read anew in the order of id, so -1 moves to the top. Its price is blank
  // because the INSERT names only id.
  EXPECT_EQ(Contents("tbl"), "0\t$0.00\r\n1\t$9.00\r\n-1\t\r\n");
  app.ExpectValues({{fill, "1"}});
  EXPECT_EQ(Contents("tbl"), "-1\t\r\n0\t$0.00\r\n1\t$9.00\r\n");
}

TEST_F(SqlFills, GiveAListALineForEachRow) {
  // Filling replaces what the list held: the count is 300, not 301 with 'old'. A NULL leaves an
  // empty field between two tabs. A query with INTO is refused, and so is a window that is a
  // table.
  app.ExpectValues({
      {"VexListAdd(frm.lb, 'old')", "0"},
      {"VexListPopulate(frm.lb, h, 'SELECT id, NULL, name FROM part')", "1"},
      {"VexListQueryCount(frm.lb)", "300"},
      {"VexListQueryTextX(frm.lb, 12)", "12\t\tpart12"},
      {"VexListPopulate(frm.cmb, h, '') * VexListQueryCount(frm.cmb)", "300"},
      {"VexListPopulate(frm.lb, h, 'SELECT id INTO :n FROM part')", "0"},
      {"VexListPopulate(frm.tbl, h, 'SELECT id FROM part')", "0"},
  });
}

// A column takes its display width and five characters more: 11 for an integer, 8 for the name.
// One column is as wide as its longest line and a seventh; "part299" has seven characters.
TEST_F(SqlFills, SpaceAListsColumnsByTheirDisplayWidths) {
  const auto extent = [&] { return SendMessage(app["lb"], LB_GETHORIZONTALEXTENT).number(); };
  app.ExpectValues({{"VexListPopulate(frm.lb, h, 'SELECT name FROM part')", "1"}});
  const int oneColumn = extent();
  app.ExpectValues({{"VexListPopulate(frm.lb, h, 'SELECT id, name FROM part')", "1"}});
  // Tab stops count in quarters of a character's width: 11 + 5 = 16 characters end the first
  // column at 64, and 8 + 5 = 13 more end the second at 116.
  EXPECT_EQ(GetListTabStops(app["lb"]), (std::vector<int>{4 * 16, 4 * (16 + 13)}));
  // One column is 7 + 1 = 8 characters wide and two are 29, so multiplying crosswise compares the
  // widths without the rounding of a division.
  EXPECT_EQ(extent() * 8, oneColumn * (16 + 13));
}

std::string SeventeenTables() {
  std::string program = R"(
    Variables
      Sql Handle: h
      Number: done
    Form Window: frm
      Contents
)";
  // The spaces matter, since the outline's nesting is read from the indentation: the tables belong
  // under the Contents of frm. They share one counter, done.
  for (int i = 1; i <= 17; ++i) {
    program += "        Child Table: t" + std::to_string(i) +
               "\n          Message Actions\n            On VEM_FetchDone\n"
               "              Set done = done + 1\n";
  }
  return program;
}

TEST(SqlBackgroundFills, AreSixteenAtMost) {
  WindowedApp app(SeventeenTables());
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({{"Set SqlDatabase = 'few'"},
                    {"SqlConnect(h)", "1"},
                    {"SqlPrepareAndExecute(h, 'CREATE TABLE part (id INTEGER)')", "1"},
                    {"SqlPrepareAndExecute(h, 'INSERT INTO part VALUES (1)')", "1"}});
  const auto fill = [](int table) {
    return "VexTblPopulate(frm.t" + std::to_string(table) +
           ", h, 'SELECT id FROM part', TBL_FillAllBackground)";
  };
  for (int table = 1; table <= 16; ++table) app.ExpectValues({{fill(table), "1"}});
  // Table 17 is refused while sixteen fills are under way, but table 16 may start again because it
  // already has a place. That restart replaces its earlier fill, so done reaches 16 and not 17.
  // Once the fills have ended, their places are free for table 17.
  app.ExpectValues({{fill(17), "0"}, {fill(16), "1"}});
  app.desktop.PassTime(2000);
  app.ExpectValues({{"done", "16"}, {fill(17), "1"}});
}

}  // namespace
}  // namespace parlotte

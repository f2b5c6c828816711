// Query tables: their columns come from the column settings stored in the item, their rows from the
// stored query, and their edits go back to its table.
#include <gtest/gtest.h>

#include "harness/outline/query_bytes.h"
#include "harness/runtime/windowed_app.h"
#include "harness/services/message_boxes.h"
#include "platform/controls/button.h"
#include "platform/user/clipboard.h"
#include "table/table.h"
#include "windows/colors.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

// Runs tables that are defined by a stored query and stored column settings, checking how they
// fill from a database, write edits back, compile and look. Program() builds the source text of an
// application around the two stored blocks, and its Stock() function creates the part table that
// the query reads. Stock() therefore has to run before a table is populated, which the QueryTables
// fixture does in SetUp() and the separate tests do themselves. Tests about design mode open the
// form in ItemWindows without running a program, so they need no database.
const StoredQuery kPartsQuery{
    .database = "depot",
    .password = "pw",
    .keys = {1},
    .texts = {"SELECT id, name, price", "FROM part", "", "id = :%s", "ORDER BY id"}};

// Only Price has a picture, which is why its values appear with two decimals in the copied rows.
const std::vector<StoredColumn> kPartsColumns = {
    {.title = "Id", .sqlName = "id", .sqlType = 1},
    {.title = "Name", .sqlName = "name", .sqlType = 4},
    {.title = "Price", .sqlName = "price", .sqlType = 2, .picture = "0.00"},
};

// The links are appended as they are to the attributes of tblQ, so they must bring the indentation
// of its other attributes and end their own lines.
std::string Program(const StoredQuery& query, std::string_view links,
                    const std::vector<StoredColumn>& columns = kPartsColumns) {
  // Auto Execute is off because the table cannot fill before Stock() has made the data. Stock()
  // commits its rows and empties SqlDatabase after connecting, so the table depends on the
  // database name in its stored definition. NameOf() clears s before it fetches, so that an id
  // without a row gives an empty string and not the name found by the call before.
  return R"(
    Variables
      Sql Handle: h
      Number: n
      String: s
    Internal Functions
      Function: Stock
        Returns
          Boolean:
        Actions
          Set SqlDatabase = 'depot'
          Call SqlConnect(h)
          Call SqlPrepareAndExecute(h, 'CREATE TABLE part (id INTEGER PRIMARY KEY, name VARCHAR(8), price DECIMAL(7, 2))')
          Call SqlPrepareAndExecute(h, 'INSERT INTO part VALUES (1, \'bolt\', 0.5), (2, \'nut\', 0.25), (3, \'gear\', 12)')
          Call SqlCommit(h)
          Set SqlDatabase = ''
          Return TRUE
      Function: NameOf
        Returns
          String:
        Parameters
          Number: nId
        Actions
          Call SqlPrepareAndExecute(h, 'SELECT name INTO :s FROM part WHERE id = :nId')
          Set s = ''
          Call SqlFetchNext(h, n)
          Call SqlPrepareAndExecute(h, 'COMMIT')
          Return s
    Form Window: frm
      Width: 6"
      Height: 3"
      Contents
        Fennick Child Window: tblQ
)" + DataBlockText("FENNICKQUERYDEF", QueryDefinitionBytes(query)) +
         DataBlockText("FENNICKCOLUMNINFO", QueryColumnBytes(columns)) + R"(
          Width: 5"
          Height: 2"
          Auto Execute? No
)" + std::string(links);
}

class QueryTables : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    app.ExpectValues({{"Stock()", "1"}});
  }

  std::string Rows() {
    // Emptied first, so that a copy that fails gives an empty text and not the rows of an earlier
    // one.
    EmptyClipboard();
    app.Evaluate("VexTblCopyRows(frm.tblQ, 0, 0)");
    return GetClipboardText().value_or("");
  }

  WindowedApp app{Program(kPartsQuery, "")};
};

TEST_F(QueryTables, FillFromTheStoredQueryWithTheColumnsOfItsSettings) {
  // Adding 1 to column 1 shows that it holds a number. The settings describe three columns; the
  // fourth is the row id, which is 3 for gear.
  app.ExpectValues({
      {"VexFennickTblPopulate(frm.tblQ)", "1"},
      {"VexTblGetColumnTitle(VexTblGetColumnWindow(frm.tblQ, 3, COL_GetPos), s, 20)", "5"},
      {"s", "Price"},
      {"frm.tblQ#1 + 1", "2"},
      {"VexTblSetContext(frm.tblQ, 2)", "1"},
      {"frm.tblQ#2 || '!'", "gear!"},
      {"frm.tblQ#4 || ''", "3"},
  });
  // The row id column is not among the copied ones.
  EXPECT_EQ(Rows(), "1\tbolt\t0.50\r\n2\tnut\t0.25\r\n3\tgear\t12.00\r\n");
}

// Each column reports the kind of value of its database type, and a type without a kind is text.
TEST(QueryTableColumns, ReportTheDataTypeOfTheirDatabaseType) {
  // Stock() is not called, since the types come from the settings and need no data.
  WindowedApp app(Program(kPartsQuery, "",
                          {{.title = "Id", .sqlName = "id", .sqlType = 1},
                           {.title = "Name", .sqlName = "name", .sqlType = 4},
                           {.title = "Since", .sqlName = "since", .sqlType = 8},
                           {.title = "Odd", .sqlName = "odd", .sqlType = 30}}));
  ASSERT_TRUE(app.Run()) << app.errors();
  // Turns a position, counted from 1, into the window of the column and asks that for its type.
  const auto typeOf = [&](int position) {
    return app.Evaluate("VexGetDataType(VexTblGetColumnWindow(frm.tblQ, " +
                        std::to_string(position) + ", COL_GetPos))");
  };
  EXPECT_EQ(typeOf(1), "3");
  EXPECT_EQ(typeOf(2), "5");
  EXPECT_EQ(typeOf(3), "2");
  // Type 30 has no kind of its own and gives the same answer as Name, the text column.
  EXPECT_EQ(typeOf(4), "5");
}

TEST_F(QueryTables, WriteEditsBackAndRefill) {
  // Rows count from 0, so row 1 is nut and row 2 is gear. The row flags tell
  // VexFennickTblApplyEdits what to do with these two: one is updated, the other deleted. The
  // inserted row gets no flag from the program and is written all the same. NameOf() then asks the
  // database through the program's own handle, so it sees what was stored and not what the table
  // shows.
  app.ExpectValues({
      {"VexFennickTblPopulate(frm.tblQ)", "1"},
      {"VexTblSetContext(frm.tblQ, 1)", "1"},
      {"Set frm.tblQ#2 = 'washer'"},
      {"VexTblSetRowFlags(frm.tblQ, 1, ROW_Edited, TRUE)", "1"},
      {"VexTblSetRowFlags(frm.tblQ, 2, ROW_MarkDeleted, TRUE)", "1"},
      {"Set n = VexTblInsertRow(frm.tblQ, TBL_MaxRow)"},
      {"VexTblSetContext(frm.tblQ, n)", "1"},
      {"Set frm.tblQ#1 = 7"},
      {"Set frm.tblQ#2 = 'spring'"},
      {"Set frm.tblQ#3 = 3"},
      {"VexFennickTblApplyEdits(frm.tblQ)", "1"},
      {"NameOf(2)", "washer"},
      {"NameOf(3)", ""},
      {"NameOf(7)", "spring"},
  });
  // The table has filled again from the query: gear is gone, and the new row has its price in the
  // column's picture.
  EXPECT_EQ(Rows(), "1\tbolt\t0.50\r\n2\twasher\t0.25\r\n7\tspring\t3.00\r\n");
}

TEST_F(QueryTables, DiscardOrResetEditsByFillingAgain) {
  // VexFennickTblMaybeReset returns 0 and leaves the edit in place, as the copied rows confirm.
  app.ExpectValues({
      {"VexFennickTblPopulate(frm.tblQ)", "1"},
      {"VexTblSetContext(frm.tblQ, 0)", "1"},
      {"Set frm.tblQ#2 = 'rivet'"},
      {"VexFennickTblMaybeReset(frm.tblQ)", "0"},
  });
  EXPECT_EQ(Rows(), "1\trivet\t0.50\r\n2\tnut\t0.25\r\n3\tgear\t12.00\r\n");
  EXPECT_EQ(app.Evaluate("VexFennickTblDiscardEdits(frm.tblQ)"), "1");
  // Taking the boxes proves that the user was asked; the result 1 and the restored rows show that
  // the edit was then dropped.
  EXPECT_EQ(app.TakeBoxes(), "Discard edits?");
  EXPECT_EQ(Rows(), "1\tbolt\t0.50\r\n2\tnut\t0.25\r\n3\tgear\t12.00\r\n");
  // No new context is set after the refill: the assignment and the check both act on the first
  // row.
  app.ExpectValues({
      {"Set frm.tblQ#2 = 'rivet'"},
      {"VexFennickTblReset(frm.tblQ)", "1"},
      {"frm.tblQ#2", "bolt"},
  });
}

// The conditions of "Object Links" narrow the query; a column that does not exist fails it.
TEST(QueryTableLinks, AddTheirConditionsToTheQuery) {
  // Price above 0.3 leaves bolt and gear, id below 3 leaves bolt and nut, so only bolt meets both.
  // Columns are numbered from 1, and the links need not follow their order.
  WindowedApp app(Program(kPartsQuery,
                          "          Object Links\n            Column: 3\n"
                          "              Condition: > 0.3\n            Column: 1\n"
                          "              Condition: < 3\n"));
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({{"Stock()", "1"}, {"VexFennickTblPopulate(frm.tblQ)", "1"}});
  EmptyClipboard();
  app.Evaluate("VexTblCopyRows(frm.tblQ, 0, 0)");
  EXPECT_EQ(GetClipboardText().value_or(""), "1\tbolt\t0.50\r\n");
}

TEST(QueryTableLinks, MustNameAColumnOfTheTable) {
  // Column 4 is one more than the settings describe. The row id that a filled table has in that
  // place does not count as a column to link.
  WindowedApp app(Program(kPartsQuery,
                          "          Object Links\n            Column: 4\n"
                          "              Condition: > 1\n"));
  ASSERT_TRUE(app.Run()) << app.errors();
  EXPECT_EQ(app.Evaluate("VexFennickTblPopulate(frm.tblQ)"), "0");
  EXPECT_EQ(app.TakeBoxes(), "Illegal Fennick table column number.");
}

TEST(QueryTableObjects, OfAQueryShowRowsReadOnlyWithoutTheirRowId) {
  StoredQuery query = kPartsQuery;
  // This flag is the one difference from the definition of the other tests, so the missing row id
  // and the read-only columns both come from it.
  query.flags = 0x01;
  WindowedApp app(Program(query, ""));
  ASSERT_TRUE(app.Run()) << app.errors();
  // The dot makes the empty value visible: column 4, which would hold the row id, adds nothing to
  // it.
  app.ExpectValues({
      {"Stock()", "1"},
      {"VexFennickTblPopulate(frm.tblQ)", "1"},
      {"VexTblSetContext(frm.tblQ, 2)", "1"},
      {"frm.tblQ#4 || '.'", "."},
      {"VexTblQueryColumnFlags(frm.tblQ#2, COL_Editable)", "0"},
  });
}

TEST(QueryTableColumns, HaveTheTypesOfTheirSettingsInCompiledCode) {
  WindowedApp app(Program(kPartsQuery, ""));
  ASSERT_TRUE(app.Run()) << app.errors();
  // A result of 0 means that the expression compiles. Price is a number and can be multiplied;
  // Name is a string and cannot. Columns 4 and 9, which the settings do not describe, can be
  // joined as strings.
  EXPECT_EQ(app.ErrorIn("tblQ#3 * 2", "frm"), 0);
  EXPECT_EQ(app.ErrorIn("tblQ#2 || tblQ#4 || tblQ#9", "frm"), 0);
  EXPECT_NE(app.ErrorIn("tblQ#2 * 2", "frm"), 0);
}

// The parts query, shown in a font and colours of its own.
StoredQuery InFontAndColors(std::string face, int16_t height, uint32_t text, uint32_t window) {
  // Works on a copy, as other tests share kPartsQuery.
  StoredQuery query = kPartsQuery;
  query.fontFace = std::move(face);
  query.fontHeight = height;
  query.textColor = text;
  query.windowColor = window;
  return query;
}

// The editor shows the columns, the font and the colours of the stored definition.
TEST(QueryTableColumns, ShowInDesignMode) {
  const StoredQuery query = InFontAndColors("Liberation Serif", -16, 0x0000FF, 0xC0C0C0);
  // Cuts off the variables and functions, since the item windows need only the form. Both calls
  // build the same text, so the position found in one holds for the other.
  ItemWindows app(Program(query, "").substr(Program(query, "").find("    Form Window")));
  app.Open("frm", WindowMode::kDesign);
  const HWND table = app["tblQ"];
  ASSERT_TRUE(table);
  // Three columns from the settings and one for the row id.
  EXPECT_EQ(SendMessage(table, TBM_QueryColumnCount).number(), 4);
  EXPECT_EQ(WndGetItemColors(table).text, 0x0000FFu);
  EXPECT_EQ(WndGetItemColors(table).back, 0xC0C0C0u);
  EXPECT_EQ(WndGetFontDesc(table).face, "Liberation Serif");
  // A negative height is in pixels: 16 * 72 / 96 = 12 points.
  EXPECT_EQ(WndGetFontDesc(table).points, 12);
}

// A running table shows the font and colours of its definition, and its columns their pictures.
TEST(QueryTableColumns, ShowTheLookOfTheirDefinitionWhenRunning) {
  const StoredQuery query = InFontAndColors("Liberation Mono", -20, 0x800000, 0x00FFFF);
  WindowedApp app(Program(query, ""));
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({{"Stock()", "1"}, {"VexFennickTblPopulate(frm.tblQ)", "1"}});
  const HWND table = app["tblQ"];
  EXPECT_EQ(WndGetItemColors(table).text, 0x800000u);
  EXPECT_EQ(WndGetItemColors(table).back, 0x00FFFFu);
  EXPECT_EQ(WndGetFontDesc(table).face, "Liberation Mono");
  // By the same rule 20 pixels are 15 points.
  EXPECT_EQ(WndGetFontDesc(table).points, 15);
  app.ExpectValues({{"VexTblSetContext(frm.tblQ, 0)", "1"},
                    {"VexFmtGetPicture(frm.tblQ#3, s)", "1"},
                    {"s", "0.00"},
                    {"VexFmtGetPicture(frm.tblQ#1, s)", "0"}});
  app.desktop.Shot("query-table-look");
}

// A query shows one row at a time: in the field view, or in the form view with its browse bar.
TEST(QueryTableViews, FollowTheViewAndTheBrowseBar) {
  // The table view reads back as 1, the form view as 2 and the field view as 3. A browse bar turns
  // the field view of a query into the form view, and a plain child table gives the form view even
  // without one.
  const struct {
    std::string_view type;
    std::string_view attributes;
    int view;
  } cases[] = {
      {"Fennick Child Window", "View: Field", 3},
      {"Fennick Child Window", "View: Field\n      Browse Bar? Yes", 2},
      {"Fennick Child Window", "View: Table", 1},
      {"Child Table", "View: Field", 2},
  };
  for (const auto& [type, attributes, view] : cases) {
    ItemWindows app("Form Window: frm\n  Contents\n    " + std::string(type) + ": tbl\n      " +
                    std::string(attributes) + "\n");
    app.Open("frm", WindowMode::kDesign);
    ASSERT_TRUE(app["tbl"]) << type;
    EXPECT_EQ(SendMessage(app["tbl"], TBM_QueryView).number(), view) << type << " " << attributes;
  }
}

TEST(QueryTableColumns, ThatAreDamagedAreReportedAndLeftOut) {
  ByteVector columns = QueryColumnBytes(kPartsColumns);
  // Two bytes short, the block ends inside its last column.
  columns.resize(columns.size() - 2);
  // Has to exist before the form opens, because the box appears while the table is being created.
  MessageBoxes boxes;
  ItemWindows app("Form Window: frm\n  Contents\n    Fennick Child Window: tblQ\n" +
                  DataBlockText("FENNICKCOLUMNINFO", columns));
  app.Open("frm", WindowMode::kDesign);
  ASSERT_TRUE(app["tblQ"]);
  // With the whole block there would be four columns.
  EXPECT_EQ(SendMessage(app["tblQ"], TBM_QueryColumnCount).number(), 1);
  EXPECT_EQ(boxes.Take(), std::vector<std::string>{"Cannot read file."});
}

// A column kept as radio buttons or a check box shows its cell by them, and a click sets the cell.
TEST(QueryTableColumns, ShowTheirButtonsAndSetTheirCells) {
  using namespace std::string_literals;
  StoredQuery query = kPartsQuery;
  // The name is selected twice, so that radio buttons and a check box can each show the same value
  // in a column of their own.
  query.texts[0] = "SELECT id, name, name";
  // The extra text is a list of strings, each ended by a zero byte, with one more zero at the end.
  // Radio buttons have the title and then pairs of label and value; the check box has the title,
  // the value when checked and the value when not. The s suffix is needed because a plain literal
  // would be cut at its first zero.
  const std::vector<StoredColumn> columns = {
      {.title = "Id", .sqlName = "id", .sqlType = 1},
      {.title = "Kind",
       .sqlName = "name",
       .sqlType = 4,
       .extra = "Kind\0Bolt\0bolt\0Nut\0nut\0\0"s,
       .flags = COL_RadioButtons,
       .listKind = 2},
      {.title = "Nut?",
       .sqlName = "name",
       .sqlType = 4,
       .extra = "Nut?\0nut\0bolt\0\0"s,
       .flags = COL_CheckBox,
       .listKind = 3},
  };
  std::string program =
      Program(query, "          View: Field\n          Browse Bar? Yes\n", columns);
  // The field of Id is as tall as its hundred characters need: the buttons are further down.
  program.replace(program.find("Height: 2\""), 10, "Height: 5\"");
  // The form grows along with the table, which is now 5 inches high and would not fit into 3. The
  // search finds the form's height, as the table's was changed to another number.
  program.replace(program.find("Height: 3\""), 10, "Height: 6\"");
  WindowedApp app(program);
  ASSERT_TRUE(app.Run()) << app.errors();
  app.ExpectValues({{"Stock()", "1"}, {"VexFennickTblPopulate(frm.tblQ)", "1"}});
  // Finds a button by its label among the visible windows inside the table, and gives a null
  // handle if there is none, which the ASSERT_TRUE below catches before any click.
  const auto control = [&](std::string_view label) {
    for (HWND window : DescendantWindows(app["tblQ"])) {
      if (GetWindowText(window) == label && IsWindowVisible(window)) return window;
    }
    return HWND{};
  };
  const auto isChecked = [](HWND button) { return SendMessage(button, BM_GETCHECK).number() != 0; };
  app.desktop.Pump();
  ASSERT_TRUE(control("Nut?"));
  // The first row holds bolt, which selects the Bolt button and is also the unchecked value of the
  // check box.
  EXPECT_TRUE(isChecked(control("Bolt")));
  EXPECT_FALSE(isChecked(control("Nut?")));

  app.desktop.Click(control("Nut?"));
  app.desktop.Click(control("Nut"));
  // Each click has written the value behind its button, nut, into its own cell, and has marked the
  // row as edited without help from the program. Moving the focus to row 2 then brings up gear, a
  // value that no button stands for.
  app.ExpectValues({{"VexTblSetContext(frm.tblQ, 0)", "1"},
                    {"frm.tblQ#2 || frm.tblQ#3", "nutnut"},
                    {"VexTblQueryRowFlags(frm.tblQ, 0, ROW_Edited)", "1"},
                    {"VexTblSetFocusRow(frm.tblQ, 2)", "1"}});
  app.desktop.Pump();
  EXPECT_TRUE(isChecked(control("Bolt"))) << "the default button, for a value of none";
  EXPECT_FALSE(isChecked(control("Nut?")));
  // Showing the default button does not change the cell, which still holds gear.
  app.ExpectValues({{"VexTblSetContext(frm.tblQ, 2)", "1"}, {"frm.tblQ#2", "gear"}});
}

}  // namespace
}  // namespace parlotte

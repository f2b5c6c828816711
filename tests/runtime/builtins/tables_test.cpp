// Tables as application code drives them.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "platform/user/clipboard.h"
#include "table/table.h"

namespace parlotte {
namespace {

// Drives two tables with Vex calls and compares the values returned and the rows as copied text.
// The handle t stands for tbl, which keeps its rows and is filled by pasting tab-separated lines;
// tblLong makes its rows on demand in its VEM_FetchRow handler. Expressions run in order on one
// live application, so context row, focus, flags and column order carry over from one to the next
// within a test. A separate test with its own form covers focus that is asked for during a
// validation.
class TableBuiltins : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    app.ExpectValues({{"Set t = frm.tbl"}});
  }

  // Pasted rows are added after those already there, so a test that wants a fresh start must reset
  // the table first.
  void Paste(std::string_view rows) {
    SetClipboardText(rows);
    app.ExpectValues({{"VexTblPasteRows(t)", "1"}});
  }

  // Copies with no flags asked for or excluded, in the columns' present order and without hidden
  // columns. Emptying the clipboard first keeps the text of an earlier paste from passing for the
  // table's contents.
  std::string Contents() {
    EmptyClipboard();
    app.Evaluate("VexTblCopyRows(t, 0, 0)");
    return GetClipboardText().value_or("");
  }

  // The handler of tblLong answers for rows 0 to 499, each holding its own number, and ends the
  // range when asked for row 500. The counter fetched shows how many rows the table has really
  // asked for.
  WindowedApp app{R"(
    Variables
      Window Handle: t
      Window Handle: h
      Number: n
      Number: first
      Number: last
      Number: fetched
      Boolean: b
      String: s
    Form Window: frm
      Width: 9"
      Height: 4"
      Contents
        Child Table: tbl
          Width: 4"
          Height: 3"
          Discardable? No
          Contents
            Column: colName
            Column: colCount
              Data Type: Number
        Child Table: tblLong
          Left: 4.2"
          Width: 4"
          Height: 3"
          Discardable? Yes
          Contents
            Column: colRow
              Data Type: Number
              Editable? No
          Message Actions
            On VEM_FetchRow
              If lParam = 500
                Return TBL_NoMoreRows
              Set fetched = fetched + 1
              Set colRow = lParam
              Return TBL_RowFetched
  )"};
};

TEST_F(TableBuiltins, PasteSortAddUpAndCopyRows) {
  // Rows may end in CR LF or in LF alone, and the third field is dropped because the table has two
  // columns. With no row selected the average is 0, as is the sum of a column 3 that does not
  // exist.
  Paste("b\t10\r\nA\t9\textra\n");
  app.ExpectValues({
      {"VexTblColumnSum(t, 2, 0, 0)", "19"},
      {"VexTblColumnAverage(t, 2, 0, 0)", "9.5"},
      {"VexTblColumnAverage(t, 2, ROW_Selected, 0) + VexTblColumnSum(t, 3, 0, 0)", "0"},
  });
  // Column 2 sorts by number: 9 comes before 10, where a comparison as text would put "10" first.
  // Both columns give the same order, so one pair of expectations serves for both.
  for (const std::string column : {"1", "2"}) {
    app.ExpectValues({{"VexTblSortRows(t, " + column + ", TBL_SortIncreasing)", "1"}});
    EXPECT_EQ(Contents(), "A\t9\r\nb\t10\r\n");
    app.ExpectValues({{"VexTblSortRows(t, " + column + ", TBL_SortDecreasing)", "1"}});
    EXPECT_EQ(Contents(), "b\t10\r\nA\t9\r\n");
  }
  // A discardable table can neither be sorted nor pasted into. Moving colCount to position 1 sets
  // up the next paste.
  app.ExpectValues({
      {"VexTblSortRows(frm.tblLong, 1, TBL_SortIncreasing) OR VexTblPasteRows(frm.tblLong)", "0"},
      {"VexTblSetColumnPos(frm.tbl.colCount, 1)", "1"},
  });
  // Fields are pasted by position, so 3 goes to colCount and c to colName, and a lone CR also ends
  // a row. The sum still asks for column 2 and gets 10 + 9 + 3 = 22: that number is the column's
  // id, which stays with it when it moves.
  Paste("3\tc\r\tempty");
  EXPECT_EQ(Contents(), "10\tb\r\n9\tA\r\n3\tc\r\n\tempty\r\n");
  app.ExpectValues(
      {{"VexTblColumnSum(t, 2, 0, 0)", "22"}, {"VexHideWindow(frm.tbl.colCount)", "1"}});
  EXPECT_EQ(Contents(), "b\r\nA\r\nc\r\nempty\r\n");
}

TEST_F(TableBuiltins, DeleteARowWithOrWithoutKeepingTheNumbers) {
  Paste("d\t0\nc\t1\nb\t2\na\t3\n");
  // Row 65537 is 65536 + 1, and must be refused instead of being cut to 16 bits and taken for row
  // 1. With TBL_Adjust the deleted row leaves a gap: row 1 answers as deleted and b, with count 2,
  // is still row 2.
  app.ExpectValues({
      {"VexTblDeleteRow(t, 65537, TBL_Adjust) OR VexTblSetContext(t, 65537)", "0"},
      {"VexTblDeleteRow(t, 1, TBL_Adjust)", "1"},
      {"VexTblFetchRow(t, 1) = TBL_RowDeleted", "1"},
      {"VexTblFetchRow(t, 2) * frm.tbl.colCount", "2"},
      {"VexTblSortRows(t, 1, TBL_SortIncreasing)", "1"},
  });
  EXPECT_EQ(Contents(), "a\t3\r\nb\t2\r\nd\t0\r\n");
  app.ExpectValues({{"VexTblReset(t) AND NOT VexTblAnyRows(t, 0, 0)", "1"}});
  Paste("d\t0\nc\t1\nb\t2\n");
  // With TBL_NoAdjust the rows below move up, so b with its count of 2 is now found at row 1.
  app.ExpectValues({
      {"VexTblDeleteRow(t, 1, TBL_NoAdjust)", "1"},
      {"VexTblFetchRow(t, 1) * frm.tbl.colCount", "2"},
      {"VexTblInsertRow(t, TBL_TempRow) = TBL_Error", "1"},
  });
}

TEST_F(TableBuiltins, FindRowsByTheirFlagsAndStepOverHiddenOnes) {
  Paste("a\nb\nc\nd\n");
  // Rows 1 and 3 are the visible ones. A step beyond the last gives an error and leaves the focus
  // on row 3. The flag is then set on rows that are new and not hidden, so the search upwards from
  // row 1 finds nothing, hidden row 0 being unflagged.
  app.ExpectValues({
      {"VexTblSetRowFlags(t, 0, ROW_Hidden, TRUE) AND VexTblSetRowFlags(t, 2, ROW_Hidden, TRUE)",
       "1"},
      {"VexTblSetRow(t, TBL_SetFirstRow)", "1"},
      {"VexTblSetRow(t, TBL_SetNextRow)", "3"},
      {"VexTblSetRow(t, TBL_SetNextRow) = TBL_Error", "1"},
      {"VexTblQueryFocus(t, n, h) * n", "3"},
      {"VexTblSetRow(t, TBL_SetPrevRow)", "1"},
      {"VexTblSetRow(t, TBL_SetLastRow)", "3"},
      {"VexTblSetFlagsAnyRows(t, ROW_UnusedFlag1, TRUE, ROW_New, ROW_Hidden)", "1"},
      {"Set n = TBL_MinRow"},
      {"VexTblFindNextRow(t, n, ROW_UnusedFlag1, 0)", "1"},
      {"n", "1"},
      {"VexTblFindPrevRow(t, n, ROW_UnusedFlag1, 0)", "0"},
  });
}

TEST_F(TableBuiltins, FetchADynamicRangeOnlyAsFarAsItIsReached) {
  app.ExpectValues({
      {"VexTblSetRange(frm.tblLong, 0, 40000)", "0"},
      {"VexTblSetRange(frm.tblLong, 0, TBL_MaxRow)", "1"},
  });
  app.desktop.Pump();
  // Painting asks for about as many rows as fit in the window, far fewer than 500. The bounds are
  // loose because the exact number depends on the row height.
  app.ExpectValues({{"fetched > 5 AND fetched < 40", "1"}});
  SetFocus(app["tblLong"]);
  // Going to the end makes the table fetch until the handler says TBL_NoMoreRows, which turns the
  // open range into 0 to 499. The sum over it is 500 * 499 / 2 = 124750.
  app.desktop.Press("End");
  app.ExpectValues({
      {"VexTblQueryFocus(frm.tblLong, n, h)", "1"},
      {"n", "499"},
      {"VexTblQueryScroll(frm.tblLong, n, first, last)", "1"},
      {"last - first", "499"},
      {"VexTblColumnSum(frm.tblLong, 1, 0, 0)", "124750"},
  });
}

TEST_F(TableBuiltins, ShapeColumnsPanesAndTheRowHeader) {
  // The new column stands first but has id 3, after the two designed ones, and colName moves to
  // position 2: 3 * 10 + 2 = 32. Titles are cut to the length asked for. VexTblDestroyColumns
  // gives 0 and column 3 lives on, as the later calls on it show. In the lower pane rows are
  // numbered from -32750. The final -2 adds two answers of -1, for a table asked as a column and a
  // column asked as a table.
  app.ExpectValues({
      {"VexTblCreateColumn(t, 1, 1.5, 10, 'Extra')", "3"},
      {"Set h = VexTblGetColumnWindow(t, 1, COL_GetPos)"},
      {"VexTblQueryColumnID(h) * 10 + VexTblQueryColumnPos(frm.tbl.colName)", "32"},
      {"VexTblGetColumnTitle(h, s, 3)", "3"},
      {"s", "Ext"},
      {"VexTblQueryColumnWidth(h, n)", "1"},
      {"n", "1.5"},
      {"VexTblDestroyColumns(t)", "0"},
      {"VexTblDefineRowHeader(t, 'No.', 40, TBL_RowHdr_Visible, h)", "1"},
      {"VexTblQueryRowHeader(t, s, 9, n, first, h)", "1"},
      {"s", "No."},
      {"first = TBL_RowHdr_Visible", "1"},
      {"VexTblQueryColumnID(h)", "3"},
      {"VexTblDefineSplitWindow(t, 3, TRUE)", "1"},
      {"VexTblInsertRow(t, TBL_MinSplitRow)", "-32750"},
      {"VexTblSetColumnText(t, 3, 'below') AND VexTblGetColumnText(t, 3, s)", "1"},
      {"s", "below"},
      {"VexTblQuerySplitWindow(t, n, b)", "1"},
      {"b", "1"},
      {"VexTblQueryColumnPos(t) + VexTblQueryView(h)", "-2"},
  });
}

TEST_F(TableBuiltins, KeepTheFocusRowInAnotherView) {
  Paste("a\nb\nc\n");
  // Both unknown view numbers are refused. The focus is moved to row 2 in the form view and must
  // still be there when the columns return.
  app.ExpectValues({
      {"VexTblSetView(t, 4) OR VexTblSetView(t, 0)", "0"},
      {"VexTblSetView(t, TBL_ViewForm) AND VexTblQueryView(t) = TBL_ViewForm", "1"},
      {"VexTblSetRow(t, TBL_SetLastRow)", "2"},
      {"VexTblSetView(t, TBL_ViewColumns) AND VexTblQueryFocus(t, n, h)", "1"},
      {"n", "2"},
  });
}

TEST_F(TableBuiltins, CutMarksTheSelectedRowsAsDeleted) {
  Paste("a\t1\nb\t2\n");
  app.ExpectValues({{"VexTblSetRowFlags(t, 1, ROW_Selected, TRUE)", "1"}});
  // Cutting puts the row on the clipboard but leaves it in the table with ROW_MarkDeleted, so
  // after the paste b is there twice. The copy does not carry the mark, hence a sum of 2 over
  // marked rows and not 4.
  SendMessage(app["tbl"], WM_CUT);
  SendMessage(app["tbl"], WM_PASTE);
  EXPECT_EQ(Contents(), "a\t1\r\nb\t2\r\nb\t2\r\n");
  app.ExpectValues({{"VexTblColumnSum(t, 2, ROW_MarkDeleted, 0)", "2"}});
}

// The focus that a validation asks for is given once the validation is over.
TEST(TableFocusCells, AskedForWhileValidatingAreSetAfterwards) {
  WindowedApp app(R"(
    Variables
      Window Handle: h
      Number: n
      Number: nDuring
    Form Window: frm
      Contents
        Data Field: dfNote
          Message Actions
            On VEM_Validate
              Call VexTblSetFocusCell(frm.tbl, 2, frm.tbl.colCount, 0, -1)
              Call VexTblQueryFocus(frm.tbl, nDuring, h)
              Return VALIDATE_Ok
        Data Field: dfNext
          Top: 0.4"
        Child Table: tbl
          Top: 1"
          Contents
            Column: colName
            Column: colCount
  )");
  ASSERT_TRUE(app.Run()) << app.errors();
  SetClipboardText("a\t1\nb\t2\nc\t3\n");
  app.ExpectValues({{"VexTblPasteRows(frm.tbl)", "1"}});
  // Typing changes the field, so leaving it with Tab runs VEM_Validate. Tab alone would lead to
  // dfNext; the focus must end up inside the table instead, in row 2 of column 2, while the query
  // made during the validation still saw row 0.
  app.desktop.Click(app["dfNote"]);
  app.desktop.Type("x");
  app.desktop.Press("Tab");
  EXPECT_TRUE(IsChild(app["tbl"], GetFocus()));
  app.ExpectValues({{"nDuring", "0"},
                    {"VexTblQueryFocus(frm.tbl, n, h)", "1"},
                    {"n", "2"},
                    {"VexTblQueryColumnID(h)", "2"}});
}

}  // namespace
}  // namespace parlotte

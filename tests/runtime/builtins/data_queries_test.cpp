// The built-ins that find tables and read their columns, and the window built-ins on columns.
#include <gtest/gtest.h>

#include "base/words.h"
#include "harness/runtime/windowed_app.h"
#include "table/table.h"

namespace parlotte {
namespace {

// The table starts with the amounts 10, 20 and 30 in rows 0 to 2. Row 1 is marked as deleted, and
// the context is row 0.
class ColumnBuiltins : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    for (int row = 0; row < 3; ++row) {
      SendMessage(app["tblSales"], TBM_InsertRow, 0, row);
      // The message that sets the cell text names no row. It writes to the context row, so the
      // context has to be set first.
      SendMessage(app["tblSales"], TBM_SetContext, 0, row);
      SendMessage(app["colAmount"], TBM_SetCellText, 0, std::to_string(10 * (row + 1)));
    }
    // The low word is the row and the high word turns the flag on.
    SendMessage(app["tblSales"], TBM_SetRowFlags, ROW_MarkDeleted, MakeLong(1, true));
    SendMessage(app["tblSales"], TBM_SetContext, 0, 0);
  }

  WindowedApp app{R"(
    Variables
      Number: nValues[*]
      String: sNames[*]
      String: s
      Window Handle: hColumn
    Form Window: frm
      Contents
        Pushbutton: pb
        Child Table: tblSales
          Contents
            Column: colName
            Column: colAmount
              Data Type: Number
            Column: colDay
              Data Type: Date/Time
        Child Table: tblOther
  )"};
};

TEST_F(ColumnBuiltins, FindSourcesAndFields) {
  // A table is found from another window of its form, but not from the table itself. The mask
  // chooses columns by data type: 7 finds all three, numbers and strings together leave out
  // colDay, and a mask of 0 finds nothing. A form is no table and has no fields to list.
  app.ExpectValues({
      {"VexDataQuerySources(frm.pb, DATA_TableSources, sNames)", "2"},
      {"sNames[0] || ' ' || sNames[1]", "tblSales tblOther"},
      {"VexDataQuerySources(frm.pb, 0, sNames)", "0"},
      {"VexDataGetSourceWindow(frm.tblSales, 'tblSales')", "0"},
      {"VexDataQueryFields(VexDataGetSourceWindow(frm.pb, 'tblSales'), 7, sNames)", "3"},
      {"VexDataQueryFields(frm.tblSales, DATA_NumberFields | DATA_StringFields, sNames)", "2"},
      {"sNames[0] || ' ' || sNames[1]", "colName colAmount"},
      {"VexDataQueryFields(frm, 7, sNames)", "0"},
  });
}

TEST_F(ColumnBuiltins, ReadTheRowsThatCountAndKeepTheContext) {
  // The deleted row is skipped, so the array holds 10 and 30, and 10 x 100 + 30 = 1030. An array
  // of strings gets the same values as text. Reading the rows must leave the context where it was:
  // the column still shows the 10 of row 0 afterwards.
  app.ExpectValues({
      {"Set hColumn = VexDataGetFieldWindow(frm.tblSales, 'colAmount')"},
      {"VexDataQueryFieldExtent(hColumn, '')", "2"},
      {"VexDataGetFieldData(hColumn, nValues)", "2"},
      {"nValues[0] * 100 + nValues[1]", "1030"},
      {"VexDataGetFieldData(hColumn, sNames)", "2"},
      {"sNames[1]", "30"},
      {"VexGetWindowText(hColumn, s, 9)", "2"},
      {"s", "10"},
      {"VexDataQueryFieldExtent(frm.pb, '')", "0"},
  });
}

// A column made at run time has no format of its own, and reads its values as the string built-ins
// do.
TEST_F(ColumnBuiltins, ReadAColumnMadeAtRunTimeAsTheStringBuiltinsDo) {
  // The two inserts return the row numbers 0 and 1, whose sum is 1. The column holds strings, yet
  // the currency sign and the thousands separator are skipped when numbers are asked for: 1200.5 +
  // 7 = 1207.5.
  app.ExpectValues({
      {"VexTblCreateColumn(frm.tblOther, 1, 1, 20, 'Paid')", "1"},
      {"Set hColumn = VexTblGetColumnWindow(frm.tblOther, 1, COL_GetID)"},
      {"VexTblInsertRow(frm.tblOther, 0) + VexTblInsertRow(frm.tblOther, 1)", "1"},
      {"VexTblSetContext(frm.tblOther, 0) AND VexTblSetColumnText(frm.tblOther, 1, '$1,200.50')",
       "1"},
      {"VexTblSetContext(frm.tblOther, 1) AND VexTblSetColumnText(frm.tblOther, 1, '7')", "1"},
      {"VexDataGetFieldData(hColumn, nValues)", "2"},
      {"nValues[0] + nValues[1]", "1207.5"},
      {"VexGetDataType(hColumn) = DT_String", "1"},
  });
}

TEST_F(ColumnBuiltins, TreatAColumnAsAField) {
  // The handle of a column is accepted where a field is expected. The checks of its value apply to
  // the context row, so they come before the column is cleared there.
  app.ExpectValues({
      {"Set hColumn = frm.tblSales.colAmount"},
      {"VexIsValidInteger(hColumn) AND VexGetDataType(hColumn) = DT_Number", "1"},
      {"VexColorSet(hColumn, COLOR_IndexCellText, 255)", "1"},
      {"VexColorGet(hColumn, COLOR_IndexCellText)", "255"},
      {"VexSetFieldEdit(hColumn, TRUE) AND VexQueryFieldEdit(hColumn)", "1"},
      {"VexClearField(hColumn) AND VexIsNull(hColumn)", "1"},
      {"VexDisableWindow(hColumn) AND NOT VexIsWindowEnabled(hColumn)", "1"},
      {"VexHideWindow(hColumn) AND NOT VexIsWindowVisible(hColumn)", "1"},
  });
  const TableFocus cell{.row = 0, .column = app["colName"]};
  SendMessage(app["tblSales"], TBM_SetFocusCell, 0, &cell);
  // With the focus in a cell, the built-in reports the handle of the column and not that of the
  // table.
  app.ExpectValues({{"VexGetFocus()", std::to_string(cell.column)}});
}

}  // namespace
}  // namespace parlotte

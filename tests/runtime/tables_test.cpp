// Tables and their columns as items of an application.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"
#include "table/table.h"
#include "windows/columns.h"
#include "windows/table_notify.h"

namespace parlotte {
namespace {

// Each test gets a fresh application. Its handlers append to sLog, so the text tells which windows
// heard a message and in what order.
class Tables : public testing::Test {
 protected:
  // ASSERT_TRUE needs a function that returns void, so the program starts here and not in a
  // constructor; if it fails, the test body is skipped.
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    SendMessage(app["tbl"], TBM_SetRange, 0, MakeLong(0, 2));
    app.desktop.Pump();
  }

  // Takes the table as unscrolled. For row 1, y is headerHeight + rowHeight + 4.
  void ClickCell(int row, std::string_view column) {
    TableMetrics metrics;
    SendMessage(app["tbl"], TBM_QueryMetrics, 0, &metrics);
    int x = SendMessage(app["tbl"], TBM_QueryRowHeaderWidth).number() + 10;
    // Steps to the column before first, so the width of the target itself is left out.
    for (HWND left = app[column]; (left = ColumnBefore(left));) x += ColumnWidth(left);
    const int y = metrics.headerHeight + row * metrics.rowHeight + 4;
    app.desktop.Click(ClientToScreen(app["tbl"], POINT{x, y}));
  }

  WindowedApp app{R"(
    Formats
      Input Mask: 99-99
    Variables
      String: sLog
    Form Window: frm
      Contents
        Data Field: dfAfter
          Left: 0.1"
          Top: 2.5"
        Child Table: tbl
          Left: 0.1"
          Top: 0.1"
          Width: 5.0"
          Height: 2.0"
          Contents
            Column: colPrice
              Data Type: Number
              Format: Currency
              Message Actions
                On VEM_Validate
                  If colPrice > 99
                    Return VALIDATE_Cancel
                  Return VALIDATE_Ok
                On VEM_Click
                  Set sLog = sLog || 'column '
                On VEM_CacheFull
                  Set sLog = sLog || 'column full '
            Column: colCode
              Input Mask: 99-99
          Message Actions
            On VEM_FetchRow
              Set colPrice = lParam + 0.5
              Set colCode = '1234'
              Return TBL_RowFetched
            On VEM_Click
              Set sLog = sLog || 'row ' || VexNumberToStrX( lParam, 0 )
            On VEM_CacheFull
              Set sLog = sLog || 'full '
  )"};
};

// Row 1 is fetched with lParam 1, so colPrice is 1 + 0.5, and the mask turns 1234 into 12-34. The
// column hears the click before the table does.
TEST_F(Tables, FetchTheirRowsAndTellOfClicks) {
  ClickCell(1, "colPrice");
  app.desktop.Shot("child_table");
  EXPECT_EQ(ColumnText(app["colPrice"]), "$1.50");
  EXPECT_EQ(ColumnText(app["colCode"]), "12-34");
  app.ExpectValues({{"sLog", "column row 1"}, {"frm.tbl.colPrice", "1.5"}});
}

TEST_F(Tables, ValidateACellBeforeTheFocusLeavesIt) {
  ClickCell(0, "colPrice");
  app.desktop.Press("Home Shift+End");
  // 100 is above 99, so VEM_Validate answers VALIDATE_Cancel, and neither the Tab nor the click on
  // dfAfter takes the focus out of the cell.
  app.desktop.Type("100\t");
  app.desktop.Click(app["dfAfter"]);
  EXPECT_TRUE(ColumnHasFocus(app["colPrice"]));
  EXPECT_TRUE(IsChild(app["tbl"], GetFocus()));

  app.desktop.Press("Home Shift+End");
  // 7 passes, so Tab goes on to colCode, where the mask drops the x and supplies the dash.
  app.desktop.Type("7\t56x78");
  app.desktop.Click(app["dfAfter"]);
  EXPECT_EQ(GetFocus(), app["dfAfter"]);
  EXPECT_EQ(ColumnText(app["colPrice"]), "$7.00");
  EXPECT_EQ(ColumnText(app["colCode"]), "56-78");
}

// The table sends no 1799 of its own; one that comes is taken as the other two.
TEST_F(Tables, HearThatTheyHaveNoRoomLeftThoughAColumnIsNamed) {
  const uint16_t column = GetDlgCtrlID(app["colPrice"]);
  for (TableNotification code : {TBN_OutOfMemory, TBN_OutOfRoom, TBN_CacheFull}) {
    // Empties the log, since the handlers append. A notification that reached the column's own
    // handler would add 'column full '.
    app.Evaluate("Set sLog = ''");
    WndTableNotify(app["tbl"], code, column);
    EXPECT_EQ(app.Evaluate("sLog"), "full ") << code;
  }
}

}  // namespace
}  // namespace parlotte

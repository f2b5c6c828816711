// Reports through the built-ins: a template made from inputs or from a table's columns, its rows
// fed by the application's VEM_ReportFetch actions, viewed, printed to a file and to the printer,
// and the errors that the error variable asks to be shown.
#include "print/reports/reports.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "harness/base/test_files.h"
#include "harness/runtime/windowed_app.h"
#include "platform/kernel/profile.h"
#include "platform/user/placement.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "print/reports/table_inputs.h"

namespace parlotte {
namespace {

// Everything in the directory counts, so a test that expects an exact number needs the directory
// to start empty. A directory that does not exist gives 0: with an error code passed in, the
// iterator comes out as the end iterator instead of throwing.
int CountPrintedFiles() {
  std::error_code ignored;
  int count = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(ScratchPath("printed"), ignored)) {
    ++count;
  }
  return count;
}

// Each test starts with the application running and a template in orders.rpt that has a String
// input NAME and a Number input AMOUNT, in that order. The error cases below depend on this count,
// order and typing of the inputs.
class Reports : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(app.Run()) << app.errors();
    app.ExpectValues({
        {"Set sTemplate = '" + ScratchPath("orders.rpt") + "'"},
        {"Set sOut = '" + ScratchPath("orders.txt") + "'"},
        {"VexReportCreate(sTemplate, 'sName, nAmount', ':NAME, :AMOUNT', FALSE, nErr)", "1"},
        {"nErr", "0"},
    });
  }

  HWND WindowOf(std::string_view expression) {
    // A handle evaluates to its number as text. std::stoi throws when the expression gives no
    // number, so the test then ends here rather than going on with a null window.
    return HWND{static_cast<uint16_t>(std::stoi(app.Evaluate(expression)))};
  }

  // The rows that the engine counted in the report that a viewer shows.
  int RowsOf(std::string_view viewer) {
    ReportInfo info;
    // The viewer is not the window that answers: the message goes to the report window that
    // belongs to it, which fills in the structure passed by address.
    SendMessage(RptReportWindowOf(WindowOf(viewer)), kRptGetInfo, 0, &info);
    return info.rowCount;
  }

  // FetchInit sets nRow back to 0, so every report gets the same rows however many ran before: 1x
  // with 10, 2x with 20 and 3x with 30, after which FetchNext returns FALSE. nStarted and
  // nFinished are not reset, so they count the reports of the whole run.
  WindowedApp app{R"(
    Variables
      String: sTemplate
      String: sOut
      String: sName
      Number: nAmount
      Number: nRow
      Number: nErr
      Number: nFinished
      Number: nStarted
      Number: nParams[*]
      Window Handle: hViewer
      Window Handle: hViewers[*]
      Window Handle: hDialog
    Form Window: frmOrders
      Display Settings
        Window Location and Size
          Width: 6"
          Height: 4"
      Contents
        Child Table: tbl
          Width: 5"
          Height: 3"
          Discardable? No
          Contents
            Column: colName
              Title: Customer name
            Column: colAmount
              Title: 2nd amount
              Data Type: Number
      Message Actions
        On VEM_ReportStart
          Set nStarted = nStarted + 1
        On VEM_ReportFetchInit
          Set nRow = 0
          Return TRUE
        On VEM_ReportFetchNext
          If nRow = 3
            Return FALSE
          Set nRow = nRow + 1
          Set sName = VexNumberToStrX(nRow, 0) || 'x'
          Set nAmount = nRow * 10
          Return TRUE
        On VEM_ReportFinish
          Set nFinished = nFinished + 1
    Dialog Box: dlgHost
      Type of Dialog: Modeless
      Display Settings
        Window Location and Size
          Width: 3"
          Height: 2"
  )"};
};

TEST_F(Reports, RowsFromTheFetchActionsAreViewedAndPrinted) {
  app.ExpectValues({
      {"Set hViewer = VexReportView(frmOrders, hWndNULL, sTemplate, 'sName, nAmount', '', nErr)"},
      {"hViewer != hWndNULL", "1"},
  });
  // The viewer's messages have to run before the rows can be counted.
  app.desktop.Pump();
  EXPECT_EQ(RowsOf("hViewer"), 3);
  app.ExpectValues({{"nStarted", "1"},
                    {"VexReportCmd(hViewer, RPT_CmdNextPage)", "1"},
                    {"VexReportCmd(hViewer, 10)", "0"},
                    {"VexReportClose(hViewer)", "1"}});
  app.desktop.Pump();
  // The finish action has run once for the closed viewer, and a handle that is already closed
  // gives 0 instead of an error.
  app.ExpectValues({{"nFinished", "1"}, {"VexReportClose(hViewer)", "0"}});

  // By name, in the other order: the file has the columns of the template.
  app.ExpectValues({
      {"VexReportPrintToFile(frmOrders, sTemplate, sOut, 'nAmount, sName', ':AMOUNT, :NAME', "
       "1, 0, 0, 0, FALSE, nErr) != hWndNULL",
       "1"},
      {"nErr", "0"},
  });
  // The variables came as amount, then name, but ':AMOUNT, :NAME' ties each one to its input, so
  // the name is still the first column. Row 2 is '2' || 'x', a tab and 2 * 10.
  EXPECT_EQ(FileContents(ScratchPath("orders.txt")), "1x\t10\r\n2x\t20\r\n3x\t30\r\n");

  app.ExpectValues({{"VexPrtSetDefault('Office', 'PDF', 'LPT1:')", "1"},
                    {"VexReportPrint(frmOrders, sTemplate, 'sName, nAmount', '', 2, 0, 0, 0, "
                     "nErr) != hWndNULL",
                     "1"}});
  // The report makes a single entry in the directory, although 2 is passed after the input names.
  EXPECT_EQ(CountPrintedFiles(), 1);
  app.desktop.Pump();
  // One finish each for the viewer, the text file and the printer.
  app.ExpectValues({{"nFinished", "3"}});
}

// The report takes its rows from the table itself, so no list of variables is passed. The sets
// after each insert fill the row just added.
TEST_F(Reports, ATableReportsTheRowsOfItsVisibleColumns) {
  app.ExpectValues({
      {"VexTblInsertRow(frmOrders.tbl, TBL_MaxRow) >= 0", "1"},
      {"Set frmOrders.tbl.colName = 'Ann'"},
      {"Set frmOrders.tbl.colAmount = 5"},
      {"VexTblInsertRow(frmOrders.tbl, TBL_MaxRow) >= 0", "1"},
      {"Set frmOrders.tbl.colName = 'Bob'"},
      {"Set frmOrders.tbl.colAmount = 6"},
      {"VexTblInsertRow(frmOrders.tbl, TBL_MaxRow) >= 0", "1"},
      {"Set frmOrders.tbl.colName = 'Cy'"},
      {"Set frmOrders.tbl.colAmount = 7"},
      {"Set sTemplate = '" + ScratchPath("table.rpt") + "'"},
      {"VexReportTableCreate(sTemplate, frmOrders.tbl, nErr)", "1"},
      {"Set hViewer = VexReportTableView(frmOrders.tbl, frmOrders, sTemplate, nErr)"},
  });
  // The viewer fills the form, and keeps to its size.
  const HWND form = app["frmOrders"];
  EXPECT_EQ(GetParent(WindowOf("hViewer")), form);
  EXPECT_EQ(GetWindowRectInParent(WindowOf("hViewer")), GetClientRect(form));
  MoveWindow(form, 0, 0, 300, 200);
  // The viewer has followed the form's new size already, before any messages are pumped.
  EXPECT_EQ(GetClientRect(WindowOf("hViewer")), GetClientRect(form));
  app.desktop.Pump();
  // Below, reading the String input of the first column as a number gives 0. The form may stand
  // for the viewer that it hosts, as in the calls that pass frmOrders. Setting a print parameter
  // gives 0 while the report is open and another value once it is closed.
  EXPECT_EQ(RowsOf("hViewer"), 3);
  // Its variables are the column titles made into names.
  app.ExpectValues({{"VexReportGetNumberVar(hViewer, 'Customername1', nAmount)", "0"},
                    {"VexReportGetStringVar(frmOrders, 'Customername1', sName)", "1"},
                    {"VexReportSetNumberVar(hViewer, 'A2', 7)", "1"},
                    {"VexReportGetNumberVar(hViewer, 'A2', nAmount)", "1"},
                    {"nAmount", "7"},
                    {"VexReportSetPrintParameter(frmOrders, 0, 0)", "0"},
                    {"VexReportClose(frmOrders)", "1"},
                    {"VexReportSetPrintParameter(frmOrders, 0, 0) != 0", "1"}});

  // Printing needs no open viewer: the one above is closed, and the table and template are enough.
  // The copies are passed in an array indexed by the RPT_ constants.
  app.ExpectValues(
      {{"VexPrtSetDefault('Office', 'PDF', 'LPT1:')", "1"},
       {"Set nParams[RPT_PrintParamCopies] = 1"},
       {"VexReportTablePrint(frmOrders.tbl, sTemplate, nParams, nErr) != hWndNULL", "1"},
       {"nErr", "0"}});
  EXPECT_EQ(CountPrintedFiles(), 1);
}

// Ten reports can be open at a time. They stay open because their handles are kept in hViewers and
// none is closed inside the loop.
TEST_F(Reports, TheEleventhReportIsRefused) {
  for (int n = 0; n < 10; ++n) {
    app.ExpectValues({{"Set hViewers[" + std::to_string(n) +
                       "] = VexReportView(frmOrders, hWndNULL, sTemplate, 'sName, nAmount', '', "
                       "nErr)"},
                      {"nErr", "0"}});
  }
  // At the limit even creating a template is refused, not just viewing. Closing a report from the
  // middle, number 4, makes room for another at once.
  app.ExpectValues({
      {"VexReportView(frmOrders, hWndNULL, sTemplate, 'sName, nAmount', '', nErr)", "0"},
      {"nErr", "2"},
      {"VexReportCreate(sTemplate, 'sName', ':NAME', FALSE, nErr)", "0"},
      {"VexReportClose(hViewers[4])", "1"},
      {"VexReportView(frmOrders, hWndNULL, sTemplate, 'sName, nAmount', '', nErr) != hWndNULL",
       "1"},
  });
}

// nErr works both ways: its value before the call says whether to show a box, and the call then
// overwrites it with the error code.
TEST_F(Reports, AnErrorIsShownOnlyWhenTheErrorVariableAsksForIt) {
  struct Case {
    std::string call;
    std::string code;
    std::string box;
  };
  const std::string missing = "'" + ScratchPath("none.rpt") + "'";
  // With no input names the variables are matched by position, so 'nAmount, sName' puts a Number
  // on the String input NAME and fails at #1. With names, the name is looked up first, and WHAT is
  // not in the template. The missing file is reported as such although its single variable would
  // not fit the template either. A Window Handle cannot be an input at all.
  const Case cases[] = {
      {"VexReportView(frmOrders, hWndNULL, sTemplate, 'sName, nNothing', '', nErr)", "3",
       "Error...\r\nError in bind variable #2 (nNothing)"},
      {"VexReportView(frmOrders, hWndNULL, " + missing + ", 'sName', '', nErr)", "5",
       "Error...\r\nCannot open report file"},
      {"VexReportView(frmOrders, hWndNULL, sTemplate, 'sName', '', nErr)", "9",
       "Error...\r\nWrong number of bind/input variables"},
      {"VexReportView(frmOrders, hWndNULL, sTemplate, 'sName, nAmount', ':NAME, :WHAT', nErr)",
       "10", "Error...\r\nMismatch in input variable #2 (WHAT)"},
      {"VexReportView(frmOrders, hWndNULL, sTemplate, 'nAmount, sName', '', nErr)", "11",
       "Error...\r\nMismatch in data type of input variable #1"},
      {"VexReportCreate(sTemplate, 'hViewer', ':V', FALSE, nErr)", "11",
       "Error...\r\nMismatch in data type of input variable #1"},
  };
  for (const Case& c : cases) {
    // The code that a call leaves in nErr would itself count as a request at the next call, so
    // nErr is set again before each one.
    app.ExpectValues({{"Set nErr = 0"}, {c.call, "0"}, {"nErr", c.code}});
    app.ExpectValues({{"Set nErr = 1"}});
    EXPECT_EQ(app.Evaluate(c.call), "0") << c.call;
    EXPECT_EQ(app.TakeBoxes(), c.box) << c.call;
    EXPECT_EQ(app.Evaluate("nErr"), c.code) << c.call;
  }
}

// A dialog cannot host a viewer. The user is told so, but the report still opens, in a window
// without a parent.
TEST_F(Reports, AViewerThatADialogWouldHostGetsAWindowOfItsOwn) {
  app.ExpectValues(
      {{"Set hDialog = VexCreateWindow(dlgHost, frmOrders)"}, {"hDialog != hWndNULL", "1"}});
  EXPECT_EQ(app.Evaluate("Set hViewer = VexReportView(frmOrders, hDialog, sTemplate, "
                         "'sName, nAmount', '', nErr)"),
            "");
  EXPECT_EQ(app.TakeBoxes(), "Form Windows are required for custom report displays.");
  app.ExpectValues({{"hViewer != hWndNULL", "1"}});
  EXPECT_EQ(GetParent(WindowOf("hViewer")), HWND{});
}

}  // namespace
}  // namespace parlotte

// Query tables: their columns come from the column settings stored in the item, their rows from the
// stored query, and their edits go back to its table.
#include <gtest/gtest.h>

#include "harness/outline/query_bytes.h"
#include "harness/runtime/windowed_app.h"
#include "platform/user/clipboard.h"

namespace parlotte {
namespace {

const StoredQuery kPartsQuery{.database = "depot",
                              .password = "pw",
                              .keys = {1},
                              .texts = {"SELECT id, name, price", "FROM part", "", "id = :%s",
                                        "ORDER BY id"}};

const std::vector<StoredColumn> kPartsColumns = {
    {.title = "Id", .sqlName = "id", .sqlType = 1},
    {.title = "Name", .sqlName = "name", .sqlType = 4},
    {.title = "Price", .sqlName = "price", .sqlType = 2, .picture = "0.00"},
};

std::string Program(const StoredQuery& query, std::string_view links) {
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
         DataBlockText("FENNICKCOLUMNINFO", QueryColumnBytes(kPartsColumns)) + R"(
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
    EmptyClipboard();
    app.Evaluate("VexTblCopyRows(frm.tblQ, 0, 0)");
    return GetClipboardText().value_or("");
  }

  WindowedApp app{Program(kPartsQuery, "")};
};

TEST_F(QueryTables, FillFromTheStoredQueryWithTheColumnsOfItsSettings) {
  app.ExpectValues({
      {"VexFennickTblPopulate(frm.tblQ)", "1"},
      {"VexTblGetColumnTitle(VexTblGetColumnWindow(frm.tblQ, 3, COL_GetPos), s, 20)", "5"},
      {"s", "Price"},
      {"frm.tblQ#1 + 1", "2"},
      {"VexTblSetContext(frm.tblQ, 2)", "1"},
      {"frm.tblQ#2 || '!'", "gear!"},
      {"frm.tblQ#4 || ''", "3"},
  });
  EXPECT_EQ(Rows(), "1\tbolt\t0.50\r\n2\tnut\t0.25\r\n3\tgear\t12.00\r\n");
}

TEST_F(QueryTables, WriteEditsBackAndRefill) {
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
  EXPECT_EQ(Rows(), "1\tbolt\t0.50\r\n2\twasher\t0.25\r\n7\tspring\t3.00\r\n");
}

TEST_F(QueryTables, DiscardOrResetEditsByFillingAgain) {
  app.ExpectValues({
      {"VexFennickTblPopulate(frm.tblQ)", "1"},
      {"VexTblSetContext(frm.tblQ, 0)", "1"},
      {"Set frm.tblQ#2 = 'rivet'"},
      {"VexFennickTblMaybeReset(frm.tblQ)", "0"},
  });
  EXPECT_EQ(Rows(), "1\trivet\t0.50\r\n2\tnut\t0.25\r\n3\tgear\t12.00\r\n");
  EXPECT_EQ(app.Evaluate("VexFennickTblDiscardEdits(frm.tblQ)"), "1");
  EXPECT_EQ(app.TakeBoxes(), "Discard edits?");
  EXPECT_EQ(Rows(), "1\tbolt\t0.50\r\n2\tnut\t0.25\r\n3\tgear\t12.00\r\n");
  app.ExpectValues({
      {"Set frm.tblQ#2 = 'rivet'"},
      {"VexFennickTblReset(frm.tblQ)", "1"},
      {"frm.tblQ#2", "bolt"},
  });
}

}  // namespace
}  // namespace parlotte

// A query table in design mode: its columns are sized and moved in its stored column settings.
#include <gtest/gtest.h>

#include "editor/design/design.h"
#include "harness/outline/query_bytes.h"
#include "harness/runtime/windowed_app.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "platform/user/user.h"
#include "table/table.h"
#include "windows/create/creation.h"

namespace parlotte {
namespace {

const StoredQuery kQuery{.database = "depot", .texts = {"SELECT id, name, price", "FROM part"}};

const StoredColumn kId{.title = "Id", .sqlName = "id", .sqlType = 1, .thousandths = 750};
const StoredColumn kName{.title = "Name", .sqlName = "name", .sqlType = 4, .extra = "xy"};
const StoredColumn kPrice{.title = "Price", .sqlName = "price", .sqlType = 2, .picture = "0.00"};

class QueryTableDesign : public testing::Test {
 protected:
  QueryTableDesign()
      : app(R"(
    Form Window: frm
      Width: 6"
      Height: 3"
      Contents
        Fennick Child Window: tblQ
)" + DataBlockText("FENNICKQUERYDEF", QueryDefinitionBytes(kQuery)) +
            DataBlockText("FENNICKCOLUMNINFO", QueryColumnBytes({kId, kName, kPrice})) + R"(
          Width: 5"
          Height: 2"
)") {
    WndInstallDesignHooks();
    WndCreateItemWindow(OutApplicationSlot(), app.ItemNamed("frm"), {}, WindowMode::kDesign);
    app.desktop.Pump();
    OutSetFlag(OutlineFlag::kModified, false);
  }
  ~QueryTableDesign() override { FedShutdown(); }

  HWND Column(int index) {
    return HWND{SendMessage(app["tblQ"], TBM_GetColumnWindow, index).low()};
  }
  ByteVector Stored() {
    return ItemFindData(app.ItemNamed("tblQ"), DataCode::kQueryColumnInfo)->ToVector();
  }

  WindowedApp app;
};

// At 96 dots to the inch a pixel is 10.4 thousandths.
TEST_F(QueryTableDesign, KeepsSizedAndMovedColumnsInTheirStoredSettings) {
  SendMessage(Column(1), TBM_SetColumnWidth, 0, 150);
  StoredColumn name = kName;
  name.thousandths = 1563;
  EXPECT_EQ(Stored(), QueryColumnBytes({kId, name, kPrice}));
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kModified));

  SendMessage(Column(2), TBM_SetColumnPos, 0, 0);
  EXPECT_EQ(Stored(), QueryColumnBytes({kPrice, kId, name}));

  // The records have moved, but each column still writes to its own.
  SendMessage(Column(0), TBM_SetColumnWidth, 0, 48);
  StoredColumn id = kId;
  id.thousandths = 500;
  EXPECT_EQ(Stored(), QueryColumnBytes({kPrice, id, name}));
}

// The column that holds the row's key is not among the stored ones.
TEST_F(QueryTableDesign, LeavesTheKeyColumnOutOfTheSettings) {
  const HWND key = Column(3);
  ASSERT_TRUE(key);
  SendMessage(key, TBM_SetColumnWidth, 0, 200);
  SendMessage(key, TBM_SetColumnPos, 0, 0);
  EXPECT_EQ(Stored(), QueryColumnBytes({kId, kName, kPrice}));
  EXPECT_FALSE(OutHasFlag(OutlineFlag::kModified));
}

}  // namespace
}  // namespace parlotte

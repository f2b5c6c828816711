#include "editor/design/default_names.h"

#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "outline/item_data.h"
#include "outline/marks.h"
#include "outline/navigation.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

using enum ItemType;

TEST(DefaultNames, NumberOnFromTheSiblingsOfTheSameKind) {
  const OutlineSlot slot = LoadOutline(R"(
    Form Window: frmOne
      Contents
        Data Field: df1
        Data Field: df2
        Data Field: df5
        Pushbutton: pb1
        Background Text: Name
    Form Window: frmTwo
      Contents
        Data Field: df1
        Data Field: dfx
        Data Field: DF7
        Data Field: df2a
    Form Window: frmBars
      Tool Bar
        Contents
          Pushbutton: pbTool
      Contents
        Pushbutton: pb4
  )");
  const HITEM one = ItemFindChild(ItemNamed("frmOne"), kContents);
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(one, kDataField)), "df6");
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(one, kCustomControl)), "cc1");
  // Labels, frames and lines are not named.
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(one, kBackgroundText)), "");
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(one, kLine)), "");

  // Names that are not the prefix and digits only are counted but give no number.
  const HITEM two = ItemFindChild(ItemNamed("frmTwo"), kContents);
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(two, kDataField)), "df5");

  // A form's tool bar and its contents are numbered together.
  const HITEM bars = ItemNamed("frmBars");
  const HITEM tools = ItemFindChild(ItemFindChild(bars, kToolBar), kContents);
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(tools, kPushbutton)), "pb5");
  EXPECT_EQ(ItemDefaultName(slot, ItemAppendChild(ItemFindChild(bars, kContents), kPushbutton)),
            "pb5");
}

TEST(DefaultNames, AreGivenToTheItem) {
  const OutlineSlot slot = LoadOutline(R"(
    Table Window: tbl1
    Form Window: frmOne
      Contents
        Data Field: df1
  )");
  const HITEM table = ItemAppendChild(ItemParent(ItemNamed("tbl1")), kQueryTableWindow);
  ASSERT_TRUE(ItemSetDefaultName(slot, table));
  EXPECT_EQ(ItemGetText(table), "tbl2");
  EXPECT_FALSE(ItemSetDefaultName(slot, ItemAppendChild(ItemParent(table), kLine)));
}

}  // namespace
}  // namespace parlotte

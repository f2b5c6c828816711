/*
 * Tests the calls that take an outline slot and work on that outline while another one is current.
 * The fixture puts an application in one outline and then creates a second, which becomes current.
 * Tests that need more items make the first outline current to add them, then switch back before
 * they use the slot calls.
 */
#include "outline/in_slot.h"

#include "harness/outline/outline_test.h"

namespace parlotte {
namespace {

using enum ItemType;

class Twins : public OutlineTest {
 protected:
  // The order of these members matters: application_ must be added while other_ is still the
  // current outline, before current_ takes its place.
  const OutlineSlot other_ = OutCreateOutline();
  const HITEM application_ = ItemAppendChild(OutRoot(), kApplication);
  const OutlineSlot current_ = OutCreateOutline();
};

TEST_F(Twins, WorkOnTheirSlotAndLeaveTheCurrentOutlineAsItWas) {
  // Only the first slot holds application_. In the other two the same handle finds nothing and the
  // append is refused.
  for (const OutlineSlot slot : {other_, current_, OutlineSlot::kNone}) {
    const bool isOther = slot == other_;
    EXPECT_EQ(ItemGetTypeInSlot(slot, application_), isOther ? kApplication : kNone);
    EXPECT_EQ(OutCurrentSlot(), current_);
    EXPECT_EQ(OutAppendChildInSlot(slot, application_, kComment, InsertOptions{}).operator bool(),
              isOther);
    EXPECT_EQ(OutCurrentSlot(), current_);
    EXPECT_EQ(OutFindPathInSlot(slot, {}, {kApplication}), isOther ? application_ : HITEM());
    EXPECT_EQ(OutCurrentSlot(), current_);
  }
  EXPECT_TRUE(OutGetLastChildInSlot(other_, application_));
  EXPECT_EQ(OutGetParentInSlot(other_, application_), OutFindPathInSlot(other_, {}, {}));
}

TEST_F(Twins, HoldALargeChangeOfLinesToSixteenBits) {
  OutMakeCurrent(other_);
  const HITEM parent = ItemAppendChild(application_, kComment);
  for (int child = 0; child < 160; ++child) {
    ItemSetLineCount(ItemAppendChild(parent, kComment), 250, false);  // 40000 lines in all.
  }
  // Collapsing first hides the 40000 lines, so showing them is a change beyond 32767 and the
  // result stops there. The collapse after it stops at -32768.
  ItemRecountChildLines(parent, Recount::kCollapse);
  OutMakeCurrent(current_);
  EXPECT_EQ(OutUpdateSubtreeSizeInSlot(other_, parent, Recount::kShowAll), 32767);
  EXPECT_EQ(OutUpdateSubtreeSizeInSlot(other_, parent, Recount::kCollapse), -32768);
  EXPECT_EQ(OutCurrentSlot(), current_);
}

TEST_F(Twins, GiveAValueTextOnlyWhenThereIsOne) {
  OutMakeCurrent(other_);
  const HITEM named = ItemAppendChild(application_, kFormWindow);
  ItemSetText(named, "frmMain");
  const HITEM empty = ItemAppendChild(application_, kComment);
  OutMakeCurrent(current_);
  EXPECT_EQ(ItemValueTextToGlobalInSlot(other_, named, kSelf), "frmMain");
  EXPECT_EQ(ItemValueTextToGlobalInSlot(other_, empty, kSelf), std::nullopt);
}

TEST_F(Twins, StepThroughTheMarkedItems) {
  OutMakeCurrent(other_);
  const HITEM items[] = {ItemAppendChild(application_, kComment),
                         ItemAppendChild(application_, kComment),
                         ItemAppendChild(application_, kComment)};
  ItemToggleMark(items[0]);
  ItemToggleMark(items[2]);
  // OutRoot reads the current outline, so the root is fetched before the switch.
  const HITEM root = OutRoot();
  OutMakeCurrent(current_);
  // The root leads to the first mark, the unmarked items[1] is passed over, and after the last
  // mark comes the null item.
  EXPECT_EQ(OutNextMarkedInSlot(other_, root), items[0]);
  EXPECT_EQ(OutNextMarkedInSlot(other_, items[0]), items[2]);
  EXPECT_EQ(OutNextMarkedInSlot(other_, items[2]), HITEM());
  EXPECT_TRUE(ItemIsMarkedInSlot(other_, items[2]));
}

}  // namespace
}  // namespace parlotte

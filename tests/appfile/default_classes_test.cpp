/*
 * Looks up the default class for an object type in an outline's declarations and applies it to new
 * objects. An entry counts only if a class of that name and of the matching type is defined, and
 * applying it gives the object the class's name, attributes and members.
 */
#include "outline/default_classes.h"

#include "harness/appfile/text_outline_fixture.h"
#include "harness/outline/outline_test.h"
#include "outline/attributes.h"
#include "outline/class_lookup.h"
#include "outline/class_members.h"
#include "outline/navigation.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

using enum ItemType;

using DefaultClasses = OutlineTest;

TEST_F(DefaultClasses, GiveANewObjectItsTypesClass) {
  const OutlineSlot slot = LoadOutline(R"(
    Global Declarations
      Class Definitions
        Data Field Class: Name
          Background Color: Green
        Form Window Class: Page
          Contents
            Data Field: dfMember
        Pushbutton Class: Action
      Default Classes
        Data Field Class: Name
        Form Window Class: Page
        Pushbutton Class: Missing
        List Box Class: Name
    Form Window: frmMain
  )");
  EXPECT_EQ(ItemDefaultClassInSlot(slot, kDataField), ItemNamed("Name", kDataFieldClass));
  EXPECT_EQ(ItemDefaultClassInSlot(slot, kFormWindow), ItemNamed("Page", kFormWindowClass));
  // A class that does not exist, or is of another type, is none; so is a type without an entry.
  EXPECT_EQ(ItemDefaultClassInSlot(slot, kPushbutton), HITEM{});
  // "Name" does exist, but as a Data Field Class.
  EXPECT_EQ(ItemDefaultClassInSlot(slot, kListBox), HITEM{});
  EXPECT_EQ(ItemDefaultClassInSlot(slot, kComboBox), HITEM{});

  // The new field has no attributes of its own in the test, so its colour below can come only
  // through the class.
  const HITEM field = ItemAppendChild(ItemContents(ItemNamed("frmMain")), kDataField);
  ASSERT_TRUE(ItemApplyDefaultClassInSlot(slot, field));
  EXPECT_EQ(AttrGetText(field, kClass).text, "Name");
  EXPECT_EQ(AttrGetList(field, kBackgroundColor), 4);  // Green, from the class.

  const HITEM form = ItemAppendChild(ItemParent(ItemNamed("frmMain")), kFormWindow);
  ASSERT_TRUE(ItemApplyDefaultClassInSlot(slot, form));
  EXPECT_EQ(ClassMembers(form).size(), 1u) << "the class's member comes along";
  // The Pushbutton entry names a class that is not defined, so nothing is applied and the call
  // answers false.
  EXPECT_FALSE(ItemApplyDefaultClassInSlot(slot, ItemAppendChild(ItemContents(form), kPushbutton)));
}

}  // namespace
}  // namespace parlotte

/*
 * Checks how items take values, texts, child items and sections from the classes they name, on
 * outlines loaded from text. The first group shares one outline, in which a chain of data field
 * classes and a form class with members feed a form; its tests edit one side and look at the
 * other. The second group loads an outline of its own to see which base class answers. Handles
 * taken before an edit or a reload are used again after it, so the tests rely on these items
 * keeping their places.
 */
#include "outline/inheritance.h"

#include "appfile/app_file.h"
#include "harness/appfile/text_outline_fixture.h"
#include "harness/outline/outline_test.h"
#include "outline/attributes.h"
#include "outline/class_lookup.h"
#include "outline/class_members.h"
#include "outline/copying.h"
#include "outline/hooks.h"
#include "outline/item_data.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "resources/choice_list.h"

namespace parlotte {
namespace {

using enum ItemType;

// The list numbers that the outline stores for these colours.
constexpr uint16_t kRed = 2;
constexpr uint16_t kGreen = 4;
constexpr uint16_t kBlue = 6;

// Gives the colour in effect: for an item that follows its class this is the class's number, not
// kClassDefaultChoice.
uint16_t Color(HITEM item) { return AttrGetList(item, kBackgroundColor); }

// Derived names itself as its second base, so a search or a notification that did not watch for
// loops could run on for ever here.
class Inheritance : public OutlineTest {
 protected:
  Inheritance() {
    LoadOutline(R"(
      Global Declarations
        Class Definitions
          Data Field Class: Base
            Background Color: Green
          Data Field Class: Derived
            Derived From
              Class: Base
              Class: Derived
          Form Window Class: Page
            Contents
              Background Text: Name
              Data Field: dfMember
                Class: Derived
            Menu
              Popup Menu: File
      Form Window: frmPage
        Class: Page
        Contents
          Data Field: dfFollows
            Class: Derived
          Data Field: dfRed
            Class: Base
            Background Color: Red
    )");
  }

  static bool SetColor(HITEM item, uint16_t color) {
    return AttrSetNumberIfChanged(item, kBackgroundColor, DataCode::kList, color);
  }
  // Finds the child that frmPage holds for a member of its class by asking each class child for
  // its origin. An empty handle means that the form has no such child.
  static HITEM ChildFor(HITEM member) {
    for (const HITEM child : ClassMembers(ItemNamed("frmPage"))) {
      if (ItemIsClassChild(child) && ClassChildFindOrigin(child) == member) return child;
    }
    return {};
  }
};

TEST_F(Inheritance, PassesAClassValueToAllThatFollowIt) {
  const HITEM base = ClsFindByName("Base");
  const HITEM member = ItemNamed("dfMember");
  const HITEM red = ItemNamed("dfRed");
  // These depend on Base at different distances: Derived directly, dfMember and dfFollows through
  // Derived, and the form's child through dfMember.
  const std::vector<HITEM> followers = {ClsFindByName("Derived"), member, ChildFor(member),
                                        ItemNamed("dfFollows")};
  for (const HITEM item : followers) EXPECT_EQ(Color(item), kGreen);
  OutSetFlag(OutlineFlag::kModified, false);
  // Storing the number that is already there is no change, so the outline must not count as
  // modified.
  EXPECT_FALSE(SetColor(base, kGreen));
  EXPECT_FALSE(OutHasFlag(OutlineFlag::kModified));

  std::vector<HITEM> told;
  OutHooks().inheritedValueChanged = [&](HITEM item, ItemType) { told.push_back(item); };
  EXPECT_TRUE(SetColor(base, kBlue));
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kModified));
  // Each follower is told once, in no set order. Base itself and dfRed, which has a colour of its
  // own, are not among those told.
  EXPECT_TRUE(std::ranges::is_permutation(told, followers));
  for (const HITEM item : followers) EXPECT_EQ(Color(item), kBlue);
  EXPECT_EQ(Color(red), kRed);

  // Choosing the class default gives up dfRed's own red. Base has turned blue by now, so blue is
  // what it gets, not the green it was loaded with.
  EXPECT_TRUE(SetColor(red, kClassDefaultChoice));
  EXPECT_EQ(Color(red), kBlue);
  EXPECT_TRUE(AttrUsesClassDefault(red, kBackgroundColor));
}

TEST_F(Inheritance, GivesClassChildrenThePlaceAndLabelOfTheirMembers) {
  const HITEM label = ItemNamed("Name");
  // Both edits go to the member in the class, and the form's child must show them without being
  // written to.
  AttrSetTextIfChanged(label, kSelf, "Surname");
  AttrSetNumberIfChanged(label, kLeft, DataCode::kCoord, 1250);
  EXPECT_EQ(ItemGetText(ChildFor(label)), "Surname");
  EXPECT_EQ(AttrGetCoord(ChildFor(label), kLeft), 1250);
  // A form's own position is not taken from its class, unlike that of a class child.
  EXPECT_FALSE(ClassAttrIsInherited(ItemNamed("frmPage"), kLeft));
}

TEST_F(Inheritance, AddsAndRemovesClassChildrenWithTheirMembers) {
  const HITEM form = ItemNamed("frmPage");
  const HITEM table = ItemAppendChild(ItemContents(ClsFindByName("Page")), kChildTable);
  const HITEM column = ItemAppendChild(ItemContents(table), kColumn);
  EXPECT_TRUE(ClassReapplyAll());
  // The column lies in the contents of the table, so the form's copy of the table is its
  // grandparent. The nesting is rebuilt, not just the items.
  EXPECT_EQ(ItemGrandparent(ChildFor(column)), ChildFor(table));
  // With nothing left to bring into line, a second pass reports no change.
  EXPECT_FALSE(ClassReapplyAll());

  ItemDelete(table);
  EXPECT_TRUE(ClassReapplyAll());
  // Two class children, for Name and dfMember, and the form's own dfFollows and dfRed.
  EXPECT_EQ(ClassMembers(form).size(), 4u);

  // A copied class child stands for the same member, and goes.
  const HITEM label = ChildFor(ItemNamed("Name"));
  ASSERT_TRUE(OutCopyItem(ItemContents(form), label, OutCurrentSlot(), label));
  EXPECT_EQ(ClassMembers(form).size(), 5u);
  EXPECT_TRUE(ClassReapplyAll());
  EXPECT_EQ(ClassMembers(form).size(), 4u);
  // Of the two children with the same origin the first stays, so handles to it remain good.
  EXPECT_EQ(ChildFor(ItemNamed("Name")), label);
}

TEST_F(Inheritance, FindsInheritedSections) {
  const HITEM menu = ItemFindInheritedChild(ItemNamed("frmPage"), kMenu, ClassLink::kByName);
  // What is found is the class's own section, not a copy of it in the form.
  EXPECT_EQ(ItemParent(menu), ClsFindByName("Page"));
  // Neither Derived nor Base has a menu, so the search ends with an empty handle.
  EXPECT_FALSE(ItemFindInheritedChild(ItemNamed("dfFollows"), kMenu, ClassLink::kByName));
}

TEST_F(Inheritance, GoesByStoredLinksInARunOnlyFile) {
  const HITEM base = ClsFindByName("Base");
  const HITEM derived = ClsFindByName("Derived");
  const HITEM field = ItemNamed("dfFollows");
  // Puts item handles where the class names stood, so that the way from dfFollows to Derived and
  // on to Base needs no lookup by name.
  ItemSetNumber(ItemFirstChild(ItemFindChild(derived, kDerivedFrom)), DataCode::kItem, base.value);
  AttrSetNumber(field, kClass, DataCode::kItem, derived.value);
  ASSERT_TRUE(AppFileWrite("a.run", true));
  ASSERT_NE(AppFileRead("a.run"), OutlineSlot::kNone);
  // The name is no longer found, yet the handle taken before the file was written still leads to
  // the class, and its colour still reaches the field.
  EXPECT_FALSE(ClsFindByName("Base"));
  SetColor(base, kBlue);
  EXPECT_EQ(Color(field), kBlue);
}

// Where a value comes from when the nearest class has none of its own.
class ClassSources : public OutlineTest {};

TEST_F(ClassSources, SkipBasesWithoutAValueAndFallBackToTheDefault) {
  LoadOutline(R"(
    Global Declarations
      Class Definitions
        Data Field Class: Plain
        Data Field Class: Red
          Background Color: Red
        Data Field Class: Both
          Derived From
            Class: Plain
            Class: Red
        Background Text Class: Caption
          Title: Hello
    Form Window: frmMain
      Contents
        Data Field: dfBoth
          Class: Both
        Data Field: dfLost
          Class: Missing
          Background Color: Red
        Background Text: Label
          Class: Caption
  )");
  // Plain is the first base but has no colour, so the search goes on to Red.
  EXPECT_EQ(Color(ItemNamed("dfBoth")), kRed);

  const HITEM lost = ItemNamed("dfLost");
  EXPECT_TRUE(AttrSetNumberIfChanged(lost, kBackgroundColor, DataCode::kList, kClassDefaultChoice));
  // The class Missing is not defined, so nothing can be inherited. The item still counts as using
  // the class default, though the value comes from elsewhere.
  EXPECT_EQ(Color(lost), choice::kDefault);
  EXPECT_TRUE(AttrUsesClassDefault(lost, kBackgroundColor));

  const HITEM label = ItemNamed("Label");
  AttrSetTextIfChanged(label, kSelf, "Other");
  EXPECT_EQ(ItemGetText(label), "Other");
  // An empty text is not kept as a value of its own: it lets the title of the class show again.
  AttrSetTextIfChanged(label, kSelf, "");
  EXPECT_EQ(ItemGetText(label), "Hello");
}

}  // namespace
}  // namespace parlotte

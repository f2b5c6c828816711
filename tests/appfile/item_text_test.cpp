/*
 * Checks the way between the text of a value and its stored, typed form, and the lines that an
 * outline shows for its items. The fixture loads an outline with a class, an object of it and
 * items of several types; the tests set values by text, then compare the stored choice with the
 * text given back. Values are set both as a reader of text and as an editor would, since the
 * editor's way also takes a list of offered choices. The keyword tests at the end need no outline.
 */
#include "outline/item_text.h"

#include <gtest/gtest.h>

#include "harness/appfile/text_outline_fixture.h"
#include "harness/services/message_boxes.h"
#include "outline/attributes.h"
#include "outline/item_line.h"
#include "outline/line_counts.h"
#include "outline/navigation.h"
#include "outline/outlines.h"

namespace parlotte {
namespace {

using enum ItemType;

// The message box recorder is a member, so it exists before the constructor loads the outline and
// is still there while the destructor shuts the outlines down.
class ItemTextTest : public testing::Test {
 protected:
  ItemTextTest() {
    LoadOutline(R"(
      Global Declarations
        External Functions
          Library name: lib
            Function: f
              Parameters
                struct
                  String: LPSTR
        Class Definitions
          Form Window Class: cForm
            Title: From the class
            Background Color: Blue
            Contents
              Pushbutton: pbMember
      Form Window: frm
        Contents
          Data Field: df
          Picture: pic
          Custom Control: cc
        Menu
          Menu Item: item
      Form Window: frmObject
        Class: cForm
    )");
  }
  ~ItemTextTest() override { OutShutDown(); }

  MessageBoxes boxes_;
};

TEST_F(ItemTextTest, StoresTextAsTypedValues) {
  // The list field is what AttrGetList answers: the number of the choice, or 0 where the value is
  // stored as a number instead. So a left of "d" gives choice 1, while 1.5 gives 0.
  struct Case {
    std::string_view item;
    ItemType attribute;
    std::string_view text;
    uint16_t list;
    std::string_view shown;
  };
  // Cases for the same attribute run one after the other on the same item, so the later one must
  // also replace what the earlier one stored. A text may be shortened or in other letter case, as
  // "blu" is, and comes back in its full form. A scale of 100 is one of the listed choices, but 10
  // is a plain number.
  for (const Case& c : std::vector<Case>{
           {"frm", kBackgroundColor, "blu", 6, "Blue"},
           {"frm", kLeft, "1.5", 0, "1.5\""},
           {"frm", kLeft, "d", 1, "Default"},
           {"frm", kFontName, "Times Roman", 2, "Times Roman"},
           {"frm", kFontSize, "12", 2, "12"},
           {"frm", kFontEnhancement, "bold", 3, "Bold"},
           {"df", kFormat, "#,##0", 21, "#,##0"},
           {"df", kFormat, "Currency", 1, "Currency"},
           {"pic", kScaleWidth, "10", 0, "10"},
           {"pic", kScaleWidth, "100", 1, "100"},
           {"cc", kWindowStyle, "0x8000000a", 0, "0x8000000A"},
           {"item", kMenuAccelerator, "shift+ctrl+F5", 0x1374, "Shift+Ctrl+F5"},
           {"f", kMemberString, "char[20]", 59, "char[20]"},
       }) {
    const HITEM item = ItemNamed(c.item);
    EXPECT_TRUE(ItemSetValueFromText(item, c.attribute, c.text)) << c.text;
    EXPECT_EQ(AttrGetList(item, c.attribute), c.list) << c.text;
    EXPECT_EQ(ItemValueText(item, c.attribute), c.shown);
  }
}

TEST_F(ItemTextTest, RefusesWhatIsNoValue) {
  const HITEM form = ItemNamed("frm");
  const std::string fonts[] = {"Courier", "Helv"};
  // Stands for the fonts on offer: Gothic is refused for not being among them, and "cou" is
  // completed to Courier.
  const SetValueOptions installed{.offered = fonts};
  // The form names no class, so it cannot be given the class default, and 70000 is more than 16
  // bits can hold.
  for (auto [attribute, text] : std::vector<std::pair<ItemType, std::string_view>>{
           {kBackgroundColor, "Dark"},  // Several begin so.
           {kBackgroundColor, "Class Default"},
           {kLeft, "wide"},
           {kPageCount, "70000"},
           {kFontName, "Gothic"},
           {kDataType, "Number"},
       }) {
    const std::string before = ItemValueText(form, attribute);
    EXPECT_FALSE(ItemSetValueFromEditor(form, attribute, text, installed)) << text;
    EXPECT_EQ(ItemValueText(form, attribute), before);
  }
  // Six refusals in a row have left the flag alone; the first accepted value below sets it.
  EXPECT_FALSE(OutHasFlag(OutlineFlag::kModified));
  EXPECT_TRUE(ItemSetValueFromEditor(form, kFontName, "cou", installed));
  EXPECT_EQ(ItemValueText(form, kFontName), "Courier");
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kModified));
}

TEST_F(ItemTextTest, AnObjectFollowsItsClassUntilItHasAValue) {
  const HITEM object = ItemNamed("frmObject");
  EXPECT_EQ(ItemValueText(object, kTitle), "From the class");
  EXPECT_EQ(ItemGetDisplayValue(object, kTitle).text, "(class default)");
  // The text for saving is empty for an inherited title, so the class's title is not written down
  // as the object's own. A list value is saved as the words Class Default instead.
  EXPECT_EQ(ItemGetValueTextForSave(object, kTitle), "");
  EXPECT_EQ(ItemGetValueTextForSave(object, kBackgroundColor), "Class Default");

  // Both setters must act alike. The options are passed as {} because default arguments do not
  // apply to a call through a pointer. Each round ends with the object following its class again,
  // which is the state that the next round needs.
  for (auto set : {ItemSetValueFromText, ItemSetValueFromEditor}) {
    set(ItemNamed("cForm"), kBackgroundColor, "Red", {});
    EXPECT_EQ(ItemValueText(object, kBackgroundColor), "Red");
    set(object, kBackgroundColor, "Red", {});
    set(ItemNamed("cForm"), kBackgroundColor, "Green", {});
    // The object was given Red while its class was red too. It must be kept as a value of its own,
    // or the object would have turned green with the class.
    EXPECT_EQ(ItemGetDisplayValue(object, kBackgroundColor).text, "Red");
    set(object, kBackgroundColor, "Class Default", {});
    EXPECT_EQ(ItemValueText(object, kBackgroundColor), "Green");
  }
}

TEST_F(ItemTextTest, BuildsLines) {
  const HITEM object = ItemNamed("frmObject");
  EXPECT_EQ(ItemLineText(ItemNamed("frm")), "Form Window: frm");
  EXPECT_EQ(ItemLineText(object), "cForm: frmObject");
  // A class child's line names the class that it comes from in place of its type.
  EXPECT_EQ(ItemGetLineKeyword(ItemFirstChild(ItemContents(object))), "pbMember from cForm:");
  EXPECT_EQ(ItemValueTextOrPlaceholder(ItemNamed("frm"), kTitle), "(untitled)");

  // An item under a collapsed parent has no line until its parents are expanded. Lines count from
  // 0, so the five lines above the object give it number 5.
  EXPECT_EQ(ItemGetLineNumber(object), kLineNotShown);
  ItemExpandToShow(object);
  EXPECT_EQ(ItemGetLineNumber(object), 5);  // The application, three sections and a form.
}

// A match answers the rest of the line after the keyword, its colon and blanks. An empty rest, as
// after Else, is still a match and differs from no match at all.
TEST(Keywords, AreMatchedAsWholeWords) {
  EXPECT_EQ(ItemTypeMatchKeyword("form window:  Main", kFormWindow), "Main");
  EXPECT_FALSE(ItemTypeMatchKeyword("form window: Main", kFormWindow, KeywordCase::kExact));
  EXPECT_EQ(ItemTypeMatchKeyword("Left:1", kLeft), "1");
  // A keyword may end at a bracket as well as at a blank or colon, but not inside a longer word,
  // as Set would in Settle.
  EXPECT_EQ(ItemTypeMatchKeyword("If(a)", kIf), "(a)");
  EXPECT_FALSE(ItemTypeMatchKeyword("Settle a", kSet));
  // What follows the exclamation mark is a comment and is left out of the rest.
  EXPECT_EQ(ItemTypeMatchKeyword("Else ! otherwise", kElse), "");
  EXPECT_FALSE(ItemTypeMatchKeyword("Else If a", kElse));
}

}  // namespace
}  // namespace parlotte

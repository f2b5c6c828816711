/*
 * Checks that an outline's texts and attributes can be exported as resource text, edited and
 * imported again. The tests change the outline directly or import a piece of text, then compare
 * the export, a dump of the items or single values. Import gives the line at which it stopped, so
 * the expected numbers count from the start of the whole text, with the lines that InForm and
 * InContents put in front. Each test builds its own program, so what one changes is not seen by
 * the next.
 */
#include <gtest/gtest.h>

#include "appfile/app_file.h"
#include "base/text.h"
#include "editor/resource_text/resource_file.h"
#include "harness/editor/resource_sample.h"
#include "harness/language/vex_app.h"
#include "harness/outline/outline_dump.h"
#include "language/model/symbols.h"
#include "outline/attributes.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/resource_ids.h"
#include "outline/strings.h"

namespace parlotte {
namespace {

using enum ItemType;

class ResourceText : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on an outline that did not load.
  void SetUp() override { ASSERT_TRUE(app_.loaded()) << app_.errors(); }

  // The value of a string constant's symbol serves as its string handle. The name must be one that
  // the sample declares, as the result of the lookup is dereferenced at once.
  static HSTRING Constant(std::string_view name) { return {SymFindInScope(name)->value}; }

  // The number of the line at which the import stops; 0 if it does not.
  static int Import(std::string_view text) {
    return ResourceImportApply(text).value_or(ResourceLine()).number;
  }

  static std::string InForm(const std::string& lines) {
    return "Form Window: frmMain\nBegin\n" + lines + "\nEnd\n";
  }
  static std::string InContents(const std::string& lines) {
    return InForm("Contents\nBegin\n" + lines + "\nEnd");
  }

  // Found by its place before dfName, because the tests change its text.
  HITEM label() const { return ItemPrevSibling(app_.ItemNamed("dfName")); }

  VexApp app_{kResourceSample};
};

TEST_F(ResourceText, IsWrittenWithTabsAndBlocks) {
  // The line break must come out as a continuation line that begins with "+", and the apostrophe
  // below as \'.
  AttrSetText(app_.ItemNamed("colPrice"), kColumnTitle, "Net\r\nprice");
  StrSetText(Constant("GREETING"), "It's");
  const std::string text = ResTextWrite();
  for (const std::string_view part :
       {"\tGlobal Declarations\r\n\tForm Window: frmMain\r\n\tBegin\r\n\t\tTitle: Orders\r\n",
        "\t\t\tPopup Menu: &File\r\n\t\t\tResource Id: 1\r\n\t\t\tBegin\r\n",
        "Title: Net\r\n\t\t\t\t\t\t\t\t+price\r\n", "Title: Act\r\n",
        "Background Color: Class Default\r\n", "Data Field: dfInherited\r\n",
        "\tEnd\r\n\tString Table\r\n\tBegin\r\n", "\t\tGREETING='It\\'s'\r\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
  }
  EXPECT_TRUE(text.ends_with("'\r\n\tEnd\r\n"));
  // LIMIT is a Number constant, so the string table has no entry for it.
  EXPECT_EQ(text.find("LIMIT"), std::string::npos);
  EXPECT_EQ(text.find("Contents", text.find("dlgEmpty")), std::string::npos);
}

// A query table is no resource of its own, but its columns are.
TEST(ResourceExport, LeavesOutAnItemDeepDownAloneWithOneBeginForTheLevelsEntered) {
  VexApp app(R"(
  Form Window: frm
    Contents
      Fennick Child Window: tblQ
        Contents
          Column: colA
            Title: Amount
  )");
  ASSERT_TRUE(app.loaded()) << app.errors();
  const std::string text = ResTextWrite();
  // The indentation jumps from two tabs to four with a single Begin, since the level of tblQ has
  // no line. On the way out there is an End for each level, at four, three, two and one tabs.
  for (const std::string_view part :
       {"\t\tContents\r\n\t\tBegin\r\n\t\t\t\tContents\r\n\t\t\t\tBegin\r\n"
        "\t\t\t\t\tColumn: colA\r\n\t\t\t\t\tBegin\r\n\t\t\t\t\t\tTitle: Amount\r\n",
        "\t\t\t\tEnd\r\n\t\t\tEnd\r\n\t\tEnd\r\n\tEnd\r\n\tString Table"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\nin\n" << text;
  }
  EXPECT_EQ(text.find("tblQ"), std::string::npos);
}

TEST_F(ResourceText, CarriesAnyTextOutAndIn) {
  // A failed ASSERT_TRUE leaves only this lambda, not the test that calls it.
  const auto setAll = [&](const std::string& text) {
    for (const std::string_view name : {"GREETING", "SAME", "NOTHING"}) {
      ASSERT_TRUE(StrSetText(Constant(name), text));
    }
    ItemSetText(label(), text);
    AttrSetText(app_.ItemNamed("dlgEmpty"), kTitle, text);
    AttrSetText(app_.ItemNamed("colPrice"), kColumnTitle, text);
  };
  // Values that could be taken for syntax: quotes, a backslash at the end or before a quote, and
  // lines that look like a remark, a continuation or an End.
  for (const std::string& text : std::vector<std::string>{
           "", "d\xE9j\xE0 'vu'", "C:\\", "a\\'b", "one\r\n\r\n  ! two \r\n+three\r\nEnd",
           "x'\r\nEnd", "\r\n#", "a\nb", std::string(3000, 'x')}) {
    setAll(text);
    const std::string exported = ResTextWrite();
    // Importing what was just exported must leave the items exactly as they were.
    const std::string tree = DumpItems(OutRoot());
    EXPECT_EQ(Import(exported), 0) << text;
    EXPECT_EQ(DumpItems(OutRoot()), tree) << text;

    // With other values in place, the same import has to bring the exported ones back, which shows
    // that it really writes them.
    setAll("something else");
    EXPECT_EQ(Import(exported), 0) << text;
    EXPECT_EQ(ResTextWrite(), exported) << text;
  }
}

TEST_F(ResourceText, ChangesValuesAndStringsThatOutliveASave) {
  std::string text = ReplaceAll(ResTextWrite(), "Title: Act", "Title: Agir");
  text = ReplaceAll(text, "GREETING='Hello'", "GREETING='Bonjour tout le monde'");
  ASSERT_EQ(Import(text), 0);
  EXPECT_TRUE(OutHasFlag(OutlineFlag::kModified));
  const HITEM button = app_.ItemNamed("pbAct");
  EXPECT_EQ(ItemValueText(button, kTitle), "Agir");
  // The export wrote this colour as Class Default, and importing that must not turn it into a
  // value of the button's own.
  EXPECT_TRUE(AttrUsesClassDefault(button, kBackgroundColor));

  // Takes away the button's own title, so that "Act" shows through again from its class Action.
  ASSERT_EQ(Import(InContents("Pushbutton: pbAct\nBegin\nTitle: (class default)\nEnd")), 0);
  EXPECT_EQ(ItemValueText(button, kTitle), "Act");

  ASSERT_TRUE(AppFileWrite("changed.run", true));
  const OutlineSlot saved = AppFileRead("changed.run");
  EXPECT_EQ(StrText(Constant("GREETING")), "Bonjour tout le monde");
  // SAME was declared as GREETING and began with the same text, yet a change to one must not reach
  // the other.
  EXPECT_EQ(StrText(Constant("SAME")), "Hello");
  // app_ frees just the outline that it opened itself, so this second one is freed here.
  OutFreeOutline(saved);
}

TEST_F(ResourceText, SetsListsAndTheTabOrder) {
  const HITEM list = app_.ItemNamed("lbSizes");
  const auto importList = [&](const std::string& lines) {
    EXPECT_EQ(Import(InContents("List Box: lbSizes\nBegin\nList Initialization\nBegin\n" + lines +
                                "End\nEnd")),
              0);
    std::string texts;
    for (const HITEM line : ItemChildren(ItemFindChild(list, kListInitialization)))
      texts += ItemGetText(line);
    return texts;
  };
  // The imported lines replace the list instead of adding to it: two texts become three, then one.
  EXPECT_EQ(importList("Text: S\nText: M\nText: L\n"), "SML");
  EXPECT_EQ(importList("Text: XL\n"), "XL");

  const HITEM nameLabel = label();
  // The label is not named in this text, but must stay first and directly in front of its field.
  ASSERT_EQ(Import(InContents("Data Field: dfName\nPushbutton: pbAct")), 0);
  EXPECT_EQ(ItemFirstChild(ItemParent(list)), nameLabel);
  EXPECT_EQ(label(), nameLabel);
  EXPECT_EQ(ItemNextSibling(app_.ItemNamed("dfName")), app_.ItemNamed("pbAct"));
}

TEST_F(ResourceText, StopsAtTheFirstLineThatDoesNotApply) {
  // Lets a case below name the label by its id while giving it a new text.
  const std::string id = std::to_string(ItemGetResourceId(label()));
  const std::string strings = "String Table\nBegin\n";
  const auto format = [](const std::string& picture) {
    return InContents("Data Field: dfName\nBegin\nDisplay Settings\nBegin\nFormat: " + picture +
                      "\nEnd\nEnd");
  };
  using Case = std::pair<std::string, int>;
  for (const auto& [text, line] :
       {Case{"! remark\n\n# another\nNonsense", 4}, Case{"Form Window: frmOther", 1},
        Case{"Begin\nForm Window: frmMain", 2},
        Case{"Form Window: frmMain\r\nBegin\x1A\r\nTitle: x\x1A\r\nEnd\x1A\r\n\x1A", 0},
        Case{InForm("Title: x") + "End", 5},
        Case{InForm("Display Settings\nBegin\nForm Size\nBegin\nWhatever\nEnd\nText Color: Plaid"),
             9},
        Case{InContents("Background Text: Nom\nResource Id: " + id), 0},
        Case{InContents("Background Text: Nom\nData Field: dfName"), 6},
        Case{InContents("Data Field: dfName\nData Field: dfName"), 6}, Case{format("#,##0.00"), 0},
        Case{format("Currency"), 0}, Case{format("0;0;0;0;0;0"), 9}, Case{strings + "LIMIT='4'", 3},
        Case{strings + "GREETING='a' b", 3}, Case{strings + "GREETING='open\nEnd", 4},
        Case{strings + "GREETING='" + std::string(70000, 'x') + "'", 3}}) {
    EXPECT_EQ(Import(text), line) << text.substr(0, 200);
  }
  // The case that gave the resource id has renamed the label, while the rejected string lines have
  // left GREETING alone.
  EXPECT_EQ(ItemGetText(label()), "Nom");
  EXPECT_EQ(StrText(Constant("GREETING")), "Hello");
}

TEST_F(ResourceText, NestsThirtyNineBlocksBelowTheApplication) {
  const auto nested = [](int begins) {
    std::string text = "Form Window: frmMain\n";
    for (int i = 0; i < begins; ++i) text += "Begin\n";
    text += "Title: Nested\n";
    for (int i = 0; i < begins; ++i) text += "End\n";
    return text;
  };
  EXPECT_EQ(Import(nested(39)), 0);
  EXPECT_EQ(Import(nested(40)), 42);
}

}  // namespace
}  // namespace parlotte

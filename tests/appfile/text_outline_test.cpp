/*
 * Checks the reading and writing of outlines as text, in the head form, where each line gives its
 * level, and in the indented form, where tabs do. The fixture's round trip writes the current
 * outline, reads that text back as the new current outline and writes it once more to compare.
 * Around it the tests try every item type, attached data, commented windows, damaged lines,
 * foreign files, line ends and version numbers. Messages shown while reading are recorded, and a
 * test takes them to see what was reported.
 */
#include "appfile/text_outline.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "harness/appfile/text_outline_fixture.h"
#include "harness/outline/query_bytes.h"
#include "harness/services/message_boxes.h"
#include "outline/blob_store.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "resources/item_type_table.h"

namespace parlotte {
namespace {

using enum ItemType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kHeading =
    ".head 0 +  Application Description:\r\n"
    ".head 1 -  Outline Version - 4.0.22\r\n";

// Loading makes an outline current for the whole process, so each test ends by shutting the
// outlines down.
class TextOutlineTest : public testing::Test {
 protected:
  ~TextOutlineTest() override { OutShutDown(); }

  static bool Read(std::string_view text) { return OutTextRead(text) != OutlineSlot::kNone; }

  // Writes the current outline and reads that back, which must then be written alike.
  std::string RoundTrip(TextOutlineForm form) {
    const std::string written = OutTextWrite(form);
    EXPECT_TRUE(Read(written));
    // Reading carries on past lines it cannot use and still succeeds, so the absence of messages
    // has to be checked as well.
    EXPECT_THAT(boxes_.Take(), IsEmpty());
    EXPECT_EQ(OutTextWrite(form), written);
    return written;
  }

  MessageBoxes boxes_;
};

TEST_F(TextOutlineTest, WritesBothFormsAndReadsThemBack) {
  LoadOutline(R"(
    Global Declarations
      Class Definitions
        Form Window Class: cForm
          Contents
            Background Text: Label
              Left: 2"
    Form Window: frm
      Title: Two
          lines
      Class: cForm
      Contents
        ! Pushbutton: pbOld
          Message Actions
        Frame
          Resource Id: 7
      ! Between sections
      Message Actions
        On VEM_Create
          Set a = 1 +
              2
  )");
  const std::string head = RoundTrip(TextOutlineForm::kHead);
  EXPECT_TRUE(head.starts_with(kHeading));
  // Covers a title of two lines, a value that the form did not give and that follows its class, a
  // commented item that keeps its children, and a section that is filled in when missing, here
  // Functions after the comment.
  for (std::string_view lines : {
           ".head 2 -  Class: cForm\r\n",
           ".head 2 -  Title: Two\r\nlines\r\n",
           ".head 3 -  Background Color: Class Default\r\n",
           ".head 3 +  ! Pushbutton: pbOld\r\n.head 4 -  Message Actions\r\n",
           ".head 3 -  Frame\r\n.head 4 -  Resource Id: 7\r\n",
           ".head 2 -  ! Between sections\r\n.head 2 -  Functions\r\n",
           ".head 4 -  Set a = 1 +\r\n2\r\n",
       }) {
    EXPECT_THAT(head, HasSubstr(lines));
  }
  // The Set line is at level 4 and gets 4 tabs, and its second line gets two more. Only that keeps
  // it from being taken for an item of its own; the head form has no need of this.
  EXPECT_THAT(RoundTrip(TextOutlineForm::kIndented),
              HasSubstr("\n\t\t\t\tSet a = 1 +\r\n\t\t\t\t\t\t2\r\n"));
  // The outline has by now been through the indented form, which must have lost nothing that the
  // head form shows.
  EXPECT_EQ(OutTextWrite(TextOutlineForm::kHead), head);

  // The form's own text names no label: reading has made this child from the class member, and
  // with it comes the left edge of 2 inches.
  const HITEM label = ItemFindChild(ItemContents(ItemNamed("frm")), kBackgroundText);
  EXPECT_TRUE(ItemIsClassChild(label));
  EXPECT_EQ(ItemValueText(label), "Label");
  EXPECT_EQ(ItemValueText(label, kLeft), "2.0\"");
}

// One of each child that a type takes, and so on down, for the types not met before.
void AddEveryType(HITEM item, std::set<ItemType>& met) {
  const ItemTypeInfo& info = DescribeItemType(ItemGetType(item));
  for (ItemType type : info.allowedChildren) {
    if (!met.insert(type).second) continue;
    // Sections that come with a new item are already there, and are looked up instead of being
    // added a second time.
    const bool isSection = std::ranges::count(info.defaultChildren, type) > 0;
    AddEveryType(isSection ? ItemFindChild(item, type) : ItemAppendChild(item, type), met);
  }
}

TEST_F(TextOutlineTest, CarriesEveryType) {
  LoadOutline("");
  std::set<ItemType> met;
  AddEveryType(OutApplicationItem(), met);
  // Counted before the first reading and compared after three, so items lost or doubled on the way
  // would show.
  const uint32_t items = OutItemCount();
  // Reading settles what the new classes and their members inherit.
  ASSERT_TRUE(Read(OutTextWrite(TextOutlineForm::kHead)));
  RoundTrip(TextOutlineForm::kHead);
  RoundTrip(TextOutlineForm::kIndented);
  EXPECT_EQ(OutItemCount(), items);
}

TEST_F(TextOutlineTest, CarriesDataInTheHeadForm) {
  LoadOutline("Form Window: frm\n\tContents\n\t\tCustom Control: cc\n\t\tPicture: pic");
  // One byte more than a line of data holds: 32 bytes go on the first line, in four groups of 8,
  // and the last goes on a line whose offset is 0020, hexadecimal for 32.
  const ByteVector data(33, 0xA5);
  ItemWriteData(ItemNamed("cc"), DataCode::kCustomControlData, data);
  BlobSetLong(ItemSetBlob(ItemNamed("pic"), kPictureFileName, "", BlobKind::kOleData, data), 70000);
  // The indented form leaves attached data out, so only the head form can carry it.
  EXPECT_THAT(OutTextWrite(TextOutlineForm::kIndented), Not(HasSubstr(".data")));

  const std::string text = RoundTrip(TextOutlineForm::kHead);
  EXPECT_THAT(text, HasSubstr(".data CCDATA\r\n0000: A5A5A5A5A5A5A5A5 A5A5A5A5A5A5A5A5 "
                              "A5A5A5A5A5A5A5A5 A5A5A5A5A5A5A5A5\r\n0020: A5\r\n.enddata\r\n"));
  EXPECT_THAT(text, HasSubstr("File Name:\r\n.data RESOURCE 5 70000 1 "));
  EXPECT_EQ(BlobGetData(ItemGetBlobId(ItemNamed("pic"), kPictureFileName)), data);

  // A digit that is not hexadecimal, half a byte, a missing colon and an offset far past the data.
  // Each costs the whole block, though its first line is intact, but not the outline.
  for (std::string_view damage : {"0020: AX", "0020: A", "0020 A5", "7FFFFFF0: A5"}) {
    ASSERT_TRUE(Read(ReplaceAll(text, "0020: A5\r", std::string(damage) + '\r')));
    EXPECT_FALSE(ItemHasData(ItemNamed("cc"), DataCode::kCustomControlData)) << damage;
  }
  // An altered header of the picture's data must leave no blob behind, while the outline itself is
  // still read.
  ASSERT_TRUE(Read(ReplaceAll(text, "70000 1 ", "70000 1 1")));
  EXPECT_THAT(BlobEnumerate(), IsEmpty());
}

// A query table's definition is written as it is stored, its password too.
TEST_F(TextOutlineTest, CarriesTheDefinitionOfAQueryTable) {
  const ByteVector definition = QueryDefinitionBytes(
      {.database = "depot", .password = "pw", .keys = {1}, .texts = {"SELECT id", "FROM part"}});
  const ByteVector columns = QueryColumnBytes({{.title = "Id", .sqlName = "id", .sqlType = 1}});
  LoadOutline("Form Window: frm\n\tContents\n\t\tFennick Child Window: tblQ\n" +
              DataBlockText("FENNICKQUERYDEF", definition) +
              DataBlockText("FENNICKCOLUMNINFO", columns) + "\t\t\tAuto Execute? No\n");
  // The first pass looks at what was loaded, then writes it and reads it back; the second looks at
  // the result. The table is looked up anew in each pass because the round trip replaces the
  // outline.
  for (int pass = 0; pass < 2; ++pass) {
    const HITEM table = ItemNamed("tblQ");
    EXPECT_EQ(ItemFindData(table, DataCode::kQueryDef)->ToVector(), definition) << pass;
    EXPECT_EQ(ItemFindData(table, DataCode::kQueryColumnInfo)->ToVector(), columns) << pass;
    if (pass == 0) {
      EXPECT_THAT(RoundTrip(TextOutlineForm::kHead), HasSubstr(".data FENNICKQUERYDEF"));
    }
  }
}

TEST_F(TextOutlineTest, KeepsTheAttributesOfACommentedWindow) {
  std::string text = std::string(kHeading) +
                     ".head 1 +  ! Form Window: frmOld\n"
                     ".winattr class\n"
                     ".head 2 -  Title: Old\n"
                     ".end\n";
  // The window must outgrow the segment of the application, since its attributes have to be found
  // in another one too.
  for (int n = 0; n < 300; ++n) text += ".head 2 -  Enough to get a segment of its own\n";
  // The byte 1A ends the text, as it did in DOS files, so the form after it must not be read.
  ASSERT_TRUE(Read(text + ".head 1 -  Form Window: frm\n\x1A.head 1 -  Form Window: past the end"));

  // A commented window is a plain comment whose text holds the whole line, hence the type in its
  // name.
  EXPECT_NE(ItemNamed("Form Window: frmOld").segment(), OutApplicationItem().segment());
  EXPECT_EQ(ItemLastChild(OutApplicationItem()), ItemNamed("frm"));
  const std::string written = RoundTrip(TextOutlineForm::kHead);
  EXPECT_THAT(written, HasSubstr("frmOld\r\n.winattr class\r\n"));
  EXPECT_THAT(written, HasSubstr(".head 2 -  Title: Old\r\n"));
  // The closing line must come back right after the title, not at the end of the window's
  // children.
  EXPECT_THAT(written, HasSubstr(".end\r\n.head 2 -  Enough"));
}

TEST_F(TextOutlineTest, ReportsBadLinesAndGoesOnOrGivesUp) {
  const std::string text = std::string(kHeading) +
                           ".head 1 +  Form Window: frm\n"
                           ".head 2 -  Resizable? Perhaps\n"
                           ".head 4 -  Title: too deep\n"
                           ".head two\n"
                           ".head 2 +  Gadgets\n"
                           ".head 3 -  Pushbutton: dropped\n"
                           ".head 2 -  Title: kept\n";
  // The push button under the refused Gadgets line is dropped without a message of its own, so
  // five lost lines give four messages. The title after them is back at a valid level and is kept.
  const OutlineSlot slot = OutTextRead(text);
  EXPECT_THAT(
      boxes_.Take(),
      ElementsAre("Line 4: .head 2 -  Resizable? Perhaps\r\nThis item value is not allowed here.",
                  "Line 5: .head 4 -  Title: too deep\r\nOutline is not indented correctly.",
                  "Line 6: .head two\r\nInput line is invalid.",
                  "Line 7: .head 2 +  Gadgets\r\nThis item type is not allowed here."));
  EXPECT_EQ(ItemValueText(ItemNamed("frm"), kTitle), "kept");

  // Cancelling the first message ends the reading. The half-read outline is dropped, and the one
  // that was current before stays so.
  boxes_.Answer(IDCANCEL);
  EXPECT_FALSE(Read(text));
  EXPECT_EQ(boxes_.Take().size(), 1U);
  EXPECT_EQ(OutCurrentSlot(), slot);
}

// A stored text ends at a zero byte, so no line of an outline may hold one: what is written must
// read back alike.
TEST_F(TextOutlineTest, RefusesLinesWithZeroBytes) {
  // The lengths are given because a literal would end at its first zero byte. One zero lies in an
  // item's first line, the other in the second line of a title.
  const std::string text = std::string(kHeading) + ".head 1 +  Form Window: frm\n" +
                           ".head 2 -  Class: " + std::string(3, '\0') + "Base\n" +
                           ".head 2 -  Title: a\n" + std::string("b\0c\n", 4) + "d\n";
  ASSERT_TRUE(Read(text));
  EXPECT_THAT(boxes_.Take(), testing::Each(HasSubstr("Input line is invalid.")));
  // The title ends before the refused line, and the line "d" after it is not added either.
  EXPECT_EQ(ItemValueText(ItemNamed("frm"), kTitle), "a");
  RoundTrip(TextOutlineForm::kIndented);
  RoundTrip(TextOutlineForm::kHead);
}

TEST_F(TextOutlineTest, RefusesOtherFiles) {
  const std::string application = "Application Description:\n";
  // Each of these stops the reading with a single message. The over-long line comes up before the
  // missing version does, so it is reported as too long.
  for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
           {"", "Invalid application file specified."},
           {"Dear Sir,\n", "Invalid application file specified."},
           {application + "\tDesign-time Settings\n", "Incorrect outline file version."},
           {application + "\tOutline Version - 3.0.0\n", "Incorrect outline file version."},
           {application + "\t\t" + std::string(32000, 'x'), "Outline item is too long."},
       }) {
    EXPECT_FALSE(Read(text));
    EXPECT_THAT(boxes_.Take(), ElementsAre(message));
  }
}

TEST_F(TextOutlineTest, ReadsLinesWhateverTheirEnds) {
  // A pair of end characters counts as one line end in either order, and a lone carriage return
  // counts too. Taking a pair for two ends would put empty lines between the items.
  for (const std::string end : {"\n", "\r\n", "\r", "\n\r"}) {
    const std::string text = "Application Description:" + end + "\tOutline Version - 4.0.22" + end +
                             "\tForm Window: frm" + end + "\t\tTitle: Hello" + end;
    ASSERT_TRUE(Read(text)) << end.size();
    EXPECT_THAT(boxes_.Take(), IsEmpty());
    EXPECT_EQ(ItemValueText(ItemNamed("frm"), kTitle), "Hello");
  }
}

TEST(TextOutlineVersion, IsFoundAndJudged) {
  // The digits are read as one number of four places: 4.0.22 gives 4022, and a short 30 gives
  // 3000.
  EXPECT_EQ(OutTextGetVersion(OutTextFindVersionLine(kHeading).value()), 4022);
  EXPECT_EQ(OutTextGetVersion("Outline Version - 30"), 3000);
  EXPECT_FALSE(OutTextGetVersion("Outline Version - 2.1"));
  EXPECT_FALSE(OutTextGetVersion("Outline Version - 4.0.2B"));
  // The version line has to be a direct child of the application; two tabs put it a level too
  // deep.
  EXPECT_FALSE(OutTextFindVersionLine("\t\tOutline Version - 4.0.22"));
}

}  // namespace
}  // namespace parlotte

/*
 * Tests the outline tree: making, deleting, copying and moving items, the values stored with them,
 * and the line counts, resource ids and progress totals derived from them. The fixture gives each
 * of its tests an outline with an application and one form window, whose contents take the child
 * items. Items are spread over segments, so some tests look at segment counts or stored bytes as
 * well as at what the calls return. The tests of units and zero-run coding need no outline.
 */
#include "outline/tree.h"

#include "harness/outline/outline_dump.h"
#include "harness/outline/outline_test.h"
#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/copying.h"
#include "outline/form_units.h"
#include "outline/item_data.h"
#include "outline/line_counts.h"
#include "outline/marks.h"
#include "outline/navigation.h"
#include "outline/resource_ids.h"
#include "outline/scrap.h"
#include "outline/storage/segment_coding.h"
#include "outline/storage/state.h"

namespace parlotte {
namespace {

using enum ItemType;

class Tree : public OutlineTest {
 protected:
  static HITEM Add(HITEM parent, ItemType type, std::string_view text) {
    const HITEM item = ItemAppendChild(parent, type);
    ItemSetText(item, text);
    return item;
  }

  static size_t SegmentCount() { return store::state.current->SegmentIds().size(); }

  // Each member builds on those before it, so the order must stay: creating the outline makes it
  // current, and the items are then added to it.
  const OutlineSlot slot_ = OutCreateOutline();
  const HITEM application_ = ItemAppendChild(OutRoot(), kApplication);
  const HITEM form_ = Add(application_, kFormWindow, "frm");
  const HITEM contents_ = ItemContents(form_);
};

TEST_F(Tree, LooksThroughClonesAndFreesTheirSegments) {
  const size_t segments = SegmentCount();
  const uint32_t items = OutItemCount();
  const HITEM comment = ItemAppendChild(application_, kComment, {.ownSegment = true});
  const HITEM dialog = Add(application_, kDialogBox, "dlg");
  EXPECT_EQ(dialog.unit(), 10);
  // The raw step gives the comment itself, while the plain steps to the next and previous sibling
  // pass over it.
  EXPECT_EQ(ItemNextSiblingRaw(form_), comment);
  EXPECT_EQ(ItemNextSibling(form_), dialog);
  EXPECT_EQ(ItemPrevSibling(dialog), form_);
  EXPECT_EQ(ItemParent(dialog), application_);
  EXPECT_EQ(ItemGetDepth(dialog), 1);

  const HITEM first = Add(ItemContents(dialog), kPushbutton, "pbFirst");
  const HITEM second = Add(ItemContents(dialog), kDataField, "dfSecond");
  const HITEM actions = ItemFindChild(second, kMessageActions);
  // The message actions of both children share one segment, apart from the dialog's own, and their
  // parent must be found across that border.
  EXPECT_NE(actions.segment(), dialog.segment());
  EXPECT_EQ(actions.segment(), ItemFindChild(first, kMessageActions).segment());
  EXPECT_FALSE(ItemSetNumber(actions, DataCode::kItem, 0));
  EXPECT_EQ(ItemParent(actions), second);

  ItemDelete(dialog);
  ItemDelete(comment);
  // The deletions must also free the segment that held the message actions, or this count would
  // stay higher.
  EXPECT_EQ(SegmentCount(), segments);
  EXPECT_EQ(OutItemCount(), items);
}

TEST_F(Tree, TakesWhatNamesNoItemAsTheNullItem) {
  const HITEM dead = Add(contents_, kLine, "");
  ItemDelete(dead);
  // One handle names a deleted item, three are arbitrary values, and the last three are offsets
  // from a live handle.
  for (const HITEM item :
       {dead, HITEM{0xFFFF0000}, HITEM{0xFFFFFFFF}, HITEM{10}, HITEM{form_.value + 1},
        HITEM{form_.value + 5000}, HITEM{form_.value + 0x10000}}) {
    EXPECT_EQ(ItemGetType(item), kNone) << item.value;
    EXPECT_FALSE(ItemParent(item) || ItemSetText(item, "x") || ItemDelete(item) ||
                 ItemAppendChild(item, kComment));
  }
  EXPECT_FALSE(ItemAppendChild(contents_, ItemType{456}));
  // form_ is the parent of contents_, not one of its children, so it cannot mark a place there.
  EXPECT_FALSE(ItemInsert(contents_, form_, kLine));
  EXPECT_FALSE(ItemWriteData(form_, DataCode::kNull, AsBytes("abcd")));
  // Four bytes are the wrong size for these two values: the window attributes take 118 and a
  // number takes two.
  EXPECT_FALSE(ItemWriteData(form_, DataCode::kWinAttr, AsBytes("abcd")));
  EXPECT_FALSE(ItemWriteData(form_, DataCode::kInt, AsBytes("abcd")));
  // The scope makes a slot without an outline current until the test ends, so a handle that was
  // live a moment ago names nothing.
  const OutlineScope unused(OutlineSlot{12});
  EXPECT_EQ(ItemGetType(form_), kNone);
}

TEST_F(Tree, HoldsAHundredOutlines) {
  OutlineSlot last = slot_;
  // The fixture made the first outline, so 99 more make a hundred, and the next request is
  // refused.
  for (int count = 1; count < 100; ++count) last = OutCreateOutline();
  EXPECT_EQ(last, OutlineSlot{796});
  EXPECT_EQ(OutCreateOutline(), OutlineSlot::kNone);
  EXPECT_TRUE(OutFreeOutline(last));
  EXPECT_EQ(OutCurrentSlot(), OutlineSlot::kNone);
}

TEST_F(Tree, KeepsValuesInTheOrderOfTheirFirstWriting) {
  const HITEM item = ItemAppendChild(contents_, kGroupSeparator);
  const auto area = [&] { return store::FindItem(item).items().DataArea(item.unit()).ToVector(); };
  ItemSetNumber(item, DataCode::kInt, 5);
  // A lone number is kept inside the item's record; the later values need a data area.
  EXPECT_TRUE(store::FindItem(item).record().isEmbedded());
  ItemSetText(item, "a");
  ItemSetNumber(item, DataCode::kCoord, 1500);  // 120 pixels with the cell of 8.
  ItemSetText(item, "bc");
  // The number was written first, the text second and the coordinate last. Setting the coordinate
  // put its 120 pixels in the place of the 5, the text bc took the place of a, and 1500, or
  // 0x05DC, follows with its low byte first.
  EXPECT_EQ(area(), (ByteVector{2, 120, 0, 1, 3, 0, 'b', 'c', 0, 8, 0xDC, 5, 0, 0}));
  EXPECT_EQ(ItemFindData(form_, DataCode::kWinAttr)->size(), 118u);

  // The refused write reports through a message box and leaves the old text in place.
  EXPECT_FALSE(ItemSetText(item, std::string(65530, 'x')));
  EXPECT_EQ(boxes_.Take(), Texts{"This section of the outline has reached the maximum size."});
  EXPECT_EQ(ItemGetText(item), "bc");
}

TEST_F(Tree, CountsMoreLinesThanARecordHolds) {
  const int32_t before = ItemGetChildLines(OutRoot());
  for (int count = 0; count < 300; ++count) ItemSetLineCount(Add(application_, kComment, ""), 255);
  // The added lines come to 76500, more than 16 bits can hold.
  EXPECT_EQ(ItemGetChildLines(OutRoot()), before + 300 * 255);
  ItemRecountChildLines(application_, Recount::kCollapse);
  EXPECT_EQ(ItemGetChildLines(OutRoot()), 1);
  EXPECT_FALSE(ItemIsShown(contents_));
  EXPECT_TRUE(ItemExpandToShow(contents_) && ItemIsShown(form_) && ItemIsShown(contents_));
}

TEST_F(Tree, MovesMarkedItemsThroughAScrap) {
  struct Case {
    std::string_view marked;
    PasteCommand command;
    std::string_view expected;  // Empty if the paste is refused.
  };
  // Marked items move as a group. With CD marked, kDown puts both behind E and kUp puts both
  // before B, while kAtPlace makes the marked items the first children. DE has nothing below it to
  // pass and A nothing before it, so those commands are refused.
  for (const Case& test :
       {Case{"BCE", PasteCommand::kBack, "ABCDE"}, Case{"BCE", PasteCommand::kAtPlace, "BCEAD"},
        Case{"A", PasteCommand::kDown, "BACDE"}, Case{"CD", PasteCommand::kDown, "ABECD"},
        Case{"CD", PasteCommand::kUp, "ACDBE"}, Case{"DE", PasteCommand::kDown, ""},
        Case{"A", PasteCommand::kUp, ""}, Case{"A", PasteCommand::kIntoPrevious, ""}}) {
    const HITEM contents = ItemContents(Add(application_, kFormWindow, "frm"));
    for (const std::string name : {"A", "B", "C", "D", "E"}) {
      const HITEM item = Add(contents, kPushbutton, name);
      if (test.marked.find(name) != std::string::npos) ItemToggleMark(item);
    }
    // The form is not a sibling of the marked items, and a mark on it is refused.
    EXPECT_FALSE(ItemToggleMark(form_));
    const std::unique_ptr<Scrap> scrap = Scrap::CopyMarked();
    std::string order;
    // The question comes before the deletion, because a refused command must leave the marked
    // items in the outline. The scrap can still paste after the originals are gone.
    if (scrap->CanPaste(test.command, contents)) {
      OutDeleteMarked();
      EXPECT_TRUE(scrap->Paste(test.command, contents));
      for (const HITEM item : ItemChildren(contents)) order += ItemGetText(item);
    }
    EXPECT_EQ(order, test.expected) << test.marked;
    // This holds either way: pasted items arrive marked, and after a refusal the originals still
    // are.
    EXPECT_EQ(OutMarkedItems().size(), test.marked.size());
    OutUnmarkAll();
  }
}

TEST_F(Tree, CopiesSlotsAndStoredObjectsButNoWindows) {
  const HITEM picture = Add(contents_, kPicture, "pic");
  AttrSetText(form_, kTitle, "Orders");
  ItemSetBlob(picture, kPictureFileName, "", BlobKind::kBitmap, AsBytes("pixels"));
  ItemSetBlob(form_, kIconFile, "art/a.ico", BlobKind::kIcon);
  ItemAppendChild(ItemFindChild(picture, kMessageActions), kOn);
  ItemSetHwnd(form_, HWND{7});
  const std::string original = DumpItems(form_);
  // A tree cannot be copied into its own descendant, and contents_ lies inside form_.
  EXPECT_FALSE(ItemCopyTree(contents_, {}, slot_, form_));

  OutCreateOutline();
  const HITEM copy = ItemCopyTree(OutRoot(), {}, slot_, form_);
  const HITEM bare = OutCopyItem(OutRoot(), copy, slot_, form_, {.contents = false});
  // The source is freed before the comparison, so a copy that still depended on its data would
  // fail.
  OutFreeOutline(slot_);
  EXPECT_EQ(DumpItems(copy), original);
  EXPECT_EQ(ItemGetHwnd(copy), HWND{});
  EXPECT_FALSE(ItemFirstChild(ItemContents(bare)));

  ItemDelete(copy);
  // The object left is the icon of the bare copy, which has no contents and so no picture.
  EXPECT_EQ(BlobEnumerate().size(), 1u);
  ItemDelete(bare);
  EXPECT_TRUE(BlobEnumerate().empty());
}

TEST_F(Tree, GivesUniqueResourceIdsWithinEachWindow) {
  const HITEM labels[] = {Add(contents_, kBackgroundText, "a"), Add(contents_, kLine, ""),
                          Add(contents_, kGroupBox, "c")};
  const HITEM elsewhere = Add(ItemContents(Add(application_, kDialogBox, "dlg")), kFrame, "");
  // The first two clash within one form. The same id in the dialog clashes with nothing and is
  // kept.
  for (const HITEM item : {labels[0], labels[1], elsewhere}) ItemSetResourceId(item, 0xFFFE);
  EXPECT_EQ(OutAssignResourceIds(application_), 2);
  for (const HITEM item : labels)
    EXPECT_EQ(ItemFindByUniqueId(contents_, ItemGetResourceId(item)), item);
  EXPECT_EQ(ItemGetResourceId(elsewhere), 0xFFFE);
  EXPECT_EQ(OutAssignResourceIds(application_), 0);

  // After the highest id that a file can hold, the next ones start again from 1.
  const HITEM dialog = ItemParent(ItemParent(elsewhere));
  const HITEM others[] = {Add(ItemContents(dialog), kFrame, ""),
                          Add(ItemContents(dialog), kLine, "")};
  for (const HITEM item : others) ItemSetResourceId(item, 0xFFFF);
  EXPECT_EQ(OutAssignResourceIds(dialog), 1);
  // One of the two keeps 0xFFFF and the other gets 1; the sum holds whichever it is.
  EXPECT_EQ(ItemGetResourceId(others[0]) + ItemGetResourceId(others[1]), 0xFFFF + 1);
}

TEST(FormUnits, ConvertAndRead) {
  // A cell 10 wide makes 100 pixels to the inch. So -1 thousandth is -0.1 pixel and rounds to 0,
  // and -45 is -4.5 and rounds away from zero to -5.
  EXPECT_EQ(WndInchesToPixels(-1, Axis::kHorizontal, {10, 16}), 0);
  EXPECT_EQ(WndInchesToPixels(-45, Axis::kHorizontal, {10, 16}), -5);
  EXPECT_EQ(WndPixelsToInches(1, Axis::kVertical, {10, 15}), 11);
  using Case = std::pair<std::string_view, std::optional<int32_t>>;
  // Results are in thousandths, so 1.2345 loses its fourth decimal. An empty text or a sign alone
  // reads as 0, but a sign at the end is refused. 3000000 would give 3000000000, too large for the
  // signed 32-bit result.
  for (const auto& [text, value] :
       {Case{"1.2345", 1234}, Case{"-0.5\"", -500}, Case{"", 0}, Case{".5", 500}, Case{"1.2.3", {}},
        Case{"12-", {}}, Case{"3000000", {}}, Case{"-", 0}, Case{"2147483.539", 2147483539},
        Case{"2147483.64", {}}, Case{"2147483.63", 2147483630}, Case{"1.234567890123", {}}}) {
    EXPECT_EQ(WndParseInchesText(text), value) << text;
  }
  EXPECT_EQ(WndFormatInches(-250) + WndFormatInches(2000), "-0.25\"2.0\"");
}

TEST(ZeroRunCoding, MakesTheDocumentedGroups) {
  const auto repeat = [](size_t count, char byte) { return std::string(count, byte); };
  const std::string zero(1, 0);
  const std::string tail = repeat(32, 0);
  const std::string codedTail = "\x0F\x0F\x02";
  using Case = std::pair<std::string, std::string>;
  // A group starts with a byte whose low half counts the zeros to write first and whose high half
  // counts the plain bytes that follow, each up to 15. The tail's 32 zeros are thus 15 + 15 + 2. A
  // single zero stays among the plain bytes if they fit one group: 2 + 1 + 12 makes 15, but with
  // 13 c's the zero starts a new group.
  for (const auto& [image, coded] : {Case{"", ""},
                                     Case{"a" + zero + "b",
                                          "\x30"
                                          "a" +
                                              zero + "b"},
                                     Case{"a" + zero + zero + "b",
                                          "\x10"
                                          "a"
                                          "\x12"
                                          "b"},
                                     Case{"ab" + zero + repeat(13, 'c'),
                                          "\x20"
                                          "ab"
                                          "\xD1" +
                                              repeat(13, 'c')},
                                     Case{"ab" + zero + repeat(12, 'c'),
                                          "\xF0"
                                          "ab" +
                                              zero + repeat(12, 'c')}}) {
    // The long run of zeros makes the coding pay. Data that gains nothing is stored plain, as the
    // last check shows.
    const std::string whole = image + tail;
    const store::StoredImage stored = EncodeSegment(AsBytes(whole), store::StorageMethod::kZeroRun);
    EXPECT_EQ(ConstBytes(stored.bytes).Chars(), coded + codedTail);
    EXPECT_TRUE(
        SameBytes(DecodeSegment(stored.bytes, stored.method, whole.size()), AsBytes(whole)));
  }
  EXPECT_EQ(EncodeSegment(AsBytes("dense"), store::StorageMethod::kZeroRun).method,
            store::StorageMethod::kPlain);
}

TEST_F(Tree, CountItemsForTheStatusDialog) {
  OutResetProgressCount(false);
  const uint32_t before = OutGetProgressTotal();
  ASSERT_EQ(ItemTypeProgressWeight(kWindowVariables), 0);
  ItemAppendChild(form_, kWindowVariables);
  EXPECT_EQ(OutGetProgressTotal(), before);

  // A type without weight is given one, and later items of it count.
  EXPECT_EQ(ItemCountForProgress(ItemAppendChild(form_, kWindowVariables)), 1);
  EXPECT_EQ(OutGetProgressTotal(), before + 1);
  ItemAppendChild(form_, kWindowVariables);
  EXPECT_EQ(OutGetProgressTotal(), before + 2);

  // While counting, a total below 500 is none.
  OutResetProgressCount(true);
  const HITEM text = Add(contents_, kBackgroundText, "d");
  ASSERT_EQ(ItemCountForProgress(text), 1);
  // The loop notes 499 items, one short of the least total, so the total reads 0 until one more is
  // noted.
  for (int n = 1; n < kLeastProgressTotal; ++n) OutNoteProgressItem(text);
  EXPECT_EQ(OutGetProgressTotal(), 0u);
  OutNoteProgressItem(text);
  EXPECT_EQ(OutGetProgressTotal(), 500u);
}

}  // namespace
}  // namespace parlotte

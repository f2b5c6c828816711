/*
 * Compares the attribute snapshot of one item with the store that it is loaded from. The fixture
 * builds a form with two data fields, and its destructor clears the snapshot so that nothing held
 * reaches the next test. Between loading and clearing, the held item is answered from the snapshot
 * even after the store has changed, while other items and other outlines must get answers of their
 * own.
 */
#include "outline/attr_snapshot.h"

#include "harness/appfile/text_outline_fixture.h"
#include "harness/outline/outline_test.h"
#include "outline/navigation.h"
#include "outline/outlines.h"

namespace parlotte {
namespace {

using enum ItemType;

class AttrSnapshot : public OutlineTest {
 protected:
  AttrSnapshot() {
    slot_ = LoadOutline(R"(
      Form Window: frmMain
        Contents
          Data Field: dfName
            Left: 0.5"
            Top: 0.25"
            Width: 2"
            Font Name: Courier New
            Font Size: 12
            Maximum Data Length: 40
            Background Color: Red
            Input Mask: 999-AA
          Data Field: dfOther
            Maximum Data Length: 7
    )");
    name_ = ItemNamed("dfName");
  }
  ~AttrSnapshot() override { AttrSnapClear(); }

  OutlineSlot slot_;
  HITEM name_;
};

// What the store answers, read before the snapshot is loaded, against what the snapshot answers.
TEST_F(AttrSnapshot, AnswersAsTheStoreDoes) {
  // Mixes attributes that dfName sets, such as kLeft, with ones that its text leaves out, such as
  // kHeight and kFormat, because a missing attribute must be answered alike too.
  const ItemType attributes[] = {kLeft,
                                 kTop,
                                 kWidth,
                                 kHeight,
                                 kFontName,
                                 kFontSize,
                                 kMaximumDataLength,
                                 kBackgroundColor,
                                 kInputMask,
                                 kFormat,
                                 kVisible,
                                 kMaximizable,
                                 kBeginX};
  struct Answer {
    HITEM carrier;
    uint16_t list;
    ListAndInt listInt;
    // A copy, so that the expected text does not depend on the store's memory during later calls.
    std::string text;
  };
  std::vector<Answer> store;
  for (const ItemType attribute : attributes) {
    store.push_back({AttrFindCarrier(name_, attribute), AttrGetList(name_, attribute),
                     AttrGetListInt(name_, attribute),
                     std::string(AttrGetText(name_, attribute).text)});
  }
  const std::optional<ItemRect> rect = ItemGetRect(name_, {8, 16});
  // Everything expected has been read by now, so the store's answers cannot have come from the
  // snapshot.
  AttrSnapLoad(slot_, name_);
  for (size_t n = 0; n < std::size(attributes); ++n) {
    const ItemType attribute = attributes[n];
    const ListAndInt listInt = AttrSnapGetListInt(slot_, name_, attribute);
    EXPECT_EQ(AttrSnapFindAttrItem(slot_, name_, attribute), store[n].carrier) << int(attribute);
    EXPECT_EQ(AttrSnapGetList(slot_, name_, attribute), store[n].list) << int(attribute);
    EXPECT_EQ(listInt.list, store[n].listInt.list) << int(attribute);
    EXPECT_EQ(listInt.value, store[n].listInt.value) << int(attribute);
    EXPECT_EQ(AttrSnapGetText(slot_, name_, attribute).text, store[n].text) << int(attribute);
  }
  // Coordinates are in thousandths of an inch: 0.5" gives 500.
  EXPECT_EQ(AttrSnapGetCoord(slot_, name_, kLeft), 500);
  EXPECT_EQ(AttrSnapGetRect(slot_, name_, {8, 16})->rect, rect->rect);
}

TEST_F(AttrSnapshot, HoldsOneItemOfOneOutlineUntilCleared) {
  AttrSnapLoad(slot_, name_);
  const HITEM other = ItemNamed("dfOther");
  // The snapshot holds dfName, whose length is 40, so 7 shows that the other field is not answered
  // from it.
  EXPECT_EQ(AttrSnapGetListInt(slot_, other, kMaximumDataLength).value, 7);

  // A write while the item is held is not seen until the snapshot goes.
  AttrSetNumber(name_, kMaximumDataLength, DataCode::kInt, 9);
  EXPECT_EQ(AttrSnapGetListInt(slot_, name_, kMaximumDataLength).value, 40);
  AttrSnapClear();
  EXPECT_EQ(AttrSnapGetListInt(slot_, name_, kMaximumDataLength).value, 9);

  // A Format of 201 characters comes back whole.
  const std::string format(201, '9');
  AttrSetText(name_, kFormat, format);
  // Loaded after the write, as a snapshot holds what the store had at loading.
  AttrSnapLoad(slot_, name_);
  EXPECT_EQ(AttrSnapGetText(slot_, name_, kFormat).text, format);

  // The same item in another outline is another item.
  const OutlineSlot elsewhere = OutCreateOutline();
  // The handle is the one still held with its 201 characters; only the slot tells the two apart.
  EXPECT_EQ(AttrSnapGetText(elsewhere, name_, kFormat).text, "");
}

}  // namespace
}  // namespace parlotte

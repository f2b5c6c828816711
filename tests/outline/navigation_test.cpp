/*
 * Tests how an item is found from another: upward to the enclosing window of a kind, downward or
 * sideways by type and stored data, and across the outline with walks that call back for each
 * function, library or resource. The fixture builds an application with its global declarations,
 * and the tests that use it add what they need below.
 */
#include "outline/navigation.h"

#include "harness/outline/outline_test.h"
#include "outline/item_data.h"
#include "outline/predicates.h"
#include "outline/tree.h"
#include "outline/walks.h"

namespace parlotte {
namespace {

using enum ItemType;

class Navigation : public OutlineTest {
 protected:
  const OutlineSlot slot_ = OutCreateOutline();
  const HITEM application_ = ItemAppendChild(OutRoot(), kApplication);
  const HITEM globals_ = Section(application_, kGlobalDeclarations);

  // The section that a new application has, or else a new one.
  static HITEM Section(HITEM parent, ItemType type) {
    // A result equal to the parent is no section of it, so that case also appends a new one.
    const HITEM found = ItemFindChild(parent, type);
    return found && found != parent ? found : ItemAppendChild(parent, type);
  }
};

TEST(TypeGroups, SortTheirTypes) {
  // The numbers stand at the edges of the two ranges, 304 to 321 and 370 to 372, each with the
  // neighbour just outside it.
  for (const int type : {303, 304, 321, 322, 369, 370, 372, 373}) {
    const bool entry = (type >= 304 && type <= 321) || (type >= 370 && type <= 372);
    EXPECT_EQ(ItemTypeIsDefaultClassEntry(ItemType(type)), entry) << type;
  }
  EXPECT_EQ(TypeFormatTextSize(kFormat), 8u);
  EXPECT_EQ(TypeFormatTextSize(kDataField), 20u);
}

TEST_F(Navigation, FindsTheNearestWindowsOfEachKind) {
  const HITEM mdi = ItemAppendChild(application_, kMdiWindow);
  const HITEM table = ItemAppendChild(ItemContents(mdi), kQueryTableWindow);
  const HITEM column = ItemAppendChild(ItemContents(table), kColumn);
  // The column lies in the table window, which lies in the MDI window, so a lookup must stop at
  // the table or climb past it, depending on the kind asked for.
  EXPECT_EQ(ItemEnclosingTableWindow(column), table);
  EXPECT_EQ(ItemEnclosingForm(column), table);
  EXPECT_EQ(ItemEnclosingMdiWindowOrClass(column), mdi);
  // Nothing above the column is a class object until the table window is made one below.
  EXPECT_FALSE(ItemEnclosingClassObject(column));
  EXPECT_EQ(ItemGetBaseType(table), kTableWindow);
  EXPECT_TRUE(ItemIsTopLevelForm(table));
  EXPECT_FALSE(ItemIsTopLevelForm(mdi));
  EXPECT_TRUE(ItemIsTopLevelWindowOrMdi(mdi));
  EXPECT_TRUE(ItemIsRoot(OutRoot()));
  EXPECT_FALSE(ItemIsRoot(application_));
  EXPECT_FALSE(ItemSetClassObject({}, true));
  EXPECT_TRUE(ItemSetClassObject(table, true));
  EXPECT_EQ(ItemEnclosingClassObject(column), table);

  EXPECT_TRUE(ItemIsMultiLine(ItemAppendChild(application_, kComment)));
  EXPECT_FALSE(ItemIsMultiLine(table));
  EXPECT_FALSE(ItemIsMultiLine({}));
}

TEST_F(Navigation, FindsChildrenWhoseDataStartsTheKey) {
  const HITEM functions = Section(globals_, kInternalFunctions);
  const HITEM empty = ItemAppendChild(functions, kFunction);
  ItemAppendChild(functions, kComment);
  const HITEM named = ItemAppendChild(functions, kFunction);
  const HITEM nested = ItemAppendChild(ItemAppendChild(functions, kComment), kFunction);
  ItemSetText(named, "Open");
  ItemSetText(nested, "Close");
  // This gives the item a text of zero bytes, without even a closing zero.
  ItemWriteData(empty, DataCode::kText, {});
  using Case = std::tuple<std::string_view, ItemType, bool, HITEM>;
  // The stored data is compared over its own length, so data without bytes matches either key. Its
  // item stands before the others and is found first.
  for (const auto& [key, type, deep, found] :
       {Case{std::string_view("Open\0", 5), kFunction, false, empty},
        Case{std::string_view("Close\0", 6), kNone, true, empty}}) {
    EXPECT_EQ(ItemFindChildByAttr(functions, type, DataCode::kText, AsBytes(key), deep), found);
  }
  // Without the item whose data is empty, the text must match to its end.
  ItemDelete(empty);
  using Lookup = std::tuple<std::string_view, bool, HITEM>;
  // A stored text ends in a zero byte, so Open takes five bytes and the four-byte key is too short
  // for it. Close lies below a comment, where only a deep search reaches it.
  for (const auto& [key, deep, found] :
       {Lookup{std::string_view("Open\0", 5), false, named}, Lookup{"Open", false, {}},
        Lookup{std::string_view("Close\0", 6), false, {}},
        Lookup{std::string_view("Close\0", 6), true, nested}}) {
    EXPECT_EQ(ItemFindChildByAttr(functions, kFunction, DataCode::kText, AsBytes(key), deep), found)
        << key;
  }
  const HITEM first = ItemFirstChildRaw(functions);
  EXPECT_EQ(ItemFindSiblingByAttr(first, kFunction, DataCode::kText,
                                  AsBytes(std::string_view("Open\0", 5))),
            named);
  // Type and data must both match: the same key finds nothing among the comments.
  EXPECT_FALSE(ItemFindSiblingByAttr(first, kComment, DataCode::kText,
                                     AsBytes(std::string_view("Open\0", 5))));
}

TEST_F(Navigation, WalksTheFunctionsLibrariesAndResources) {
  const HITEM internal = Section(globals_, kInternalFunctions);
  const HITEM external = Section(globals_, kExternalFunctions);
  const HITEM resources = Section(globals_, kResources);
  std::vector<HITEM> expected;
  // Two functions in each of two libraries show that the walk goes library by library, and
  // expected[0] and expected[2] give the two parents for the check of the libraries.
  for (int library = 0; library < 2; ++library) {
    const HITEM added = ItemAppendChild(external, kLibraryName);
    expected.push_back(ItemAppendChild(added, kExternalFunction));
    expected.push_back(ItemAppendChild(added, kExternalFunction));
  }
  const HITEM functions[] = {ItemAppendChild(internal, kFunction),
                             ItemAppendChild(internal, kFunction)};
  ItemAppendChild(resources, kComment);

  std::vector<HITEM> seen;
  const auto collect = [&](HITEM item) {
    seen.push_back(item);
    return true;
  };
  EXPECT_TRUE(OutEnumExternalFunctions(collect));
  EXPECT_EQ(seen, expected);
  seen.clear();
  EXPECT_TRUE(OutEnumLibraries(collect));
  EXPECT_EQ(seen, (std::vector{ItemParent(expected[0]), ItemParent(expected[2])}));
  seen.clear();
  EXPECT_TRUE(OutEnumInternalFunctions({}, collect));
  EXPECT_EQ(seen, (std::vector<HITEM>(std::begin(functions), std::end(functions))));
  seen.clear();
  // The section holds only a comment, which the walk passes over. A walk that finds nothing still
  // returns true.
  EXPECT_TRUE(OutEnumResources(collect));
  EXPECT_TRUE(seen.empty());

  int calls = 0;
  const auto stop = [&](HITEM) {
    ++calls;
    return false;
  };
  EXPECT_FALSE(OutEnumExternalFunctions(stop));
  EXPECT_FALSE(OutEnumLibraries(stop));
  EXPECT_FALSE(OutEnumInternalFunctions(internal, stop));
  // A callback that returns false ends its walk at once, so three walks make three calls although
  // more items are there.
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace parlotte

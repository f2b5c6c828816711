/*
 * Checks the table of item types and the choice lists against numbers written out here and against
 * each other. UsedTypes collects the entries that exist, and the tests walk over them, so a new
 * type is checked without being named here. TypesWhere turns a condition into a set of type
 * numbers, which is compared with the set that Ranges reads from a short text. Slots flattens the
 * nested attributes of a type into the order of its record. A failed check of a single entry
 * prints the keyword or text concerned.
 */
#include "resources/item_type_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "base/text.h"
#include "base/words.h"

namespace parlotte {
namespace {

using Numbers = std::set<int>;

// "1-3 7"
Numbers Ranges(std::string_view text) {
  Numbers numbers;
  for (std::string_view range : Split(text, ' ')) {
    // A part without a dash splits into one piece, which is then both the first and the last end,
    // so "7" adds just 7.
    const auto ends = Split(range, '-');
    for (int n = LeadingInteger(ends.front()); n <= LeadingInteger(ends.back()); ++n)
      numbers.insert(n);
  }
  return numbers;
}

std::vector<ItemTypeInfo> UsedTypes() {
  std::vector<ItemTypeInfo> used;
  for (uint16_t number = 1; number <= kLastItemType; ++number) {
    // Numbers may have gaps. For an unused number the description has the type kNone, and it is
    // left out.
    const ItemTypeInfo& info = DescribeItemType(ItemType{number});
    if (info.type != ItemType::kNone) used.push_back(info);
  }
  return used;
}

Numbers TypesWhere(const std::function<bool(const ItemTypeInfo&)>& holds) {
  Numbers numbers;
  for (const ItemTypeInfo& info : UsedTypes()) {
    if (holds(info)) numbers.insert(Raw(info.type));
  }
  return numbers;
}

// The attributes of a record, in the order of its slots.
std::vector<int> Slots(ItemType type) {
  std::vector<int> slots;
  // Each attribute is followed at once by its own attributes, before the next one of the list. The
  // recursion ends at types without attributes, so no type may contain itself, even through
  // others.
  for (ItemType attribute : DescribeItemType(type).attributes) {
    slots.push_back(Raw(attribute));
    for (int member : Slots(attribute)) slots.push_back(member);
  }
  return slots;
}

// Each flag is compared with its full set of types, so a type that gains a flag fails here just
// like one that loses it. The parts of a text need a space between them, also where two strings
// are joined.
TEST(ItemTypeTable, GivesEachFlagToItsTypes) {
  const std::string windowClasses = "246-260 282-284 288-290";
  const std::string classes = "245 324-327 " + windowClasses;
  for (const auto& entry : std::vector<std::pair<TypeFlag, std::string>>{
           {TypeFlag::kWindowObject, "1-22 66 273 274"},
           {TypeFlag::kCreatesWindow, "1-22 66 270 273 274"},
           {TypeFlag::kActionCode, "1-8 10 11 13-15 18-22 28 66 135 162 273 274 " + windowClasses},
           {TypeFlag::kClassDefinition, classes},
           {TypeFlag::kScope, "1-3 19 66 135 245 273 274 " + windowClasses},
           {TypeFlag::kWinAttrRecord, "1-22 66 261 270 273 274 437 " + classes},
           {TypeFlag::kResourceId, "9 12 16 17 126 162 184 271 296 298 300"},
           {TypeFlag::kFunctionalObject, "261"},
           {TypeFlag::kSourceText,
            "1-8 10 11 13-15 18-21 28 29 37 43 45 58 63 66 70 72-74 81 82 103 123 129 135 139-141 "
            "155 "
            "160 172-174 190-198 201 204 206 227 234 244-262 282-284 287 288"},
       }) {
    EXPECT_EQ(TypesWhere([&](const ItemTypeInfo& info) { return info.flags.Has(entry.first); }),
              Ranges(entry.second));
  }
}

TEST(ItemTypeTable, RefersOnlyToTypesThatExist) {
  for (const ItemTypeInfo& info : UsedTypes()) {
    for (const ItemTypes& list : {info.allowedChildren, info.attributes}) {
      // A number without an entry is described with another type than the one asked for, which
      // shows up as a reference to nothing.
      for (ItemType type : list) EXPECT_EQ(DescribeItemType(type).type, type) << info.keyword;
    }
    for (ItemType section : info.defaultChildren) {
      // A section that a new item gets by default must be among its allowed children, and be
      // listed there once.
      EXPECT_EQ(std::ranges::count(info.allowedChildren, section), 1) << info.keyword;
    }
  }
}

TEST(ItemTypeTable, KeepsTheKeywordsOfSiblingsApart) {
  for (const ItemTypeInfo& parent : UsedTypes()) {
    ItemTypes siblings = parent.allowedChildren;
    siblings.insert(siblings.end(), parent.attributes.begin(), parent.attributes.end());
    for (size_t a = 0; a < siblings.size(); ++a) {
      const ItemTypeInfo& first = DescribeItemType(siblings[a]);
      // Both orders of a pair are tried, because the prefix test works in one direction.
      for (size_t b = 0; b < siblings.size(); ++b) {
        const std::string_view second = TrimEnd(ItemTypeKeyword(siblings[b]));
        // A type with a bare value has its value right after the keyword and a space. If such a
        // keyword were "Size", a sibling called "Size Limit" would read as "Size" with the value
        // "Limit".
        const bool isMistaken = EqualsIgnoringCase(second, TrimEnd(first.keyword)) ||
                                (first.flags.Has(TypeFlag::kBareValue) &&
                                 StartsWithIgnoringCase(second, std::string(first.keyword) + ' '));
        EXPECT_TRUE(a == b || !isMistaken) << parent.keyword << " / " << second;
      }
    }
  }
}

TEST(ItemTypeTable, LaysOutRecordsAsFilesExpect) {
  // The order matters as much as the members: an attribute that is added, removed or moved shifts
  // the slots behind it.
  EXPECT_EQ(
      Slots(ItemType::kFormWindow),
      (std::vector{287, 455, 232, 128, 404, 294, 121, 322, 65,  30,  132, 156, 166, 209, 189, 231,
                   230, 233, 235, 332, 229, 333, 117, 119, 115, 116, 107, 110, 104, 216, 33}));
  Numbers all;
  for (const ItemTypeInfo& info : UsedTypes()) {
    if (!info.flags.Has(TypeFlag::kWinAttrRecord)) continue;
    const std::vector<int> slots = Slots(info.type);
    // A set drops duplicates, so it is smaller than the list when an attribute appears twice in
    // one record, be it directly or through a nested one.
    EXPECT_EQ(Numbers(slots.begin(), slots.end()).size(), slots.size()) << info.keyword;
    all.insert(slots.begin(), slots.end());
  }
  // This counts the different attributes of all the records together. It changes when a record
  // gains an attribute that no other has.
  EXPECT_EQ(all.size(), 114U);
}

TEST(ChoiceLists, HoldEveryDefaultAndNameEachValueOnce) {
  for (const ItemTypeInfo& info : UsedTypes()) {
    if (info.display != DisplayClass::kChoice) continue;
    const ChoiceListInfo& list = DescribeChoiceList(info.choiceList);
    std::set<std::string> names;
    Numbers values;
    // A list and its continuation count as one: a name or value may not occur in both. Names that
    // differ only in case are duplicates too.
    for (const auto& part : {list.choices, DescribeChoiceList(list.continuation).choices}) {
      for (const Choice& entry : part) {
        EXPECT_TRUE(names.insert(ToUpper(entry.text)).second) << entry.text;
        EXPECT_TRUE(values.insert(entry.value).second) << entry.text;
      }
    }
    EXPECT_TRUE(values.contains(info.defaultValue)) << info.keyword;
    // A type that can inherit its value needs a list that offers the class default.
    EXPECT_TRUE(list.hasClassDefault || !info.flags.Has(TypeFlag::kInheritable)) << info.keyword;
    // A list that also takes free values names the data code they are stored with, and the type
    // must have that code exactly once.
    if (list.freeCode != DataCode::kNull) {
      EXPECT_EQ(std::ranges::count(info.dataCodes, list.freeCode), 1) << info.keyword;
    }
  }
}

}  // namespace
}  // namespace parlotte

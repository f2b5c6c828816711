// The item-type table: how each type of item is written, and what it may hold.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/flags.h"
#include "resources/choice_list.h"
#include "resources/data_code.h"
#include "resources/item_type.h"

namespace parlotte {

// What follows the keyword on an item's line. The number is that of the value's data code.
enum class DisplayClass : uint8_t { kNone = 0, kText = 1, kNumber = 2, kChoice = 5 };

// The default value of a text type: what stands for an empty text.
enum class Placeholder : uint8_t { kNothing, kUntitled, kNone, kNoName, kPrompt, kStandard };

enum class TypeFlag : uint32_t {
  kWindowObject = 1 << 0,
  kOwnSegment = 1 << 1,  // The item and its subtree lie in a segment of their own.
  kMultiLine = 1 << 2,   // Its text may have several lines.
  kCreatesWindow = 1 << 3,
  kVertical = 1 << 4,  // Its COORD is measured downwards.
  kActionCode = 1 << 5,
  kClassDefinition = 1 << 6,
  kScope = 1 << 7,
  kWinAttrRecord = 1 << 8,  // Its attributes are packed into one WINATTR value.
  kBareValue = 1 << 9,      // A value follows a keyword that has no ":" or "?".
  kPlacedThroughClone = 1 << 10,
  kResourceId = 1 << 11,
  kExportable = 1 << 12,        // Written by Export Resources.
  kFunctionalObject = 1 << 13,  // Counts as a window object, though it has no window.
  kInheritable = 1 << 14,       // An attribute that can take its value from a class.
  kCopyActions = 1 << 15,       // A selective copy takes its children only if asked for actions,
  kCopyContents = 1 << 16,      // or for contents.
  kSourceText = 1 << 17,        // A run-only file leaves out its TEXT.
};

// The item counter that a type adds to, unless it has a counter of its own.
enum class CounterKind : uint8_t { kOther = 0, kDeclaration = 4, kStatement = 5 };

using ItemTypes = std::vector<ItemType>;

struct ItemTypeInfo {
  ItemType type = ItemType::kNone;
  std::string_view keyword = {};  // Blanks at its end line up the values of neighbouring lines.
  DisplayClass display = DisplayClass::kNone;
  ChoiceList choiceList = ChoiceList::kEmpty;
  uint8_t defaultValue = 0;  // A LIST value, or for a text type a Placeholder.
  Flags<TypeFlag> flags = {};
  CounterKind counterKind = CounterKind::kOther;
  uint8_t progressWeight = 0;

  // The sections that a new item gets, in their order. They stand before its other children.
  ItemTypes defaultChildren = {};
  // What may stand under the item, the default children included.
  ItemTypes allowedChildren = {};
  // The attributes of a window-attribute record, or those that an attribute groups. Their order
  // decides the record's layout.
  ItemTypes attributes = {};
  // The values of an attribute's slot, in order. A new item gets a record of the first code.
  std::vector<DataCode> dataCodes = {};
};

// Unused and invalid numbers give an entry with no keyword, flags or children.
const ItemTypeInfo& DescribeItemType(ItemType type);

inline bool ItemTypeHasFlag(ItemType type, Flags<TypeFlag> flags) {
  return DescribeItemType(type).flags.Has(flags);
}

inline std::string_view ItemTypeKeyword(ItemType type) { return DescribeItemType(type).keyword; }
inline ChoiceList ItemTypeChoiceClass(ItemType type) { return DescribeItemType(type).choiceList; }
inline uint16_t ItemTypeDefault(ItemType type) { return DescribeItemType(type).defaultValue; }

// Between the types of objects and of their classes. Each gives kNone for a type that has no
// counterpart.
ItemType ClsItemTypeForObjectType(ItemType objectType);
ItemType ObjectTypeForClsItemType(ItemType classType);
// The entry of Default Classes that names the default class of an object type; kNone if none can.
ItemType DefaultClassItemTypeForObjectType(ItemType objectType);

}  // namespace parlotte

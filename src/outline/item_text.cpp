/*
 * Converts attribute values to text and text back to values. A Place settles once which item holds
 * the attribute, and the type's display class then selects how it is read or written. The three
 * setters share StoreValue but treat classes differently: ItemSetValueNoClass leaves the flags
 * alone, ItemSetValueFromText updates them and passes the change on to followers, and
 * ItemSetValueFromEditor writes through the IfChanged functions and does not pass anything on
 * itself.
 */
#include "outline/item_text.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "base/words.h"
#include "outline/attributes.h"
#include "outline/choices.h"
#include "outline/form_units.h"
#include "outline/inheritance.h"
#include "outline/line_counts.h"
#include "outline/navigation.h"
#include "resources/external_type.h"
#include "resources/item_type_table.h"
#include "resources/string_id.h"
#include "support/formats/number_format.h"

namespace parlotte {
namespace {

constexpr int kMostDisplayLines = 255;

constexpr ItemType kSizes[] = {ItemType::kWidth,     ItemType::kHeight,     ItemType::kColumnWidth,
                               ItemType::kPageWidth, ItemType::kPageHeight, ItemType::kToolBarSize};

// An attribute, and the item in whose record or data it lies.
struct Place {
  // The owner holds its own value; for any other attribute the carrier is looked up and may be
  // null, so item needs a test before a write.
  Place(HITEM owner, ItemType type)
      : attribute(type == ItemType::kSelf ? ItemGetType(owner) : type),
        item(attribute == ItemGetType(owner) ? owner : AttrFindCarrier(owner, attribute)) {}

  const ItemTypeInfo& info() const { return DescribeItemType(attribute); }
  bool isOwnValue() const { return attribute == ItemGetType(item); }

  uint32_t Number(DataCode code) const { return AttrGetNumber(item, attribute, code); }
  // The view points into the outline and does not outlast a write.
  std::string_view Text() const {
    return AttrFindData(item, attribute, DataCode::kText).value_or(ConstBytes()).Text();
  }

  // Must stay declared before item: members are initialized in this order, and the constructor
  // works out item from attribute.
  ItemType attribute;
  HITEM item;
};

std::string FreeValueText(const Place& place, DataCode code) {
  switch (code) {
    case DataCode::kText: return std::string(place.Text());
    // The cast restores the sign, as a coordinate can be negative.
    case DataCode::kCoord: return WndFormatInches(static_cast<int32_t>(place.Number(code)));
    case DataCode::kWinStyle: return WndFormatHexLong(place.Number(code));
    default: return Format("%d", place.Number(code));
  }
}

std::string ChoiceValueText(const Place& place) {
  const ChoiceList list = place.info().choiceList;
  const ChoiceListInfo& listInfo = DescribeChoiceList(list);
  const uint16_t value = AttrGetList(place.item, place.attribute);
  const std::string_view name = ChoiceText(list, value);

  // In a dynamic list any value without a name is free; in a fixed list just the one reserved
  // value is. A list without a free code falls through to the name, which may be empty.
  const bool isFree = listInfo.isDynamic ? name.empty() : value == choice::kFreeValue;
  if (isFree && listInfo.freeCode != DataCode::kNull)
    return FreeValueText(place, listInfo.freeCode);
  // An array with a stored length shows it: 20 gives "char[20]". Without a length the list's own
  // name, with its empty brackets, is shown.
  if (value == Raw(ExternalType::kCharArray) && name.ends_with("[]") &&
      AttrFindData(place.item, place.attribute, DataCode::kInt)) {
    return Format("char[%d]", place.Number(DataCode::kInt));
  }
  return std::string(name);
}

std::string_view PlaceholderText(Placeholder placeholder) {
  switch (placeholder) {
    case Placeholder::kUntitled: return LoadString(StringId::kPlaceholderUntitled);
    case Placeholder::kNone: return LoadString(StringId::kPlaceholderNone);
    case Placeholder::kNoName: return LoadString(StringId::kPlaceholderNoName);
    case Placeholder::kPrompt: return LoadString(StringId::kPlaceholderPrompt);
    case Placeholder::kStandard: return LoadString(StringId::kPlaceholderStandard);
    case Placeholder::kNothing: break;
  }
  return {};
}

// Unlike the test in inheritance.cpp, this does not count a marker that has not been resolved yet.
// The flag alone is not enough either: the attribute must still be one that can be inherited.
bool FollowsClass(const Place& place) {
  return ClassAttrIsInherited(place.item, place.attribute) &&
         AttrUsesClassDefault(place.item, place.attribute);
}

enum class Writer { kPlain, kEditor };

// The editor's writes report only whether something changed, so their success is read back.
bool WriteNumber(const Place& place, DataCode code, uint32_t value, Writer writer) {
  if (writer == Writer::kPlain) return AttrSetNumber(place.item, place.attribute, code, value);
  return AttrSetNumberIfChanged(place.item, place.attribute, code, value) ||
         place.Number(code) == value;
}

bool WriteText(const Place& place, std::string_view text, Writer writer) {
  if (writer == Writer::kPlain) return AttrSetText(place.item, place.attribute, text);
  return AttrSetTextIfChanged(place.item, place.attribute, text) || place.Text() == text;
}

bool WriteChoice(const Place& place, const ParsedChoice& parsed, Writer writer) {
  // The free value goes first, so that a window never sees the choice with a stale one.
  if (parsed.freeCode == DataCode::kText) {
    // A failure here returns before the choice is touched, so the old choice stays.
    if (!WriteText(place, parsed.text, writer)) return false;
  } else if (parsed.freeCode != DataCode::kNull) {
    if (!WriteNumber(place, parsed.freeCode, parsed.number, writer)) return false;
  } else if (!place.Text().empty()) {
    // Clears the text left by an earlier free value, since the new choice has none.
    AttrSetText(place.item, place.attribute, "");
  }
  return WriteNumber(place, DataCode::kList, parsed.list, writer);
}

bool WriteValue(const Place& place, std::string_view text, const SetValueOptions& options,
                Writer writer) {
  if (!place.item) return false;
  switch (place.info().display) {
    case DisplayClass::kText:
      // The text may be a view into the outline, which a write can move.
      return WriteText(place, std::string(text), writer);
    case DisplayClass::kNumber: {
      const std::optional<uint16_t> number = ParseIntValue(text);
      return number && WriteNumber(place, DataCode::kInt, *number, writer);
    }
    case DisplayClass::kChoice: {
      const auto parsed = ItemParseKeywordValue(place.info().choiceList, text, options.offered);
      return parsed && WriteChoice(place, *parsed, writer);
    }
    case DisplayClass::kNone: break;
  }
  // A type without a value accepts blank text as a success and writes nothing.
  return Trim(text).empty();
}

bool StoreValue(const Place& place, std::string_view text, const SetValueOptions& options,
                Writer writer) {
  if (!WriteValue(place, text, options, writer)) return false;
  // Only the item's own value sets its line count. A count outside 1 to 255, such as 0 or 300, is
  // ignored without making the call fail.
  if (place.isOwnValue() && options.lines >= 1 && options.lines <= kMostDisplayLines) {
    ItemSetLineCount(place.item, options.lines, options.tellAncestors);
  }
  return true;
}

// A window less than nothing across or down cannot be shown, nor reached to set it right.
bool IsNegativeSize(const Place& place, std::string_view text) {
  if (std::ranges::find(kSizes, place.attribute) == std::end(kSizes)) return false;
  const std::optional<ParsedChoice> parsed = ItemParseKeywordValue(place.info().choiceList, text);
  // Named choices and zero pass. Text that cannot be parsed passes too, and is left for WriteValue
  // to refuse.
  return parsed && parsed->freeCode == DataCode::kCoord && static_cast<int32_t>(parsed->number) < 0;
}

}  // namespace

std::string ItemValueText(HITEM item, ItemType attribute) {
  const Place place(item, attribute);
  if (!place.item) return {};
  switch (place.info().display) {
    case DisplayClass::kText: return std::string(place.Text());
    case DisplayClass::kNumber: return FreeValueText(place, DataCode::kInt);
    case DisplayClass::kChoice: return ChoiceValueText(place);
    case DisplayClass::kNone: break;
  }
  return {};
}

std::string ItemValueTextOrPlaceholder(HITEM item, ItemType attribute) {
  std::string text = ItemValueText(item, attribute);
  const ItemTypeInfo& info = Place(item, attribute).info();
  if (!text.empty() || info.display != DisplayClass::kText) return text;
  // For a text type, the table's default value holds the number of a Placeholder.
  return std::string(PlaceholderText(Placeholder{info.defaultValue}));
}

DisplayValue ItemGetDisplayValue(HITEM item, ItemType attribute) {
  const Place place(item, attribute);
  // The marker is shown instead of the copied value, and the second member tells the caller so.
  if (FollowsClass(place)) {
    const bool isText = place.info().display == DisplayClass::kText;
    const StringId marker = isText ? StringId::kClassDefaultText : StringId::kClassDefaultChoice;
    return {std::string(LoadString(marker)), true};
  }
  const std::string text = ItemValueText(item, attribute);
  if (place.attribute != ItemType::kNumberPicture) return {text};
  return {NumberPictureForDisplay(text, FmtDefaultProfile())};
}

std::string ItemGetValueTextForSave(HITEM item, ItemType attribute) {
  const Place place(item, attribute);
  if (!FollowsClass(place)) return ItemValueText(item, attribute);
  const ItemTypeInfo& info = place.info();
  // Text, numbers and inches are saved as empty, other choices as the marker's words.
  // IsClassDefaultText accepts both, so reading the saved text back with ItemSetValueFromText
  // makes the attribute follow again.
  if (info.display != DisplayClass::kChoice || info.choiceList == ChoiceList::kInches) return {};
  return std::string(LoadString(StringId::kClassDefaultChoice));
}

// The words count for choices alone, so a text attribute can hold them as ordinary text.
bool IsClassDefaultText(ItemType attribute, std::string_view text) {
  return text.empty() ||
         (DescribeItemType(attribute).display == DisplayClass::kChoice &&
          EqualsIgnoringCase(Trim(text), LoadString(StringId::kClassDefaultChoice)));
}

// An attribute that follows its class keeps its flag here, so a later change in the class can
// overwrite the value.
bool ItemSetValueNoClass(HITEM item, ItemType attribute, std::string_view text,
                         const SetValueOptions& options) {
  return StoreValue(Place(item, attribute), text, options, Writer::kPlain);
}

bool ItemSetValueFromText(HITEM item, ItemType attribute, std::string_view text,
                          const SetValueOptions& options) {
  const Place place(item, attribute);
  const bool isInherited = ClassAttrIsInherited(place.item, place.attribute);
  if (isInherited && IsClassDefaultText(place.attribute, text)) {
    ClassPropagateChange(place.item, place.attribute);
  } else {
    // On failure the flags stay as they were and no follower is refreshed.
    if (!StoreValue(place, text, options, Writer::kPlain)) return false;
    if (isInherited) ClassStopFollowing(place.item, place.attribute);
  }
  // Runs after either branch, because a class can have followers whether its value is its own or
  // came from a base.
  if (ClassFindAttrSupplier(place.item, place.attribute)) {
    ClassApplyToObjects(place.item, place.attribute);
  }
  return true;
}

bool ItemSetValueFromEditor(HITEM item, ItemType attribute, std::string_view text,
                            const SetValueOptions& options) {
  const Place place(item, attribute);
  const bool isInherited = ClassAttrIsInherited(place.item, place.attribute);
  if (isInherited && IsClassDefaultText(place.attribute, text)) {
    if (place.info().display == DisplayClass::kText) {
      // Stores just the marker, without fetching the class's value or setting the flag.
      // AttrIsClassDefaultValue recognizes it as long as the flag is off.
      AttrSetTextIfChanged(place.item, place.attribute, "");
    } else {
      AttrSetNumberIfChanged(place.item, place.attribute, DataCode::kList, choice::kClassDefault);
    }
    return true;
  }
  // The size is checked before anything is written, so a refused one leaves the old value in
  // place.
  if (IsNegativeSize(place, text) || !StoreValue(place, text, options, Writer::kEditor))
    return false;
  // Choosing the very value that the class has makes it the item's own too.
  if (isInherited) ClassStopFollowing(place.item, place.attribute);
  return true;
}

}  // namespace parlotte

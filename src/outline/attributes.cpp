/*
 * Finds, reads and writes the attributes of outline items, wherever they are kept. An attribute
 * can be the item's own data, a slot in its window record or a child item, and AttrFindCarrier
 * decides which item holds it. The readers build on that choice and the typed writers go through
 * AttrWrite, while ItemGetRect combines several attributes into a pixel rectangle.
 */
#include "outline/attributes.h"

#include "outline/form_units.h"
#include "outline/item_data.h"
#include "outline/predicates.h"
#include "outline/storage/item_storage.h"
#include "outline/win_attr.h"

namespace parlotte {

using namespace store;

namespace {

// An attribute equal to the item's own type means the item itself, so a carrier that is a child
// item can be asked with the same attribute as its parent.
bool MeansOwnData(HITEM item, ItemType attribute) {
  return attribute == ItemType::kSelf || attribute == ItemGetType(item);
}

bool HasPlace(HITEM item) {
  using enum ItemType;
  return ItemHasWindow(item) || ItemIsFromClass(item) ||
         TypeIsOneOf(ItemGetType(item), kOptionsBoxLocation, kOutlineWindowLocation,
                     kToolPaletteLocation, kWindowLocationAndSize, kClassEditorLocation);
}

struct PixelPair {
  POINT point;
  bool isDefault;  // One of the two is not given as a number.
};

PixelPair ReadPair(HITEM item, ItemType across, ItemType down, SIZE cell) {
  // Each direction is converted along its own axis. A list value other than 0 in either one marks
  // the whole pair as default.
  return {{WndInchesToPixels(AttrGetCoord(item, across), Axis::kHorizontal, cell),
           WndInchesToPixels(AttrGetCoord(item, down), Axis::kVertical, cell)},
          AttrGetList(item, across) != 0 || AttrGetList(item, down) != 0};
}

}  // namespace

HITEM AttrFindCarrier(HITEM item, ItemType attribute) {
  if (MeansOwnData(item, attribute) || WinAttrHas(WinAttrRecordType(item), attribute)) {
    return FindItem(item).handle();
  }
  return ItemFindChildDeep(item, attribute);
}

std::optional<ConstBytes> AttrReadData(HITEM item, ItemType attribute, DataCode code) {
  if (const std::optional<ConstBytes> value = AttrFindData(item, attribute, code)) return value;
  const HITEM carrier = AttrFindCarrier(item, attribute);
  // If the item is its own carrier, AttrFindData has already looked there; otherwise the value is
  // the carrier's own data.
  return carrier == item ? std::nullopt : ItemFindData(carrier, code);
}

// Looks only at the item's own data and record slots. AttrReadData is the one that goes on to
// child items.
std::optional<ConstBytes> AttrFindData(HITEM item, ItemType attribute, DataCode code) {
  if (MeansOwnData(item, attribute)) return ItemFindData(item, code);
  const RecordRef found = FindItem(item);
  return found ? FindSlotValue(found, attribute, code) : std::nullopt;
}

uint32_t AttrGetNumber(HITEM item, ItemType attribute, DataCode code) {
  return NumberOf(AttrReadData(item, attribute, code));
}

uint16_t AttrGetList(HITEM item, ItemType attribute) {
  if (const auto value = AttrReadData(item, attribute, DataCode::kList)) return value->U16(0);
  // Without a stored choice the default of the attribute's type applies, and for kSelf that is the
  // item's type.
  return ItemTypeDefault(attribute == ItemType::kSelf ? ItemGetType(item) : attribute);
}

ListAndInt AttrGetListInt(HITEM item, ItemType attribute) {
  const HITEM carrier = AttrFindCarrier(item, attribute);
  // With no carrier the result is an empty ListAndInt, whereas AttrGetList would fall back on the
  // type's default.
  if (!carrier) return {};
  return {AttrGetList(carrier, attribute), AttrGetInt(carrier, attribute)};
}

ListAndText AttrGetText(HITEM item, ItemType attribute) {
  const HITEM carrier = AttrFindCarrier(item, attribute);
  if (!carrier) return {};
  // The text is a view of stored data and not a copy, so it must not be kept across a change to
  // the item.
  return {AttrGetList(carrier, attribute),
          TextOf(AttrFindData(carrier, attribute, DataCode::kText))};
}

bool AttrWrite(HITEM item, ItemType attribute, DataCode code, ConstBytes value) {
  // An item without a record layout has no slots, so the value goes into its own data under
  // `code`. Child items are not searched, unlike in AttrReadData.
  if (MeansOwnData(item, attribute) || WinAttrRecordType(item) == ItemType::kNone) {
    return ItemWriteData(item, code, value);
  }
  return WriteSlotValue(FindItem(item), attribute, code, value);
}

bool AttrSetNumber(HITEM item, ItemType attribute, DataCode code, uint32_t value) {
  return AttrWrite(item, attribute, code, NumberValue(code, value));
}

bool AttrSetText(HITEM item, ItemType attribute, std::string_view text) {
  return AttrWrite(item, attribute, DataCode::kText, TextValue(text));
}

std::optional<ItemRect> ItemGetRect(HITEM item, SIZE cell) {
  using enum ItemType;
  if (!HasPlace(item)) return std::nullopt;
  const ItemType type = ItemGetType(item);
  if (type == kLine) {
    const PixelPair begin = ReadPair(item, kBeginX, kBeginY, cell);
    const PixelPair end = ReadPair(item, kEndX, kEndY, cell);
    // For a line, the right and bottom fields hold the end point, so they may be less than left
    // and top, and the two flags speak of the begin and end points.
    return ItemRect{
        {begin.point.x, begin.point.y, end.point.x, end.point.y}, begin.isDefault, end.isDefault};
  }
  // The position of a top-level or MDI window is converted with the screen's cell, but its size
  // with the caller's.
  const PixelPair corner =
      ReadPair(item, kLeft, kTop, TypeIsTopOrMdi(type) ? state.hooks.screenCell() : cell);
  const PixelPair size = ReadPair(item, kWidth, kHeight, cell);
  // The size of a class editor's location is reported as default even when numbers are stored for
  // it.
  return ItemRect{RECT::At(corner.point, {size.point.x, size.point.y}), corner.isDefault,
                  size.isDefault || type == kClassEditorLocation};
}

}  // namespace parlotte

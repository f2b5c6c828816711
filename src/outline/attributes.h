// Attributes: typed values named by an item type, such as a window's "Left:" or "Font Name:".
//
// An attribute lives in a slot of the item's window-attribute record, or else in the data of a
// descendant of that type. ItemType::kSelf and the item's own type mean the item's own data. Views
// and failures are as in item_data.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "outline/handles.h"
#include "platform/geometry.h"
#include "resources/data_code.h"
#include "resources/item_type.h"

namespace parlotte {

// The LIST value that stands for the value of the item's class.
inline constexpr uint16_t kClassDefaultChoice = 399;

// The item that has the attribute in its record or data; null if there is no such attribute.
HITEM AttrFindCarrier(HITEM item, ItemType attribute);

std::optional<ConstBytes> AttrReadData(HITEM item, ItemType attribute, DataCode code);
// The same, without looking at descendants.
std::optional<ConstBytes> AttrFindData(HITEM item, ItemType attribute, DataCode code);

// For the codes whose values have two or four bytes.
uint32_t AttrGetNumber(HITEM item, ItemType attribute, DataCode code);

// The attribute type's default when absent.
uint16_t AttrGetList(HITEM item, ItemType attribute);

inline int16_t AttrGetInt(HITEM item, ItemType attribute) {
  return AttrGetNumber(item, attribute, DataCode::kInt);
}
// In thousandths of an inch.
inline int32_t AttrGetCoord(HITEM item, ItemType attribute) {
  return AttrGetNumber(item, attribute, DataCode::kCoord);
}

// A choice and the free value that goes with it. Without such an attribute the choice is 1.
struct ListAndInt {
  uint16_t list = 1;
  int16_t value = 0;
};
struct ListAndText {
  uint16_t list = 1;
  std::string_view text = {};
};
ListAndInt AttrGetListInt(HITEM item, ItemType attribute);
ListAndText AttrGetText(HITEM item, ItemType attribute);

// Writes the slot of an item that has a record, and the item's own data otherwise: to write an
// attribute that is a descendant, pass that descendant. Classes and windows are not told; a user's
// change goes through AttrSetIfChanged.
bool AttrWrite(HITEM item, ItemType attribute, DataCode code, ConstBytes value);
bool AttrSetNumber(HITEM item, ItemType attribute, DataCode code, uint32_t value);
bool AttrSetText(HITEM item, ItemType attribute, std::string_view text);

// A user's change: writes a value that differs, applies the rules of inheritance, lets windows
// follow and marks the application modified. False if nothing was written.
bool AttrSetIfChanged(HITEM item, ItemType attribute, DataCode code, ConstBytes value,
                      bool notify = true);
bool AttrSetNumberIfChanged(HITEM item, ItemType attribute, DataCode code, uint32_t value,
                            bool notify = true);
bool AttrSetTextIfChanged(HITEM item, ItemType attribute, std::string_view text,
                          bool notify = true);

struct ItemRect {
  RECT rect = {};  // A line runs from the top left to the bottom right, which may lie before it.
  bool defaultPosition = false;
  bool defaultSize = false;
};

// The place of a window or a location setting in pixels, for a font's character cell. The position
// of a top-level window goes by the screen's cell.
std::optional<ItemRect> ItemGetRect(HITEM item, SIZE cell);

}  // namespace parlotte

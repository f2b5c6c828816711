// What each type of window starts from: its class, style, cursor and sizes.
#pragma once

#include <cstdint>
#include <string_view>

#include "outline/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// Empty for a type that has no class. Radio buttons, check boxes and group boxes have a second
// class for forms with the 3-D look.
std::string_view WndGetClassNameByType(ItemType type, bool threeD = false);

// The style of a child before its attributes are counted.
uint32_t WndTypeDefaultStyle(ItemType type);

// Hundredths of a character cell as pixels, rounded. 0 and kNoScaledSize stand for no size and
// are kept.
inline constexpr int kNoScaledSize = 0x7FFF;
SIZE WndScaleSize(SIZE hundredths, SIZE cell);

// In pixels, on a form with the given character cell. A minimum of 0 is none.
SIZE WndGetDefaultItemSize(ItemType type, SIZE cell);
SIZE WndGetMinimumItemSize(ItemType type, SIZE cell);

// What the designer asks of the default class of a type of item. The cursor of the tool that places
// an item is the query server's for query child tables, and the type's own for any other.
enum class DesignDefaultKind : uint16_t {
  kToolCursor = 1,
  kWidthEditable = 3,
  kHeightEditable = 4,
  kSize = 5,
};
// The answer: no words, one word (a choice or a cursor), or two (the width and height in
// thousandths of an inch). Without a default class, width and height count as editable, and there
// is no size.
struct DesignDefault {
  int bytes = 0;
  uint16_t words[2] = {};
};
DesignDefault WndRtDesignDefaults(OutlineSlot slot, ItemType type, DesignDefaultKind kind);

// The cursor over a live window of the type.
HCURSOR WndTypeCursor(ItemType type);

}  // namespace parlotte

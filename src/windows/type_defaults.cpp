/*
 * Supplies the starting style, cursor, default size and minimum size of an item type from one
 * constant table that DefaultsOf searches. Table sizes are relative to the character cell and
 * become pixels in WndScaleSize, while scroll bars are measured from the system's own metrics
 * instead. The designer's questions are answered apart from the table, from the outline's default
 * class for the type or from the query server. Nothing here keeps state between calls.
 */
#include "windows/type_defaults.h"

#include <algorithm>

#include "outline/default_classes.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "support/objects/query_server.h"
#include "windows/item_attributes.h"

namespace parlotte {
namespace {

constexpr uint32_t kItem = WS_CHILD | WS_GROUP;
constexpr uint32_t kControl = kItem | WS_TABSTOP;
constexpr uint32_t kBoxed = kControl | WS_BORDER;

struct TypeDefaults {
  ItemType type;
  uint32_t style = 0;
  SIZE size{};  // In hundredths of a character cell.
  SIZE minimum{};
  SystemCursor cursor = IDC_ARROW;
};

// Rows follow the member order: type, style, size, minimum, cursor. The scroll bars leave both
// sizes out because ScrollBarSize works them out, and the last four rows leave the minimum at 0.
constexpr TypeDefaults kTypeDefaults[] = {
    {ItemType::kFormWindow, 0, {1200, 500}, {400, 200}},
    {ItemType::kTableWindow, 0, {1200, 500}, {400, 200}},
    {ItemType::kMdiWindow, 0, {1200, 500}, {400, 200}},
    {ItemType::kChildTable,
     kBoxed | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL,
     {1200, 500},
     {400, 200}},
    {ItemType::kDataField, kBoxed | ES_AUTOHSCROLL, {825, 150}, {10, 10}, IDC_IBEAM},
    {ItemType::kSpinField, kBoxed | ES_AUTOHSCROLL, {825, 150}, {10, 10}, IDC_IBEAM},
    {ItemType::kMultilineField, kBoxed | ES_MULTILINE, {1000, 400}, {400, 150}, IDC_IBEAM},
    {ItemType::kPushbutton, kControl | BS_PUSHBUTTON, {1200, 175}, {10, 10}},
    {ItemType::kRadioButton, WS_CHILD | BS_RADIOBUTTON, {1400, 150}, {350, 150}},
    {ItemType::kCheckBox, kControl | BS_CHECKBOX, {1400, 150}, {350, 150}},
    {ItemType::kOptionButton, WS_CHILD, {375, 200}, {10, 10}},
    {ItemType::kGroupBox, kItem | BS_GROUPBOX, {375, 200}, {375, 200}},
    {ItemType::kHorizontalScrollBar, kControl | SBS_HORZ},
    {ItemType::kVerticalScrollBar, kControl | SBS_VERT},
    {ItemType::kBackgroundText, kItem, {825, 100}, {100, 100}},
    {ItemType::kColumn, WS_CHILD, {825, 150}, {150, 150}},
    {ItemType::kListBox, kBoxed | LBS_NOTIFY | LBS_USETABSTOPS, {1200, 500}, {400, 200}},
    {ItemType::kComboBox, kBoxed | CBS_AUTOHSCROLL, {1200, 750}, {400, 200}},
    {ItemType::kFrame, kItem, {375, 200}},
    {ItemType::kLine, kItem, {200, 100}},
    {ItemType::kPicture, kItem, {375, 200}},
    {ItemType::kCustomControl, kItem, {375, 200}},
};

// A type that has no row gets style 0, zero sizes and the arrow cursor, so callers need no check
// of their own.
TypeDefaults DefaultsOf(ItemType type) {
  const auto* found = std::ranges::find(kTypeDefaults, type, &TypeDefaults::type);
  return found == std::end(kTypeDefaults) ? TypeDefaults{type} : *found;
}

bool IsScrollBar(ItemType type) {
  return type == ItemType::kHorizontalScrollBar || type == ItemType::kVerticalScrollBar;
}

// The two arrows, which share a line with the track, and room for a number of thumbs.
SIZE ScrollBarSize(ItemType type, int thumbs, int thicknessDivisor) {
  const bool horizontal = type == ItemType::kHorizontalScrollBar;
  const int arrow = GetSystemMetrics(horizontal ? SM_CXHSCROLL : SM_CYVSCROLL);
  const int thumb = GetSystemMetrics(horizontal ? SM_CXHTHUMB : SM_CYVTHUMB);
  const int standard = GetSystemMetrics(horizontal ? SM_CYHSCROLL : SM_CXVSCROLL);
  // With arrows and thumbs of 17 pixels, two thumbs give 2 * 16 + 2 * 17 = 66, and no thumbs give
  // 32.
  const int length = 2 * (arrow - 1) + thumbs * thumb;
  // Rounds up: a standard thickness of 17 with a divisor of 2 gives 9, not 8.
  const int thickness = (standard + thicknessDivisor - 1) / thicknessDivisor;
  return horizontal ? SIZE{length, thickness} : SIZE{thickness, length};
}

int Scale(int hundredths, int cell) {
  if (hundredths == 0 || hundredths == kNoScaledSize) return hundredths;
  // Adding 50 rounds to the nearest pixel: 825 hundredths of a 7-pixel cell make 5775, which
  // becomes 58. The product is taken in 64 bits so that it cannot overflow.
  return static_cast<int>((int64_t{hundredths} * cell + 50) / 100);
}

}  // namespace

SIZE WndScaleSize(SIZE hundredths, SIZE cell) {
  return {Scale(hundredths.cx, cell.cx), Scale(hundredths.cy, cell.cy)};
}

DesignDefault WndRtDesignDefaults(OutlineSlot slot, ItemType type, DesignDefaultKind kind) {
  constexpr uint16_t kEditable = 1;
  constexpr int kOneWord = 2;
  constexpr int kTwoWords = 4;
  const ItemAttributes definition{slot, ItemDefaultClassInSlot(slot, type)};
  switch (kind) {
    case DesignDefaultKind::kWidthEditable:
    case DesignDefaultKind::kHeightEditable: {
      const ItemType attribute = kind == DesignDefaultKind::kWidthEditable
                                     ? ItemType::kWidthEditable
                                     : ItemType::kHeightEditable;
      return {kOneWord, {definition ? definition.Choice(attribute) : kEditable}};
    }
    case DesignDefaultKind::kSize: {
      if (!definition) return {};
      // A width or height that the class does not set goes out as 0, still with four bytes, which
      // tells it from the empty answer for a type without a class.
      const auto width = static_cast<uint16_t>(definition.Inches(ItemType::kWidth).value_or(0));
      const auto height = static_cast<uint16_t>(definition.Inches(ItemType::kHeight).value_or(0));
      return {kTwoWords, {width, height}};
    }
    case DesignDefaultKind::kToolCursor:
      // Leaves the switch for the empty answer, whose byte count of 0 tells the caller that no
      // cursor is given.
      if (type != ItemType::kQueryChildTable) break;
      return {kOneWord, {Raw(QsToolCursor())}};
  }
  return {};
}

uint32_t WndTypeDefaultStyle(ItemType type) { return DefaultsOf(type).style; }

// For a scroll bar the cell plays no part: the default has room for two thumbs at full thickness,
// the minimum below has no thumb and half the thickness.
SIZE WndGetDefaultItemSize(ItemType type, SIZE cell) {
  return IsScrollBar(type) ? ScrollBarSize(type, 2, 1) : WndScaleSize(DefaultsOf(type).size, cell);
}

SIZE WndGetMinimumItemSize(ItemType type, SIZE cell) {
  return IsScrollBar(type) ? ScrollBarSize(type, 0, 2)
                           : WndScaleSize(DefaultsOf(type).minimum, cell);
}

HCURSOR WndTypeCursor(ItemType type) { return LoadCursor(DefaultsOf(type).cursor); }

}  // namespace parlotte

/*
 * Works out the text colour, background colour and brush that a window is drawn with. An item
 * stores just a number into a table of colour pairs that its layer shares; the colours are put
 * together afresh at each request, from the form or the system, the type's defaults and the item's
 * pair. Windows that are not items ask their combo box or parent, so a request may climb several
 * windows. The brushes for plain colours are owned by the layer, and callers must not delete them.
 */
#include "windows/colors.h"

#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/buttons/button_block.h"
#include "windows/columns.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/item_attributes.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Once the table is full, every further pair takes the last entry from the one before.
constexpr size_t kColorTableSize = 256;

// Tells the symbolic colours, which stand for a system setting, from plain RGB values and the
// default, for which it gives nothing.
std::optional<SystemColor> SystemColorOf(COLORREF color) {
  switch (color) {
    case COLOR_SysWindow: return COLOR_WINDOW;
    case COLOR_SysWindowText: return COLOR_WINDOWTEXT;
    case COLOR_SysWindowFrame: return COLOR_WINDOWFRAME;
    default: return std::nullopt;
  }
}

COLORREF WndResolveSysColor(COLORREF color) {
  const std::optional<SystemColor> system = SystemColorOf(color);
  return system ? GetSysColor(*system) : color;
}

// Numbers count from 1, so number 5 is table[4]. Zero and numbers past the end give an entry with
// the default pair. The reference may point into the vector, so do not hold it across
// WndColorTableFind, which can make the vector grow.
const ColorTableEntry& EntryAt(uint16_t number) {
  static const ColorTableEntry kDefaultEntry;
  const std::vector<ColorTableEntry>& table = Layer().colors;
  return number == 0 || number > table.size() ? kDefaultEntry : table[number - 1];
}

ItemColors SystemColors() {
  return {GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW), GetSysColorBrush(COLOR_WINDOW)};
}

// The colour and the brush are replaced together, so that text drawn on an opaque background
// matches the area filled around it.
void SetBackground(ItemColors& colors, COLORREF back, HBRUSH brush) {
  colors.back = WndResolveSysColor(back);
  colors.brush = brush;
}

// The class is tested as well as the type, so a scroll bar that is no item of ours is found too.
bool IsScrollBar(HWND window) {
  const ItemType type = WndGetItemType(window);
  return type == ItemType::kHorizontalScrollBar || type == ItemType::kVerticalScrollBar ||
         IsWindowOfClass(window, kScrollBarClass);
}

bool IsPressable(HWND window) {
  const ItemType type = WndGetItemType(window);
  return type == ItemType::kPushbutton || type == ItemType::kOptionButton;
}

// What shows data lies on a 3-D form like paper; the rest takes the form's grey.
bool IsWhiteOn3dForm(ItemType type) {
  switch (type) {
    case ItemType::kChildTable:
    case ItemType::kDataField:
    case ItemType::kMultilineField:
    case ItemType::kListBox:
    case ItemType::kComboBox:
    case ItemType::kFrame:
    case ItemType::kPicture:
    case ItemType::kSpinField: return true;
    default: return false;
  }
}

// Each layer shows only where the one above leaves the default: the form or the system, the type's
// defaults, the item's own pair. `gray` makes the system's window colour light grey.
ItemColors Combine(HWND form, OutlineSlot slot, ItemType type, uint16_t colorEntry, bool gray) {
  ItemColors colors = form ? WndGetItemColors(form) : SystemColors();
  if (WndTestFormFlag(form, FormFlag::k3dLook) && IsWhiteOn3dForm(type)) {
    SetBackground(colors, kRgbWhite, GetStockObject(WHITE_BRUSH));
  }

  // For example, if the item's background is the default and the type's is COLOR_SysWindow, back
  // is COLOR_SysWindow. With gray that becomes light grey, without it the system's window colour.
  // An RGB background of the item wins in both cases.
  const ColorTableEntry& own = EntryAt(colorEntry);
  const ColorPair defaults = WndGetTypeDefaultColors(slot, type).colors;
  const COLORREF back = own.colors.back != COLOR_Default ? own.colors.back : defaults.back;
  if (gray && (back == COLOR_Default || back == COLOR_SysWindow)) {
    SetBackground(colors, kRgbLightGray, GetStockObject(LTGRAY_BRUSH));
  } else if (back != COLOR_Default) {
    // An entry holds a brush only for an RGB background. For a system colour, or one that comes
    // from the type's defaults, WndColorBrush supplies it.
    SetBackground(colors, back, own.brush.get() ? own.brush.get() : WndColorBrush(back));
  }

  const COLORREF text = own.colors.text != COLOR_Default ? own.colors.text : defaults.text;
  // Has to come after the background is settled, since the text copies the final colour.
  if (text == COLOR_SameAsBackground) {
    colors.text = colors.back;
  } else if (text != COLOR_Default) {
    colors.text = WndResolveSysColor(text);
  }
  return colors;
}

ItemColors ColorsOfItemWindow(HWND window) {
  const WindowData& data = WndData(window);
  const HWND form = WndIsChildOfForm(window) ? GetParent(window) : HWND{};
  const bool gray = WndTestFormFlag(window, FormFlag::k3dLook);
  ItemColors colors = Combine(form, data.slot, data.type, data.colorEntry, gray);
  // Comes after the combining, so a table that shows as a form is light grey whatever background
  // its own pair names.
  if (WndIsTableClass(window) && TableShowsAsForm(window)) {
    SetBackground(colors, kRgbLightGray, GetStockObject(LTGRAY_BRUSH));
  }
  return colors;
}

bool LetsFormShowThrough(ItemType type) {
  return type == ItemType::kBackgroundText || type == ItemType::kRadioButton ||
         type == ItemType::kCheckBox || type == ItemType::kGroupBox;
}

bool TakesSystemColors(ItemType type) {
  return WndIsTopLevelType(type) || type == ItemType::kToolBar;
}

COLORREF OrSystem(COLORREF color, COLORREF system) {
  return color == COLOR_Default ? system : color;
}

}  // namespace

// Plain colours are kept by value: the first request creates the brush and later ones get the same
// handle. If the creation fails the slot stays empty, and the next request tries again.
HBRUSH WndColorBrush(COLORREF back) {
  if (back == COLOR_Default) return {};
  if (const std::optional<SystemColor> system = SystemColorOf(back)) {
    return GetSysColorBrush(*system);
  }
  Owned<HBRUSH>& brush = Layer().defaultBrushes[back];
  if (!brush.get()) brush = Owned(CreateSolidBrush(back));
  return brush;
}

TypeDefaultColors WndGetTypeDefaultColors(OutlineSlot slot, ItemType type) {
  ColorPair colors = ItemAttributes::DefaultsFor(slot, type).Colors();
  // The system colours are filled in before the brush is looked up, so these types get a brush
  // even where their defaults name no background.
  if (TakesSystemColors(type)) {
    colors = {OrSystem(colors.text, COLOR_SysWindowText), OrSystem(colors.back, COLOR_SysWindow)};
  }
  return {colors, WndColorBrush(colors.back)};
}

bool WndSetTypeDefaultColors(OutlineSlot slot, ItemType type, ColorPair colors, bool repaint) {
  const ItemAttributes entry = ItemAttributes::MakeDefaultsFor(slot, type);
  if (!entry || !entry.SetDefaultColors(colors)) return false;
  if (repaint) WndForEachWindowOfType(slot, type, WndRepaintArea);
  return true;
}

// Equal pairs share one entry. The number is the index plus one, which leaves 0 free for the
// default pair; that pair is never stored.
uint16_t WndColorTableFind(ColorPair colors) {
  if (colors == ColorPair{}) return 0;
  std::vector<ColorTableEntry>& table = Layer().colors;
  const auto found = std::ranges::find(table, colors, &ColorTableEntry::colors);
  if (found != table.end()) return found - table.begin() + 1;

  if (table.size() < kColorTableSize) table.emplace_back();
  // A system colour gets no brush here; its current value and brush are looked up when the item is
  // drawn.
  const bool isRgb = colors.back != COLOR_Default && !SystemColorOf(colors.back);
  table.back() = {colors, Owned(isRgb ? CreateSolidBrush(colors.back) : HBRUSH{})};
  return table.size();
}

// An item keeps the number of the pair, not the colours, so the pair goes through the shared table
// first.
bool WndSetItemColors(HWND window, ColorPair colors, bool repaint) {
  if (!WndIsItemWindow(window) || IsScrollBar(window) || WndIsFrameWindow(window)) return false;
  if (IsPressable(window)) {
    // For buttons the flag records whether they have a pair of their own, and WndGetItemColors
    // relies on it. Setting the default pair clears it. The flags are set without a repaint, as
    // the one below covers both changes.
    const uint32_t others = WndGetButtonFlags(window) & ~kButtonOwnColors;
    WndSetButtonFlags(window, colors == ColorPair{} ? others : others | kButtonOwnColors, false);
  }
  WndFindData(window)->colorEntry = WndColorTableFind(colors);
  if (repaint) WndRepaintArea(window);
  return true;
}

ColorPair WndGetColorEntry(HWND window) { return EntryAt(WndData(window).colorEntry).colors; }

ItemColors WndGetItemColors(HWND window) {
  if (IsScrollBar(window)) return {GetSysColor(COLOR_SCROLLBAR), GetSysColor(COLOR_SCROLLBAR)};
  // A button without its own pair takes the system's button colours, but the brush of its parent,
  // so what is filled with that brush blends with the surroundings.
  if (IsPressable(window) && !(WndGetButtonFlags(window) & kButtonOwnColors)) {
    return {GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE),
            WndGetItemColors(GetParent(window)).brush};
  }
  // The order matters: an item answers for itself, the list of a combo box follows the combo box,
  // and other children follow their parent. The climb ends at an item or at a window that is no
  // child, which takes the system's colours.
  if (WndIsItemWindow(window)) return ColorsOfItemWindow(window);
  if (const HWND combo = WndGetComboOfList(window)) return WndGetItemColors(combo);
  return WndIsChildStyle(window) ? WndGetItemColors(GetParent(window)) : SystemColors();
}

ItemColors WndResolveColors(HWND form, ItemType type, uint16_t colorEntry) {
  return Combine(form, WndData(form).slot, type, colorEntry, /*gray=*/false);
}

// Without a brush the context is left untouched and null is returned, as happens for a scroll bar.
// Otherwise both colours are set even when the mode is transparent.
HBRUSH WndPrepareChildColors(HWND child, HDC dc) {
  const ItemColors colors = WndGetItemColors(child);
  if (!colors.brush) return {};
  if (LetsFormShowThrough(WndGetItemType(child)) && child != WndDesignState().labelItem) {
    SetBkMode(dc, TRANSPARENT);
  }
  SetTextColor(dc, colors.text);
  SetBkColor(dc, colors.back);
  return colors.brush;
}

void WndEraseItemBackground(HWND window, HDC dc) {
  FillRect(dc, GetClientRect(window), WndGetItemColors(window).brush);
}

}  // namespace parlotte

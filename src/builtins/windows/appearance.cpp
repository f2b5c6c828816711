// The built-ins for the colours and the fonts of windows.

#include "builtins/binding.h"
#include "builtins/number_arrays.h"
#include "builtins/string_arrays.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "table/table.h"
#include "windows/colors.h"
#include "windows/fonts.h"
#include "windows/identity.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {
namespace {

enum ColorIndex : int {
  COLOR_IndexWindow = 5,
  COLOR_IndexWindowText = 8,
  COLOR_IndexCellText = 100,
  COLOR_IndexTransparent = 101,
};

// Printers draw with the fonts of the screen, so either bit lists the same.
constexpr uint16_t FONT_GetScreen = 1;
constexpr uint16_t FONT_GetPrinter = 2;

bool VexColorSet(HWND window, ColorIndex index, COLORREF color) {
  if (!IsWindow(window)) return false;
  ColorPair colors = WndGetColorEntry(window);
  switch (index) {
    case COLOR_IndexWindow: colors.back = color; break;
    case COLOR_IndexWindowText: colors.text = color; break;
    case COLOR_IndexCellText:
      return WndIsColumn(window) && SendMessage(window, TBM_SetCellTextColor, false, color);
    case COLOR_IndexTransparent:
      WndSetTransparentColor(window, color, /*repaint=*/true);
      return WndShowsPicture(window);
    default: return false;
  }
  return WndSetItemColors(window, colors, /*repaint=*/true);
}

COLORREF VexColorGet(HWND window, ColorIndex index) {
  if (!IsWindow(window)) return 0;
  switch (index) {
    case COLOR_IndexWindow: return WndGetItemColors(window).back;
    case COLOR_IndexWindowText: return WndGetItemColors(window).text;
    case COLOR_IndexCellText:
      return WndIsColumn(window) ? SendMessage(window, TBM_QueryCellTextColor).bits() : 0;
    case COLOR_IndexTransparent: return WndGetTransparentColor(window);
    default: return 0;
  }
}

COLORREF VexColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) { return RGB(red, green, blue); }

bool VexColorToRGB(COLORREF color, int& red, int& green, int& blue) {
  red = GetRValue(color);
  green = GetGValue(color);
  blue = GetBValue(color);
  return true;
}

COLORREF VexColorGetSysColor(int index) { return index <= COLOR_BTNTEXT ? GetSysColor(index) : 0; }

// A form keeps its size, and the places of its items, in form units.
bool VexFontSet(HWND window, std::string_view face, int points, uint16_t style) {
  return WndSetItemFont(window, {std::string(face), points, style},
                        WndIsFormItem(window) ? FontChange::kRepaint : FontChange::kRescale);
}

bool VexFontGet(HWND window, StringRef& face, int& points, uint16_t& style) {
  if (!IsWindow(window)) return false;
  const FontDesc font = WndGetFontDesc(window);
  face = StringRef(font.face);
  points = font.points;
  style = font.style;
  return true;
}

bool NamesDevice(uint16_t devices) { return devices & (FONT_GetScreen | FONT_GetPrinter); }

size_t VexFontGetNames(uint16_t devices, HARRAY array) {
  if (!NamesDevice(devices)) return 0;
  const std::vector<std::string> names = WndEnumFontNames();
  return ArrFillWithStrings(array, names) ? names.size() : 0;
}

size_t VexFontGetSizes(uint16_t devices, std::string_view face, HARRAY array) {
  if (!NamesDevice(devices)) return 0;
  const std::vector<int> sizes = WndEnumFontSizes(face);
  return ArrFillWithIntegers(array, sizes) ? sizes.size() : 0;
}

}  // namespace

BuiltinFamily AppearanceBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexColorSet),         PARLOTTE_BUILTIN(VexColorGet),
      PARLOTTE_BUILTIN(VexColorFromRGB),     PARLOTTE_BUILTIN(VexColorToRGB),
      PARLOTTE_BUILTIN(VexColorGetSysColor), PARLOTTE_BUILTIN(VexFontSet),
      PARLOTTE_BUILTIN(VexFontGet),          PARLOTTE_BUILTIN(VexFontGetNames),
      PARLOTTE_BUILTIN(VexFontGetSizes),
  };
}

}  // namespace parlotte

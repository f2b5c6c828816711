// Colours, and the table of system colours that gives the desktop its look.
#pragma once

#include <cstdint>

#include "platform/gdi/handles.h"

namespace parlotte {

// 0x00BBGGRR. A top byte of 1 or 2 makes it a reference to the selected palette (palette.h),
// which drawing resolves through the palette as realised.
using COLORREF = uint32_t;

constexpr COLORREF RGB(int red, int green, int blue) {
  return static_cast<COLORREF>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF color) { return static_cast<int>(color & 0xFF); }
constexpr int GetGValue(COLORREF color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int GetBValue(COLORREF color) { return static_cast<int>(color >> 16 & 0xFF); }

inline constexpr COLORREF kRgbBlack = RGB(0, 0, 0);
inline constexpr COLORREF kRgbDarkGray = RGB(128, 128, 128);
inline constexpr COLORREF kRgbLightGray = RGB(192, 192, 192);
inline constexpr COLORREF kRgbWhite = RGB(255, 255, 255);

enum SystemColor : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
};
inline constexpr int kSystemColorCount = COLOR_BTNHIGHLIGHT + 1;

// Black for an index that names no system colour.
COLORREF GetSysColor(int index);

// The permanent brush of a system colour. Its handle is the index plus one, so a window class may
// name its background either way.
constexpr HBRUSH GetSysColorBrush(SystemColor index) { return static_cast<HBRUSH>(index + 1); }

}  // namespace parlotte

// How an item's colours and font are described before any default has been filled in.
#pragma once

#include <cstdint>
#include <string>

#include "outline/color_index.h"
#include "platform/gdi/color.h"

namespace parlotte {

// An item colour is an RGB value or one of these codes.
inline constexpr COLORREF COLOR_SysWindow = kSystemWindowColorValue;
inline constexpr COLORREF COLOR_SysWindowText = kSystemTextColorValue;
inline constexpr COLORREF COLOR_Default =
    kDefaultColorValue;  // That of the type, or else of the form.
inline constexpr COLORREF COLOR_SameAsBackground = 0x40000000;
inline constexpr COLORREF COLOR_SysWindowFrame = kSystemFrameColorValue;
inline constexpr COLORREF COLOR_None = 0x60000000;

struct ColorPair {
  COLORREF text = COLOR_Default;
  COLORREF back = COLOR_Default;

  bool operator==(const ColorPair&) const = default;
};

inline constexpr uint16_t FONT_EnhNormal = 0x00;
inline constexpr uint16_t FONT_EnhDefault = 0x01;
inline constexpr uint16_t FONT_EnhItalic = 0x02;
inline constexpr uint16_t FONT_EnhUnderline = 0x04;
inline constexpr uint16_t FONT_EnhBold = 0x08;
inline constexpr uint16_t FONT_EnhStrikeOut = 0x10;

// A part left as it is here comes from the type's default font, or else from the form's.
struct FontDesc {
  std::string face{};
  int points = 0;
  uint16_t style = FONT_EnhDefault;

  bool operator==(const FontDesc&) const = default;
};

}  // namespace parlotte

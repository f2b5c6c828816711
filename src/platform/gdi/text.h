// Measuring and drawing text (code page 1252) in the font selected in a device context.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/geometry.h"

namespace parlotte {

SIZE GetTextExtent(HDC dc, std::string_view text);
// The average width of the 52 letters, rounded, and the line height: the base of dialog units.
SIZE GetAverageCharSize(HDC dc);

inline constexpr unsigned ETO_OPAQUE = 2;   // Fill the rectangle with the background colour.
inline constexpr unsigned ETO_CLIPPED = 4;  // Draw only inside the rectangle.

void TextOut(HDC dc, POINT at, std::string_view text);
void ExtTextOut(HDC dc, POINT at, unsigned options, const RECT& rect, std::string_view text);

// Tab stops are pixels from the start of the text. With none, a stop lies at every eighth average
// character; a single one repeats. TabbedTextOut returns the extent of what it drew.
SIZE TabbedTextOut(HDC dc, POINT at, std::string_view text, std::span<const int> tabStops = {});
SIZE GetTabbedTextExtent(HDC dc, std::string_view text, std::span<const int> tabStops = {});

inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;  // Only with DT_SINGLELINE.
inline constexpr unsigned DT_BOTTOM = 0x0008;   // Only with DT_SINGLELINE.
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_EXPANDTABS = 0x0040;
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_EXTERNALLEADING = 0x0200;
inline constexpr unsigned DT_NOPREFIX = 0x0800;

// Lays text out in a rectangle; "&" underlines the next character. Returns the text's height.
int DrawText(HDC dc, std::string_view text, const RECT& rect, unsigned format);
// The room that DrawText needs for the text (what DT_CALCRECT tells elsewhere). `width` matters
// only with DT_WORDBREAK.
SIZE MeasureText(HDC dc, std::string_view text, unsigned format, int width = 0);

// DrawText for something disabled on a grey ground: etched in the shadow and highlight colours.
void DrawDisabledText(HDC dc, std::string_view text, const RECT& rect, unsigned format);
// Dimmed text on a transparent ground, in the brush's colour, or in grey if that is black or null.
void GrayString(HDC dc, HBRUSH brush, std::string_view text, const RECT& rect,
                unsigned format = DT_SINGLELINE | DT_NOPREFIX);

// The text as DrawText shows it: without its "&" prefixes.
std::string StripPrefixes(std::string_view text);

// Is told each piece of text that reaches the screen, and the bounds of the part that shows. This
// is how a script reads the screen.
using TextObserver = std::function<void(std::string_view text, const RECT& bounds)>;
void ObserveScreenText(TextObserver observer);
// Tells the observer of a text that a picture shows in `rect` of `dc`, as drawing it there would.
void ShowPictureText(HDC dc, std::string_view text, const RECT& rect);

}  // namespace parlotte

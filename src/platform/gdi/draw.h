// Drawing: fills, lines, shapes and bit transfers. All of it is exact, without antialiasing, so
// that whatever is drawn by inversion disappears when it is drawn again.
#pragma once

#include <cstdint>
#include <span>

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"

namespace parlotte {

struct Image;

// Bits 16-23 are the truth table over pattern, source and destination; any of the 256 works.
using RasterOp = uint32_t;

inline constexpr RasterOp BLACKNESS = 0x000042;
inline constexpr RasterOp NOTSRCCOPY = 0x330008;
inline constexpr RasterOp DSTINVERT = 0x550009;
inline constexpr RasterOp PATINVERT = 0x5A0049;
inline constexpr RasterOp SRCINVERT = 0x660046;
inline constexpr RasterOp SRCAND = 0x8800C6;
inline constexpr RasterOp SRCCOPY = 0xCC0020;
inline constexpr RasterOp SRCPAINT = 0xEE0086;
inline constexpr RasterOp PATCOPY = 0xF00021;
inline constexpr RasterOp WHITENESS = 0xFF0062;
// Blackens the destination where the source is white.
inline constexpr RasterOp kRopEraseBySource = 0x220326;
// Paints the brush where the source is black and leaves the rest.
inline constexpr RasterOp kRopBrushThroughMask = 0xB8074A;

// Combines the selected brush with a rectangle, which may be given the wrong way round.
bool PatBlt(HDC dc, const RECT& rect, RasterOp rop);
inline bool PatBlt(HDC dc, int x, int y, int width, int height, RasterOp rop) {
  return PatBlt(dc, RECT::At(x, y, width, height), rop);
}

// From monochrome to colour, 0 bits take the destination's text colour and 1 bits its background
// colour. From colour to monochrome, the source's background colour gives 1 and all else 0.
bool BitBlt(HDC dc, const RECT& destination, HDC source, POINT from, RasterOp rop);
bool StretchBlt(HDC dc, const RECT& destination, HDC source, const RECT& from, RasterOp rop);
// Stretches part of a decoded bitmap; `from` counts rows from the top.
bool StretchDIBits(HDC dc, const RECT& destination, const Image& image, const RECT& from,
                   RasterOp rop);

void FillRect(HDC dc, const RECT& rect, HBRUSH brush);
void FillSolidRect(HDC dc, const RECT& rect, COLORREF color);
// A one-pixel frame just inside the rectangle.
void FrameRect(HDC dc, const RECT& rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT& rect);
// A dotted frame, drawn by inversion.
void DrawFocusRect(HDC dc, const RECT& rect);

// Regions are in logical coordinates. The fills follow the mix mode.
void FillRgn(HDC dc, const Region& region, HBRUSH brush);
void InvertRgn(HDC dc, const Region& region);

void SetPixel(HDC dc, POINT point, COLORREF color);

// Lines leave out their last point. MoveTo returns the earlier position.
POINT MoveTo(HDC dc, POINT point);
void LineTo(HDC dc, POINT point);
void Polyline(HDC dc, std::span<const POINT> points);

// Shapes are outlined with the pen and filled with the brush.
void Rectangle(HDC dc, const RECT& rect);
void RoundRect(HDC dc, const RECT& rect, SIZE corner);
void Ellipse(HDC dc, const RECT& rect);
void Polygon(HDC dc, std::span<const POINT> corners);

}  // namespace parlotte

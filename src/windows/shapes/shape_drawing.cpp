/*
 * Turns a shape's style bits into regions and paints them, so that square and rounded frames share
 * the same code. WndShapeBorder derives the width from the style, and a width of 0 means that no
 * border is drawn. WndFrameRegion gives the covered area, out of which the border painters cut
 * their parts. Most of the colours come from the device context, so callers set its text and
 * background colours first. Lines are drawn with pens instead, and WndLineRegion gives the area of
 * one as a polygon.
 */
#include "windows/shapes/shape_drawing.h"

#include <algorithm>
#include <cstdlib>

#include "base/words.h"
#include "platform/gdi/gdi.h"
#include "platform/user/metrics.h"

namespace parlotte {
namespace {

// A dark line and a light one.
constexpr int kEtchedWidth = 2;
// The bits that, with the relief, choose how a line is drawn.
constexpr uint32_t kLineKindMask = 0x9600;

// A strip or shadow larger than the frame leaves an empty rectangle, which becomes an empty region
// and paints nothing.
Region Outline(const RECT& rect, bool rounded, SIZE corner) {
  if (rect.empty()) return {};
  return rounded ? Region::RoundRect(rect, corner) : Region(rect);
}

void Fill(HDC dc, const Region& region, COLORREF color) {
  FillRgn(dc, region, Owned(CreateSolidBrush(color)));
}

// White would not show against white.
COLORREF LightColor(HDC dc) { return GetBkColor(dc) == kRgbWhite ? kRgbLightGray : kRgbWhite; }

// The shape less a strip along its right and its bottom.
Region UpperLeftPart(const RECT& rect, uint32_t style, int strip) {
  // The corners are worked out from the reduced rectangle: 100 by 40 less a strip of 4 is 96 by
  // 36, with corners of 9 instead of 10.
  return WndFrameRegion({rect.left, rect.top, rect.right - strip, rect.bottom - strip}, style);
}

void DrawEtchedBorder(HDC dc, const RECT& rect, uint32_t style) {
  // One pixel is held back at the right and bottom, so that the light copy, moved by one, still
  // ends inside the rectangle.
  const Region groove = UpperLeftPart(rect, style, 1).Frame({1, 1});
  Fill(dc, groove.Moved({1, 1}), LightColor(dc));
  // The dark line goes on last, because the two cross near the corners and it has to stay unbroken
  // there.
  Fill(dc, groove, GetSysColor(COLOR_BTNSHADOW));
}

// The light and the shadow meet on the diagonals of the top right and bottom left corners.
void DrawBevelBorder(HDC dc, const RECT& rect, const Region& border) {
  // For a frame of 100 by 40 at the origin the reach is 20, and the lit polygon runs (0,0),
  // (100,0), (80,20), (20,20), (0,40).
  const int reach = std::min(rect.width(), rect.height()) / 2;
  const POINT lit[] = {rect.topLeft(),
                       {rect.right, rect.top},
                       {rect.right - reach, rect.top + reach},
                       {rect.left + reach, rect.bottom - reach},
                       {rect.left, rect.bottom}};
  Fill(dc, border, GetSysColor(COLOR_BTNSHADOW));
  Fill(dc, border & Region::Polygon(lit), LightColor(dc));
}

void DrawDropShadow(HDC dc, const RECT& rect, uint32_t style, int depth) {
  const Region face = UpperLeftPart(rect, style, depth);
  // The moved face less the face itself leaves the shadow along the right and bottom; a one-pixel
  // outline of the face is added.
  Fill(dc, (face.Moved({depth, depth}) - face) | face.Frame({1, 1}), GetTextColor(dc));
}

void DrawStroke(HDC dc, POINT from, POINT to, int width, COLORREF color) {
  const Owned pen(CreatePen(PS_SOLID, width, color));
  // Declared after the pen, so it is undone first and the pen is no longer selected when it is
  // deleted.
  const Selected selected(dc, pen);
  MoveTo(dc, from);
  LineTo(dc, to);
}

}  // namespace

// An etched border is two units wide whatever its thickness; a raised one has its thickness, and
// so has a plain border, but for a thick frame, which is at least as wide as a window's.
BorderMetrics WndShapeBorder(uint16_t styleHigh, uint16_t styleLow) {
  const uint32_t style = uint32_t{styleHigh} << 16 | styleLow;
  const int unit = GetSystemMetrics(SM_CXBORDER) *
                   (style & kShapeEtched ? kEtchedWidth : style & kShapeThicknessMask);
  const uint32_t kind = style & kShapeBorderKindMask;
  const uint32_t relief = style & kShapeReliefMask;
  int width = 0;
  if (relief != 0) {
    // Relief draws only without a border kind, and only one relief at a time: style 0x20201,
    // raised and solid, gets width 0.
    width = kind == 0 && relief != kShapeReliefMask ? unit : 0;
  } else if (kind == kShapeSolid || kind == kShapeDropShadow) {
    width = unit;
  } else if (kind == kShapeThickFrame) {
    // With a window frame of 4 and a unit of 3, this gives 8.
    width = std::max(2 * GetSystemMetrics(SM_CXFRAME), unit);
  }
  BorderMetrics metrics{.width = width};
  metrics.total = width + (width + metrics.gap) * (metrics.lines - 1);
  return metrics;
}

int WndShapeBorderWidth(uint32_t style) {
  return WndShapeBorder(HighWord(style), LowWord(style)).total;
}

int WndDeviceScale(HDC dc) {
  if (GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY) return 1;
  const int across = GetDeviceCaps(dc, LOGPIXELSX) / kScreenDpi;
  const int down = GetDeviceCaps(dc, LOGPIXELSY) / kScreenDpi;
  // The smaller ratio counts, with fractions dropped: at 96 for the screen, 600 by 300 gives 6 and
  // 3, so 3. The floor of 1 keeps borders from vanishing on a coarse device.
  return std::max(std::min(across, down), 1);
}

SIZE WndCornerSize(const RECT& rect) {
  const int size = std::min(rect.width(), rect.height()) / 4;
  return {size, size};
}

Region WndFrameRegion(const RECT& rect, uint32_t style) {
  return Outline(rect, style & kShapeRounded, WndCornerSize(rect));
}

Region WndFrameInside(const RECT& rect, uint32_t style) {
  const int width = WndShapeBorderWidth(style);
  const bool shadowed = style & kShapeDropShadow;
  // A drop shadow's width is its depth, so the face stops short by that much and its own border is
  // a single pixel.
  const Region face = shadowed ? UpperLeftPart(rect, style, width) : WndFrameRegion(rect, style);
  const int border = shadowed ? 1 : width;
  return border == 0 ? face : face - face.Frame({border, border});
}

void WndDrawShapeBorder(HDC dc, const RECT& rect, uint32_t style) {
  const int width = WndShapeBorderWidth(style) * WndDeviceScale(dc);
  // Mixed styles have width 0 and end here, which is why testing single bits is enough below.
  if (width == 0) return;
  if (style & kShapeEtched) return DrawEtchedBorder(dc, rect, style);
  if (style & kShapeDropShadow) return DrawDropShadow(dc, rect, style, width);

  const Region border = WndFrameRegion(rect, style).Frame({width, width});
  if (style & kShapeRaised) return DrawBevelBorder(dc, rect, border);
  Fill(dc, border, GetTextColor(dc));
}

void WndDrawFrame(HDC dc, const RECT& rect, uint32_t style, HBRUSH background) {
  // The fill comes first: it leaves out a border of unscaled width, and the wider border of a
  // printer has to cover the rest.
  FillRgn(dc, WndFrameInside(rect, style), background);
  WndDrawShapeBorder(dc, rect, style);
}

// A solid line, or an etched one; any other mixture of kind and relief draws nothing.
void WndDrawLine(HDC dc, POINT from, POINT to, uint32_t style) {
  const uint32_t kind = style & kLineKindMask;
  const uint32_t relief = style & kShapeReliefMask;
  if (relief == 0 && kind == kShapeSolid) {
    // A width of 0 must not reach the pen, which GDI would draw one pixel wide.
    if (const int width = WndShapeBorderWidth(style))
      DrawStroke(dc, from, to, width, GetTextColor(dc));
    return;
  }
  if (relief != kShapeEtched || kind != 0) return;
  const bool flat = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  // The light line lies below a flat line and to the right of a steep one; an exact diagonal
  // counts as flat.
  const POINT beside = flat ? POINT{0, 1} : POINT{1, 0};
  DrawStroke(dc, from + beside, to + beside, 1, kRgbWhite);
  DrawStroke(dc, from, to, 1, GetTextColor(dc));
}

Region WndLineRegion(POINT from, POINT to, int width) {
  // An odd pixel goes below or to the right: width 5 from (10,20) to (50,20) gives 2 before and 3
  // after, so the polygon spans y from 18 to 23.
  const int before = width / 2;
  const int after = width - before;
  const bool flat = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  const POINT back = flat ? POINT{0, before} : POINT{before, 0};
  const POINT forth = flat ? POINT{0, after} : POINT{after, 0};
  const POINT corners[] = {from - back, to - back, to + forth, from + forth};
  return Region::Polygon(corners);
}

}  // namespace parlotte

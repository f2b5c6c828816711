// Lines and outlined shapes. Each pixel is painted once, so that they can be drawn by inversion.

#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/raster.h"
#include "platform/gdi/vector_page.h"

namespace parlotte {
namespace {

using gdi::DeviceContext;
using gdi::FindContext;
using gdi::kDashGap;
using gdi::kDashLength;
using gdi::kDotLength;

bool IsInGap(PenStyle style, int step) {
  // Dots alternate pixel by pixel. A dash cycle has 9 steps: 0 to 5 are drawn, 6 to 8 are the gap.
  // Other styles have no gaps.
  if (style == PS_DOT) return step / kDotLength % 2 == 1;
  return style == PS_DASH && step % (kDashLength + kDashGap) >= kDashLength;
}

void Mix(DeviceContext& context, const Region& region, const gdi::Brush& brush) {
  gdi::Fill(context, region, brush, gdi::RopOfMixMode(context.mixMode));
}

// One pixel of a thin pen; the gaps of a broken one show the background colour if that is opaque.
void PaintPenPixel(DeviceContext& context, POINT point, int step) {
  const LOGPEN& pen = *context.pen.object;
  const bool isGap = IsInGap(pen.lopnStyle, step);
  if (isGap && context.backMode == TRANSPARENT) return;
  Mix(context, RECT::At(point, {1, 1}), gdi::SolidBrush(isGap ? context.backColor : pen.lopnColor));
}

int Between(int from, int to, int step, int steps) {
  // Steps must not be zero; PaintLine makes sure by returning early when both ends are equal.
  return from + static_cast<int>(std::lround(static_cast<double>(to - from) * step / steps));
}

std::array<POINT, 4> WideLine(POINT from, POINT to, int width) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // This is the line's direction turned by a right angle and scaled to the pen's width. The two
  // ends must differ, since the length divides.
  const POINT across{static_cast<int>(std::lround((from.y - to.y) * width / length)),
                     static_cast<int>(std::lround((to.x - from.x) * width / length))};
  // Halves rounding down, so -3 becomes -2 and not -1. A level line at y = 0 with width 3 then
  // covers rows -1 to 1 whichever way it is drawn.
  const POINT before{(across.x + (across.x < 0 ? -1 : 0)) / 2,
                     (across.y + (across.y < 0 ? -1 : 0)) / 2};
  return {from - before, to - before, to - before + across, from - before + across};
}

void PaintLine(DeviceContext& context, POINT from, POINT to) {
  const LOGPEN& pen = *context.pen.object;
  if (pen.lopnStyle == PS_NULL || from == to) return;
  if (pen.lopnWidth > 1) {
    const std::array<POINT, 4> corners = WideLine(from, to, pen.lopnWidth);
    const gdi::Brush ink = gdi::SolidBrush(pen.lopnColor);
    const gdi::VectorScope vector(context, gdi::RecordPolygon(context, corners, ink));
    return Mix(context, Region::Polygon(corners), ink);
  }
  const gdi::VectorScope vector(context, gdi::RecordLine(context, from, to));
  // One pixel per step along the longer axis, without the end point. Connected lines therefore do
  // not paint their common corner twice, which inversion would undo.
  const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
  for (int step = 0; step < steps; ++step) {
    PaintPenPixel(context, {Between(from.x, to.x, step, steps), Between(from.y, to.y, step, steps)},
                  step);
  }
}

void PaintOutline(DeviceContext& context, const Region& outline) {
  const LOGPEN& pen = *context.pen.object;
  // A wide pen is solid whatever its style, so the whole outline can be filled at once.
  if (pen.lopnWidth > 1 || (pen.lopnStyle != PS_DOT && pen.lopnStyle != PS_DASH)) {
    return Mix(context, outline, gdi::SolidBrush(pen.lopnColor));
  }
  for (const RECT& rect : outline.rects()) {
    for (int y = rect.top; y < rect.bottom; ++y) {
      // The step comes from the place, not from a path around the shape, so the pattern advances
      // along level and upright edges alike.
      for (int x = rect.left; x < rect.right; ++x) PaintPenPixel(context, {x, y}, std::abs(x + y));
    }
  }
}

}  // namespace

void LineTo(HDC dc, POINT point) {
  // MoveTo answers the old position, the start of the line, and sets the new one even if the pen
  // draws nothing.
  if (DeviceContext* context = FindContext(dc)) PaintLine(*context, MoveTo(dc, point), point);
}

void Polyline(HDC dc, std::span<const POINT> points) {
  DeviceContext* context = FindContext(dc);
  for (size_t i = 1; context && i < points.size(); ++i)
    PaintLine(*context, points[i - 1], points[i]);
}

void Rectangle(HDC dc, const RECT& rect) { RoundRect(dc, rect, {}); }

// The size is taken after normalizing, so a rectangle given with swapped corners still has
// positive radii.
void Ellipse(HDC dc, const RECT& rect) { RoundRect(dc, rect, rect.Normalized().size()); }

// A wide pen straddles the edge, unless it is one that keeps inside.
void RoundRect(HDC dc, const RECT& rect, SIZE corner) {
  DeviceContext* context = FindContext(dc);
  if (!context) return;
  const LOGPEN& pen = *context->pen.object;
  const int width = pen.lopnStyle == PS_NULL ? 0 : pen.lopnWidth;
  // With width 5 the edge moves out by 2, leaving 3 inside. A null pen counts as width 0, which
  // makes the frame empty and the interior the whole shape.
  const int outside = pen.lopnStyle == PS_INSIDEFRAME ? 0 : width / 2;
  const RECT outer = rect.Normalized().Inflated(outside, outside);
  const gdi::VectorScope vector(*context, gdi::RecordShape(*context, outer, corner, width));
  const Region shape = Region::RoundRect(outer, corner);
  const Region outline = shape.Frame({width, width});
  // The outline is taken out of the interior, so the two fills never share a pixel.
  Mix(*context, shape - outline, *context->brush.object);
  PaintOutline(*context, outline);
}

void Polygon(HDC dc, std::span<const POINT> corners) {
  DeviceContext* context = FindContext(dc);
  if (!context || corners.empty()) return;
  {
    const gdi::Brush& brush = *context->brush.object;
    const gdi::VectorScope vector(*context, gdi::RecordPolygon(*context, corners, brush));
    Mix(*context, Region::Polygon(corners), brush);
  }
  // The fill's scope has ended here; the lines open their own. If the last corner repeats the
  // first, the closing line draws nothing.
  Polyline(dc, corners);
  PaintLine(*context, corners.back(), corners.front());
}

}  // namespace parlotte

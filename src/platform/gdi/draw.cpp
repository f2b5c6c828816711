/*
 * Turns drawing calls on handles into gdi::Fill and gdi::Transfer on the contexts behind them.
 * Most brush fills go through FillWith, which finds the context and the brush. BitBlt is a
 * StretchBlt of equal size; StretchBlt copies the source into an Image with ReadSource and passes
 * it to StretchDIBits. A handle that is not found draws nothing, and the functions that return a
 * bool then give false.
 */
#include "platform/gdi/draw.h"

#include "platform/gdi/raster.h"

namespace parlotte {
namespace {

using gdi::DeviceContext;
using gdi::FindContext;

// Without a `rop`, the context's mix mode decides; FillRgn relies on this, while FillRect and the
// frames name their operation.
void FillWith(HDC dc, const Region& region, HBRUSH brush, std::optional<RasterOp> rop) {
  DeviceContext* context = FindContext(dc);
  const gdi::Brush* object = gdi::Gdi().brushes.Find(brush);
  if (!context || !object) return;
  gdi::Fill(*context, region, *object, rop.value_or(gdi::RopOfMixMode(context->mixMode)));
}

// Part of a source's surface, converted to what the destination's can hold.
Image ReadSource(const DeviceContext& source, const RECT& area, const DeviceContext& destination) {
  // `area` is in surface coordinates and must lie within the surface. The pixels are copied before
  // anything is drawn, so source and destination may overlap on one surface.
  const Surface& surface = source.surface();
  const bool toColor = surface.monochrome() && !destination.surface().monochrome();
  const bool toMonochrome = !surface.monochrome() && destination.surface().monochrome();
  const Pixel ink = ToPixel(gdi::DrawnColor(destination, destination.textColor));
  const Pixel paper = ToPixel(gdi::DrawnColor(destination, destination.backColor));
  const Pixel sourcePaper = ToPixel(gdi::DrawnColor(source, source.backColor));
  Image image{area.size()};
  image.pixels.reserve(static_cast<size_t>(area.width()) * area.height());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      Pixel pixel = surface.At({x, y});
      if (toColor) pixel = pixel == kBlackPixel ? ink : paper;
      if (toMonochrome) pixel = pixel == sourcePaper ? kWhitePixel : kBlackPixel;
      image.pixels.push_back(pixel);
    }
  }
  return image;
}

}  // namespace

bool PatBlt(HDC dc, const RECT& rect, RasterOp rop) {
  DeviceContext* context = FindContext(dc);
  if (context) gdi::Fill(*context, rect.Normalized(), *context->brush.object, rop);
  return context;
}

bool BitBlt(HDC dc, const RECT& destination, HDC source, POINT from, RasterOp rop) {
  return StretchBlt(dc, destination, source, RECT::At(from, destination.size()), rop);
}

bool StretchBlt(HDC dc, const RECT& destination, HDC source, const RECT& from, RasterOp rop) {
  const DeviceContext* target = FindContext(dc);
  const DeviceContext* origin = FindContext(source);
  if (!target || !origin) return false;
  const RECT wanted = from.Moved(origin->offset());
  const RECT area = IntersectRect(wanted, origin->surface().bounds());
  // The source rectangle is passed on unclipped, relative to the image, to keep the scale. If
  // columns 90 to 110 are wanted from a surface 100 wide, the image holds 10 columns and the
  // rectangle still spans 0 to 20.
  return StretchDIBits(dc, destination, ReadSource(*origin, area, *target),
                       wanted.Moved(-area.topLeft()), rop);
}

bool StretchDIBits(HDC dc, const RECT& destination, const Image& image, const RECT& from,
                   RasterOp rop) {
  DeviceContext* context = FindContext(dc);
  if (context) gdi::Transfer(*context, destination, image, from, rop);
  return context;
}

void FillRect(HDC dc, const RECT& rect, HBRUSH brush) { FillWith(dc, rect, brush, PATCOPY); }

void FillSolidRect(HDC dc, const RECT& rect, COLORREF color) {
  if (DeviceContext* context = FindContext(dc)) gdi::Fill(*context, rect, gdi::SolidBrush(color));
}

void FrameRect(HDC dc, const RECT& rect, HBRUSH brush) {
  // Taking the inside away leaves each frame pixel in the region once: a 10 by 6 rectangle loses 8
  // by 4 and keeps 28 pixels.
  FillWith(dc, Region(rect) - rect.Inflated(-1, -1), brush, PATCOPY);
}

// DSTINVERT ignores the pattern, so the selected brush does not matter.
void InvertRect(HDC dc, const RECT& rect) { PatBlt(dc, rect, DSTINVERT); }

void DrawFocusRect(HDC dc, const RECT& rect) {
  // Puts the caller's colours back at the end. They are fixed here because PATINVERT XORs the
  // brush: white inverts, black changes nothing, and a second call with the same brush origin
  // erases the first.
  const SavedDC saved(dc);
  SetTextColor(dc, kRgbWhite);
  SetBkColor(dc, kRgbBlack);
  FillWith(dc, Region(rect) - rect.Inflated(-1, -1), GetStockObject(HALFTONE_BRUSH), PATINVERT);
}

void FillRgn(HDC dc, const Region& region, HBRUSH brush) {
  FillWith(dc, region, brush, std::nullopt);
}

void InvertRgn(HDC dc, const Region& region) {
  // The brush has no effect on DSTINVERT; FillWith just needs one that exists.
  FillWith(dc, region, GetStockObject(BLACK_BRUSH), DSTINVERT);
}

void SetPixel(HDC dc, POINT point, COLORREF color) {
  FillSolidRect(dc, RECT::At(point, {1, 1}), color);
}

}  // namespace parlotte

/*
 * Paints rectangles, regions, images and glyphs into the pixels of a context's surface. Each
 * operation adds the context's offset to its logical coordinates and gives ForEachRun a row
 * painter; ForEachRun clips to the surface and the drawable region and marks the area dirty. Fill
 * and Transfer compute pixels with Combine from a Pattern, a source and what is already there,
 * then pass the same surface rectangle to a Record function.
 */
#include "platform/gdi/raster.h"

#include <algorithm>

#include "platform/gdi/vector_page.h"

namespace parlotte::gdi {
namespace {

constexpr int kTruthTableShift = 16;
constexpr int kFullCoverage = 255;

// Bit (4 * pattern + 2 * source + destination) of the truth table is the result for those bits.
Pixel Combine(RasterOp rop, Pixel pattern, Pixel source, Pixel destination) {
  // Each set row adds the bits at which the operands match it, so a whole pixel is computed at
  // once. Table 0xF0 sets rows 4 to 7, which together give the pattern alone.
  Pixel result = 0;
  for (int row = 0; row < 8; ++row) {
    if (!(rop >> (kTruthTableShift + row) & 1)) continue;
    result |= (row & 4 ? pattern : ~pattern) & (row & 2 ? source : ~source) &
              (row & 1 ? destination : ~destination);
  }
  return result & kWhitePixel;
}

// A brush's pixels as they fall on a surface.
class Pattern {
 public:
  Pattern(const DeviceContext& context, const Brush& brush) : origin_(context.brushOrigin) {
    const Surface& surface = context.surface();
    if (brush.description.lbStyle != BS_PATTERN) {
      pixels_.fill(PixelOn(surface, DrawnColor(context, brush.description.lbColor)));
      return;
    }
    // Black bits of a monochrome brush take the context's text colour, the others its background
    // colour, both as set at the time of drawing.
    std::ranges::transform(brush.pattern, pixels_.begin(), [&](Pixel pixel) {
      const COLORREF ofBit = pixel == kBlackPixel ? context.textColor : context.backColor;
      return PixelOn(surface, brush.isMonochrome ? DrawnColor(context, ofBit) : ToColor(pixel));
    });
  }

  Pixel At(int x, int y) const {
    // The mask needs a power of two as the size, and wraps places left of or above the origin too:
    // -1 & 7 is 7.
    constexpr int kMask = Brush::kPatternSize - 1;
    return pixels_[((y - origin_.y) & kMask) * Brush::kPatternSize + ((x - origin_.x) & kMask)];
  }

 private:
  POINT origin_;
  decltype(Brush::pattern) pixels_;
};

// Calls paint(row, y, left, right) for each drawable run of a rectangle on the surface.
template <typename Paint>
void ForEachRun(DeviceContext& context, const RECT& onSurface, Paint paint) {
  Surface& surface = context.surface();
  const RECT area =
      IntersectRect(IntersectRect(onSurface, surface.bounds()), context.drawable.bounds());
  if (area.empty()) return;
  for (const RECT& drawable : context.drawable.rects()) {
    // Bands run from top to bottom, so no later rectangle can reach the area.
    if (drawable.top >= area.bottom) break;
    const RECT piece = IntersectRect(drawable, area);
    for (int y = piece.top; y < piece.bottom; ++y)
      paint(surface.Row(y), y, piece.left, piece.right);
  }
  surface.MarkDirty(area);
}

Pixel Blend(Pixel ground, Pixel ink, int coverage) {
  Pixel blended = 0;
  for (int shift : {0, 8, 16}) {
    // The difference is signed, as ink may be darker than the ground: from 200 to 0 at coverage
    // 128 gives 200 - 100 = 100.
    const int from = ground >> shift & 0xFF, to = ink >> shift & 0xFF;
    blended |= static_cast<Pixel>(from + (to - from) * coverage / kFullCoverage) << shift;
  }
  return blended;
}

// The source coordinate for a place within a stretched length.
int Scale(int place, int length, int sourceStart, int sourceLength) {
  // The 64-bit product cannot overflow. Place 5 of 8, in a source of 4 starting at 10, gives 10 +
  // 20 / 8 = 12.
  return sourceStart + static_cast<int>(int64_t{place} * sourceLength / length);
}

}  // namespace

Pixel PixelOn(const Surface& surface, COLORREF color) {
  if (!surface.monochrome()) return ToPixel(color);
  // The limit is 382, so a grey of 127 turns black and one of 128 white.
  constexpr int kHalfBrightness = 3 * 255 / 2;
  const int brightness = GetRValue(color) + GetGValue(color) + GetBValue(color);
  return brightness > kHalfBrightness ? kWhitePixel : kBlackPixel;
}

// A mix mode, less one, is the truth table over (2 * pen + destination).
RasterOp RopOfMixMode(MixMode mode) {
  // Fill takes its quick path only for PATCOPY itself; the value built below would have zeros in
  // the low bits.
  if (mode == R2_COPYPEN) return PATCOPY;
  // R2_XORPEN is 7, and 6 splits into 2 without the pen and 1 with it. Each pair is written twice
  // because the source does not matter, which gives table 0x5A.
  const RasterOp withoutPen = (mode - 1) & 3, withPen = (mode - 1) >> 2;
  return (withoutPen | withoutPen << 2 | withPen << 4 | withPen << 6) << kTruthTableShift;
}

void Fill(DeviceContext& context, const RECT& rect, const Brush& brush, RasterOp rop) {
  // The brush matters if black and white patterns give different results; 0xF tests set and clear
  // destination bits together. A null brush therefore still lets an inversion of the destination
  // through.
  const bool usesBrush = Combine(rop, 0, 0, 0xF) != Combine(rop, kWhitePixel, 0, 0xF);
  if (usesBrush && brush.description.lbStyle == BS_NULL) return;
  const Pattern pattern(context, brush);
  const bool isPlain = rop == PATCOPY && brush.description.lbStyle == BS_SOLID;
  const RECT onSurface = rect.Moved(context.offset());
  ForEachRun(context, onSurface, [&](Pixel* row, int y, int left, int right) {
    if (isPlain) return std::fill(row + left, row + right, pattern.At(0, 0));
    for (int x = left; x < right; ++x) row[x] = Combine(rop, pattern.At(x, y), 0, row[x]);
  });
  RecordFill(context, onSurface, brush, rop);
}

void Fill(DeviceContext& context, const Region& region, const Brush& brush, RasterOp rop) {
  for (const RECT& rect : region.rects()) Fill(context, rect, brush, rop);
}

void Transfer(DeviceContext& context, const RECT& destination, const Image& source,
              const RECT& from, RasterOp rop) {
  const Pattern pattern(context, *context.brush.object);
  const RECT target = destination.Moved(context.offset());
  const RECT sourceBounds = RECT::At({}, source.size);
  ForEachRun(context, target, [&](Pixel* row, int y, int left, int right) {
    // Measured from the unclipped target, so that clipping does not shift the picture.
    const int sourceY = Scale(y - target.top, target.height(), from.top, from.height());
    for (int x = left; x < right; ++x) {
      const int sourceX = Scale(x - target.left, target.width(), from.left, from.width());
      if (!sourceBounds.Contains(POINT{sourceX, sourceY})) continue;
      const Pixel pixel = source.At(sourceX, sourceY);
      if (pixel & Image::kKeepsScreen) {
        row[x] ^= pixel & kWhitePixel;
      } else {
        row[x] = rop == SRCCOPY ? pixel : Combine(rop, pattern.At(x, y), pixel, row[x]);
      }
    }
  });
  RecordTransfer(context, target, source, from, rop);
}

void PaintGlyph(DeviceContext& context, POINT pen, const Glyph& glyph, COLORREF color) {
  const RECT box = glyph.box.Moved(pen + context.offset());
  const Pixel ink = PixelOn(context.surface(), DrawnColor(context, color));
  const bool blends = !context.surface().monochrome();
  ForEachRun(context, box, [&](Pixel* row, int y, int left, int right) {
    const uint8_t* coverage = &glyph.coverage[(y - box.top) * box.width() + left - box.left];
    for (int x = left; x < right; ++x, ++coverage) {
      if (*coverage == 0) continue;
      // A monochrome surface cannot blend: coverage from 128 up is inked, less is left out.
      if (blends && *coverage < kFullCoverage) {
        row[x] = Blend(row[x], ink, *coverage);
      } else if (*coverage > kFullCoverage / 2) {
        row[x] = ink;
      }
    }
  });
}

}  // namespace parlotte::gdi

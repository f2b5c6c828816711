// The few operations through which all drawing reaches the pixels of a device context.
// Coordinates are logical; everything is clipped.
#pragma once

#include "platform/gdi/state.h"

namespace parlotte::gdi {

// The pixel that a colour becomes on a surface.
Pixel PixelOn(const Surface& surface, COLORREF color);

// The raster operation that combines a pattern with the destination as a mix mode does.
RasterOp RopOfMixMode(MixMode mode);

// The pattern of a thin broken pen, in steps along the line.
inline constexpr int kDotLength = 1;
inline constexpr int kDashLength = 6;
inline constexpr int kDashGap = 3;

inline Brush SolidBrush(COLORREF color) { return {{BS_SOLID, color}}; }

void Fill(DeviceContext& context, const RECT& rect, const Brush& brush, RasterOp rop = PATCOPY);
void Fill(DeviceContext& context, const Region& region, const Brush& brush, RasterOp rop);

// Combines the selected brush and part of an image with a rectangle, stretching it to fit. Pixels
// with Image::kKeepsScreen are XORed on, whatever the operation.
void Transfer(DeviceContext& context, const RECT& destination, const Image& source,
              const RECT& from, RasterOp rop);

// `pen` is on the baseline.
void PaintGlyph(DeviceContext& context, POINT pen, const Glyph& glyph, COLORREF color);

}  // namespace parlotte::gdi

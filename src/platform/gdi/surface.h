// Pixel surfaces: the screen's frame buffer and the pixels of every bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/color.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"

namespace parlotte {

// 0x00RRGGBB, the order in which hosts present pixels.
using Pixel = uint32_t;

inline constexpr Pixel kBlackPixel = 0x000000;
inline constexpr Pixel kWhitePixel = 0xFFFFFF;

constexpr Pixel ToPixel(COLORREF color) {
  return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}
constexpr COLORREF ToColor(Pixel pixel) { return ToPixel(pixel); }

class Surface {
 public:
  // A monochrome surface holds only black and white pixels: its 0 and 1 bits.
  enum class Depth { kColor, kMonochrome };

  // All black.
  explicit Surface(SIZE size = {}, Depth depth = Depth::kColor);

  SIZE size() const { return size_; }
  RECT bounds() const { return RECT::At({}, size_); }
  bool monochrome() const { return depth_ == Depth::kMonochrome; }

  // Rows follow each other without padding.
  Pixel* Row(int y) { return pixels_.data() + static_cast<ptrdiff_t>(y) * size_.cx; }
  const Pixel* Row(int y) const { return pixels_.data() + static_cast<ptrdiff_t>(y) * size_.cx; }
  Pixel At(POINT point) const { return Row(point.y)[point.x]; }

  // Keeps the pixels that still fit and marks everything dirty.
  void Resize(SIZE size);
  // Gives each pixel of `destination` the value of the pixel that lies `delta` before it.
  void MoveBits(const Region& destination, POINT delta);

  // Drawing records what it touches, as a few rectangles that may cover more than was drawn.
  void MarkDirty(const RECT& rect);
  bool dirty() const { return !dirty_.empty(); }
  std::vector<RECT> TakeDirty();

 private:
  SIZE size_;
  Depth depth_;
  std::vector<Pixel> pixels_;
  std::vector<RECT> dirty_;
};

// The one frame buffer on which all windows lie: 1024 by 768 until a host resizes it.
Surface& Screen();

// Saves a surface as a PNG file at a host path.
bool WritePng(const Surface& surface, const std::string& hostPath);

}  // namespace parlotte

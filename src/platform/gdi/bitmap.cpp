/*
 * Creates bitmaps from packed bits, from an image or blank, and reads back their size and pixels.
 * Each creating function passes MakeBitmap a rule for the colour at a point, and MakeBitmap checks
 * the size, fills a surface and registers it in the shared table behind the handles.
 */
#include "platform/gdi/bitmap.h"

#include <algorithm>

#include "platform/gdi/state.h"

namespace parlotte {
namespace {

using gdi::Gdi;

constexpr int64_t kMostPixels = int64_t{1} << 26;
constexpr int kColorBits = 24;

template <typename PixelAt>
HBITMAP MakeBitmap(SIZE size, Surface::Depth depth, PixelAt pixelAt) {
  // Refuses with an empty handle. The product is taken in 64 bits so that it cannot overflow; 8192
  // by 8192 is just allowed.
  if (size.cx <= 0 || size.cy <= 0 || int64_t{size.cx} * size.cy > kMostPixels) return {};
  auto surface = std::make_shared<Surface>(size, depth);
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) surface->Row(y)[x] = pixelAt(x, y);
  }
  return Gdi().bitmaps.Add(std::move(surface));
}

}  // namespace

HBITMAP CreateBitmap(SIZE size, std::span<const uint8_t> bits) {
  // Rounds up to whole 16-bit words: 17 pixels take 4 bytes. Pixel 9 of a row is then in its byte
  // 1, under the mask 0x80 >> 1 = 0x40.
  const size_t rowBytes = (size.cx + 15) / 16 * 2;
  return MakeBitmap(size, Surface::Depth::kMonochrome, [&](int x, int y) {
    const size_t index = y * rowBytes + x / 8;
    return index < bits.size() && (bits[index] & 0x80 >> x % 8) ? kWhitePixel : kBlackPixel;
  });
}

HBITMAP CreateBitmap(const Image& image) {
  return MakeBitmap(image.size, Surface::Depth::kColor, [&](int x, int y) {
    return image.At(x, y) & Image::kKeepsScreen ? kWhitePixel : image.At(x, y);
  });
}

HBITMAP CreateCompatibleBitmap(HDC dc, SIZE size) {
  const gdi::DeviceContext* context = gdi::FindContext(dc);
  const bool isMonochrome = context && context->surface().monochrome();
  return MakeBitmap(size, isMonochrome ? Surface::Depth::kMonochrome : Surface::Depth::kColor,
                    [](int, int) { return kBlackPixel; });
}

std::optional<BITMAP> GetObject(HBITMAP bitmap) {
  const Surface* surface = Gdi().bitmaps.Find(bitmap);
  if (!surface) return std::nullopt;
  return BITMAP{surface->size().cx, surface->size().cy, surface->monochrome() ? 1 : kColorBits};
}

Image GetBitmapImage(HBITMAP bitmap) {
  const Surface* surface = Gdi().bitmaps.Find(bitmap);
  if (!surface) return {};
  // The second pointer is one past the last row and serves only as the end of the range, which
  // relies on the rows lying in memory without gaps.
  return {surface->size(), {surface->Row(0), surface->Row(surface->size().cy)}};
}

}  // namespace parlotte

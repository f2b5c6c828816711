#include "support/objects/presentation.h"

#include <algorithm>

#include "base/words.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/guards.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/text.h"
#include "platform/user/cursor.h"

namespace parlotte {
namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint16_t kPlanes = 1;
constexpr uint16_t kBitsPerPixel = 24;
constexpr int kBytesPerPixel = 3;
constexpr int kRowAlignment = 4;
constexpr int32_t kPixelsPerMeter = 3780;  // 96 dots an inch.

constexpr int kWidestIconPicture = 112;
constexpr int kIconTop = 4;
constexpr int kCaptionGap = 2;
constexpr int kCaptionMargin = 2;

}  // namespace

ByteVector ObjPackDib(const Image& image) {
  const int rowSize =
      (image.size.cx * kBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
  ByteVector dib;
  AppendU32(dib, kInfoHeaderSize);
  AppendU32(dib, static_cast<uint32_t>(image.size.cx));
  AppendU32(dib, static_cast<uint32_t>(image.size.cy));
  AppendU16(dib, kPlanes);
  AppendU16(dib, kBitsPerPixel);
  AppendU32(dib, 0);  // Not compressed.
  AppendU32(dib, static_cast<uint32_t>(rowSize * image.size.cy));
  AppendU32(dib, kPixelsPerMeter);
  AppendU32(dib, kPixelsPerMeter);
  AppendU32(dib, 0);  // No colour table.
  AppendU32(dib, 0);
  for (int y = image.size.cy - 1; y >= 0; --y) {
    const size_t rowStart = dib.size();
    for (int x = 0; x < image.size.cx; ++x) {
      const Pixel pixel = image.At(x, y);
      dib.push_back(static_cast<uint8_t>(pixel));
      dib.push_back(static_cast<uint8_t>(pixel >> 8));
      dib.push_back(static_cast<uint8_t>(pixel >> 16));
    }
    dib.resize(rowStart + static_cast<size_t>(rowSize));
  }
  return dib;
}

// As small as the icon and its caption allow, so that a picture of the usual size shows it about
// as it is drawn: shrunk much, the caption could no longer be read.
Image ObjIconPicture(std::string_view caption) {
  const Owned<HDC> dc(CreateCompatibleDC());
  const HICON icon = LoadIcon(IDI_APPLICATION);
  const Image* iconImage = GetIconImage(icon);
  const SIZE iconSize = iconImage ? iconImage->size : SIZE{};
  constexpr unsigned kCaptionFormat = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
  const SIZE text =
      MeasureText(dc.get(), caption, kCaptionFormat, kWidestIconPicture - 2 * kCaptionMargin);
  const SIZE size{std::max(iconSize.cx, text.cx) + 2 * kCaptionMargin,
                  kIconTop + iconSize.cy + kCaptionGap + text.cy + kCaptionMargin};
  const Owned<HBITMAP> bitmap(CreateBitmap(
      Image{size, std::vector<Pixel>(static_cast<size_t>(size.cx) * size.cy, kWhitePixel)}));
  {
    const Selected selected(dc.get(), bitmap.get());
    DrawIcon(dc.get(), {(size.cx - iconSize.cx) / 2, kIconTop}, icon);
    SetBkMode(dc.get(), TRANSPARENT);
    const int captionTop = kIconTop + iconSize.cy + kCaptionGap;
    DrawText(dc.get(), caption, {kCaptionMargin, captionTop, size.cx - kCaptionMargin, size.cy},
             kCaptionFormat);
  }
  return GetBitmapImage(bitmap.get());
}

}  // namespace parlotte

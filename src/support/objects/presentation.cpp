#include "support/objects/presentation.h"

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

constexpr SIZE kIconPictureSize{112, 64};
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

Image ObjIconPicture(std::string_view caption) {
  const Owned<HDC> dc(CreateCompatibleDC());
  const Owned<HBITMAP> bitmap(CreateBitmap(
      Image{kIconPictureSize,
            std::vector<Pixel>(kIconPictureSize.cx * kIconPictureSize.cy, kWhitePixel)}));
  {
    const Selected selected(dc.get(), bitmap.get());
    const HICON icon = LoadIcon(IDI_APPLICATION);
    const Image* iconImage = GetIconImage(icon);
    const int iconWidth = iconImage ? iconImage->size.cx : 0;
    const int iconHeight = iconImage ? iconImage->size.cy : 0;
    DrawIcon(dc.get(), {(kIconPictureSize.cx - iconWidth) / 2, kIconTop}, icon);
    SetBkMode(dc.get(), TRANSPARENT);
    const int captionTop = kIconTop + iconHeight + kCaptionGap;
    DrawText(
        dc.get(), caption,
        {kCaptionMargin, captionTop, kIconPictureSize.cx - kCaptionMargin, kIconPictureSize.cy},
        DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  }
  return GetBitmapImage(bitmap.get());
}

}  // namespace parlotte

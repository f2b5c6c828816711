/*
 * Works out which part of a picture shows and where it lands, then draws it. Draw asks Destination
 * for the rectangle, which needs Source for the shape of the current image; if either is empty,
 * nothing is drawn. The contents and settings then pick the way: the object manager draws an
 * object, while an image is embossed, cut out or copied.
 */
#include "windows/pictures/picture.h"

#include <algorithm>

#include "base/words.h"
#include "platform/gdi/gdi.h"
#include "windows/shapes/shape_drawing.h"

namespace parlotte {
namespace {

constexpr int kFullScale = 100;
constexpr int kReferenceShift = 24;  // Where a colour reference says what it refers to.
constexpr int64_t kMaxExtent = 32767;

// The product is formed in 64 bits before the division, which drops the fraction, and the result
// is held within 0 to 32767. The denominator must not be zero.
int Scaled(int length, int64_t numerator, int64_t denominator) {
  return static_cast<int>(std::clamp<int64_t>(length * numerator / denominator, 0, kMaxExtent));
}

SIZE BestFit(SIZE image, SIZE room) {
  // Cross products compare the two shapes without dividing. For a 200 by 100 image in a 100 by 100
  // room, 10000 < 20000, so the width limits and the size is 100 by 50.
  const bool widthLimits = int64_t{room.cx} * image.cy < int64_t{room.cy} * image.cx;
  return widthLimits ? SIZE{room.cx, Scaled(image.cy, room.cx, image.cx)}
                     : SIZE{Scaled(image.cx, room.cy, image.cy), room.cy};
}

// The rows of `source`, which is as wide as the image, with each pixel replaced.
template <typename Replace>
Image Transformed(const Image& image, const RECT& source, Replace replace) {
  Image result{source.size(), {}};
  const auto first = image.pixels.begin() + source.top * image.size.cx;
  result.pixels.resize(source.height() * image.size.cx);
  std::transform(first, first + result.pixels.size(), result.pixels.begin(), replace);
  return result;
}

// Whatever differs from the corner of the image stands out, lit from the lower right.
void DrawEmbossed(HDC dc, const RECT& destination, const Image& image, const RECT& source) {
  const Pixel ground = image.At(source.left, source.top);
  const auto drawIn = [&](SystemColor color, POINT shift) {
    const Pixel ink = ToPixel(GetSysColor(color));
    const auto mask = [&](Pixel pixel) { return pixel == ground ? Image::kSeeThrough : ink; };
    DrawImage(dc, destination.Moved(shift), Transformed(image, source, mask));
  };
  // The highlight goes first, so that the unshifted shadow covers it where the two overlap.
  drawIn(COLOR_BTNHIGHLIGHT, {1, 1});
  drawIn(COLOR_BTNSHADOW, {});
}

}  // namespace

std::optional<COLORREF> PictureDesc::TransparentColor() const {
  if (!transparent || *transparent >> kReferenceShift != PALETTEINDEX(0) >> kReferenceShift) {
    return transparent;
  }
  const std::vector<PALETTEENTRY> entry = GetPaletteEntries(palette, LowWord(*transparent), 1);
  // A reference to an entry that the palette lacks means no transparency.
  return entry.empty() ? std::nullopt : std::optional(entry.front().color());
}

RECT PictureDesc::Source() const {
  if (kind != PictureKind::kBitmap || imageCount < 2) return RECT::At({}, image.size);
  // Each image takes height + 1 rows: 33 rows with 3 images give (33 - 3) / 3 = 10, and image 1
  // starts at row 11.
  const int height = (image.size.cy - imageCount) / imageCount;
  if (height <= 0 || currentImage < 0 || currentImage >= imageCount) return {};
  return RECT::At(0, (height + 1) * currentImage, image.size.cx, height);
}

RECT PictureDesc::Destination(const RECT& room, int deviceScale) const {
  const SIZE source = Source().size();
  if (Source().empty() || room.empty()) return {};
  SIZE size = room.size();
  if (fit == PictureFit::kBestFit) size = BestFit(source, room.size());
  if (fit == PictureFit::kScale) {
    size = {Scaled(source.cx, int64_t{percent.cx} * deviceScale, kFullScale),
            Scaled(source.cy, int64_t{percent.cy} * deviceScale, kFullScale)};
  }
  // An odd remainder is rounded up: 8 pixels in a room of 11 get (11 - 8 + 1) / 2 = 2. A size
  // larger than the room starts at its corner and runs over the far edge.
  const POINT margin{std::max((room.width() - size.cx + 1) / 2, 0),
                     std::max((room.height() - size.cy + 1) / 2, 0)};
  return RECT::At(room.topLeft() + margin, size);
}

void PictureDesc::Draw(HDC dc, const RECT& room, bool enabled) const {
  const RECT destination = Destination(room, WndDeviceScale(dc));
  if (destination.empty()) return;
  if (kind == PictureKind::kObject) {
    ObjDraw(object.get(), dc, destination);
  } else if (embossing == Embossing::kAlways ||
             (embossing == Embossing::kWhileDisabled && !enabled)) {
    // Relief is chosen before transparency, so an embossed picture ignores its transparent colour.
    DrawEmbossed(dc, destination, image, Source());
  } else if (TransparentColor() && kind == PictureKind::kBitmap) {
    const Pixel key = ToPixel(*TransparentColor());
    const auto cutOut = [key](Pixel pixel) { return pixel == key ? Image::kSeeThrough : pixel; };
    DrawImage(dc, destination, Transformed(image, Source(), cutOut));
  } else {
    StretchDIBits(dc, destination, image, Source(), SRCCOPY);
  }
}

}  // namespace parlotte

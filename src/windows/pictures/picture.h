// A picture: its contents, and how they are fitted into a rectangle and drawn.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "platform/gdi/color.h"
#include "platform/gdi/image.h"
#include "windows/pictures/picture_window.h"

namespace parlotte {

// When a picture is drawn as a grey relief of itself.
enum class Embossing : uint16_t { kNever, kAlways, kWhileDisabled };

struct PictureDesc {
  PictureKind kind = PictureKind::kEmpty;
  Image image{};
  ByteVector bitmapFile{};  // Of a bitmap.

  PictureFit fit = PictureFit::kScale;
  SIZE percent{100, 100};
  std::optional<COLORREF> transparent{};
  Embossing embossing = Embossing::kNever;

  // A bitmap may hold several images, one below the other, each followed by a row that is no part
  // of it.
  int imageCount = 0;
  int currentImage = 0;

  // The part of `image` that shows; empty if there is none.
  RECT Source() const;
  // Where in a rectangle that is drawn, on a device with `deviceScale` pixels to the display's.
  RECT Destination(const RECT& room, int deviceScale = 1) const;
  // Leaves the rest of the rectangle, and what is transparent, as it is.
  void Draw(HDC dc, const RECT& room, bool enabled) const;
};

}  // namespace parlotte

// Packed bitmaps, as objects keep their pictures: a .BMP file without its file header.
#pragma once

#include <cstddef>
#include <optional>

#include "base/bytes.h"
#include "platform/gdi/image.h"
#include "platform/geometry.h"

namespace parlotte {

// Whether the bytes begin as a .BMP file does.
bool IsBitmapFile(ConstBytes bytes);
// The info header and its colour table.
size_t InfoSize(ConstBytes dib);
SIZE PixelSize(ConstBytes dib);
// Nothing for a damaged one.
std::optional<Image> DecodePackedDib(ConstBytes dib);
// Nothing for a file that is no bitmap, or whose packed form would be taken for a file again.
std::optional<ByteVector> PackBitmapFile(ConstBytes file);
ByteVector BitmapFileOf(ConstBytes dib);

}  // namespace parlotte

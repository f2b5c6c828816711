// Bitmaps, and the device-independent form in which files hold them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/gdi/handles.h"
#include "platform/gdi/image.h"
#include "platform/geometry.h"

namespace parlotte {

struct BITMAP {
  int bmWidth = 0;
  int bmHeight = 0;
  int bmBitsPixel = 0;  // 1 or 24.
};

// A monochrome bitmap from rows of bits, highest bit leftmost, each row padded to 16 bits.
// Bits that are not given are 0 (black).
HBITMAP CreateBitmap(SIZE size, std::span<const uint8_t> bits = {});
// A colour bitmap; see-through pixels become white.
HBITMAP CreateBitmap(const Image& image);
// A black bitmap as deep as what `dc` draws on. (A new memory context holds a monochrome one.)
HBITMAP CreateCompatibleBitmap(HDC dc, SIZE size);

std::optional<BITMAP> GetObject(HBITMAP bitmap);
// A copy of the bitmap's pixels; empty for a stale handle.
Image GetBitmapImage(HBITMAP bitmap);

// Decodes a device-independent bitmap: `info` is its info or core header with the colour table,
// `bits` its 1, 4, 8, 16, 24 or 32-bit rows, plain or run-length coded. Nothing if it is damaged.
std::optional<Image> DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits);
// Decodes one image of an icon or cursor file: a header of twice the height, the colour table, the
// XOR bits and the AND mask.
std::optional<Image> DecodeIconDib(std::span<const uint8_t> packed);
// The palette that shows a device-independent bitmap best: its colour table, or for 24 bits
// without one a cube of 256 colours. Null for one that needs none, or a damaged header.
HPALETTE CreateDibPalette(std::span<const uint8_t> info);

}  // namespace parlotte

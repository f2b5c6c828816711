// Decoding device-independent bitmaps. Every read is bounds-checked, and damage gives nothing.

#include <array>
#include <bit>
#include <cstdlib>

#include "base/bytes.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/image.h"
#include "platform/gdi/palette.h"

namespace parlotte {
namespace {

constexpr size_t kCoreHeaderSize = 12;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kBitFieldsSize = 12;
// 16,777,216 pixels, so 4096 by 4096 is just accepted. The limit keeps a damaged header from
// asking for a huge image.
constexpr int64_t kMostPixels = int64_t{1} << 24;
constexpr int kMaxIndexedBits = 8;

// Red, green and blue; where later headers keep them, or after a 40-byte header.
constexpr size_t kMasksOffset = kInfoHeaderSize;
using ColorMasks = std::array<uint32_t, 3>;
constexpr ColorMasks kHighColorMasks{0x7C00, 0x03E0, 0x001F};  // Five bits each.
constexpr ColorMasks kTrueColorMasks{0xFF0000, 0x00FF00, 0x0000FF};

// The header's number is cast straight to this type, so the order must stay. Numbers above 3
// survive the cast and are refused in ReadRows.
enum class Compression : uint32_t { kNone, kRunLength8, kRunLength4, kBitFields };

// What follows a zero in run-length coding; larger values start that many literal pixels.
enum RunLengthEscape { kEndOfLine, kEndOfBitmap, kSkip };

// What the decoders need from the header. `length` starts as the header's own size and grows past
// any separate masks and the colour table, until it is the offset of the bits in a packed bitmap.
struct Header {
  SIZE size;
  bool isTopDown = false;
  int bitCount = 0;
  Compression compression = Compression::kNone;
  std::vector<Pixel> colors;
  ColorMasks masks{};  // Of 16 and 32-bit pixels.
  size_t length = 0;   // With the colour table.

  // Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, which take 8 units of 32
  // bits, or 32 bytes rather than 30.
  size_t RowBytes() const { return (static_cast<size_t>(size.cx) * bitCount + 31) / 32 * 4; }
  // A pixel may name a colour that a short table lacks; it becomes black.
  Pixel Color(size_t index) const { return index < colors.size() ? colors[index] : kBlackPixel; }
};

// The bytes 0x10, 0x20, 0x30 give the pixel 0x302010.
Pixel ReadBlueGreenRed(ConstBytes bytes, size_t offset) {
  return bytes.U16(offset) | Pixel{bytes.U8(offset + 2)} << 16;
}

// Reads the table that starts at `header.length` and moves the length past it, so separate masks
// must be counted first. A count of zero means a full table up to 8 bits (16 colours for 4 bits)
// and no table for deeper pixels.
void ReadColors(ConstBytes info, size_t count, size_t entrySize, Header& header) {
  if (count == 0 && header.bitCount <= kMaxIndexedBits) count = size_t{1} << header.bitCount;
  const ConstBytes table = info.Sub(header.length, count * entrySize);
  for (size_t i = 0; i < count; ++i)
    header.colors.push_back(ReadBlueGreenRed(table, i * entrySize));
  header.length += table.size();
}

Header ReadHeader(ConstBytes info) {
  ByteReader reader(info);
  Header header{.length = reader.U32()};
  const bool isCore = header.length == kCoreHeaderSize;
  if (!isCore && header.length < kInfoHeaderSize) ThrowDamagedData();
  const int64_t width = isCore ? reader.U16() : static_cast<int32_t>(reader.U32());
  const int64_t height = isCore ? reader.U16() : static_cast<int32_t>(reader.U32());
  // The sides are 64 bits wide, so neither the product nor the absolute value of the lowest 32-bit
  // height can overflow before the check.
  if (width <= 0 || height == 0 || width * std::abs(height) > kMostPixels) ThrowDamagedData();
  header.size = {static_cast<int>(width), static_cast<int>(std::abs(height))};
  header.isTopDown = height < 0;
  reader.U16();  // The planes.
  header.bitCount = reader.U16();
  header.masks = header.bitCount == 16 ? kHighColorMasks : kTrueColorMasks;
  // The short header ends after the bit count; its table is always full size and has three bytes
  // an entry, not four.
  if (isCore) {
    ReadColors(info, 0, 3, header);
    return header;
  }
  header.compression = Compression{reader.U32()};
  reader.Take(3 * sizeof(uint32_t));  // The size of the bits, and the resolution.
  const uint32_t colorsUsed = reader.U32();
  if (header.compression == Compression::kBitFields) {
    const ConstBytes masks = info.Sub(kMasksOffset, kBitFieldsSize);
    for (size_t i = 0; i < header.masks.size(); ++i) header.masks[i] = masks.U32(4 * i);
    // Masks after a 40-byte header push the colour table back to offset 52. Longer headers already
    // count them in their length.
    if (header.length == kInfoHeaderSize) header.length += kBitFieldsSize;
  }
  ReadColors(info, colorsUsed, 4, header);
  return header;
}

// The bits of one colour, wherever its mask puts them, widened to eight.
Pixel Level(uint32_t packed, uint32_t mask) {
  // Must come first: a zero mask has no lowest bit, and the shift would be 32, too far for a
  // 32-bit value.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  // The largest value the mask can hold, which maps to 255. For mask 0x03E0 the shift is 5 and
  // `full` is 31, so a level of 16 becomes 16 * 255 / 31 = 131. A 32-bit mask needs the 64-bit
  // arithmetic.
  const uint64_t full = (uint64_t{1} << std::popcount(mask >> shift)) - 1;
  return static_cast<Pixel>((packed & mask) >> shift) * uint64_t{255} / full;
}

Pixel ExpandMasked(uint32_t packed, const ColorMasks& masks) {
  return Level(packed, masks[0]) << 16 | Level(packed, masks[1]) << 8 | Level(packed, masks[2]);
}

// The leftmost pixel sits in the highest bits of its byte: at one bit a pixel, x = 10 is bit 5 of
// byte 1. Depths not handled here count as damage.
Pixel ReadPixel(ConstBytes row, size_t x, const Header& header) {
  switch (header.bitCount) {
    case 1: return header.Color(row.U8(x / 8) >> (7 - x % 8) & 1);
    case 4: return header.Color(row.U8(x / 2) >> (x % 2 ? 0 : 4) & 0xF);
    case 8: return header.Color(row.U8(x));
  }
  if (header.bitCount == 16) return ExpandMasked(row.U16(2 * x), header.masks);
  if (header.bitCount == 32) return ExpandMasked(row.U32(4 * x), header.masks);
  if (header.bitCount != 24) ThrowDamagedData();
  return ReadBlueGreenRed(row, x * 3);
}

Image ReadPlainRows(ConstBytes bits, const Header& header) {
  bits = bits.First(header.RowBytes() * header.size.cy);
  Image image{header.size};
  for (int y = 0; y < header.size.cy; ++y) {
    // Rows are normally stored from the bottom up: of three rows, the top one is stored last, as
    // number 2.
    const int stored = header.isTopDown ? y : header.size.cy - 1 - y;
    const ConstBytes row = bits.Sub(stored * header.RowBytes(), header.RowBytes());
    for (int x = 0; x < header.size.cx; ++x) image.pixels.push_back(ReadPixel(row, x, header));
  }
  return image;
}

Image ReadRunLengthRows(ConstBytes bits, const Header& header) {
  const SIZE size = header.size;
  // Pixels that the codes skip or never reach keep colour 0.
  Image image{size, std::vector<Pixel>(static_cast<size_t>(size.cx) * size.cy, header.Color(0))};
  int64_t x = 0, y = size.cy - 1;
  const auto put = [&](Pixel pixel) {
    // Pixels past the right edge are dropped, but `x` still counts them. `y` needs no check,
    // because it only falls and the loop tests it after each code.
    if (x < size.cx) image.pixels[y * size.cx + x] = pixel;
    ++x;
  };
  const int pixelsPerByte = 8 / header.bitCount;
  for (ByteReader reader(bits); y >= 0 && !reader.atEnd();) {
    const int count = reader.U8();
    // Taken as a one-byte row, so that ReadPixel can unpack the colours of a run from it.
    const ConstBytes value = reader.Take(1);
    if (count > 0) {
      // A 4-bit run alternates between the two halves of its byte: count 5 with value 0x12 gives
      // colours 1, 2, 1, 2, 1.
      for (int i = 0; i < count; ++i) put(ReadPixel(value, i % pixelsPerByte, header));
    } else if (value.U8(0) == kEndOfBitmap) {
      break;
    } else if (value.U8(0) == kEndOfLine) {
      x = 0;
      --y;
    } else if (value.U8(0) == kSkip) {
      x += reader.U8();
      y -= reader.U8();
    } else {
      // Literal pixels are padded to an even number of bytes: five of 4 bits fill three bytes and
      // take up four.
      const ConstBytes literal = reader.Take((value.U8(0) * header.bitCount + 15) / 16 * 2);
      for (int i = 0; i < value.U8(0); ++i) put(ReadPixel(literal, i, header));
    }
  }
  return image;
}

Image ReadRows(ConstBytes bits, const Header& header) {
  if (header.compression == Compression::kNone || header.compression == Compression::kBitFields) {
    return ReadPlainRows(bits, header);
  }
  // Each coding goes with one depth only. This also keeps the pixels per byte in ReadRunLengthRows
  // at 1 or 2.
  const bool isRunLength =
      (header.compression == Compression::kRunLength8 && header.bitCount == 8) ||
      (header.compression == Compression::kRunLength4 && header.bitCount == 4);
  if (!isRunLength) ThrowDamagedData();
  return ReadRunLengthRows(bits, header);
}

Image ReadIcon(ConstBytes packed) {
  Header header = ReadHeader(packed);
  // The stored height counts the colour rows and the mask rows together, so a height of 64 means
  // an icon 32 pixels high. A height of 1 leaves nothing and is refused.
  header.size.cy /= 2;
  if (header.size.cy == 0) ThrowDamagedData();
  const ConstBytes bits = packed.From(header.length);
  Image image = ReadPlainRows(bits, header);
  // The mask follows the colour rows directly. Its two "colours" are chosen so that a set bit
  // reads as the kKeepsScreen flag, ready to be merged into the image.
  const Header maskHeader{.size = header.size, .bitCount = 1, .colors = {0, Image::kKeepsScreen}};
  const Image mask = ReadPlainRows(bits.From(header.RowBytes() * header.size.cy), maskHeader);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    // In an icon with an alpha channel, the colour behind the mask means nothing.
    if (mask.pixels[i] && header.bitCount == 32) image.pixels[i] = kBlackPixel;
    // Under a set mask bit, black becomes see-through and white inverts the screen.
    image.pixels[i] |= mask.pixels[i];
  }
  return image;
}

// Turns damage found at any depth of the decoding into an empty result; other exceptions pass
// through.
template <typename Decode>
auto UnlessDamaged(Decode decode) -> std::optional<decltype(decode())> {
  try {
    return decode();
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

}  // namespace

std::optional<Image> DecodeDib(std::span<const uint8_t> info, std::span<const uint8_t> bits) {
  return UnlessDamaged([&] { return ReadRows(bits, ReadHeader(info)); });
}

std::optional<Image> DecodeIconDib(std::span<const uint8_t> packed) {
  return UnlessDamaged([&] { return ReadIcon(packed); });
}

HPALETTE CreateDibPalette(std::span<const uint8_t> info) {
  const std::optional<Header> header = UnlessDamaged([&] { return ReadHeader(info); });
  // Only the header is read, so a bitmap whose bits are damaged still gets its palette.
  if (!header) return {};
  std::vector<PALETTEENTRY> entries;
  for (Pixel color : header->colors) entries.push_back(PaletteEntry(ToColor(color)));
  // Without a colour table, 24 bits show best through the colour cube.
  if (entries.empty() && header->bitCount == 24) entries = ColorCube();
  return CreatePalette(entries);
}

}  // namespace parlotte

/*
 * Lays out a bitmap as an optional file header, the info header, masks, colors and pixel bits,
 * without checking that the fields agree.
 */
#include "harness/platform/test_bitmaps.h"

#include <algorithm>

namespace parlotte {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint16_t kSignature = 0x4D42;

}  // namespace

ByteVector TestBitmapFile(const TestBitmap& bitmap) {
  ByteVector header;
  // A negative height wraps, so -2 is stored as 0xFFFFFFFE, which marks rows stored from the top
  // down.
  for (uint32_t field : {bitmap.headerSize, uint32_t(bitmap.width), uint32_t(bitmap.height)})
    AppendU32(header, field);
  AppendU16(header, 1);
  AppendU16(header, bitmap.bitCount);
  for (uint32_t field :
       {bitmap.compression, uint32_t(bitmap.bits.size()), 0u, 0u, bitmap.colorsUsed, 0u}) {
    AppendU32(header, field);
  }
  for (uint32_t mask : bitmap.masks) AppendU32(header, mask);
  // Pads a longer header with zeros; a 40-byte one with three masks stays at 52.
  header.resize(std::max<size_t>(header.size(), bitmap.headerSize));
  for (uint32_t color : bitmap.colors) AppendU32(header, color);

  ByteVector file;
  if (bitmap.withFileHeader) {
    // With a 40-byte header and two colors this is 14 + 40 + 8 = 62.
    const uint32_t bitsOffset = kFileHeaderSize + header.size();
    AppendU16(file, kSignature);
    for (uint32_t field : {uint32_t(bitsOffset + bitmap.bits.size()), 0u, bitsOffset})
      AppendU32(file, field);
  }
  AppendBytes(file, header);
  AppendBytes(file, bitmap.bits);
  return file;
}

}  // namespace parlotte

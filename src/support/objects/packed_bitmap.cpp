#include "support/objects/packed_bitmap.h"

#include <cstdlib>

#include "base/words.h"
#include "platform/gdi/bitmap.h"
#include "platform/gdi/bitmap_file.h"

namespace parlotte {
using namespace bitmap_file;

bool IsBitmapFile(ConstBytes bytes) { return bytes.size() >= 2 && bytes.U16(0) == kSignature; }

// The info header and its colour table, in a packed bitmap.
size_t InfoSize(ConstBytes dib) {
  const uint32_t headerSize = dib.U32(0);
  if (headerSize == kCoreHeaderSize) {
    const uint16_t bits = dib.U16(10);
    return headerSize + (bits <= kMostIndexedBits ? kCoreColorSize * (size_t{1} << bits) : 0);
  }
  const uint16_t bits = dib.U16(14);
  const uint32_t used = dib.U32(32);
  const size_t colors = used ? used : bits <= kMostIndexedBits ? size_t{1} << bits : 0;
  const size_t masks = dib.U32(16) == kBitFields && headerSize == kInfoHeaderSize ? kMasksSize : 0;
  return headerSize + masks + kColorSize * colors;
}

SIZE PixelSize(ConstBytes dib) {
  if (dib.U32(0) == kCoreHeaderSize) return {dib.U16(4), dib.U16(6)};
  return {dib.I32(4), std::abs(dib.I32(8))};
}

std::optional<Image> DecodePackedDib(ConstBytes dib) {
  try {
    const size_t infoSize = InfoSize(dib);
    return DecodeDib(dib.First(infoSize), dib.From(infoSize));
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

// A .BMP file's bitmap without the file header, which a packed bitmap lacks.
std::optional<ByteVector> PackBitmapFile(ConstBytes file) {
  try {
    if (file.U16(0) != kSignature) return std::nullopt;
    const ConstBytes dib = file.From(kFileHeaderSize);
    ByteVector packed = dib.First(InfoSize(dib)).ToVector();
    AppendBytes(packed, file.From(file.U32(kBitsOffsetField)));
    // No info header is that long; kept, it would be taken for a file again when read back.
    if (IsBitmapFile(packed)) return std::nullopt;
    return packed;
  } catch (const DamagedData&) {
    return std::nullopt;
  }
}

ByteVector BitmapFileOf(ConstBytes dib) {
  ByteVector file;
  AppendU16(file, kSignature);
  AppendU32(file, static_cast<uint32_t>(kFileHeaderSize + dib.size()));
  AppendU32(file, 0);
  AppendU32(file, static_cast<uint32_t>(kFileHeaderSize + InfoSize(dib)));
  AppendBytes(file, dib);
  return file;
}

}  // namespace parlotte

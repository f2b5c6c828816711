// Small .BMP files put together field by field, for tests of how bitmaps are read.
#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace parlotte {

struct TestBitmap {
  uint32_t headerSize = 40;  // 40, or a later header's size that holds the masks.
  int width = 1;
  int height = 1;
  uint16_t bitCount = 8;
  uint32_t compression = 0;
  uint32_t colorsUsed = 0;
  std::vector<uint32_t> colors{};  // As stored: 0x00RRGGBB.
  std::vector<uint32_t> masks{};   // After a 40-byte header, else inside the longer one.
  ByteVector bits{};               // Every row, padded.
  bool withFileHeader = true;
};

ByteVector TestBitmapFile(const TestBitmap& bitmap);

}  // namespace parlotte

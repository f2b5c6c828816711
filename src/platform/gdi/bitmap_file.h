// The layout of a bitmap file and of the packed bitmap (header, colours, bits) inside it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace parlotte::bitmap_file {

inline constexpr uint16_t kSignature = 0x4D42;  // "BM"
inline constexpr size_t kFileHeaderSize = 14;
inline constexpr size_t kBitsOffsetField = 10;  // of the file header
inline constexpr size_t kCoreHeaderSize = 12;
inline constexpr size_t kInfoHeaderSize = 40;
inline constexpr uint32_t kBitFields = 3;  // the compression whose colour masks follow the header
inline constexpr size_t kMasksSize = 12;
inline constexpr size_t kColorSize = 4;
inline constexpr size_t kCoreColorSize = 3;
inline constexpr uint16_t kMostIndexedBits = 8;  // bits of a pixel that index a colour table

}  // namespace parlotte::bitmap_file

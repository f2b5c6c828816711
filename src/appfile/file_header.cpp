/*
 * Turns the fixed 16-byte header into fields and back: the magic, then version, block size and
 * flags as 16-bit numbers, then the run-only marker or padding.
 */
#include "appfile/file_header.h"

#include <string_view>

namespace parlotte {
namespace {

constexpr std::string_view kMagic = "MGDR";
constexpr std::string_view kRunOnlyMarker = "RUNO";

}  // namespace

std::optional<AppFileHeader> AppFileHeader::Parse(ConstBytes bytes) {
  if (bytes.size() < kSize) return std::nullopt;
  ByteReader reader(bytes);
  if (reader.Take(kMagic.size()).Chars() != kMagic) return std::nullopt;
  // Braced initializers run from left to right, so the U16 calls must stay in file order.
  return AppFileHeader{.version = reader.U16(),
                       .blockSize = reader.U16(),
                       .flags = Flags<Flag>::FromBits(reader.U16()),
                       .isRunOnly = reader.rest().Chars().starts_with(kRunOnlyMarker)};
}

void AppFileHeader::AppendTo(ByteVector& file) const {
  const size_t end = file.size() + kSize;
  AppendBytes(file, AsBytes(kMagic));
  AppendU16(file, version);
  AppendU16(file, blockSize);
  AppendU16(file, flags.bits());
  if (isRunOnly) AppendBytes(file, AsBytes(kRunOnlyMarker));
  // Pads with 2 zero bytes after a marker, 6 without one.
  file.resize(end);
}

}  // namespace parlotte

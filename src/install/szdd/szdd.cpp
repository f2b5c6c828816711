/*
 * Decodes flag bytes, literals and pairs into pieces of output, with the ring as the memory that
 * pairs copy from. SzddDecoder keeps the ring and the unused flags between calls, so a caller can
 * ask for piece after piece from one source that stands behind the header. ExpandSzdd does this
 * for a file in memory and checks the total length.
 */
#include "install/szdd/szdd.h"

#include <algorithm>

namespace parlotte {
namespace {

constexpr std::array<uint8_t, 8> kMagic = {0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33};
constexpr size_t kModeOffset = 8;
constexpr size_t kLengthOffset = 10;
constexpr uint8_t kModeA = 'A';
constexpr size_t kRingStart = 4080;
constexpr uint8_t kRingFill = ' ';
constexpr size_t kMinimumPair = 3;
constexpr unsigned kFlagMarker = 0x100;
constexpr unsigned kNoFlags = 1;

}  // namespace

std::optional<uint32_t> ReadSzddHeader(ConstBytes header) {
  if (header.size() < kSzddHeaderSize) return std::nullopt;
  if (!std::equal(kMagic.begin(), kMagic.end(), header.begin())) return std::nullopt;
  if (header.U8(kModeOffset) != kModeA) return std::nullopt;
  return header.U32(kLengthOffset);
}

// The ring begins as 4080 spaces and 16 zeros, with writing set to start at the first zero. Pairs
// may refer to these bytes before any output has replaced them.
SzddDecoder::SzddDecoder() : ringPosition_(kRingStart), flagBits_(kNoFlags) {
  ring_.fill(0);
  std::fill_n(ring_.begin(), kRingStart, kRingFill);
}

void SzddDecoder::Put(uint8_t byte, Bytes output, size_t& produced) {
  output.SetU8(produced++, byte);
  ring_[ringPosition_] = byte;
  ringPosition_ = (ringPosition_ + 1) % kSzddRingSize;
}

SzddDecoder::Piece SzddDecoder::Decode(SzddSource& source, Bytes output) {
  Piece piece;
  while (piece.size + kSzddLongestPair <= output.size()) {
    if (flagBits_ == kNoFlags) {
      const int flags = source.NextByte();
      if (flags < 0) return {piece.size, flags == SzddSource::kError};
      // The marker shows when the eight flags are used up: 0x05 becomes 0x105, and after eight
      // shifts only 1 is left.
      flagBits_ = unsigned(flags) | kFlagMarker;
    }
    const bool literal = flagBits_ & 1;
    flagBits_ >>= 1;
    const int first = source.NextByte();
    // The data may end here without damage, because the last flag byte need not have all its flags
    // used.
    if (first < 0) return {piece.size, first == SzddSource::kError};
    if (literal) {
      Put(uint8_t(first), output, piece.size);
      continue;
    }
    const int second = source.NextByte();
    if (second < 0) return {piece.size, true};  // Half a pair.
    // The bytes F0 F2 give position 0xFF0, which is 4080, and length 2 + 3 = 5.
    const size_t from = size_t(second & 0xF0) << 4 | size_t(first);
    const size_t length = size_t(second & 0x0F) + kMinimumPair;
    // Copying must go byte by byte through Put, since a pair may reach into bytes that it has
    // itself just written and so repeat them.
    for (size_t i = 0; i < length; ++i) Put(ring_[(from + i) % kSzddRingSize], output, piece.size);
  }
  return piece;
}

std::optional<ByteVector> ExpandSzdd(ConstBytes file) {
  const std::optional<uint32_t> length = ReadSzddHeader(file);
  if (!length) return file.ToVector();
  SzddMemorySource source(file.From(kSzddHeaderSize));
  SzddDecoder decoder;
  ByteVector expanded;
  ByteVector piece(kSzddRingSize);
  for (;;) {
    const SzddDecoder::Piece decoded = decoder.Decode(source, piece);
    if (decoded.damaged || expanded.size() + decoded.size > *length) return std::nullopt;
    if (decoded.size == 0)
      return expanded.size() == *length ? std::optional(expanded) : std::nullopt;
    expanded.insert(expanded.end(), piece.begin(), piece.begin() + decoded.size);
  }
}

}  // namespace parlotte

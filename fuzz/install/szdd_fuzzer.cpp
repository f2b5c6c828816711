// Any bytes expand or fail cleanly, alike whole and in small pieces; what the compressor makes of
// them must expand back to them.
#include <cstdlib>
#include <optional>

#include "base/bytes.h"
#include "install/szdd/szdd.h"
#include "szdd/szdd_compress.h"

using namespace parlotte;

namespace {

// The expansion of the data after the header, into pieces of the given room; it must have the
// header's length.
std::optional<ByteVector> ExpandInPieces(ConstBytes file, size_t room) {
  const uint32_t length = *ReadSzddHeader(file);
  SzddMemorySource source(file.From(kSzddHeaderSize));
  SzddDecoder decoder;
  ByteVector expanded;
  ByteVector piece(room);
  for (;;) {
    const SzddDecoder::Piece decoded = decoder.Decode(source, piece);
    if (decoded.damaged) return std::nullopt;
    if (decoded.size == 0)
      return expanded.size() == length ? std::optional(expanded) : std::nullopt;
    expanded.insert(expanded.end(), piece.begin(), piece.begin() + decoded.size);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const ConstBytes input(data, size);
  const std::optional<ByteVector> whole = ExpandSzdd(input);
  if (ReadSzddHeader(input)) {
    const std::optional<ByteVector> pieces = ExpandInPieces(input, kSzddLongestPair + size % 7);
    if (whole.has_value() != pieces.has_value() || (whole && *whole != *pieces)) std::abort();
  } else if (!whole || !SameBytes(*whole, input)) {
    std::abort();
  }

  const std::optional<ByteVector> back = ExpandSzdd(CompressSzdd(input));
  if (!back || !SameBytes(*back, input)) std::abort();
  return 0;
}

#include <algorithm>
#include <bit>
#include <cstring>

#include "support/implode/codes.h"
#include "support/implode/implode.h"

namespace parlotte {
namespace implode {
namespace {

struct Decoded {
  uint8_t symbol = 0;
  uint8_t width = 0;
};

// For each value of the next eight bits, the symbol whose code they begin with.
using DecodeTable = std::array<Decoded, 1 << kWidestCode>;

template <size_t kSymbols>
constexpr DecodeTable MakeDecodeTable(const std::array<Code, kSymbols>& codes) {
  DecodeTable table{};
  for (uint8_t symbol = 0; symbol < kSymbols; ++symbol) {
    const Code code = codes[symbol];
    for (size_t bits = code.bits; bits < table.size(); bits += size_t{1} << code.width) {
      table[bits] = {symbol, code.width};
    }
  }
  return table;
}

constexpr DecodeTable kLengthTable = MakeDecodeTable(kLengthCodes);
constexpr DecodeTable kDistanceTable = MakeDecodeTable(kDistanceCodes);

// Reads from a window of the input. Past the end there are zeros, and overran() tells.
class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> input) : input_(input) {}

  // The bits that the window holds, at least 57 after a refill.
  unsigned left() const { return left_; }

  void Refill() {
    static_assert(std::endian::native == std::endian::little);
    const size_t byte = position_ / 8;
    uint64_t window = 0;
    if (byte + sizeof window <= input_.size()) {
      std::memcpy(&window, &input_[byte], sizeof window);
    } else {
      for (size_t n = byte; n < input_.size(); ++n) window |= uint64_t{input_[n]} << 8 * (n - byte);
    }
    window_ = window >> position_ % 8;
    left_ = 64 - position_ % 8;
  }

  unsigned Take(unsigned count) {
    const auto bits = static_cast<unsigned>(window_ & ((1U << count) - 1));
    window_ >>= count;
    position_ += count;
    left_ -= count;
    return bits;
  }

  unsigned Take(const DecodeTable& table) {
    const Decoded decoded = table[window_ % table.size()];
    Take(decoded.width);
    return decoded.symbol;
  }

  bool overran() const { return position_ > input_.size() * 8; }

 private:
  std::span<const uint8_t> input_;
  size_t position_ = 0;
  uint64_t window_ = 0;
  unsigned left_ = 0;
};

// Repeats earlier output at `at`, as far as there is room. A match may overlap its own source.
void CopyMatch(std::span<uint8_t> output, size_t at, size_t distance, size_t length) {
  constexpr size_t kStep = 8;
  if (at >= output.size()) return;
  uint8_t* to = &output[at];
  const uint8_t* from = to - distance;
  const size_t room = output.size() - at;
  if (distance >= kStep && length + kStep <= room) {
    // Whole steps, of which the last may write past the match: what follows it comes later.
    for (size_t done = 0; done < length; done += kStep) std::memcpy(to + done, from + done, kStep);
    return;
  }
  length = std::min(length, room);
  if (distance == 1) {
    std::memset(to, *from, length);
    return;
  }
  size_t done = 0;
  if (distance >= kStep) {
    for (; done + kStep <= length; done += kStep) std::memcpy(to + done, from + done, kStep);
  }
  for (; done < length; ++done) to[done] = from[done];
}

// The most bits that a literal or a match takes: a flag, a length code and its plain bits, a
// distance code and its plain bits.
constexpr unsigned kMostSymbolBits = 1 + kWidestCode + 8 + kWidestCode + 6;

// With `stopsWhenFull`, decoding ends as soon as the output is full.
std::optional<size_t> Decode(BitReader bits, unsigned lowBits, std::span<uint8_t> output,
                             bool stopsWhenFull) {
  static_assert(kMostSymbolBits <= 57);
  size_t produced = 0;
  while (!bits.overran()) {
    // As many literals and matches as one refill surely holds. Past the end of the input they are
    // made of zeros, and the overrun refuses them.
    for (bits.Refill(); bits.left() >= kMostSymbolBits;) {
      if (stopsWhenFull && produced >= output.size()) {
        return bits.overran() ? std::nullopt : std::optional(output.size());
      }
      if (bits.Take(1) == 0) {
        const auto literal = static_cast<uint8_t>(bits.Take(8));
        if (produced < output.size()) output[produced] = literal;
        ++produced;
        continue;
      }
      const LengthRange range = kLengthRanges[bits.Take(kLengthTable)];
      const unsigned length = range.base + bits.Take(range.extraBits);
      if (length == kEndMark) {
        if (bits.overran()) return std::nullopt;
        return std::min(produced, output.size());
      }
      const unsigned shift = length == kShortestMatch ? kShortestMatchLowBits : lowBits;
      const unsigned high = bits.Take(kDistanceTable);
      const size_t distance = (high << shift) + bits.Take(shift) + 1;
      if (distance > produced) return std::nullopt;
      CopyMatch(output, produced, distance, length);
      produced += length;
    }
  }
  return std::nullopt;
}

}  // namespace
}  // namespace implode

namespace {

std::optional<size_t> Start(std::span<const uint8_t> input, std::span<uint8_t> output,
                            bool stopsWhenFull) {
  if (input.size() < implode::kHeaderSize || input[0] != implode::kBinaryMode) return std::nullopt;
  const ImplodeDictionary dictionary{input[1]};
  if (dictionary < ImplodeDictionary::k1024 || dictionary > ImplodeDictionary::k4096) {
    return std::nullopt;
  }
  return implode::Decode(implode::BitReader(input.subspan(implode::kHeaderSize)), input[1], output,
                         stopsWhenFull);
}

}  // namespace

std::optional<size_t> Explode(std::span<const uint8_t> input, std::span<uint8_t> output) {
  return Start(input, output, /*stopsWhenFull=*/false);
}

std::optional<size_t> ExplodeStart(std::span<const uint8_t> input, std::span<uint8_t> output) {
  return Start(input, output, /*stopsWhenFull=*/true);
}

}  // namespace parlotte

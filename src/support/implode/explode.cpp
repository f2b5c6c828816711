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

  // Gives the window at least 57 bits, which hold any literal or match.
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
  }

  unsigned Take(unsigned count) {
    const auto bits = static_cast<unsigned>(window_ & ((1U << count) - 1));
    window_ >>= count;
    position_ += count;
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
};

// Repeats earlier output at `at`, as far as there is room. A match may overlap its own source.
void CopyMatch(std::span<uint8_t> output, size_t at, size_t distance, size_t length) {
  constexpr size_t kStep = 8;
  if (at >= output.size()) return;
  uint8_t* to = &output[at];
  const uint8_t* from = to - distance;
  length = std::min(length, output.size() - at);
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

std::optional<size_t> Decode(BitReader bits, unsigned lowBits, std::span<uint8_t> output) {
  size_t produced = 0;
  while (!bits.overran()) {
    bits.Refill();
    if (bits.Take(1) == 0) {
      const auto literal = static_cast<uint8_t>(bits.Take(8));
      if (produced < output.size()) output[produced] = literal;
      ++produced;
      continue;
    }
    const LengthRange range = kLengthRanges[bits.Take(kLengthTable)];
    const unsigned length = range.base + bits.Take(range.extraBits);
    if (length == kEndMark) {
      if (bits.overran()) break;
      return std::min(produced, output.size());
    }
    const unsigned shift = length == kShortestMatch ? kShortestMatchLowBits : lowBits;
    const unsigned high = bits.Take(kDistanceTable);
    const size_t distance = (high << shift) + bits.Take(shift) + 1;
    if (distance > produced) break;
    CopyMatch(output, produced, distance, length);
    produced += length;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace implode

std::optional<size_t> Explode(std::span<const uint8_t> input, std::span<uint8_t> output) {
  if (input.size() < implode::kHeaderSize || input[0] != implode::kBinaryMode) return std::nullopt;
  const ImplodeDictionary dictionary{input[1]};
  if (dictionary < ImplodeDictionary::k1024 || dictionary > ImplodeDictionary::k4096) {
    return std::nullopt;
  }
  return implode::Decode(implode::BitReader(input.subspan(implode::kHeaderSize)), input[1], output);
}

}  // namespace parlotte

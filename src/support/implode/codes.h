// The fixed prefix codes of the implode format. Private to this folder.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace parlotte::implode {

inline constexpr uint8_t kBinaryMode = 0;
inline constexpr size_t kHeaderSize = 2;

inline constexpr unsigned kShortestMatch = 2;
inline constexpr unsigned kLongestMatch = 518;
inline constexpr unsigned kEndMark = 519;  // In place of a length.

// A distance, less one, is a coded high part and some plain low bits: as many as the header says,
// but only two for the shortest match.
inline constexpr unsigned kDistanceSymbols = 64;
inline constexpr unsigned kShortestMatchLowBits = 2;

// In the order in which it stands in the stream: lowest bit first.
struct Code {
  uint8_t bits = 0;
  uint8_t width = 0;
};

inline constexpr unsigned kWidestCode = 8;

// The canonical code with `counts[w]` symbols of width w, the shortest first, and all bits
// inverted.
template <size_t kSymbols>
constexpr std::array<Code, kSymbols> MakeCodes(const std::array<int, kWidestCode + 1>& counts) {
  std::array<Code, kSymbols> codes{};
  size_t symbol = 0;
  unsigned canonical = 0;
  for (uint8_t width = 1; width <= kWidestCode; ++width, canonical <<= 1) {
    for (int n = 0; n < counts[width]; ++n, ++canonical) {
      unsigned bits = 0;
      for (unsigned bit = 0; bit < width; ++bit) bits = bits << 1 | (~canonical >> bit & 1);
      codes[symbol++] = {static_cast<uint8_t>(bits), width};
    }
  }
  return codes;
}

// What a length symbol stands for: a base, plus a number in the plain bits that follow.
struct LengthRange {
  uint16_t base = 0;
  uint8_t extraBits = 0;
};

inline constexpr std::array<LengthRange, 16> kLengthRanges = {{{3, 0},
                                                               {2, 0},
                                                               {4, 0},
                                                               {5, 0},
                                                               {6, 0},
                                                               {7, 0},
                                                               {8, 0},
                                                               {9, 0},
                                                               {10, 1},
                                                               {12, 2},
                                                               {16, 3},
                                                               {24, 4},
                                                               {40, 5},
                                                               {72, 6},
                                                               {136, 7},
                                                               {264, 8}}};

inline constexpr auto kLengthCodes = MakeCodes<kLengthRanges.size()>({0, 0, 1, 3, 3, 4, 3, 2, 0});
inline constexpr auto kDistanceCodes = MakeCodes<kDistanceSymbols>({0, 0, 1, 0, 2, 4, 15, 26, 16});

}  // namespace parlotte::implode

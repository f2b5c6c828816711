/*
 * Computes CRC-32 a byte at a time, with a table of remainders built at compile time.
 */
#include "base/crc32.h"

#include <array>

namespace parlotte {
namespace {

constexpr uint32_t kPolynomial = 0xEDB88320;

constexpr std::array<uint32_t, 256> kRemainders = [] {
  std::array<uint32_t, 256> remainders{};
  for (uint32_t byte = 0; byte < remainders.size(); ++byte) {
    uint32_t remainder = byte;
    for (int bit = 0; bit < 8; ++bit)
      remainder = remainder >> 1 ^ (remainder & 1 ? kPolynomial : 0);
    remainders[byte] = remainder;
  }
  return remainders;
}();

}  // namespace

// Passing one call's result as the next call's `crc` equals a single call over both pieces.
uint32_t Crc32Update(ConstBytes bytes, uint32_t crc) {
  for (uint8_t byte : bytes) crc = crc >> 8 ^ kRemainders[(crc ^ byte) & 0xFF];
  return crc;
}

}  // namespace parlotte

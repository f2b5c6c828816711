// Most numbers of an application are counters and indexes. These read and write such a number in
// its stored bytes, so that it can be computed with as a machine integer.
#pragma once

#include <bit>
#include <limits>

#include "support/numbers/number.h"

namespace parlotte {

static_assert(std::endian::native == std::endian::little);

// In place of a small integer: the value is NULL, has a fraction or is too large.
inline constexpr int64_t kNotSmall = std::numeric_limits<int64_t>::min();

// The stored bytes in the pieces that are always loaded and stored whole. A load that straddles
// recent stores has to wait for them.
struct NumberPieces {
  uint8_t head;
  int64_t low;    // of the coefficient
  uint32_t tail;  // its high word, and the exponent

  static constexpr size_t kTailOffset = NumberValue::kCoefficientOffset + sizeof low;

  static NumberPieces Load(const uint8_t* bytes) {
    NumberPieces pieces{bytes[0], 0, 0};
    std::memcpy(&pieces.low, bytes + NumberValue::kCoefficientOffset, sizeof low);
    std::memcpy(&pieces.tail, bytes + kTailOffset, sizeof tail);
    return pieces;
  }

  void Store(uint8_t* bytes) const {
    bytes[0] = head;
    std::memcpy(bytes + NumberValue::kCoefficientOffset, &low, sizeof low);
    std::memcpy(bytes + kTailOffset, &tail, sizeof tail);
  }

  static NumberPieces Of(int64_t integer) {
    return {NumberValue::kLength, integer, static_cast<uint16_t>(integer >> 63)};
  }

  int64_t SmallInteger() const {
    return head == NumberValue::kLength && tail == Of(low).tail ? low : kNotSmall;
  }
};

// Each gives kNotSmall when an operand is, or the result would be.
inline int64_t SmallSum(int64_t a, int64_t b) {
  int64_t sum = 0;
  return a == kNotSmall || b == kNotSmall || __builtin_add_overflow(a, b, &sum) ? kNotSmall : sum;
}

inline int64_t SmallDifference(int64_t a, int64_t b) {
  return b == kNotSmall ? kNotSmall : SmallSum(a, -b);
}

inline int64_t SmallProduct(int64_t a, int64_t b) {
  int64_t product = 0;
  const bool fails = a == kNotSmall || b == kNotSmall || __builtin_mul_overflow(a, b, &product);
  return fails ? kNotSmall : product;
}

}  // namespace parlotte

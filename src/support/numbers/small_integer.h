// Most numbers of an application are counters and indexes, or amounts with a few decimals. These
// read and write such a number in its stored bytes, so that it can be computed with in a machine
// word. Each result is the one stored form that the decimal routines give for it.
#pragma once

#include <algorithm>
#include <array>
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
  // An integer of a machine word, -2^63 among them, which is no small integer.
  bool HoldsWord() const { return head == NumberValue::kLength && tail == Of(low).tail; }

  int16_t exponent() const { return static_cast<int16_t>(tail >> kBitsOfHighWord); }
  bool hasWordCoefficient() const {
    return static_cast<uint16_t>(tail) == static_cast<uint16_t>(low >> 63);
  }

  static constexpr int kBitsOfHighWord = 16;
};

// A coefficient of one machine word, times ten to the power of a small negative exponent.
struct ScaledNumber {
  int64_t coefficient = 0;
  int exponent = 0;  // kNotScaled in place of a number that is not one
};

// Ten to the power of each of these fits a machine word.
inline constexpr int kMaxScaledDecimals = 18;
inline constexpr int kNotScaled = 1;

inline constexpr auto kWordPowersOfTen = [] {
  std::array<int64_t, kMaxScaledDecimals + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

inline ScaledNumber ScaledOf(const NumberPieces& pieces) {
  const int exponent = pieces.exponent();
  const bool scaled = pieces.head == NumberValue::kLength && pieces.hasWordCoefficient() &&
                      pieces.low != kNotSmall && exponent <= 0 && exponent >= -kMaxScaledDecimals;
  return scaled ? ScaledNumber{pieces.low, exponent} : ScaledNumber{0, kNotScaled};
}

inline ScaledNumber ScaledOf(const uint8_t* bytes) { return ScaledOf(NumberPieces::Load(bytes)); }

// The stored form: no trailing zeros in a fraction, and zero without an exponent.
inline NumberPieces PiecesOf(ScaledNumber number) {
  if (number.coefficient == 0) return NumberPieces::Of(0);
  while (number.exponent < 0 && number.coefficient % 10 == 0) {
    number.coefficient /= 10;
    ++number.exponent;
  }
  NumberPieces pieces = NumberPieces::Of(number.coefficient);
  pieces.tail |= static_cast<uint32_t>(static_cast<uint16_t>(number.exponent))
                 << NumberPieces::kBitsOfHighWord;
  return pieces;
}

// Each gives a number whose exponent is kNotScaled when an operand is not scaled, or when the
// result would not be.
inline ScaledNumber ScaledSum(ScaledNumber a, ScaledNumber b) {
  constexpr ScaledNumber kFails{0, kNotScaled};
  if (a.exponent == kNotScaled || b.exponent == kNotScaled) return kFails;
  if (a.exponent < b.exponent) std::swap(a, b);
  int64_t aligned = a.coefficient;
  int64_t sum = 0;
  if (a.exponent != b.exponent) {
    const int64_t power = kWordPowersOfTen[static_cast<size_t>(a.exponent - b.exponent)];
    if (__builtin_mul_overflow(a.coefficient, power, &aligned)) return kFails;
  }
  if (__builtin_add_overflow(aligned, b.coefficient, &sum) || sum == kNotSmall) return kFails;
  return {sum, b.exponent};
}

inline ScaledNumber ScaledNegation(ScaledNumber a) { return {-a.coefficient, a.exponent}; }

inline ScaledNumber ScaledProduct(ScaledNumber a, ScaledNumber b) {
  constexpr ScaledNumber kFails{0, kNotScaled};
  int64_t product = 0;
  if (a.exponent == kNotScaled || b.exponent == kNotScaled ||
      __builtin_mul_overflow(a.coefficient, b.coefficient, &product) || product == kNotSmall) {
    return kFails;
  }
  return {product, a.exponent + b.exponent};
}

// An exact quotient that fits a machine word, which is all that a division by a power of ten, or
// of a price by a quantity, gives.
inline ScaledNumber ScaledQuotient(ScaledNumber a, ScaledNumber b) {
  constexpr ScaledNumber kFails{0, kNotScaled};
  if (a.exponent == kNotScaled || b.exponent == kNotScaled || b.coefficient == 0) return kFails;
  while (b.coefficient % 10 == 0) {
    b.coefficient /= 10;
    ++b.exponent;
  }
  for (int shift = 0; shift <= kMaxScaledDecimals; ++shift) {
    int64_t dividend = 0;
    if (__builtin_mul_overflow(a.coefficient, kWordPowersOfTen[size_t(shift)], &dividend)) break;
    if (dividend % b.coefficient != 0) continue;
    ScaledNumber quotient{dividend / b.coefficient, a.exponent - b.exponent - shift};
    for (; quotient.exponent > 0; --quotient.exponent) {
      if (__builtin_mul_overflow(quotient.coefficient, 10, &quotient.coefficient)) return kFails;
    }
    return quotient;
  }
  return kFails;
}

// Keeps `decimals` of a scaled number, rounding the rest off or dropping it.
inline ScaledNumber ScaledShortened(ScaledNumber number, int decimals, bool rounds) {
  constexpr ScaledNumber kFails{0, kNotScaled};
  if (number.exponent == kNotScaled || decimals < 0) return kFails;
  const int excess = -decimals - number.exponent;
  if (excess <= 0) return number;
  const bool negative = number.coefficient < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(number.coefficient)
                                : static_cast<uint64_t>(number.coefficient);
  magnitude /= static_cast<uint64_t>(kWordPowersOfTen[size_t(excess - 1)]);
  const bool roundsUp = rounds && magnitude % 10 >= 5;
  magnitude = magnitude / 10 + (roundsUp ? 1 : 0);
  const auto coefficient = static_cast<int64_t>(magnitude);
  return {negative ? -coefficient : coefficient, -decimals};
}

// In place of an order: a number is not scaled.
inline constexpr int kNoOrder = 2;

// -1, 0 or 1 as `a` is below, equal to or above `b`; kNoOrder when either is not scaled.
inline int ScaledOrder(ScaledNumber a, ScaledNumber b) {
  if (a.exponent == kNotScaled || b.exponent == kNotScaled) return kNoOrder;
  if (a.exponent == b.exponent)
    return (a.coefficient > b.coefficient) - (a.coefficient < b.coefficient);
  __extension__ using Wide = __int128;
  const int exponent = std::min(a.exponent, b.exponent);
  const Wide left = Wide{a.coefficient} * kWordPowersOfTen[size_t(a.exponent - exponent)];
  const Wide right = Wide{b.coefficient} * kWordPowersOfTen[size_t(b.exponent - exponent)];
  return (left > right) - (left < right);
}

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

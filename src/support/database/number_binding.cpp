#include "support/database/number_binding.h"

#include <array>

#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

// Up to here a double holds every power of ten exactly.
constexpr int kExactPowersOfTen = 22;

// Below this a coefficient is exact in a double, and a decimal of no more digits is read back
// from the shortest digits of its nearest double.
constexpr int64_t kKeptCoefficient = 1'000'000'000'000'000;

constexpr auto kPowersOfTen = [] {
  std::array<double, kExactPowersOfTen + 1> powers{1.0};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10.0;
  return powers;
}();

}  // namespace

// The quotient of two exact doubles is the double nearest to the fraction, as reading its digits
// gives. A coefficient that ends in zero is left to the digits, which also tell an integer.
std::optional<double> QuickDouble(const NumberValue& number) {
  const ScaledNumber scaled = ScaledOf(number.bytes().data());
  if (scaled.exponent >= 0 || scaled.coefficient % 10 == 0) return std::nullopt;
  if (scaled.coefficient >= kKeptCoefficient || scaled.coefficient <= -kKeptCoefficient)
    return std::nullopt;
  static_assert(kMaxScaledDecimals <= kExactPowersOfTen);
  return static_cast<double>(scaled.coefficient) /
         kPowersOfTen[static_cast<size_t>(-scaled.exponent)];
}

std::optional<double> DoubleThatKeeps(const NumberValue& number) {
  const double real = NumToDouble(number);
  if (NumCompare(NumFromDouble(real), number) != 0) return std::nullopt;
  return real;
}

}  // namespace parlotte

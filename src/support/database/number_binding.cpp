#include "support/database/number_binding.h"

#include <array>
#include <cmath>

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

// No two decimals of up to 15 digits have the same nearest double, so the one found here is the
// one that the double's shortest digits give. Zero, with its sign, is left to them.
std::optional<NumberValue> QuickNumber(double real) {
  constexpr auto kKept = static_cast<double>(kKeptCoefficient);
  if (!(std::fabs(real) < kKept) || real == 0.0) return std::nullopt;
  for (size_t decimals = 0; decimals <= kMaxScaledDecimals; ++decimals) {
    const double shifted = real * kPowersOfTen[decimals];
    if (!(std::fabs(shifted) < kKept)) break;
    const auto coefficient = static_cast<int64_t>(shifted + (shifted < 0 ? -0.5 : 0.5));
    if (static_cast<double>(coefficient) / kPowersOfTen[decimals] != real) continue;
    NumberValue number;
    PiecesOf({coefficient, -static_cast<int>(decimals)}).Store(number.bytes().data());
    return number;
  }
  return std::nullopt;
}

std::optional<double> DoubleThatKeeps(const NumberValue& number) {
  const double real = NumToDouble(number);
  if (NumCompare(NumFromDouble(real), number) != 0) return std::nullopt;
  return real;
}

}  // namespace parlotte

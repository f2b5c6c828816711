#include "support/database/number_binding.h"

#include <array>

#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

// Below this a coefficient is exact in a double, and no two decimals of no more digits have the
// same nearest double, so the shortest digits of that double give the decimal back.
constexpr int64_t kKeptCoefficient = 1'000'000'000'000'000;

// Each of these is an exact double, so a division by one rounds once, as reading the digits does.
constexpr auto kDoublePowersOfTen = [] {
  std::array<double, kMaxScaledDecimals + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

}  // namespace

// A coefficient that ends in zero is left to the digits, which also tell an integer.
std::optional<double> QuickDouble(const NumberValue& number) {
  const ScaledNumber scaled = ScaledOf(number.bytes().data());
  if (scaled.exponent >= 0 || scaled.coefficient % 10 == 0) return std::nullopt;
  if (scaled.coefficient >= kKeptCoefficient || scaled.coefficient <= -kKeptCoefficient)
    return std::nullopt;
  return static_cast<double>(scaled.coefficient) /
         kDoublePowersOfTen[static_cast<size_t>(-scaled.exponent)];
}

std::optional<double> DoubleThatKeeps(const NumberValue& number) {
  const double real = NumToDouble(number);
  if (NumCompare(NumFromDouble(real), number) != 0) return std::nullopt;
  return real;
}

}  // namespace parlotte

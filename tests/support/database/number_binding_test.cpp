#include "support/database/number_binding.h"

#include <gmock/gmock.h>

#include <bit>
#include <random>

#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

NumberValue Scaled(int64_t coefficient, int exponent) {
  NumberValue number;
  PiecesOf({coefficient, exponent}).Store(number.bytes().data());
  return number;
}

// The quick double, where there is one, gives the number back, as the check would find.
void ExpectAsByDigits(const NumberValue& number, bool quick) {
  const std::optional<double> fast = QuickDouble(number);
  EXPECT_EQ(fast.has_value(), quick) << NumToText(number);
  if (!fast) return;
  const std::optional<double> general = DoubleThatKeeps(number);
  ASSERT_TRUE(general.has_value()) << NumToText(number);
  EXPECT_EQ(std::bit_cast<uint64_t>(*fast), std::bit_cast<uint64_t>(*general)) << NumToText(number);
}

TEST(NumberBinding, FindTheDoubleOfAShortFractionAsItsDigitsDo) {
  const std::pair<const char*, bool> cases[] = {
      {"0.25", true},
      {"-12.5", true},
      {"0.1", true},
      {"0.3", true},
      {"49999.75", true},
      {"123456789012.345", true},
      {"999999999999999E-15", true},
      {"-0.000000000000000001", true},
      {"1.23456789012345", true},
      {"0.1234567890123456", false},  // 16 digits: left to the digits
      {"1234567890123456.7", false},  // too long for a machine word's share
      {"0.1234567890123456789012", false},
      {"25", false},  // integers go as integers
      {"1E+30", false},
      {"0", false},
      {"", false},  // NULL
  };
  for (const auto& [text, quick] : cases) ExpectAsByDigits(NumFromText(text), quick);
}

TEST(NumberBinding, AgreeWithTheDigitsOnEveryLengthAndScale) {
  std::mt19937_64 random(32);
  for (int digits = 1; digits <= 18; ++digits) {
    const int64_t limit = kWordPowersOfTen[static_cast<size_t>(digits)];
    std::uniform_int_distribution<int64_t> coefficients(limit / 10, limit - 1);
    for (int decimals = 1; decimals <= kMaxScaledDecimals; ++decimals) {
      for (int round = 0; round < 40; ++round) {
        int64_t coefficient = coefficients(random);
        if (coefficient % 10 == 0) ++coefficient;
        if (round % 2 == 1) coefficient = -coefficient;
        ExpectAsByDigits(Scaled(coefficient, -decimals), digits <= 15);
      }
    }
  }
}

// Bytes from outside may hold a coefficient that ends in zeros, which the digits may find whole.
TEST(NumberBinding, LeaveACoefficientEndingInZeroToTheDigits) {
  NumberValue number = Scaled(25, -1);
  NumberPieces pieces = NumberPieces::Load(number.bytes().data());
  pieces.low = 2500;
  pieces.tail = static_cast<uint32_t>(static_cast<uint16_t>(-2)) << NumberPieces::kBitsOfHighWord;
  pieces.Store(number.bytes().data());
  ExpectAsByDigits(number, false);
}

}  // namespace
}  // namespace parlotte

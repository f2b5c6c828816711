// The unpacked form in which the number routines compute. Private to this folder.
#pragma once

#include <array>

#include "support/numbers/number.h"

namespace parlotte::numbers {

__extension__ using Wide = __int128;
__extension__ using Magnitude = unsigned __int128;

// A Magnitude holds every number of this many digits.
inline constexpr int kMagnitudeDigits = 38;

inline constexpr auto kPowersOfTen = [] {
  std::array<Magnitude, kMagnitudeDigits + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

inline Magnitude PowerOfTen(int exponent) { return kPowersOfTen[static_cast<size_t>(exponent)]; }

struct Decimal {
  bool negative = false;
  Magnitude magnitude = 0;
  int exponent = 0;
};

// 0 for zero.
int CountDigits(Magnitude magnitude);

// The value must not be NULL. Bytes from outside may give a magnitude of up to 24 digits.
Decimal Unpack(const NumberValue& value);

// Rounds to the precision and gives the one stored form of the result: no trailing zeros in a
// fraction, and exponent 0 for every integer that fits. Since halves round away from zero, a
// caller that computed more digits than the precision may simply cut off the rest.
NumberValue Pack(Decimal decimal);

}  // namespace parlotte::numbers

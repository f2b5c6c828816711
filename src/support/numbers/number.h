// Exact decimal numbers of 22 significant digits: the values of Number, Boolean and Date/Time.
//
// Results are rounded half away from zero. NULL propagates through arithmetic, equals NULL and
// sorts below every number. A result of 1E+308 or more is NULL; one below 1E-308 is zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace parlotte {

inline constexpr int kNumberPrecision = 22;

// The 13 bytes of a value, as files, variables and external functions hold them:
//   byte 0       low half: 0 for NULL, else 12, the count of bytes that follow;
//                high half: the DateKind of a Date/Time
//   bytes 1-10   the coefficient, little-endian two's complement
//   bytes 11-12  the power of ten that multiplies it, likewise
// In memory a value lies in an aligned place of 16 bytes, the last three zero, which is copied in
// one move where 13 bytes would take two overlapping ones, and a read that follows the copy would
// wait for both.
class NumberValue {
 public:
  static constexpr size_t kSize = 13;
  static constexpr uint8_t kLengthMask = 0x0F;
  static constexpr uint8_t kLength = kSize - 1;
  static constexpr size_t kCoefficientOffset = 1;
  static constexpr size_t kExponentOffset = 11;

  constexpr NumberValue() = default;  // NULL

  // Any 13 bytes are safe to compute with.
  static NumberValue FromBytes(std::span<const uint8_t, kSize> bytes) {
    NumberValue value;
    std::memcpy(value.bytes_.data(), bytes.data(), kSize);
    return value;
  }

  std::span<const uint8_t, kSize> bytes() const {
    return std::span<const uint8_t, kSize>(bytes_.data(), kSize);
  }
  std::span<uint8_t, kSize> bytes() { return std::span<uint8_t, kSize>(bytes_.data(), kSize); }

 private:
  static constexpr size_t kPlaceSize = 16;

  alignas(kPlaceSize) std::array<uint8_t, kPlaceSize> bytes_{};
};

inline bool NumIsNull(const NumberValue& value) {
  return (value.bytes()[0] & NumberValue::kLengthMask) == 0;
}
// False for NULL.
bool NumIsZero(const NumberValue& value);
bool NumIsNegative(const NumberValue& value);
// The truth of a condition: neither NULL nor zero.
bool NumIsTrue(const NumberValue& value);
// Whether the value is a number without a fraction.
bool NumIsInteger(const NumberValue& value);
// -1, 0 or 1 as `a` is below, equal to or above `b`.
int NumCompare(const NumberValue& a, const NumberValue& b);

NumberValue NumAdd(const NumberValue& a, const NumberValue& b);
NumberValue NumSubtract(const NumberValue& a, const NumberValue& b);
NumberValue NumMultiply(const NumberValue& a, const NumberValue& b);
// NULL when `b` is zero.
NumberValue NumDivide(const NumberValue& a, const NumberValue& b);
NumberValue NumNegate(const NumberValue& value);
NumberValue NumAbs(const NumberValue& value);
// The value times ten to the power `places`.
NumberValue NumShift(const NumberValue& value, int places);
// Drops the digits after the given number of decimals.
NumberValue NumTruncate(const NumberValue& value, int decimals);
// Keeps at most `scale` decimals and `precision` digits in all (0 for any number), but never drops
// a digit before the point. NULL when either is negative.
NumberValue NumTruncateToPrecision(const NumberValue& value, int precision, int scale);
// Whether that truncation leaves the value as it is.
inline bool NumFitsPrecisionScale(const NumberValue& value, int precision, int scale) {
  return NumCompare(NumTruncateToPrecision(value, precision, scale), value) == 0;
}
// Rounds to the given number of decimals, half away from zero.
NumberValue NumRound(const NumberValue& value, int decimals);

NumberValue NumFromInteger(int64_t value);
inline NumberValue NumFromBool(bool value) { return NumFromInteger(value ? 1 : 0); }
// The shortest decimal that reads back as the same binary value, so 0.1 gives exactly 0.1.
// NULL for an infinity or a NaN.
NumberValue NumFromDouble(double value);
NumberValue NumFromFloat(float value);

// The conversions to integers drop the fraction and wrap around; NULL gives 0.
int64_t NumToInteger(const NumberValue& value);
inline int32_t NumToLong(const NumberValue& value) {
  return static_cast<int32_t>(NumToInteger(value));
}
inline uint32_t NumToDword(const NumberValue& value) {
  return static_cast<uint32_t>(NumToInteger(value));
}
inline uint16_t NumToWord(const NumberValue& value) {
  return static_cast<uint16_t>(NumToInteger(value));
}
// The nearest double; 0.0 for NULL.
double NumToDouble(const NumberValue& value);

// A number spelled out: 0.digits times ten to the power `pointPosition`. The digits have neither
// leading nor trailing zeros, so zero and NULL have none.
struct NumberDigits {
  bool negative = false;
  std::string digits;
  int pointPosition = 0;
};
NumberDigits NumToDigits(const NumberValue& value);

// A number at the start of a text, and the characters it takes.
struct ScannedNumber {
  NumberValue value;  // NULL when it is too large
  size_t length = 0;
};
// Reads an unsigned decimal such as 12, 1.5, .5, 2. or 1E-3; nothing when the text starts with
// none. An "E" that no digits follow is not part of the number.
std::optional<ScannedNumber> NumScan(std::string_view text);

// Reads a whole text: blanks, a sign, a decimal as above or 0x and hexadecimal digits, blanks.
// Anything else gives NULL.
NumberValue NumFromText(std::string_view text);
// Every digit, with "-" and "." where needed and no exponent: "-0.25". Empty for NULL.
std::string NumToText(const NumberValue& value);

}  // namespace parlotte

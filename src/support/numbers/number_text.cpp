// Numbers to and from plain text, and through text to and from binary floating point.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text.h"
#include "support/numbers/decimal.h"
#include "support/numbers/number.h"
#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

using namespace numbers;

bool IsDigitAt(std::string_view text, size_t position) {
  return position < text.size() && IsDigit(text[position]);
}

// Takes a sign off the front of the text; true for a minus.
bool TakeSign(std::string_view& text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Takes digits off the front of the text, keeping as many as rounding can need.
void TakeDigits(std::string_view& text, Decimal& decimal, bool areDecimals) {
  for (; IsDigitAt(text, 0); text.remove_prefix(1)) {
    if (decimal.magnitude < PowerOfTen(kNumberPrecision)) {
      decimal.magnitude = decimal.magnitude * 10 + static_cast<unsigned>(text.front() - '0');
      if (areDecimals) --decimal.exponent;
    } else if (!areDecimals) {
      ++decimal.exponent;
    }
  }
}

int TakeExponent(std::string_view& text) {
  constexpr int kFarOutOfRange = 1'000'000;
  if (!text.starts_with('E') && !text.starts_with('e')) return 0;
  std::string_view rest = text.substr(1);
  const bool negative = TakeSign(rest);
  if (!IsDigitAt(rest, 0)) return 0;
  int exponent = 0;
  for (; IsDigitAt(rest, 0); rest.remove_prefix(1)) {
    exponent = std::min(exponent * 10 + (rest.front() - '0'), kFarOutOfRange);
  }
  text = rest;
  return negative ? -exponent : exponent;
}

NumberValue ReadUnsigned(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin() + 2, text.end(), value, 16);
    return error == std::errc{} && end == text.end() ? Pack({false, value, 0}) : NumberValue{};
  }
  const auto scanned = NumScan(text);
  return scanned && scanned->length == text.size() ? scanned->value : NumberValue{};
}

// Below this, a double's neighbours lie less than one apart, and every integer is exact.
constexpr double kExactIntegers = 0x1p52;
// Ten to the power of each of these is an exact double.
constexpr int kExactPowersOfTen = 22;

constexpr auto kDoublePowersOfTen = [] {
  std::array<double, kExactPowersOfTen + 1> powers{1};
  for (size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}();

// The shortest text of a double with few decimals, as a number: the first count of decimals at
// which an integer over that power of ten gives the double back. The quotient of two exact
// doubles is rounded as the text would be read, and below kExactIntegers at most one integer
// at each count lies near enough, so this is the text's own number. Nothing when there is none.
std::optional<NumberValue> FromShortDouble(double value) {
  const double size = std::fabs(value);
  if (!(size > 0)) return std::nullopt;  // zero, whose sign the text keeps
  for (int decimals = 0; decimals <= kExactPowersOfTen; ++decimals) {
    const double power = kDoublePowersOfTen[static_cast<size_t>(decimals)];
    const double scaled = std::nearbyint(size * power);
    if (scaled >= kExactIntegers) return std::nullopt;
    for (const double candidate : {scaled, scaled - 1, scaled + 1}) {
      if (candidate <= 0 || candidate / power != size) continue;
      const auto whole = static_cast<int64_t>(candidate);
      NumberValue number;
      PiecesOf({value < 0 ? -whole : whole, -decimals}).Store(number.bytes().data());
      return number;
    }
  }
  return std::nullopt;
}

// Below this, an integer that gives the double back lies within a quarter of the double times the
// power of ten, so that only the nearest integer can: FromShortDouble's neighbours never do.
constexpr double kOnlyNearestIntegers = 0x1p50;

// The same as FromShortDouble, for the doubles whose decimals show before their products with
// powers of ten reach kOnlyNearestIntegers, which are most of those with a few decimals. It looks
// at the nearest integer alone, a tie going up, since a tie is never near enough. Nothing for any
// other double.
std::optional<NumberValue> FromFewDecimals(double value) {
  const double size = std::fabs(value);
  if (!(size > 0)) return std::nullopt;
  for (int decimals = 0; decimals <= kExactPowersOfTen; ++decimals) {
    const double power = kDoublePowersOfTen[static_cast<size_t>(decimals)];
    const double product = size * power;
    if (!(product < kOnlyNearestIntegers)) return std::nullopt;
    const auto below = static_cast<int64_t>(product);
    const int64_t whole = product - static_cast<double>(below) < 0.5 ? below : below + 1;
    if (whole == 0 || static_cast<double>(whole) / power != size) continue;
    NumberValue number;
    PiecesOf({value < 0 ? -whole : whole, -decimals}).Store(number.bytes().data());
    return number;
  }
  return std::nullopt;
}

template <typename Float>
NumberValue FromFloatingPoint(Float value) {
  if (!std::isfinite(value)) return {};
  std::array<char, 32> text;
  const auto written =
      std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific);
  return NumFromText({text.begin(), written.ptr});
}

}  // namespace

std::optional<ScannedNumber> NumScan(std::string_view text) {
  if (!IsDigitAt(text, text.starts_with('.') ? 1 : 0)) return std::nullopt;
  Decimal decimal;
  std::string_view rest = text;
  TakeDigits(rest, decimal, false);
  if (rest.starts_with('.')) {
    rest.remove_prefix(1);
    TakeDigits(rest, decimal, true);
  }
  decimal.exponent += TakeExponent(rest);
  return ScannedNumber{Pack(decimal), text.size() - rest.size()};
}

NumberValue NumFromText(std::string_view text) {
  text = Trim(text);
  const bool negative = TakeSign(text);
  const NumberValue value = ReadUnsigned(text);
  return negative ? NumNegate(value) : value;
}

NumberDigits NumToDigits(const NumberValue& value) {
  // Packing again brings bytes from outside into range.
  const NumberValue sound = NumIsNull(value) ? value : Pack(Unpack(value));
  if (!NumIsTrue(sound)) return {};
  const Decimal decimal = Unpack(sound);
  NumberDigits result{decimal.negative, {}, CountDigits(decimal.magnitude) + decimal.exponent};
  for (Magnitude rest = decimal.magnitude; rest != 0; rest /= 10) {
    result.digits += static_cast<char>('0' + rest % 10);
  }
  result.digits.erase(0, result.digits.find_first_not_of('0'));
  std::ranges::reverse(result.digits);
  return result;
}

std::string NumToText(const NumberValue& value) {
  if (NumIsNull(value)) return {};
  auto [negative, text, pointPosition] = NumToDigits(value);
  if (pointPosition <= 0) {
    text.insert(0, static_cast<size_t>(1 - pointPosition), '0');
    pointPosition = 1;
  }
  const auto wholeDigits = static_cast<size_t>(pointPosition);
  if (text.size() > wholeDigits) {
    text.insert(wholeDigits, 1, '.');
  } else {
    text.resize(wholeDigits, '0');
  }
  return negative ? '-' + text : text;
}

NumberValue NumFromDouble(double value) {
  if (const std::optional<NumberValue> number = FromFewDecimals(value)) return *number;
  if (const std::optional<NumberValue> number = FromShortDouble(value)) return *number;
  return FromFloatingPoint(value);
}

NumberValue NumFromFloat(float value) { return FromFloatingPoint(value); }

double NumToDouble(const NumberValue& value) {
  // A coefficient and a power of ten that are exact doubles divide as the text would be read.
  const ScaledNumber scaled = ScaledOf(value.bytes().data());
  if (scaled.exponent != kNotScaled && -scaled.exponent <= kExactPowersOfTen &&
      std::abs(scaled.coefficient) < int64_t{1} << 53) {
    return static_cast<double>(scaled.coefficient) /
           kDoublePowersOfTen[static_cast<size_t>(-scaled.exponent)];
  }
  const std::string text = NumToText(value);
  double result = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), result);
  return result;
}

}  // namespace parlotte

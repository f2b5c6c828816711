/*
 * Implements decimal arithmetic on the packed NumberValue. The main operations first try
 * machine-word versions on small integers or scaled numbers, and where those fail they unpack the
 * operands into Decimals, compute with 128-bit magnitudes and let Pack round and store the result.
 * The fast attempts often come before the test for NULL, so they must fail for a NULL operand. The
 * Decimal helpers rely on operands of at most 24 digits, which is what keeps their intermediate
 * results within 128 bits.
 */
#include "support/numbers/number.h"

#include <algorithm>
#include <utility>

#include "support/numbers/decimal.h"
#include "support/numbers/small_integer.h"

namespace parlotte {
namespace numbers {
namespace {

// A number has at most this many digits before the point, or zeros after it.
constexpr int kMaxScale = 308;
constexpr size_t kHighWordOffset = NumberValue::kCoefficientOffset + sizeof(uint64_t);

// Fields are copied with memcpy because they start at odd offsets. The host's byte order is taken
// as it is, so this relies on a little-endian machine.
template <typename T>
T Load(const NumberValue& value, size_t offset) {
  T field;
  std::memcpy(&field, &value.bytes()[offset], sizeof field);
  return field;
}

template <typename T>
void Store(NumberValue& value, size_t offset, T field) {
  std::memcpy(&value.bytes()[offset], &field, sizeof field);
}

// The high word is loaded signed to carry the sign, the low one unsigned so that its top bit does
// not spread over the high word.
Wide Coefficient(const NumberValue& value) {
  return Wide{Load<int16_t>(value, kHighWordOffset)} << 64 |
         Load<uint64_t>(value, NumberValue::kCoefficientOffset);
}

int Exponent(const NumberValue& value) {
  return Load<int16_t>(value, NumberValue::kExponentOffset);
}

// Keeps the low 80 bits of the coefficient, so the caller must pass one that fits. The high half
// of the first byte becomes zero, which means that a DateKind is not carried over.
NumberValue Encode(Wide coefficient, int exponent) {
  NumberValue value;
  value.bytes()[0] = NumberValue::kLength;
  Store(value, NumberValue::kCoefficientOffset, static_cast<uint64_t>(coefficient));
  Store(value, kHighWordOffset, static_cast<int16_t>(coefficient >> 64));
  Store(value, NumberValue::kExponentOffset, static_cast<int16_t>(exponent));
  return value;
}

int64_t Small(const NumberValue& value) {
  return NumberPieces::Load(value.bytes().data()).SmallInteger();
}

ScaledNumber Scaled(const NumberValue& value) { return ScaledOf(value.bytes().data()); }

NumberValue ValueOf(ScaledNumber number) {
  NumberValue value;
  PiecesOf(number).Store(value.bytes().data());
  return value;
}

// Cuts toward zero, since the sign is held apart. Counts beyond the table of powers would leave no
// digit anyway and are caught before the lookup.
void DropDigits(Decimal& decimal, int count) {
  decimal.magnitude = count > kMagnitudeDigits ? 0 : decimal.magnitude / PowerOfTen(count);
  decimal.exponent += count;
}

// Needs a count of at least 1. Taking 2 digits off 1250 first leaves 125, whose last digit 5 then
// turns 12 into 13. A carry can add a digit, as from 99 to 100.
void RoundOffDigits(Decimal& decimal, int count) {
  DropDigits(decimal, count - 1);
  const bool roundsUp = decimal.magnitude % 10 >= 5;
  DropDigits(decimal, 1);
  if (roundsUp) ++decimal.magnitude;
}

// The value stays the same, but the caller must make sure that the longer magnitude still fits.
void AppendZeros(Decimal& decimal, int count) {
  decimal.magnitude *= PowerOfTen(count);
  decimal.exponent -= count;
}

// The digits before the point; negative for zeros after it.
int Scale(const Decimal& decimal) { return CountDigits(decimal.magnitude) + decimal.exponent; }

template <typename T>
int Order(T a, T b) {
  return (a > b) - (a < b);
}

int Sign(const Decimal& decimal) {
  if (decimal.magnitude == 0) return 0;
  return decimal.negative ? -1 : 1;
}

int Compare(Decimal a, Decimal b) {
  if (Sign(a) != Sign(b) || Sign(a) == 0) return Order(Sign(a), Sign(b));
  // With the same sign, the position of the leading digit decides. Where it is equal, the
  // exponents differ only by the difference in digit counts, so the zeros appended below cannot
  // overflow: 1.5 and 1.25 become 150 and 125.
  if (Scale(a) != Scale(b)) return Sign(a) * Order(Scale(a), Scale(b));
  Decimal& coarser = a.exponent > b.exponent ? a : b;
  AppendZeros(coarser, std::abs(a.exponent - b.exponent));
  return Sign(a) * Order(a.magnitude, b.magnitude);
}

Decimal Add(Decimal a, Decimal b) {
  if (a.magnitude == 0) return b;
  if (b.magnitude == 0) return a;
  if (a.exponent < b.exponent) std::swap(a, b);
  // Stops at 37 digits so that the sum has room for a carry into the 38th.
  AppendZeros(a,
              std::min(a.exponent - b.exponent, kMagnitudeDigits - 1 - CountDigits(a.magnitude)));
  if (const int gap = a.exponent - b.exponent; gap > 0) {
    // These digits lie far beyond the precision, but a borrow from them can decide a half.
    const bool inexact = gap > kMagnitudeDigits || b.magnitude % PowerOfTen(gap) != 0;
    DropDigits(b, gap);
    // Makes the difference come out as the true one cut off. In small numbers, 25 - 0.3 must give
    // 24 and not 25, which would later round up as a half.
    if (inexact && a.negative != b.negative) ++b.magnitude;
  }
  if (a.negative == b.negative) return {a.negative, a.magnitude + b.magnitude, a.exponent};
  if (a.magnitude < b.magnitude) std::swap(a, b);
  return {a.negative, a.magnitude - b.magnitude, a.exponent};
}

Decimal Multiply(const Decimal& a, const Decimal& b) {
  Decimal product{a.negative != b.negative, 0, a.exponent + b.exponent};
  if (__builtin_mul_overflow(a.magnitude, b.magnitude, &product.magnitude)) {
    constexpr int kLowDigits = 11;
    const Magnitude split = PowerOfTen(kLowDigits);
    // Computes the product divided by 10^11 without forming it whole: the upper part of `a` has at
    // most 13 digits and the lower 11, so either one times 24 digits fits. At least 28 digits
    // remain, more than Pack needs for rounding.
    product.magnitude =
        a.magnitude / split * b.magnitude + a.magnitude % split * b.magnitude / split;
    product.exponent += kLowDigits;
  }
  return product;
}

Decimal Divide(const Decimal& a, const Decimal& b) {
  constexpr int kDigitsPerStep = 14;
  Decimal quotient{a.negative != b.negative, a.magnitude / b.magnitude, a.exponent - b.exponent};
  Magnitude remainder = a.magnitude % b.magnitude;
  // Long division, 14 digits at a time; `b` must not be zero. The remainder is below 24 digits'
  // worth, so it can grow by 14 without overflow. For 1/8 the first step gives 12,500,000,000,000
  // with exponent -14 and no remainder. Otherwise it ends once there are more digits than the
  // precision.
  while (remainder != 0 && quotient.magnitude < PowerOfTen(kNumberPrecision)) {
    remainder *= PowerOfTen(kDigitsPerStep);
    AppendZeros(quotient, kDigitsPerStep);
    quotient.magnitude += remainder / b.magnitude;
    remainder %= b.magnitude;
  }
  return quotient;
}

// Takes the digits beyond `decimals` off a value in the given way.
NumberValue Shorten(const NumberValue& value, int decimals, void (*remove)(Decimal&, int)) {
  if (NumIsNull(value)) return {};
  Decimal decimal = Unpack(value);
  // Clamping keeps the negation and subtraction from overflowing. For 1.257 and 2 decimals the
  // excess is 1; negative decimals reach before the point, so 1250 and -2 give 2.
  const int excess = -std::clamp(decimals, -2 * kMaxScale, 2 * kMaxScale) - decimal.exponent;
  if (excess > 0) remove(decimal, excess);
  return Pack(decimal);
}

}  // namespace

int CountDigits(Magnitude magnitude) {
  // The index of the first power above the magnitude is its digit count: 999 stops at 10^3, 1000
  // at 10^4.
  return static_cast<int>(std::ranges::upper_bound(kPowersOfTen, magnitude) - kPowersOfTen.begin());
}

Decimal Unpack(const NumberValue& value) {
  const Wide coefficient = Coefficient(value);
  return {coefficient < 0, static_cast<Magnitude>(coefficient < 0 ? -coefficient : coefficient),
          Exponent(value)};
}

NumberValue Pack(Decimal decimal) {
  if (decimal.magnitude == 0) return Encode(0, 0);
  if (decimal.magnitude >= PowerOfTen(kNumberPrecision)) {
    RoundOffDigits(decimal, CountDigits(decimal.magnitude) - kNumberPrecision);
  }
  // Taken after rounding, because a carry can lift the number to the limit.
  const int scale = Scale(decimal);
  if (scale > kMaxScale) return {};
  if (scale <= -kMaxScale) return Encode(0, 0);

  const bool fitsAsInteger = scale <= kNumberPrecision;
  // Turns 12 with exponent 2 into 1200, while the loop below turns 1250 with exponent -3 into 125
  // with exponent -2. An integer of more than 22 digits also loses its trailing zeros, so 10^22 is
  // stored as 1 with exponent 22.
  if (decimal.exponent > 0 && fitsAsInteger) AppendZeros(decimal, decimal.exponent);
  while ((decimal.exponent < 0 || !fitsAsInteger) && decimal.magnitude % 10 == 0) {
    decimal.magnitude /= 10;
    ++decimal.exponent;
  }
  const auto coefficient = static_cast<Wide>(decimal.magnitude);
  return Encode(decimal.negative ? -coefficient : coefficient, decimal.exponent);
}

}  // namespace numbers

using namespace numbers;

bool NumIsZero(const NumberValue& value) { return !NumIsNull(value) && Coefficient(value) == 0; }

bool NumIsNegative(const NumberValue& value) { return !NumIsNull(value) && Coefficient(value) < 0; }

bool NumIsTrue(const NumberValue& value) { return !NumIsNull(value) && Coefficient(value) != 0; }

bool NumIsInteger(const NumberValue& value) {
  return !NumIsNull(value) && NumCompare(value, NumTruncate(value, 0)) == 0;
}

int NumCompare(const NumberValue& a, const NumberValue& b) {
  if (NumIsNull(a) || NumIsNull(b)) return Order(!NumIsNull(a), !NumIsNull(b));
  // With equal exponents the signed coefficients order the values directly, without unpacking.
  if (Exponent(a) == Exponent(b)) return Order(Coefficient(a), Coefficient(b));
  if (const int order = ScaledOrder(Scaled(a), Scaled(b)); order != kNoOrder) return order;
  return Compare(Unpack(a), Unpack(b));
}

NumberValue NumAdd(const NumberValue& a, const NumberValue& b) {
  if (const int64_t sum = SmallSum(Small(a), Small(b)); sum != kNotSmall)
    return NumFromInteger(sum);
  if (const ScaledNumber sum = ScaledSum(Scaled(a), Scaled(b)); sum.exponent != kNotScaled)
    return ValueOf(sum);
  if (NumIsNull(a) || NumIsNull(b)) return {};
  return Pack(Add(Unpack(a), Unpack(b)));
}

NumberValue NumSubtract(const NumberValue& a, const NumberValue& b) {
  return NumAdd(a, NumNegate(b));
}

NumberValue NumMultiply(const NumberValue& a, const NumberValue& b) {
  if (const int64_t product = SmallProduct(Small(a), Small(b)); product != kNotSmall) {
    return NumFromInteger(product);
  }
  if (const ScaledNumber product = ScaledProduct(Scaled(a), Scaled(b));
      product.exponent != kNotScaled) {
    return ValueOf(product);
  }
  if (NumIsNull(a) || NumIsNull(b)) return {};
  return Pack(Multiply(Unpack(a), Unpack(b)));
}

NumberValue NumDivide(const NumberValue& a, const NumberValue& b) {
  // NumIsTrue is false for NULL as well as for zero, so this one test covers both before any
  // division.
  if (NumIsNull(a) || !NumIsTrue(b)) return {};
  if (const ScaledNumber quotient = ScaledQuotient(Scaled(a), Scaled(b));
      quotient.exponent != kNotScaled) {
    return ValueOf(quotient);
  }
  return Pack(Divide(Unpack(a), Unpack(b)));
}

NumberValue NumNegate(const NumberValue& value) {
  return NumIsNull(value) ? NumberValue{} : Encode(-Coefficient(value), Exponent(value));
}

NumberValue NumAbs(const NumberValue& value) {
  return NumIsNegative(value) ? NumNegate(value) : value;
}

NumberValue NumShift(const NumberValue& value, int places) {
  if (NumIsNull(value)) return {};
  Decimal decimal = Unpack(value);
  // The clamp changes no result for a number in range: 616 places up already make any nonzero one
  // NULL, and 616 down make it zero.
  decimal.exponent += std::clamp(places, -2 * kMaxScale, 2 * kMaxScale);
  return Pack(decimal);
}

NumberValue NumTruncate(const NumberValue& value, int decimals) {
  const ScaledNumber shortened = ScaledShortened(Scaled(value), decimals, /*rounds=*/false);
  if (shortened.exponent != kNotScaled) return ValueOf(shortened);
  return Shorten(value, decimals, DropDigits);
}

NumberValue NumTruncateToPrecision(const NumberValue& value, int precision, int scale) {
  if (precision < 0 || scale < 0) return {};
  const int wholeDigits = std::max(NumToDigits(value).pointPosition, 0);
  // 123.456 with precision 5 and scale 3 has 3 whole digits, which leaves 2 decimals: 123.45. With
  // precision 3, 12345.6 would leave -2, which is raised to 0 and gives 12345.
  return NumTruncate(value, precision == 0 ? scale : std::clamp(precision - wholeDigits, 0, scale));
}

NumberValue NumRound(const NumberValue& value, int decimals) {
  const ScaledNumber rounded = ScaledShortened(Scaled(value), decimals, /*rounds=*/true);
  if (rounded.exponent != kNotScaled) return ValueOf(rounded);
  return Shorten(value, decimals, RoundOffDigits);
}

NumberValue NumFromInteger(int64_t value) { return Encode(value, 0); }

int64_t NumToInteger(const NumberValue& value) {
  if (NumIsNull(value)) return 0;
  // The low 8 bytes of a two's complement coefficient are already its value wrapped to 64 bits.
  if (Exponent(value) == 0) return Load<int64_t>(value, NumberValue::kCoefficientOffset);
  Decimal decimal = Unpack(value);
  if (decimal.exponent < 0) DropDigits(decimal, -decimal.exponent);
  auto wrapped = static_cast<uint64_t>(decimal.magnitude);
  // Each factor of ten adds a factor of two, so `wrapped` reaches zero after at most 64 rounds,
  // however large the exponent is.
  for (int zeros = decimal.exponent; zeros > 0 && wrapped != 0; --zeros) wrapped *= 10;
  return static_cast<int64_t>(decimal.negative ? 0 - wrapped : wrapped);
}

}  // namespace parlotte

// The built-ins for mathematics, rounding, random numbers and arrays of Numbers.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "base/words.h"
#include "builtins/binding.h"
#include "language/interpreter/arrays.h"
#include "support/numbers/small_integer.h"

namespace parlotte {
namespace {

// Results outside a function's domain are NULL.
template <double (*kFunction)(double)>
NumberValue InDoubles(const NumberValue& x) {
  // The argument and the result pass through a double, so digits beyond its precision of about 15
  // to 17 are lost, even for a Number that holds more.
  return NumFromDouble(kFunction(NumToDouble(x)));
}

template <double (*kFunction)(double, double)>
NumberValue InDoubles2(const NumberValue& x, const NumberValue& y) {
  return NumFromDouble(kFunction(NumToDouble(x), NumToDouble(y)));
}

// The standard functions are overloaded. The type of the template's parameter picks the version
// for double here and in the lines below.
constexpr auto VexNumberSin = InDoubles<std::sin>;
constexpr auto VexNumberCos = InDoubles<std::cos>;
constexpr auto VexNumberTan = InDoubles<std::tan>;
constexpr auto VexNumberArcSin = InDoubles<std::asin>;
constexpr auto VexNumberArcCos = InDoubles<std::acos>;
constexpr auto VexNumberArcTan = InDoubles<std::atan>;
constexpr auto VexNumberSinH = InDoubles<std::sinh>;
constexpr auto VexNumberCosH = InDoubles<std::cosh>;
constexpr auto VexNumberTanH = InDoubles<std::tanh>;
constexpr auto VexNumberExponent = InDoubles<std::exp>;
constexpr auto VexNumberLog = InDoubles<std::log>;
constexpr auto VexNumberLogBase10 = InDoubles<std::log10>;
constexpr auto VexNumberSqrt = InDoubles<std::sqrt>;
// The order of arguments is that of std::atan2, with y first: 1 and 0 give half of pi.
constexpr auto VexNumberArcTan2 = InDoubles2<std::atan2>;
constexpr auto VexNumberPower = InDoubles2<std::pow>;
constexpr auto VexNumberHypot = InDoubles2<std::hypot>;

// Multiplies by pi and does not just return it: 1 gives pi, and 2 gives about 6.283.
NumberValue VexNumberPi(const NumberValue& x) {
  return NumFromDouble(NumToDouble(x) * std::numbers::pi);
}

// Lets VexNumberAbs and VexNumberRound treat NULL as 0.
NumberValue OrZero(const NumberValue& x) { return NumIsNull(x) ? NumFromInteger(0) : x; }

NumberValue VexNumberAbs(const NumberValue& x) { return NumAbs(OrZero(x)); }

// Halves go upwards: -2.5 gives -2.
NumberValue VexNumberRound(const NumberValue& x) {
  const NumberValue rounded = NumRound(OrZero(x), 0);
  if (!NumIsNegative(x)) return rounded;
  static const NumberValue kHalf = NumFromText("0.5");
  // A negative half rounded away from zero lies exactly 0.5 below x: -2.5 rounds to -3, and the
  // difference is 0.5, so the fraction is cut off to give -2. For -2.7 the difference is 0.3 and
  // -3 stands.
  const bool isNegativeHalf = NumCompare(NumSubtract(x, rounded), kHalf) == 0;
  return isNegativeHalf ? NumTruncate(x, 0) : rounded;
}

constexpr auto VexNumberTruncate = NumTruncateToPrecision;

NumberValue VexNumberMod(const NumberValue& a, const NumberValue& b) {
  // Of two whole numbers of a machine word, the remainder of a division that cuts toward zero.
  const int64_t whole = NumberPieces::Load(a.bytes().data()).SmallInteger();
  // A Number that is not a small whole one loads as kNotSmall, which sends the pair to the general
  // formula below.
  const int64_t divisor = NumberPieces::Load(b.bytes().data()).SmallInteger();
  // A divisor of 0 must not reach the % operator, where it is undefined behavior, so it goes to
  // the Number arithmetic instead.
  if (whole != kNotSmall && divisor != kNotSmall && divisor != 0) {
    return NumFromInteger(whole % divisor);
  }
  // The same rule for all other Numbers, with the sign following a: 7.5 and 2 give 7.5 - 2 * 3 =
  // 1.5. The quick way agrees, as -7 and 3 give -1 in both.
  return NumSubtract(a, NumMultiply(b, NumTruncate(NumDivide(a, b), 0)));
}

NumberValue VexNumberMin(const NumberValue& a, const NumberValue& b) {
  return NumCompare(a, b) < 0 ? a : b;
}

NumberValue VexNumberMax(const NumberValue& a, const NumberValue& b) {
  return NumCompare(a, b) > 0 ? a : b;
}

constexpr auto VexNumberHigh = HighWord;
constexpr auto VexNumberLow = LowWord;

// Applications rely on the sequence that follows a seed, so the generator is fixed.
using Generator = std::linear_congruential_engine<uint32_t, 214013, 2531011, 0>;

// One generator serves both the named built-ins and the two older numbered ones, so a draw through
// either moves the sequence on for both.
struct RandomState {
  Generator generator;
  bool isSeeded = false;  // by the application, not by the run's own start
};

RandomState& TheRandom() {
  static RandomState state;
  return state;
}

bool VexNumberRandInit(uint16_t seed) {
  TheRandom().generator.seed(seed);
  TheRandom().isSeeded = true;
  return true;
}

// Drops the low 16 bits and the top bit of the generator's new state, which leaves 0 to 32767.
// After seed 1 the state is 214013 + 2531011 = 2745024, whose high word is 41.
int NextRandom() { return HighWord(TheRandom().generator()) & INT16_MAX; }

int VexNumberRandom() {
  RandomState& random = TheRandom();
  // Goes through VexNumberRandInit, which sets isSeeded, so this happens once and later draws
  // continue the sequence.
  if (!random.isSeeded) VexNumberRandInit(static_cast<uint16_t>(std::random_device{}()));
  return NextRandom();
}

// Older compiled code seeds and draws through two numbers that no name leads to. Its seed does not
// count as the application's, so VexNumberRandom still draws a seed of its own at its first use.
enum : uint16_t { kRandNext = 215, kRandSeed = 216 };

Value RandSeed(BuiltinArguments arguments) {
  // Has to come before the first argument is read. Being bound by number, this function unpacks
  // its arguments itself.
  if (arguments.empty()) ThrowDamagedData();
  // Only the low 16 bits count, as in VexNumberRandInit, so the same seed gives the same sequence
  // through either.
  TheRandom().generator.seed(static_cast<uint16_t>(arguments[0].integer()));
  return Value(int64_t{true});
}

// Does not seed on its own. If nothing has seeded or drawn before, the engine starts from its
// standard default seed of 1, and the first result is 41.
Value RandNext(BuiltinArguments /*arguments*/) { return Value(int64_t{NextRandom()}); }

// Combines the elements of a Number array, starting from the first; 0 if there are none.
NumberValue Fold(HARRAY array, NumberValue (*combine)(const NumberValue&, const NumberValue&)) {
  const ArrayInfo info = ArrGetInfo(array).value_or(ArrayInfo{});
  NumberValue result = NumFromInteger(0);
  if (info.kind != ValueClass::kNumber) return result;
  for (uint32_t offset = 0; offset < info.used(); ++offset) {
    const std::optional<Bytes> element =
        ArrElement(array, static_cast<int32_t>(info.lower + offset));
    // Stops at the first element that cannot be had and keeps the result so far.
    if (!element) break;
    // The first element replaces the initial 0 and is not combined with it. Otherwise the largest
    // of -5 and -3 would come out as 0 and not -3.
    result = offset == 0 ? LoadNumber(*element) : combine(result, LoadNumber(*element));
  }
  return result;
}

NumberValue VexArraySum(HARRAY array) { return Fold(array, NumAdd); }
NumberValue VexArrayMax(HARRAY array) { return Fold(array, VexNumberMax); }
NumberValue VexArrayMin(HARRAY array) { return Fold(array, VexNumberMin); }

NumberValue VexArrayAvg(HARRAY array) {
  const ArrayInfo info = ArrGetInfo(array).value_or(ArrayInfo{});
  if (info.kind != ValueClass::kNumber) return {};
  // Divides by the used elements, the same count that Fold runs through, and not by the size that
  // the bounds allow.
  return NumDivide(VexArraySum(array), NumFromInteger(info.used()));
}

constexpr auto VexSetArrayBounds = ArrSetBounds;

uint32_t VexQueryArrayBounds(HARRAY array, int& lower, int& upper) {
  const std::optional<ArrayInfo> info = ArrGetInfo(array);
  // For an unknown array the result is 0 and the caller's bounds keep their values.
  if (!info) return 0;
  lower = info->lower;
  upper = info->upper;
  return info->count;
}

}  // namespace

BuiltinFamily NumberBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexNumberMod),        PARLOTTE_BUILTIN(VexSetArrayBounds),
      PARLOTTE_BUILTIN(VexQueryArrayBounds), PARLOTTE_BUILTIN(VexArrayAvg),
      PARLOTTE_BUILTIN(VexArrayMax),         PARLOTTE_BUILTIN(VexArrayMin),
      PARLOTTE_BUILTIN(VexArraySum),         PARLOTTE_BUILTIN(VexNumberRound),
      PARLOTTE_BUILTIN(VexNumberTruncate),   PARLOTTE_BUILTIN(VexNumberRandInit),
      PARLOTTE_BUILTIN(VexNumberRandom),     PARLOTTE_BUILTIN(VexNumberTan),
      PARLOTTE_BUILTIN(VexNumberArcTan),     PARLOTTE_BUILTIN(VexNumberArcTan2),
      PARLOTTE_BUILTIN(VexNumberTanH),       PARLOTTE_BUILTIN(VexNumberSin),
      PARLOTTE_BUILTIN(VexNumberArcSin),     PARLOTTE_BUILTIN(VexNumberSinH),
      PARLOTTE_BUILTIN(VexNumberCos),        PARLOTTE_BUILTIN(VexNumberArcCos),
      PARLOTTE_BUILTIN(VexNumberCosH),       PARLOTTE_BUILTIN(VexNumberAbs),
      PARLOTTE_BUILTIN(VexNumberHypot),      PARLOTTE_BUILTIN(VexNumberLog),
      PARLOTTE_BUILTIN(VexNumberLogBase10),  PARLOTTE_BUILTIN(VexNumberSqrt),
      PARLOTTE_BUILTIN(VexNumberHigh),       PARLOTTE_BUILTIN(VexNumberLow),
      PARLOTTE_BUILTIN(VexNumberPi),         PARLOTTE_BUILTIN(VexNumberExponent),
      PARLOTTE_BUILTIN(VexNumberMin),        PARLOTTE_BUILTIN(VexNumberMax),
      PARLOTTE_BUILTIN(VexNumberPower),      {BuiltinId{kRandSeed}, RandSeed},
      {BuiltinId{kRandNext}, RandNext},
  };
}

}  // namespace parlotte

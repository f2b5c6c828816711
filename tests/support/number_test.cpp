/*
 * Checks decimal numbers of 22 digits and the dates kept in the same stored form. Results are held
 * against outside references, such as Python's decimal module and the standard library's
 * conversions, and against tables of chosen edges. Where a quick way works in a machine word or
 * goes without text, its bytes are compared with those of the general way, since equal numbers in
 * different bytes would pass a comparison of values. A null value has empty text, so "" in a table
 * means null. Random data comes from fixed seeds and is the same on each run.
 */
#include "support/numbers/number.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <vector>

#include "base/text.h"
#include "support/numbers/date.h"

namespace parlotte {
namespace {

// Text that is no number gives null instead of an error, so a mistyped operand in a table shows up
// as an empty result.
NumberValue N(std::string_view text) { return NumFromText(text); }

// Prints "a b sum difference product quotient order rounded truncated low-32-bits" for operands
// that are rich in nines, fives and zeros, where carries and halves happen.
constexpr const char* kDecimalOracle = R"(python3 - <<'END'
import random
from decimal import *
random.seed(22)
exact = Context(prec=200)
setcontext(Context(prec=22, rounding=ROUND_HALF_UP))
def operand():
    alphabet = random.choice(['0123456789', '9', '09', '05', '0001', '4995'])
    digits = ''.join(random.choices(alphabet, k=random.choice([1, 2, 9, 18, 19, 21, 22])))
    return Decimal(random.choice('+-') + digits + 'E%d' % random.choice([0, 0, random.randint(-45, 25)]))
def show(x):
    return format(x.normalize(exact), 'f') if x else '0'
for _ in range(20000):
    a, b, cents = operand(), operand(), Decimal('0.01')
    print(*map(show, [a, b, a + b, a - b, a * b]), show(a / b) if b else '', (a > b) - (a < b),
          show(a.quantize(cents, ROUND_HALF_UP, exact)), show(a.quantize(cents, ROUND_DOWN, exact)),
          int(a) % 2**32)
END)";

// Runs a shell command and collects all it prints. Reading to the end comes before pclose, which
// waits for the command and gives its exit status; a missing python3 makes that status nonzero.
std::string OutputOf(const char* command) {
  std::string output;
  FILE* pipe = popen(command, "r");
  // The character is kept as an int, because EOF lies outside the values of a byte.
  for (int character = 0; (character = fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  EXPECT_EQ(pclose(pipe), 0);
  return output;
}

TEST(Numbers, AgreeWithPythonDecimal) {
  const std::string oracle = OutputOf(kDecimalOracle);
  // Without this an empty output would leave the loop with nothing to compare.
  ASSERT_FALSE(oracle.empty());
  for (const std::string_view line : SplitLines(oracle)) {
    // Just the two operands are taken from the line; the rest is computed here and compared as one
    // text.
    const auto words = Split(line, ' ');
    const NumberValue a = N(words[0]);
    const NumberValue b = N(words[1]);
    std::string ours;
    for (const NumberValue& value :
         {a, b, NumAdd(a, b), NumSubtract(a, b), NumMultiply(a, b), NumDivide(a, b),
          NumFromInteger(NumCompare(a, b)), NumRound(a, 2), NumTruncate(a, 2)}) {
      // A null adds nothing but the space. The script likewise prints an empty quotient when the
      // divisor is zero, so the two lines still agree.
      ours += NumToText(value) + ' ';
    }
    // The low 32 bits are those of the number cut to an integer, taken without sign: -1 gives
    // 4294967295, as Python's remainder does.
    ASSERT_EQ(ours + std::to_string(NumToDword(a)), line);
  }
}

// Amounts, prices and counters, where a machine word holds the digits. Each result is also the one
// stored form of its value: the bytes that reading its text gives.
TEST(Numbers, ComputeAmountsExactlyInTheirStoredForm) {
  struct Case {
    const char* a;
    // The letters r and t round and truncate to b decimals, and < gives the order as -1, 0 or 1.
    char operation;
    const char* b;
    const char* expected;
  };
  // Many rows sit at the edge of a signed 64-bit word: 9223372036854775807 + 1 no longer fits and
  // must carry on in decimals. Others sit at the edge of 22 digits: 99999999999.99 squared is
  // exactly 9999999999998000000000.0001, and the fraction is rounded away.
  const Case cases[] = {
      {"19.99", '+', "0.01", "20"},
      {"0.05", '+', "99.95", "100"},
      {"12.5", '+', "-12.5", "0"},
      {"0.1", '+', "0.02", "0.12"},
      {"-0.005", '+', "0.004", "-0.001"},
      {"123456789012345678", '+', "0.5", "123456789012345678.5"},
      {"9223372036854775807", '+', "1", "9223372036854775808"},
      {"922337203685477580.7", '+', "0.1", "922337203685477580.8"},
      {"0.000000000000000001", '+', "1", "1.000000000000000001"},
      {"0.0000000000000000001", '+', "10", "10.0000000000000000001"},
      {"1E-20", '+', "1000", "1000"},
      {"1234567890123456789012", '+', "0.4", "1234567890123456789012"},
      {"1234567890123456789012", '+', "0.5", "1234567890123456789013"},
      {"19.99", '-', "20", "-0.01"},
      {"1.10", '-', "0.1", "1"},
      {"19.99", '*', "3", "59.97"},
      {"4.05", '*', "1.5", "6.075"},
      {"-0.25", '*', "0.4", "-0.1"},
      {"3037000499.97", '*', "3037000499.97", "9223372036818029970.001"},
      {"0.0000000001", '*', "0.0000000001", "0.00000000000000000001"},
      {"99999999999.99", '*', "99999999999.99", "9999999999998000000000"},
      {"1E300", '*', "1E8", ""},
      {"607.5", '/', "100", "6.075"},
      {"10", '/', "0.5", "20"},
      {"-7.5", '/', "2.5", "-3"},
      {"1", '/', "3", "0.3333333333333333333333"},
      {"2", '/', "3", "0.6666666666666666666667"},
      {"1", '/', "0", ""},
      {"1E-300", '/', "1E9", "0"},
      {"6.075", 'r', "2", "6.08"},
      {"-6.075", 'r', "2", "-6.08"},
      {"6.0749", 'r', "2", "6.07"},
      {"0.004", 'r', "2", "0"},
      {"99.995", 'r', "2", "100"},
      {"1234.5", 'r', "0", "1235"},
      {"6.079", 't', "2", "6.07"},
      {"1250.5", 'r', "-2", "1300"},
      {"1250.5", 't', "-2", "1200"},
      {"1250.5", 'r', "-2147483648", "0"},
      {"1250.5", 't', "-2147483647", "0"},
      {"-6.079", 't', "2", "-6.07"},
      {"1.5", '<', "1.50", "0"},
      {"1.05", '<', "1.5", "-1"},
      {"100", '<', "99.99", "1"},
      {"-0.5", '<', "-0.05", "-1"},
      {"0.0000000000000000001", '<', "0", "1"},
      {"9223372036854775807", '<', "922337203685477580.7", "1"},
  };
  for (const auto& [a, operation, b, expected] : cases) {
    const NumberValue x = N(a);
    const NumberValue y = N(b);
    NumberValue result;
    switch (operation) {
      case '+': result = NumAdd(x, y); break;
      case '-': result = NumSubtract(x, y); break;
      case '*': result = NumMultiply(x, y); break;
      case '/': result = NumDivide(x, y); break;
      // A negative count of decimals works to the left of the point: 1250.5 to -2 gives 1300. The
      // count -2147483648 has no positive counterpart in 32 bits, yet must give zero.
      case 'r': result = NumRound(x, NumToLong(y)); break;
      case 't': result = NumTruncate(x, NumToLong(y)); break;
      default: result = NumFromInteger(NumCompare(x, y));
    }
    EXPECT_EQ(NumToText(result), expected) << a << ' ' << operation << ' ' << b;
    EXPECT_TRUE(std::ranges::equal(result.bytes(), N(expected).bytes()))
        << a << ' ' << operation << ' ' << b;
  }
}

// Null is neither zero nor true, so code that tests for one of these does not find it. In the
// order it comes before even -1E300.
TEST(Numbers, NullPropagatesEqualsItselfAndSortsLowest) {
  const NumberValue null;
  for (auto operation : {NumAdd, NumSubtract, NumMultiply, NumDivide}) {
    EXPECT_TRUE(NumIsNull(operation(null, N("2"))));
    EXPECT_TRUE(NumIsNull(operation(N("2"), null)));
  }
  EXPECT_EQ(NumCompare(null, null), 0);
  EXPECT_EQ(NumCompare(null, N("-1E300")), -1);
  EXPECT_FALSE(NumIsZero(null) || NumIsTrue(null));
}

// The two directions differ on purpose in the results: 1E308 is too large and gives null, while
// 1E-309 is too small and gives zero. Infinity counts as too large.
TEST(Numbers, OverflowToNullAndUnderflowToZero) {
  EXPECT_TRUE(NumIsNull(NumMultiply(N("1E300"), N("1E8"))));
  EXPECT_TRUE(NumIsZero(NumDivide(N("1E-300"), N("1E9"))));
  EXPECT_TRUE(NumIsNull(NumFromDouble(std::numeric_limits<double>::infinity())));
}

// Reading rounds to 22 digits: the 23 digits ending in 5 round up, and the carry runs through all
// the nines. A hexadecimal 0x80000000 is positive and does not wrap to a negative integer.
TEST(Numbers, ReadPlainText) {
  const std::pair<const char*, const char*> cases[] = {
      {" -1.50 ", "-1.5"},
      {".5", "0.5"},
      {"2.", "2"},
      {"1e-3", "0.001"},
      {"-0x10", "-16"},
      {"0x80000000", "2147483648"},
      {"", ""},
      {"1e", ""},
      {"1,000", ""},
      {".", ""},
      {"0x", ""},
      {"99999999999999999999995", "100000000000000000000000"}};
  for (auto [text, expected] : cases) EXPECT_EQ(NumToText(N(text)), expected) << text;
  // The E begins a word and no exponent, as no digits follow it, so the number ends after 12.
  EXPECT_EQ(NumScan("12Else")->length, 2);
}

// A float has to be converted by its own shortest text. Widened to a double first, 0.1F would read
// as 0.10000000149011612.
TEST(Numbers, ConvertBinaryFloatingPointByItsShortestText) {
  EXPECT_EQ(NumToText(NumFromDouble(0.1)), "0.1");
  EXPECT_EQ(NumToText(NumFromFloat(0.1F)), "0.1");
  EXPECT_EQ(NumToDouble(N("-1.25E100")), -1.25E100);
}

// Doubles with few decimals, and numbers of few digits, go without text; what they give must be
// what the text gives, byte for byte.
TEST(Numbers, ConvertShortDoublesAsTheirTextWould) {
  // The reference way: without a precision, to_chars writes the fewest digits that read back as
  // the same double. The longest such text has 24 characters and fits the array.
  const auto byText = [](double value) {
    std::array<char, 32> text;
    const auto written =
        std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific);
    return NumFromText({text.begin(), written.ptr});
  };
  // Among these are the neighbours of 2^52, the smallest and largest doubles and both zeros.
  // 9007199254740993 is 2^53 + 1, which no double holds; it is already 9007199254740992 here.
  std::vector<double> doubles = {1e-22,
                                 -3e-21,
                                 1e-18,
                                 0.25,
                                 -0.25,
                                 1,
                                 -1,
                                 100,
                                 1e15,
                                 4503599627370495,
                                 4503599627370497,
                                 9007199254740993.0,
                                 0.1,
                                 0.1 + 0.2,
                                 1e-7,
                                 1.5e-22,
                                 1e-30,
                                 123.456,
                                 -99.95,
                                 1e22,
                                 1e23,
                                 0.0,
                                 -0.0,
                                 5e-324,
                                 2.5e-8,
                                 std::numeric_limits<double>::max()};
  // Products with powers of ten either side of 2^50, where only the nearest integer can give a
  // double back.
  doubles.insert(doubles.end(), {0x1p50 - 1, 0x1p50, 112589990684262.4, 11258999068426.25,
                                 1125899906842.62, -1125899906842.62});
  std::mt19937_64 random(32);
  for (int i = 0; i < 20000; ++i) {
    // Whole numbers below a thousand million in size, divided by up to 10^11, give the doubles
    // with few decimals. The line with bit_cast adds arbitrary bit patterns, so that very large
    // and very small ones come up too.
    const double whole = static_cast<double>(random() % 2000000000) - 1e9;
    const int decimals = static_cast<int>(random() % 12);
    doubles.push_back(whole / std::pow(10.0, decimals));
    doubles.push_back(std::bit_cast<double>(random()));
  }
  for (const double value : doubles) {
    // Arbitrary bits can also make a NaN, which has no decimal value to compare.
    if (std::isnan(value)) continue;
    const NumberValue number = NumFromDouble(value);
    EXPECT_TRUE(std::ranges::equal(number.bytes(), byText(value).bytes())) << value;
    const std::string text = NumToText(number);
    // from_chars leaves this at 0 when it finds no number, so a null value, whose text is empty,
    // has to convert to 0 as well.
    double read = 0;
    std::from_chars(text.data(), text.data() + text.size(), read);
    // Comparing the bits tells 0.0 from -0.0, which == would take as equal.
    EXPECT_EQ(std::bit_cast<uint64_t>(NumToDouble(number)), std::bit_cast<uint64_t>(read)) << text;
  }
  // 9007199254740993 lies halfway between two doubles, so the conversion must break the tie as
  // strtod does.
  for (const char* text : {"0.3", "-12345.75", "1.234567890123456", "9007199254740993", "1E-25"}) {
    const double read = std::strtod(text, nullptr);
    EXPECT_EQ(NumToDouble(N(text)), read) << text;
  }
}

// Pins the stored bytes themselves, which a change of layout could alter while all the arithmetic
// still agreed. The comparison covers the length too: 13 bytes.
TEST(Numbers, KeepTheirStoredLayout) {
  const NumberValue value = N("-2.50");
  const uint8_t stored[] = {12, 0xE7, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0xFF, 0xFF};
  EXPECT_TRUE(std::ranges::equal(value.bytes(), stored));
}

// Stored bytes need not come from these routines, so any pattern must give text of bounded length
// and a consistent order.
TEST(Numbers, SurviveArbitraryBytes) {
  std::mt19937 random(1);
  for (int i = 0; i < 5000; ++i) {
    NumberValue a;
    for (uint8_t& byte : a.bytes()) byte = static_cast<uint8_t>(random());
    if (i % 2) a.bytes().back() = 0;  // An exponent within range.
    for (auto operation : {NumAdd, NumMultiply, NumDivide, DateAddDays}) {
      EXPECT_LT(NumToText(operation(a, NumNegate(a))).size(), 340);
      EXPECT_LT(NumToText(operation(N("7"), a)).size(), 340);
    }
    EXPECT_EQ(NumCompare(a, N("7")), -NumCompare(N("7"), a));
    // The result does not matter; the call has to return for any bytes.
    NumToInteger(a);
  }
}

// The parts run from the year down to the microsecond. The year 2000 had a 29 February and 1900
// had none, so that date is null.
TEST(Dates, SplitIntoThePartsTheyWereBuiltFrom) {
  for (const DateParts& parts : {DateParts{1, 1, 1}, DateParts{2000, 2, 29, 13, 45, 7, 1},
                                 DateParts{9999, 12, 31, 23, 59, 59, 999'999}}) {
    EXPECT_EQ(DateToParts(DateFromParts(parts)), parts);
  }
  EXPECT_TRUE(NumIsNull(DateFromParts({1900, 2, 29})));
  // Days count from 0 for 1 January of the year 1, a Monday. 727998 leaves 5 when divided by 7,
  // which makes a Saturday.
  EXPECT_EQ(DateDayNumber(DateFromParts({1994, 3, 12})), 727'998);  // A Saturday.
}

TEST(Dates, AddAndSubtractDaysExactly) {
  NumberValue date = DateFromParts({1999, 12, 31});
  // A twenty-fourth has no finite decimal form, so each step is slightly off. Rounding each sum to
  // whole microseconds, 3600000000 to the hour, keeps the errors from adding up, and 24 steps land
  // exactly on midnight.
  for (int hour = 0; hour < 24; ++hour) date = DateAddDays(date, NumDivide(N("1"), N("24")));
  EXPECT_EQ(NumCompare(date, DateFromParts({2000, 1, 1})), 0);
  // The second date is taken from the first, so an earlier first date gives a negative number: 30
  // December at 18:00 is a day and a quarter before midnight of 1 January.
  EXPECT_EQ(NumToText(DateDiffDays(DateFromParts({1999, 12, 30, 18}), date)), "-1.25");
  // A null date makes the difference zero, not null as in the arithmetic above.
  EXPECT_TRUE(NumIsZero(DateDiffDays({}, date)));
  // The year 2000 begins about 730000 days after the first day, so going back a million leaves the
  // calendar and gives null.
  EXPECT_TRUE(NumIsNull(DateSubtractDays(date, N("1E6"))));
}

// Loops add days in a machine word; that must give the bytes that the decimal routines give.
TEST(Dates, AddDaysInAMachineWordAsInDecimals) {
  const NumberValue first = DateFromParts({2020, 1, 1});
  const NumberValue noon = DateFromParts({2020, 1, 1, 12});
  const NumberValue last = DateFromParts({9999, 12, 31, 23, 59, 59, 999'999});
  struct Case {
    NumberValue date;
    const char* days;
    // Tells whether the quick way may answer. Where it may not, it has to return kNotScaled
    // instead of a wrong sum.
    bool isTaken;
  };
  // A day has 86400000000 microseconds, so 0.000000000001 of it is 0.0864 of one and rounds to
  // none, while 0.0000000001 is 8.64 and rounds to 9.
  const Case cases[] = {
      {first, "1", true},
      {first, "-30", true},
      {noon, "0.5", true},
      {noon, "-1.25", true},
      {noon, "0.125", true},
      {first, "0.000001", true},
      {DateFromParts({1, 1, 1}), "0.000000000001", true},  // rounds to no microsecond
      {first, "0.0000000001", false},  // to 9 of them, which are no exact number of days
      {first, "-737424", true},        // the first day
      {first, "-737425", false},       // before it: NULL
      {first, "-737424.000000000001", true},
      {first, "-737424.0000000001", false},
      {DateFromParts({9999, 12, 31, 18}), "0.2499999", true},
      {DateFromParts({9999, 12, 31, 18}), "0.25", false},  // after the last day
      {DateFromParts({9999, 12, 31}), "1", false},
      {last, "0", false},  // more digits than a machine word holds
      {first, "0.0000000000000000001", false},
      {{}, "1", false},
      {first, "", false},
  };
  for (const auto& [date, days, isTaken] : cases) {
    SCOPED_TRACE(std::string(NumToText(date)) + " + " + days);
    const NumberValue expected = DateAddDays(date, N(days));
    const ScaledNumber sum =
        ScaledDateAddDays(ScaledOf(date.bytes().data()), ScaledOf(N(days).bytes().data()));
    // Checked in both directions: declining a sum that the quick way should take would still give
    // right dates, but would lose the speed unnoticed.
    EXPECT_EQ(sum.exponent != kNotScaled, isTaken);
    if (sum.exponent == kNotScaled) continue;
    NumberValue stored;
    PiecesOf(sum).Store(stored.bytes().data());
    EXPECT_TRUE(std::ranges::equal(stored.bytes(), expected.bytes())) << NumToText(expected);
  }
  // Works on day numbers alone: 737424 is 1 January 2020, and the valid range runs from 0 to
  // 3652058, the last day of 9999. A sum outside it gives kNotSmall, which also passes through as
  // an operand, so a chain of additions needs one check at its end.
  EXPECT_EQ(SmallDateAddDays(737'424, 1), 737'425);
  EXPECT_EQ(SmallDateAddDays(737'424, -737'424), 0);
  EXPECT_EQ(SmallDateAddDays(737'424, -737'425), kNotSmall);
  EXPECT_EQ(SmallDateAddDays(3'652'058, 1), kNotSmall);
  EXPECT_EQ(SmallDateAddDays(kNotSmall, 1), kNotSmall);
}

}  // namespace
}  // namespace parlotte

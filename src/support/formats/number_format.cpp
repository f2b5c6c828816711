// The standard number formats. Pictures are in number_picture.cpp.
#include "support/formats/number_format.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/words.h"
#include "support/formats/digit_text.h"

namespace parlotte {
namespace formats {
namespace {

// True for an empty text, which lets ".5" and "5." through to ReadDigits.
bool AreDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

std::optional<std::string> Ungroup(std::string_view whole, char separator) {
  const std::vector<std::string_view> groups = Split(whole, separator);
  std::string digits;
  for (size_t i = 0; i < groups.size(); ++i) {
    const size_t size = groups[i].size();
    // A lone group may have any length, even none. With separators the first group must not be
    // empty and the others need exactly three digits: "1,234" passes, ",234" and "1,23" fail.
    const bool fits = i == 0 ? groups.size() == 1 || size > 0 : size == kDigitsPerGroup;
    if (!fits || !AreDigits(groups[i])) return std::nullopt;
    digits += groups[i];
  }
  return digits;
}

}  // namespace

SplitDigits SplitAtPoint(const NumberValue& value) {
  const std::string text = NumToText(NumAbs(value));
  // Without a point this is the length of the text, and the fraction comes out empty.
  const size_t point = std::min(text.find('.'), text.size());
  // 0.5 gives an empty whole part and "5"; zero gives two empty parts. The callers put back the
  // zeros that they want to show.
  return {std::string(TrimStart(std::string_view(text).substr(0, point), "0")),
          text.substr(std::min(point + 1, text.size()))};
}

std::optional<NumberValue> ReadDigits(std::string_view text, const CountryProfile& profile) {
  // Splits at the first decimal separator. A second one, or a thousands separator behind it, ends
  // up in the fraction and fails there.
  const size_t point = std::min(text.find(profile.decimalSeparator), text.size());
  const auto whole = Ungroup(text.substr(0, point), profile.thousandSeparator);
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  if (!whole || !AreDigits(fraction)) return std::nullopt;
  // Joined with "." whatever the profile's separator is.
  const NumberValue value = NumFromText(*whole + '.' + std::string(fraction));
  return NumIsNull(value) ? std::nullopt : std::optional(value);
}

}  // namespace formats

namespace {

using namespace formats;

// Where the symbol ($) and the digits (1) go, by CurrencyPlacement and by negative style.
constexpr std::array kPositiveAmounts = {"$1", "1$", "$ 1", "1 $"};
// Both negative tables share one index: the same style has its sign in the same spot and the
// symbol on the same side, and they differ just in the space. Their order must match the values of
// the negative style.
constexpr std::array kNegativeAmounts = {"($1)", "-$1", "$-1", "$1-", "(1$)", "-1$", "1-$", "1$-"};
constexpr std::array kSeparatedNegativeAmounts = {"($ 1)", "-$ 1", "$ -1", "$ 1-",
                                                  "(1 $)", "-1 $", "1- $", "1 $-"};

std::string Grouped(std::string whole, char separator) {
  if (separator == 0) return whole;
  // Works from the right, so an insertion does not shift the positions still to come. Stopping at
  // three digits keeps a separator off the front: "123456" becomes "123,456".
  for (size_t end = whole.size(); end > kDigitsPerGroup;) {
    end -= kDigitsPerGroup;
    whole.insert(end, 1, separator);
  }
  return whole;
}

std::string JoinAtPoint(SplitDigits digits, const CountryProfile& profile) {
  // Without a leading zero 0.5 shows as ".5", but zero itself still needs a digit.
  if (digits.whole.empty() && (profile.leadingZero || digits.fraction.empty())) digits.whole = "0";
  if (digits.fraction.empty()) return digits.whole;
  return digits.whole + profile.decimalSeparator + digits.fraction;
}

std::string UnsignedDecimal(const NumberValue& rounded, int decimals,
                            const CountryProfile& profile) {
  SplitDigits digits = SplitAtPoint(rounded);
  digits.whole = Grouped(digits.whole, profile.groupSeparator());
  // Pads the zeros that SplitAtPoint left out: 1234.5 with two decimals gets "50". A negative
  // count, which rounds to tens or more, shows no decimals.
  digits.fraction.resize(static_cast<size_t>(std::max(decimals, 0)), '0');
  return JoinAtPoint(digits, profile);
}

std::string Signed(const NumberValue& value, const std::string& digits) {
  return NumIsNegative(value) ? '-' + digits : digits;
}

std::string_view AmountLayout(bool negative, const CountryProfile& profile) {
  if (!negative) return kPositiveAmounts.at(Raw(profile.currencyPlacement));
  // Relies on the separated placements coming last in the enum.
  const bool separated = profile.currencyPlacement >= CurrencyPlacement::kPrefixSeparated;
  const auto style = static_cast<size_t>(profile.negativeCurrency);
  return (separated ? kSeparatedNegativeAmounts : kNegativeAmounts).at(style);
}

}  // namespace

std::string FormatPlainNumber(const NumberValue& value, const CountryProfile& profile) {
  return NumIsNull(value) ? "" : Signed(value, JoinAtPoint(SplitAtPoint(value), profile));
}

std::string FormatDecimal(const NumberValue& value, int decimals, const CountryProfile& profile) {
  const NumberValue rounded = NumRound(value, decimals);
  // The sign comes from the rounded number, so -0.004 with two decimals is judged by the zero it
  // has become.
  return NumIsNull(rounded) ? "" : Signed(rounded, UnsignedDecimal(rounded, decimals, profile));
}

std::string FormatCurrency(const NumberValue& value, const CountryProfile& profile) {
  const NumberValue rounded = NumRound(value, profile.currencyDigits);
  if (NumIsNull(rounded)) return {};
  std::string text;
  // The layout brings the minus or the parentheses itself, so the digits go in unsigned.
  for (const char place : AmountLayout(NumIsNegative(rounded), profile)) {
    if (place == '$') {
      text += profile.currency;
    } else if (place == '1') {
      text += UnsignedDecimal(rounded, profile.currencyDigits, profile);
    } else {
      text += place;
    }
  }
  return text;
}

std::optional<NumberValue> ParseDecimal(std::string_view text, const CountryProfile& profile) {
  text = Trim(text);
  const bool negative = text.starts_with('-') || text.ends_with('-');
  // Just one sign is removed. In "-5-" the second stays in the text, and ReadDigits rejects it.
  if (text.starts_with('-') || text.starts_with('+')) {
    text.remove_prefix(1);
  } else if (negative) {
    text.remove_suffix(1);
  }
  const auto value = ReadDigits(Trim(text), profile);
  return value && negative ? NumNegate(*value) : value;
}

std::optional<NumberValue> ParseCurrency(std::string_view text, const CountryProfile& profile) {
  std::string amount(text);
  // The position is found in the upper-case copy and used on the original, so ToUpper must keep
  // the length.
  const size_t symbol = ToUpper(text).find(ToUpper(profile.currency));
  if (symbol != std::string::npos) amount.erase(symbol, profile.currency.size());
  amount = std::string(Trim(amount));
  // The symbol is already gone, so "$(5)" and "($5)" both arrive here as "(5)" and become "-5".
  if (amount.starts_with('(') && amount.ends_with(')')) {
    amount.front() = '-';
    amount.pop_back();
  }
  return ParseDecimal(amount, profile);
}

}  // namespace parlotte

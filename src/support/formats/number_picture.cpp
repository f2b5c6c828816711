// Number pictures such as "#,##0.00;(#,##0.00)".
#include <algorithm>
#include <vector>

#include "base/text.h"
#include "support/formats/digit_text.h"
#include "support/formats/number_format.h"
#include "support/formats/picture_text.h"

namespace parlotte {
namespace {

using namespace formats;

// Characters that stand for themselves without quotes.
constexpr std::string_view kPlainLiterals = " $-+()/:\xA3\xA5\x80";
// A percentage shows 0.5 as 50; ReadSection shifts back by the same count.
constexpr int kPercentPlaces = 2;

// The sections of a picture, by the values that they show.
enum SectionIndex : size_t { kPositive, kNegative, kZero, kNull, kSectionCount };

// One step in showing a section, kept in the order of the picture. The digit places of an exponent
// get no elements of their own; they are just counted in the section.
struct Element {
  enum Kind { kLiteral, kWholeDigit, kPoint, kDecimal, kExponent };
  Kind kind;
  std::string text;  // of a literal; the letter and sign of an exponent
};

// The places for digits in one part of a number: "0" must show one, "#" may.
struct Places {
  size_t count = 0;
  size_t required = 0;
};

struct Section {
  std::vector<Element> elements;
  Places whole;
  Places decimals;
  Places exponent;
  bool isGrouped = false;
  bool isPercentage = false;

  bool Has(Element::Kind kind) const {
    return std::ranges::find(elements, kind, &Element::kind) != elements.end();
  }
  // Exponent places do not count, since they cannot show a number by themselves.
  bool hasDigits() const { return whole.count + decimals.count > 0; }
};

// The elements read so far decide which part the place belongs to. The exponent is tested first,
// because a section that has one may have a point as well.
void AddDigitPlace(Section& section, bool isRequired) {
  if (section.Has(Element::kExponent)) {
    ++section.exponent.count;
    if (isRequired) ++section.exponent.required;
  } else if (section.Has(Element::kPoint)) {
    section.elements.push_back({Element::kDecimal});
    ++section.decimals.count;
    // A "0" also makes the places before it required: "0.#0" always shows two decimals.
    if (isRequired) section.decimals.required = section.decimals.count;
  } else {
    section.elements.push_back({Element::kWholeDigit});
    ++section.whole.count;
    // In the whole part it is the places after a "0" that become required: "#0##" shows at least
    // three digits.
    if (isRequired || section.whole.required > 0) ++section.whole.required;
  }
}

bool StartsExponent(std::string_view text) {
  return StartsWithIgnoringCase(text, "E+") || StartsWithIgnoringCase(text, "E-");
}

// Takes one element off the front. False means that the picture is not valid, and ReadPicture then
// drops the section, so it may be left half built.
bool TakeElement(std::string_view& picture, Section& section) {
  if (StartsQuotedText(picture)) {
    const auto text = TakeQuotedText(picture);
    if (text) section.elements.push_back({Element::kLiteral, std::string(*text)});
    return text.has_value();
  }
  // Must be read before the branch below adds an exponent of its own.
  const bool afterExponent = section.Has(Element::kExponent);
  if (StartsExponent(picture)) {
    section.elements.push_back({Element::kExponent, std::string(picture.substr(0, 2))});
    picture.remove_prefix(2);
    // An exponent needs digit places before it, a digit place right after it, and no other
    // exponent in the section.
    return !afterExponent && section.hasDigits() && picture.find_first_of("0#") == 0;
  }
  // Points and commas belong before the first point and the exponent, so a second point is an
  // error.
  const bool inWholePart = !afterExponent && !section.Has(Element::kPoint);
  const char symbol = picture.front();
  picture.remove_prefix(1);
  switch (symbol) {
    case '0':
    case '#': AddDigitPlace(section, symbol == '0'); return true;
    case '.': section.elements.push_back({Element::kPoint}); return inWholePart;
    case ',': section.isGrouped = true; return inWholePart;
    default:
      // The percent sign is shown like any literal, but also scales the number.
      section.isPercentage |= symbol == '%';
      section.elements.push_back({Element::kLiteral, {symbol}});
      return symbol == '%' || kPlainLiterals.find(symbol) != std::string_view::npos;
  }
}

// Empty for a picture that is not valid.
std::vector<Section> ReadPicture(std::string_view picture) {
  // Starting with one section makes an empty picture fail below for want of digits.
  std::vector<Section> sections(1);
  while (!picture.empty()) {
    if (ConsumePrefix(picture, ";")) {
      sections.emplace_back();
    } else if (!TakeElement(picture, sections.back())) {
      return {};
    }
  }
  // Later sections may consist of literals alone, or be empty.
  if (sections.size() > kSectionCount || !sections[kPositive].hasDigits()) return {};
  return sections;
}

// A section that is left out and one that is empty, as in "0;;0", count the same, and the callers
// fall back.
bool HasSection(const std::vector<Section>& sections, SectionIndex index) {
  return index < sections.size() && !sections[index].elements.empty();
}

// A number as a section shows it: scaled, rounded and without its sign.
struct Shown {
  NumberValue mantissa;
  int exponent = 0;
};

// Turns a value into the number that the section's places can show. With an exponent, the mantissa
// is shifted to fill all whole places: 12345 in "0.00E+0" has its point after five digits, so the
// exponent is 5 - 1 = 4 and the mantissa 1.23.
Shown Scale(const NumberValue& value, const Section& section) {
  const NumberValue magnitude = NumShift(NumAbs(value), section.isPercentage ? kPercentPlaces : 0);
  const auto decimals = static_cast<int>(section.decimals.count);
  // Zero has no leading digit from which to work out an exponent, so it keeps 0.
  if (!section.Has(Element::kExponent) || NumIsZero(magnitude)) {
    return {NumRound(magnitude, decimals)};
  }
  const auto wholeDigits = static_cast<int>(section.whole.count);
  int exponent = NumToDigits(magnitude).pointPosition - wholeDigits;
  const NumberValue mantissa = NumRound(NumShift(magnitude, -exponent), decimals);
  // Rounding 9.99 up carries into a further digit.
  if (NumToDigits(mantissa).pointPosition > wholeDigits) {
    // In "0.00E+0", 9.996 rounds to 10.00, which has two whole digits for one place; it becomes
    // 1.00 with the exponent 1.
    return {NumShift(mantissa, -1), exponent + 1};
  }
  return {mantissa, exponent};
}

std::string PaddedLeft(std::string digits, size_t length) {
  // Taking the smaller length keeps the unsigned subtraction from wrapping when there are more
  // digits than asked for.
  return digits.insert(0, length - std::min(length, digits.size()), '0');
}

std::string ShowExponent(int exponent, const Element& mark, const Places& places) {
  std::string text(1, mark.text.front());
  // A minus is shown for either form, a plus just for "E+": with "E+00" an exponent of 4 gives
  // "E+04".
  if (exponent < 0) {
    text += '-';
  } else if (mark.text.back() == '+') {
    text += '+';
  }
  return text + PaddedLeft(std::to_string(std::abs(exponent)), places.required);
}

// Walks the elements and uses up the digits from the left. The number must already be rounded to
// the section's decimals, as Scale does, because digits beyond the last place are not shown.
std::string Show(const Shown& shown, const Section& section, const CountryProfile& profile) {
  SplitDigits digits = SplitAtPoint(shown.mantissa);
  digits.whole = PaddedLeft(digits.whole, section.whole.required);
  digits.fraction.resize(std::max(digits.fraction.size(), section.decimals.required), '0');
  // Views into the strings above, so the padding has to be finished first.
  std::string_view whole = digits.whole;
  std::string_view fraction = digits.fraction;
  size_t placesLeft = section.whole.count;

  std::string text;
  // The first place also takes the digits for which the picture has none.
  const auto showWholeDigits = [&] {
    // Shows digits until no more are left than the places still to come. For 1234567 in "#,##0"
    // the first place leaves three places, so it shows "1,234,", and the others add 5, 6 and 7.
    // With fewer digits than places, the early places show nothing.
    while (whole.size() > placesLeft) {
      text += whole.front();
      whole.remove_prefix(1);
      const bool endsGroup = !whole.empty() && whole.size() % kDigitsPerGroup == 0;
      if (section.isGrouped && endsGroup && profile.groupSeparator()) {
        text += profile.groupSeparator();
      }
    }
  };
  for (const Element& element : section.elements) {
    switch (element.kind) {
      case Element::kLiteral: text += element.text; break;
      case Element::kWholeDigit:
        --placesLeft;
        showWholeDigits();
        break;
      case Element::kPoint:
        // Matters for a picture without whole places: in ".00" the digits of 12.5 have had no
        // place yet and go here, giving "12.50".
        showWholeDigits();
        // With "0.##" a whole number has no decimals left, and the separator goes too.
        if (!fraction.empty()) text += profile.decimalSeparator;
        break;
      case Element::kDecimal:
        text += fraction.substr(0, 1);
        // remove_prefix must not go past the end; optional places without a digit show nothing.
        fraction.remove_prefix(fraction.empty() ? 0 : 1);
        break;
      case Element::kExponent:
        text += ShowExponent(shown.exponent, element, section.exponent);
        break;
    }
  }
  return text;
}

// The text without the section's literals; nothing when one of them is missing.
std::optional<std::string> WithoutLiterals(std::string_view text, const Section& section) {
  std::string rest;
  for (const Element& element : section.elements) {
    // Blanks around a literal are ignored, so the user may leave them out.
    const std::string_view literal = Trim(element.text);
    if (element.kind != Element::kLiteral || literal.empty()) continue;
    const size_t found = text.find(literal);
    if (found == std::string_view::npos) return std::nullopt;
    // Text in front of the literal is kept, because it may hold digits. Searching on from behind
    // the literal makes the literals appear in the order of the picture.
    rest += text.substr(0, found);
    text.remove_prefix(found + literal.size());
  }
  // Drops the remaining blanks, including any that separate thousands.
  return ReplaceAll(rest + std::string(text), " ", "");
}

std::optional<NumberValue> ReadSection(std::string_view text, const Section& section,
                                       const CountryProfile& profile) {
  const auto stripped = WithoutLiterals(text, section);
  if (!stripped) return std::nullopt;
  std::string_view digits = *stripped;
  // "50%" is read as 50 and shifted by -2 to 0.5.
  int shift = section.isPercentage ? -kPercentPlaces : 0;
  const size_t mark = digits.find_first_of("Ee");
  // Without an exponent in the picture the letter stays among the digits, and ReadDigits rejects
  // it.
  if (mark != std::string_view::npos && section.Has(Element::kExponent)) {
    constexpr int64_t kMaxExponent = 9999;
    std::string_view exponentText = digits.substr(mark + 1);
    ConsumePrefix(exponentText, "+");
    const auto exponent = ParseInteger(exponentText);
    // The bound keeps the cast to int and the sum below in range.
    if (!exponent || *exponent < -kMaxExponent || *exponent > kMaxExponent) return std::nullopt;
    shift += static_cast<int>(*exponent);
    digits = digits.substr(0, mark);
  }
  // Takes no sign. ParseNumberPicture deals with signs, by the negative section or by a prefix.
  const auto mantissa = ReadDigits(digits, profile);
  const NumberValue value = mantissa ? NumShift(*mantissa, shift) : NumberValue{};
  return NumIsNull(value) ? std::nullopt : std::optional(value);
}

std::optional<NumberValue> Negated(const std::optional<NumberValue>& value) {
  return value ? NumNegate(*value) : value;
}

}  // namespace

bool IsValidNumberPicture(std::string_view picture) { return !ReadPicture(picture).empty(); }

std::optional<std::string> FormatNumberPicture(const NumberValue& value, std::string_view picture,
                                               const CountryProfile& profile) {
  const std::vector<Section> sections = ReadPicture(picture);
  if (sections.empty()) return std::nullopt;
  if (NumIsNull(value))
    return HasSection(sections, kNull) ? Show({}, sections[kNull], profile) : "";

  // A negative section shows the sign in its own way, such as parentheses, so no minus is added
  // below.
  const bool hasOwnSign = NumIsNegative(value) && HasSection(sections, kNegative);
  const Section& section = sections[hasOwnSign ? kNegative : kPositive];
  const Shown shown = Scale(value, section);
  // Tests the rounded number: -0.001 in "0.00" shows as zero, without a minus.
  if (NumIsZero(shown.mantissa)) {
    return Show(shown, sections[HasSection(sections, kZero) ? kZero : kPositive], profile);
  }
  // The minus goes before the section's literals too: -5 in "$0" gives "-$5".
  return (NumIsNegative(value) && !hasOwnSign ? "-" : "") + Show(shown, section, profile);
}

std::optional<NumberValue> ParseNumberPicture(std::string_view text, std::string_view picture,
                                              const CountryProfile& profile) {
  const std::vector<Section> sections = ReadPicture(picture);
  if (sections.empty()) return std::nullopt;
  text = Trim(text);
  // Compares with what the picture shows for NULL and for zero, since those sections may hold
  // nothing but words. NULL comes first and wins if both look alike. Without a section for NULL
  // its text is empty, so an empty text is read as NULL.
  for (const NumberValue& special : {NumberValue{}, NumFromInteger(0)}) {
    if (text == Trim(*FormatNumberPicture(special, picture, profile))) return special;
  }
  // The positive section has precedence. For "0.00;(0.00)" the text "(5.00)" fails here because of
  // its parentheses; the negative section then removes them and the 5 is negated.
  if (const auto value = ReadSection(text, sections[kPositive], profile)) return value;
  if (HasSection(sections, kNegative)) {
    if (const auto value = ReadSection(text, sections[kNegative], profile)) return Negated(value);
  }
  // A typed sign is tried last, so that signs which are literals of the picture are matched first.
  if (ConsumePrefix(text, "+")) return ReadSection(text, sections[kPositive], profile);
  if (ConsumePrefix(text, "-")) return Negated(ReadSection(text, sections[kPositive], profile));
  return std::nullopt;
}

namespace {

struct Separators {
  char thousand;  // 0 for none, which leaves that separator as it is.
  char decimal;
};

constexpr Separators kStoredSeparators = {',', '.'};

std::string ReplaceSeparators(std::string_view picture, Separators from, Separators to) {
  std::string result;
  while (!picture.empty()) {
    const std::string_view before = picture;
    if (StartsQuotedText(picture) && TakeQuotedText(picture)) {
      // Quoted text is copied as it stands, quotes included, because separators inside it are
      // plain text.
      result += before.substr(0, before.size() - picture.size());
      continue;
    }
    const char symbol = picture.front();
    picture.remove_prefix(1);
    // Each character is replaced once, in a single pass, so swapped separators do not undo each
    // other: "#,##0.00" becomes "#.##0,00".
    if (symbol == from.thousand && to.thousand) {
      result += to.thousand;
    } else {
      result += symbol == from.decimal ? to.decimal : symbol;
    }
  }
  return result;
}

}  // namespace

std::string NumberPictureForDisplay(std::string_view picture, const CountryProfile& profile) {
  return ReplaceSeparators(picture, kStoredSeparators,
                           {profile.thousandSeparator, profile.decimalSeparator});
}

std::string NumberPictureFromDisplay(std::string_view shown, const CountryProfile& profile) {
  return ReplaceSeparators(shown, {profile.thousandSeparator, profile.decimalSeparator},
                           kStoredSeparators);
}

}  // namespace parlotte

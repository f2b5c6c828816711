// Date pictures such as "dddd, MMMM dd, yyyy", and the standard formats that are made of them.
#include <algorithm>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "support/formats/calendar_text.h"
#include "support/formats/date_format.h"
#include "support/formats/picture_text.h"

namespace parlotte {
namespace {

using namespace formats;

// The order matters: ReadNumber takes every part up to kDay for a piece of a date and the later
// ones for a piece of a time. A new numeric part must go on the right side of kDay.
enum class Part {
  kLiteral,
  kYear,
  kMonth,
  kMonthName,
  kDay,
  kWeekday,
  kHour12,
  kHour24,
  kMinute,
  kSecond,
  kMicrosecond,
  kHalfDay,
};

// One step of a picture, used both for showing and for reading. The text is only a view, which for
// unquoted separators points into the picture, so the elements must not outlive it.
struct Element {
  std::string_view text;  // the symbol, or the text of a literal
  Part part = Part::kLiteral;
  size_t width = 0;  // the least digits of a number; the most letters of a name
};

// As the length of a substring, this takes a name to its end.
constexpr size_t kWholeName = std::string_view::npos;
constexpr size_t kFullYearDigits = 4;

// Looked up by a whole run of one letter, so each length that is allowed needs its own entry:
// "yyy" and "mmm" are not valid. Case counts too, as M is the month and m the minute.
constexpr Element kSymbols[] = {
    {"yy", Part::kYear, 2},
    {"yyyy", Part::kYear, kFullYearDigits},
    {"M", Part::kMonth, 1},
    {"MM", Part::kMonth, 2},
    {"MMM", Part::kMonthName, kShortNameLength},
    {"MMMM", Part::kMonthName, kWholeName},
    {"d", Part::kDay, 1},
    {"dd", Part::kDay, 2},
    {"ddd", Part::kWeekday, kShortNameLength},
    {"dddd", Part::kWeekday, kWholeName},
    {"h", Part::kHour12, 1},
    {"hh", Part::kHour12, 2},
    {"hhh", Part::kHour24, 1},
    {"hhhh", Part::kHour24, 2},
    {"m", Part::kMinute, 1},
    {"mm", Part::kMinute, 2},
    {"mmmmmm", Part::kMicrosecond, kMicrosecondDigits},
    {"s", Part::kSecond, 1},
    {"ss", Part::kSecond, 2},
};
// Kept out of the table because it is not a run of one letter and could not be found there.
constexpr Element kHalfDaySymbol = {"AMPM", Part::kHalfDay};

// Takes one symbol or literal off the front of a picture, which must not be empty. Returns nothing
// when the picture is not valid at this place.
std::optional<Element> TakeElement(std::string_view& picture) {
  if (StartsQuotedText(picture)) {
    const auto text = TakeQuotedText(picture);
    return text ? std::optional(Element{*text}) : std::nullopt;
  }
  // Must come before the run is taken, which would stop after the "A" and be turned down.
  if (ConsumePrefix(picture, kHalfDaySymbol.text)) return kHalfDaySymbol;
  const std::string_view run = picture.substr(0, picture.find_first_not_of(picture.front()));
  picture.remove_prefix(run.size());
  // Other characters stand for themselves, and a run such as "--" is one literal. Letters and
  // digits must be a known symbol or be quoted.
  if (!IsCharAlphaNumeric(run.front())) return Element{run};
  const Element* symbol = std::ranges::find(kSymbols, run, &Element::text);
  return symbol == std::end(kSymbols) ? std::nullopt : std::optional(*symbol);
}

// Empty for a picture that is not valid.
std::vector<Element> ReadPicture(std::string_view picture) {
  std::vector<Element> elements;
  // A picture of literals alone would show the same text for every date, so it counts as not
  // valid, like the empty picture.
  bool showsSomething = false;
  while (!picture.empty()) {
    const auto element = TakeElement(picture);
    if (!element) return {};
    elements.push_back(*element);
    showsSomething |= element->part != Part::kLiteral;
  }
  return showsSomething ? elements : std::vector<Element>{};
}

// The field behind a part that is a plain number.
int DateParts::*FieldOf(Part part) {
  switch (part) {
    case Part::kYear: return &DateParts::year;
    case Part::kMonth: return &DateParts::month;
    case Part::kDay: return &DateParts::day;
    case Part::kMinute: return &DateParts::minute;
    case Part::kSecond: return &DateParts::second;
    case Part::kMicrosecond: return &DateParts::microsecond;
    // Meant for the two hour symbols, which share one field. Literals and names have no number and
    // must not come here.
    default: return &DateParts::hour;
  }
}

std::string Padded(int number, size_t width) {
  std::string digits = std::to_string(number);
  // The width is a minimum: 7 in width 2 gives "07", and 1994 in width 2 stays whole. Without the
  // min, the unsigned subtraction would wrap around for a number longer than its width.
  return digits.insert(0, width - std::min(width, digits.size()), '0');
}

std::string Show(const Element& element, const NumberValue& value, const DateParts& parts,
                 const CountryProfile& profile) {
  switch (element.part) {
    case Part::kLiteral: return std::string(element.text);
    case Part::kYear:
      // For "yy", 2005 leaves 5, which is padded to "05".
      return Padded(element.width == kFullYearDigits ? parts.year : parts.year % 100,
                    element.width);
    case Part::kMonthName:
      return std::string(kMonthNames.at(parts.month - 1).substr(0, element.width));
    case Part::kWeekday: {
      // Relies on day numbers that are multiples of 7 being Mondays, as the names begin with
      // Monday.
      const size_t weekday = DateDayNumber(value).value_or(0) % kWeekdayNames.size();
      return std::string(kWeekdayNames.at(weekday).substr(0, element.width));
    }
    case Part::kHour12:
      // Maps 0 to 23 onto 1 to 12: hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 =
      // 1.
      return Padded((parts.hour + kHoursPerHalfDay - 1) % kHoursPerHalfDay + 1, element.width);
    case Part::kHalfDay: return parts.hour < kHoursPerHalfDay ? profile.morning : profile.afternoon;
    default: return Padded(parts.*FieldOf(element.part), element.width);
  }
}

bool ReadNumber(std::string_view& text, const Element& element, DateReading& reading) {
  // At least two digits are allowed, so that "d" also reads 31. The limit lets fields stand
  // without a separator: "yyyyMMdd" splits 19940531 into 1994, 05 and 31.
  const std::string_view digits = TakeDigits(text, std::max<size_t>(element.width, 2));
  int& field = reading.parts.*FieldOf(element.part);
  if (element.part == Part::kYear) {
    field = ReadYear(digits);
  } else if (element.part == Part::kMicrosecond) {
    field = ReadMicroseconds(digits);
  } else {
    field = static_cast<int>(LeadingInteger(digits));
  }
  (element.part <= Part::kDay ? reading.hasDate : reading.hasTime) = true;
  // Without digits the field has been set all the same, but the caller then drops the whole
  // reading.
  return !digits.empty();
}

bool Read(std::string_view& text, const Element& element, DateReading& reading,
          const CountryProfile& profile) {
  switch (element.part) {
    // ParseDatePicture has already skipped the blanks in the text, so those around the literal
    // must go too, or ", " would not match.
    case Part::kLiteral: return ConsumePrefix(text, Trim(element.text));
    case Part::kMonthName:
      reading.hasDate = true;
      // An unknown name gives -1 + 1 = 0, which is no month and fails the test below.
      reading.parts.month = FindName(kMonthNames, TakeLetters(text)).value_or(-1) + 1;
      return reading.parts.month > 0;
    // The name must be a weekday but is not compared with the date, and it does not count as a
    // date by itself.
    case Part::kWeekday: return FindName(kWeekdayNames, TakeLetters(text)).has_value();
    case Part::kHalfDay:
      reading.halfDay = TakeHalfDay(text, profile);
      return reading.halfDay.has_value();
    default: return ReadNumber(text, element, reading);
  }
}

std::string StandardDate(const NumberValue& value, const DateParts& parts,
                         const CountryProfile& profile) {
  // A date before the first era has none and falls through to the "yyyy.MM.dd" picture, which
  // kJapanGregorian uses as well.
  const Era* era = profile.dateType == DateType::kJapanEmperor ? EraOf(value) : nullptr;
  if (era) {
    // The first year of an era is 1, so 1994-05-31 gives 1994 - 1989 + 1 = 6 and shows as
    // "H06.05.31".
    return era->letter +
           Format("%02d.%02d.%02d", parts.year - era->start.year + 1, parts.month, parts.day);
  }
  std::string_view picture = "yyyy.MM.dd";
  if (profile.dateType == DateType::kLongGregorian) picture = profile.longDate;
  if (profile.dateType == DateType::kShortGregorian) picture = profile.shortDate;
  return FormatDatePicture(value, picture, profile).value_or("");
}

std::string StandardTime(const NumberValue& value, const CountryProfile& profile) {
  // Each piece is shown by a picture of its own and the separator is added as plain text, since a
  // letter in it would be read as a symbol.
  const auto show = [&](std::string_view picture) {
    return FormatDatePicture(value, picture, profile).value_or("");
  };
  // Three letters mean 24 hours and one means 12; the leading zero adds one more, giving "hhhh" or
  // "hh".
  std::string hourPicture = profile.has24Hours ? "hhh" : "h";
  if (profile.hourLeadingZero) hourPicture += 'h';
  std::string text =
      show(hourPicture) + profile.timeSeparator + show("mm") + profile.timeSeparator + show("ss");
  if (!profile.has24Hours) text += show(" AMPM");
  // Drops the blank that is left when the profile's word for the half of the day is empty.
  return std::string(TrimEnd(text));
}

}  // namespace

bool IsValidDatePicture(std::string_view picture) { return !ReadPicture(picture).empty(); }

DateOrder DateOrderOfPicture(std::string_view picture) {
  // The first part that belongs to a date decides, and weekdays and literals are passed over:
  // "dddd d MMMM yyyy" is day first. A picture that is not valid or shows only a time gives month
  // first.
  for (const Element& element : ReadPicture(picture)) {
    if (element.part == Part::kYear) return DateOrder::kYearMonthDay;
    if (element.part == Part::kDay) return DateOrder::kDayMonthYear;
    if (element.part == Part::kMonth || element.part == Part::kMonthName) break;
  }
  return DateOrder::kMonthDayYear;
}

std::optional<std::string> FormatDatePicture(const NumberValue& value, std::string_view picture,
                                             const CountryProfile& profile) {
  const std::vector<Element> elements = ReadPicture(picture);
  // Tested before the value, so that a bad picture is told apart from NULL, which gives an empty
  // text.
  if (elements.empty()) return std::nullopt;
  std::string text;
  if (const auto parts = DateToParts(value)) {
    for (const Element& element : elements) text += Show(element, value, *parts, profile);
  }
  return text;
}

std::optional<NumberValue> ParseDatePicture(std::string_view text, std::string_view picture,
                                            const CountryProfile& profile) {
  DateReading reading;
  // A picture that is not valid has no elements, so nothing is read and Finish finds neither a
  // date nor a time.
  for (const Element& element : ReadPicture(picture)) {
    text = TrimStart(text);
    if (!Read(text, element, reading, profile)) return std::nullopt;
  }
  // Text left over after the last element makes the whole reading fail.
  return Trim(text).empty() ? reading.Finish() : std::nullopt;
}

std::string FmtDateToIsoText(const NumberValue& value) {
  // The default profile has no effect here, as the picture has no AMPM and its separators are
  // literals.
  return FormatDatePicture(value, kIsoDatePicture, {}).value_or("");
}

std::string FormatDateTime(const NumberValue& value, DateKind kind, const CountryProfile& profile) {
  const auto parts = DateToParts(value);
  // Without this, NULL would show the bare separators of a time, such as "::".
  if (!parts) return {};
  // The caller's kind decides what is shown, not the mark that the value carries.
  if (kind == DateKind::kTimeOnly) return StandardTime(value, profile);
  const std::string date = StandardDate(value, *parts, profile);
  return kind == DateKind::kDateOnly ? date : date + ' ' + StandardTime(value, profile);
}

}  // namespace parlotte

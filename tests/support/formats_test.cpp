/*
 * Checks how numbers, dates and amounts turn into text and back, by pictures, country profiles,
 * field formats and input masks. Most tests walk through a table and compare what a row gives with
 * the text or value written beside it, and many read the text back too, so that such a row has to
 * hold in both directions. A missing result is often turned into the word "refused", which lets
 * failures stand in the same table as successes. One test writes to the program's shared intl
 * settings and has to reset the default profile after each change.
 */
#include <gtest/gtest.h>

#include "platform/kernel/profile.h"
#include "support/formats/date_format.h"
#include "support/formats/input_mask.h"
#include "support/formats/number_format.h"
#include "support/formats/value_conversion.h"

namespace parlotte {
namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;
// A row of a picture table. The value is plain text as NumFromText or a date literal takes it, and
// an empty one makes a null number.
struct Shown {
  const char* picture;
  const char* value;
  const char* text;
};

// Numbers by which FmtCountryProfile finds a profile; 49 is also what a test below writes as
// iCountry.
constexpr int kGermany = 49;
constexpr int kJapan = 81;

// Gives a date in one fixed form whatever picture or profile it was read by, so that a refusal and
// a wrong date both show up as a difference in text.
std::string Iso(const std::optional<NumberValue>& date) {
  return date ? FmtDateToIsoText(*date) : "refused";
}

// No row has more digits than its picture shows, or reading back could not restore the value:
// 12300 under 0.0#E+0# becomes 1.23E+4, which loses nothing.
TEST(NumberPictures, ShowValuesAndReadThemBack) {
  const Shown cases[] = {
      {"#,##0.00", "-1234567.5", "-1,234,567.50"},
      {"$#,##0.00;($#,##0.00)", "-1234.5", "($1,234.50)"},
      {"0.0#E+0#", "12300", "1.23E+4"},
      {"0.00e-00", "0.00123", "1.23e-03"},
      {"000-00-0000", "12345678", "012-34-5678"},
      {"0.0%", "0.125", "12.5%"},
      {"#.##", "0.5", ".5"},
      {".00", "12", "12.00"},
      {"0;0\\D\\B;'nil';\"n/a\"", "-3", "3DB"},
      {"0;0\\D\\B;'nil';\"n/a\"", "0", "nil"},
      {"0;0\\D\\B;'nil';\"n/a\"", "", "n/a"},
  };
  // The picture with four sections picks one by the value: positive, negative, zero, null. The
  // negative section brings no minus sign of its own, so -3 shows as 3DB, and reading must find
  // the sign from the section that matches.
  for (auto [picture, value, text] : cases) {
    EXPECT_EQ(FormatNumberPicture(NumFromText(value), picture, {}), text) << picture;
    const auto read = ParseNumberPicture(text, picture, {});
    // A null value has empty text, which keeps it apart from a refusal: reading n/a must give ""
    // here and not "refused".
    EXPECT_EQ(read ? NumToText(*read) : "refused", value) << picture;
  }
}

// Digits are lost here, so nothing is read back. Under 0.0#E+0# the digits of 99999 round up from
// 9.9999 to 10, which has to raise the exponent as well: 1.0E+5. A value that rounds to zero loses
// its minus sign.
TEST(NumberPictures, RoundHalvesAwayFromZero) {
  const Shown cases[] = {
      {"0", "-2.5", "-3"}, {"0.00", "-0.001", "0.00"}, {"0.0#E+0#", "99999", "1.0E+5"}};
  for (auto [picture, value, text] : cases) {
    EXPECT_EQ(FormatNumberPicture(NumFromText(value), picture, {}), text);
  }
}

// Among the refused are a second decimal point, an exponent without digits, an open quote and a
// fifth section, one more than the four used above.
TEST(Pictures, AreChecked) {
  for (const char* picture : {"", "abc", "0.0.0", "0E+", "0'x", "0;0;0;0;0", "$", "0.0,0"}) {
    EXPECT_FALSE(IsValidNumberPicture(picture)) << picture;
  }
  for (const char* picture : {"", "//", "yyy", "MMMMM", "d x", "d\\", "0.00"}) {
    EXPECT_FALSE(IsValidDatePicture(picture)) << picture;
  }
}

// A picture without a date reads back on 1899-01-01, so the time-only row has to start from that
// day. A run of five h still shows the hour 13 in two digits, and the mm after it means minutes,
// not months.
TEST(DatePictures, ShowValuesAndReadThemBack) {
  const Shown cases[] = {
      {"dddd, MMMM dd, yyyy", "1994-03-12-00.00.00.000000", "Saturday, March 12, 1994"},
      {"d' de 'MMM yy", "2005-11-03-00.00.00.000000", "3 de Nov 05"},
      {"yyyyMMddhhhhmm", "1994-03-02-13.05.00.000000", "199403021305"},
      {"h:mm:ss AMPM", "1899-01-01-00.07.09.000000", "12:07:09 AM"},
  };
  for (auto [picture, value, text] : cases) {
    EXPECT_EQ(FormatDatePicture(FmtParseDateLiteral(value)->value, picture, {}), text);
    EXPECT_EQ(Iso(ParseDatePicture(text, picture, {})), value);
  }
}

// With the default profile the month comes first, and 94 means 1994. A fraction of .25 is a
// quarter of a second, hence 250000 microseconds. A day that does not exist, a missing year, an
// hour of 25 or two months refuse the whole text.
TEST(Dates, AreReadAsUsersTypeThem) {
  for (auto [text, expected] : Pairs{{"3/12/94", "1994-03-12-00.00.00.000000"},
                                     {"12 mar 2026 1:05 pm", "2026-03-12-13.05.00.000000"},
                                     {"1994-03-12-13.45.00.25", "1994-03-12-13.45.00.250000"},
                                     {"12 AM", "1899-01-01-00.00.00.000000"},
                                     {"2/30/94", "refused"},
                                     {"3/12", "refused"},
                                     {"25:00", "refused"},
                                     {"May June 5", "refused"},
                                     {"7", "refused"}}) {
    EXPECT_EQ(Iso(ParseDateTime(text, DateKind::kDateAndTime, {})), expected) << text;
  }
}

// A literal can stand inside an expression, so digits with signs between them must stay arithmetic
// unless they have the exact shape: 1000-10-100 fails by its three-digit last group.
TEST(DateLiterals, LeaveNumbersAlone) {
  for (const char* text : {"12345678", "123456.78", "100 + 2000", "1000-10-100", "x"}) {
    EXPECT_FALSE(FmtParseDateLiteral(text)) << text;
  }
  // The length tells how much of the text belongs to the literal. In 1994-03-12-1 the date ends
  // after 10 characters, which leaves -1 as a subtraction.
  EXPECT_EQ(FmtParseDateLiteral("1994-03-12-13.45.00.000000 + 1")->length, 26);
  EXPECT_EQ(FmtParseDateLiteral("1994-03-12-1")->length, 10);
  EXPECT_EQ(Iso(FmtParseDateLiteral("10.11.12")->value), "1899-01-01-10.11.12.000000");
  // The shape of a date with a month of 13 is still taken as a literal, but its value is null;
  // that differs from finding no literal at all.
  EXPECT_TRUE(NumIsNull(FmtParseDateLiteral("1994-13-01")->value));
}

TEST(Profiles, EachReadsWhatItShows) {
  const NumberValue moment = DateFromParts({1994, 3, 2, 13, 45, 7});
  ASSERT_EQ(FmtCountryProfiles().size(), 16);
  // The loop variable is a copy, so the settings changed below do not reach the table of profiles.
  for (CountryProfile profile : FmtCountryProfiles()) {
    for (int type = 0; type < 4; ++type) {
      profile.dateType = static_cast<DateType>(type);
      const std::string text = FormatDateTime(moment, DateKind::kDateAndTime, profile);
      EXPECT_EQ(Iso(ParseDateTime(text, DateKind::kDateAndTime, profile)), Iso(moment)) << text;
    }
    // The loop counts in the profile's own field, so each round formats and reads with another of
    // the eight negative styles. The amount is whole and survives any number of decimals that a
    // profile shows.
    for (profile.negativeCurrency = 0; profile.negativeCurrency < 8; ++profile.negativeCurrency) {
      const std::string text = FormatCurrency(NumFromInteger(-1234567), profile);
      EXPECT_EQ(NumToLong(ParseCurrency(text, profile).value_or(NumberValue{})), -1234567) << text;
    }
  }
}

// Year 64 of the era is 1925 + 64 = 1989, and the era ended on 7 January. The day after is
// accepted in the old era until emperorDateBound is set.
TEST(Profiles, BoundEmperorDatesOnRequest) {
  CountryProfile japan = *FmtCountryProfile(kJapan);
  japan.dateType = DateType::kJapanEmperor;
  EXPECT_EQ(FormatDateTime(DateFromParts({1989, 1, 7}), DateKind::kDateOnly, japan), "S64.01.07");
  EXPECT_TRUE(ParseDateTime("S64.01.08", DateKind::kDateOnly, japan));
  japan.emperorDateBound = true;
  EXPECT_FALSE(ParseDateTime("S64.01.08", DateKind::kDateOnly, japan));
}

TEST(Profiles, TheProgramsOwnFollowsWinIni) {
  WriteProfileString("intl", "iCountry", "49");
  WriteProfileString("intl", "sCurrency", "EUR");
  // 99 lies outside the styles 0 to 7 walked through above; the amount must still come out
  // readable, here with the minus in front.
  WriteProfileString("intl", "iNegCurr", "99");
  FmtResetDefaultProfile();
  EXPECT_EQ(FormatCurrency(NumFromText("-1234.5"), FmtDefaultProfile()), "-1.234,50 EUR");
  // Without this, later tests in the same process would find the German country and EUR still
  // written.
  WriteProfileString("intl", "iCountry", "");
  WriteProfileString("intl", "sCurrency", "");
  FmtResetDefaultProfile();
}

TEST(FieldText, ConvertsByFormat) {
  const struct {
    FieldFormat format;
    const char* value;
    const char* text;
    const char* edited;
  } cases[] = {
      {{FormatCode::kPercentage}, "0.125", "12.50%", "12.5"},
      {{FormatCode::kCurrency}, "-1234.5", "($1,234.50)", "-1234.5"},
      {{.code = FormatCode::kDecimal, .profile = *FmtCountryProfile(kGermany)},
       "1234.5",
       "1.234,50",
       "1234,5"},
      {{FormatCode::kPicture, "0' kg'"}, "70", "70 kg", "70"},
      {{.mask = "(999) 999"}, "123456", "(123) 456", "123456"},
  };
  // The edited form keeps the scale and the decimal mark of the field but drops its decoration:
  // 12.50% is edited as 12.5 although the value is 0.125, and the German 1.234,50 as 1234,5.
  for (const auto& [format, value, text, edited] : cases) {
    EXPECT_EQ(NumberToText(NumFromText(value), format).value, text);
    EXPECT_EQ(NumToText(TextToNumber(text, format).value), value);
    EXPECT_EQ(StripNumberText(text, format, DecimalMark::kOfProfile), edited);
  }
  // Blanks, signs and separators alone are edited as zero; an exponent is left as it is.
  for (auto [format, text, edited] :
       std::initializer_list<std::tuple<FieldFormat, const char*, const char*>>{
           {{FormatCode::kDecimal}, "", "0"},
           {{FormatCode::kCurrency}, "($ )", "0"},
           {{FormatCode::kPercentage}, " %", "0"},
           {{FormatCode::kDecimal}, "1.5E+3", "refused"}}) {
    EXPECT_EQ(StripNumberText(text, format, DecimalMark::kPeriod).value_or("refused"), edited)
        << text;
  }
  // The exponent that stripping refuses is still read when the text is converted.
  EXPECT_EQ(NumToText(TextToNumber("-1.5E+3", {}).value), "-1500");
  EXPECT_EQ(NumberToText(NumFromText("3E15"), {}, LargeNumbers::kWithExponent).value, "3.0E+15");
  EXPECT_EQ(TextToDate(" ", {FormatCode::kTime}).value.bytes()[0], 0x70);
}

TEST(FieldText, SaysWhatIsWrong) {
  EXPECT_EQ(TextToNumber("abc", {}).error, ConversionError::kInvalidNumber);
  EXPECT_EQ(TextToNumber("1,5", {}).error, ConversionError::kInvalidNumber);
  // A number is refused where a value could keep it only rounded: more than 22 digits from the
  // first to the last that is not zero, however the field shows it.
  for (auto [format, text, value] :
       std::initializer_list<std::tuple<FieldFormat, const char*, const char*>>{
           {{}, "99999999999999999999999", "refused"},
           {{}, "9999999999999999999999", "9999999999999999999999"},
           {{}, "0001000000000000000000000000", "1000000000000000000000000"},
           {{}, "1.0000000000000000000001", "refused"},
           {{}, "0.0000000000000000000001", "0.0000000000000000000001"},
           {{}, "1234567890123456789012E+5", "123456789012345678901200000"},
           {{FormatCode::kCurrency}, "$999,999,999,999,999,999,999.99", "refused"},
           {{FormatCode::kCurrency}, "$99,999,999,999,999,999,999.99", "99999999999999999999.99"},
           {{FormatCode::kPercentage}, "12345678901234567890123%", "refused"}}) {
    // $999,999,999,999,999,999,999.99 has 21 + 2 = 23 digits and is refused; with one nine fewer
    // it has 22 and is kept exactly.
    const Converted<NumberValue> read = TextToNumber(text, format);
    EXPECT_EQ(read ? NumToText(read.value) : "refused", value) << text;
  }
  // A number asked for under a date format is an error of the format, while a time typed into a
  // date field is an error of the text.
  EXPECT_EQ(TextToNumber("1", {FormatCode::kDate}).error, ConversionError::kInvalidFormat);
  EXPECT_EQ(TextToDate("10:30", {FormatCode::kDate}).error, ConversionError::kInvalidDate);
}

TEST(InputMasks, GuideTyping) {
  // The mask has two letters, a literal 9 made so by the backslash, then -( and two digits before
  // the closing bracket. That makes the four literals counted below.
  const InputMask mask = *InputMask::Parse("AA\\9-(99)");
  MaskEdit field;
  for (const char key : std::string_view("ab7x8!")) {
    // Replacing from caret to caret inserts. A refused key, here x and !, leaves the field as it
    // was, so typing simply goes on.
    field = mask.Replace(field.text, field.caret, field.caret, {&key, 1}).value_or(field);
  }
  EXPECT_EQ(field.text, "AB9-(78)");
  EXPECT_EQ(mask.Strip(field.text), "AB78");
  // The caret stands behind the closing bracket, so erasing backwards has to pass over that
  // literal to reach the digit 8.
  EXPECT_EQ(mask.Erase(field.text, 8, 8, InputMask::Direction::kBackward)->text, "AB9-(7");
  // A digit would slide into the place of a letter.
  EXPECT_FALSE(mask.Erase(field.text, 0, 0, InputMask::Direction::kForward));
  EXPECT_EQ(mask.LiteralCount(), 4);
  // A mask of literals alone has no place to type in.
  EXPECT_FALSE(InputMask::Parse("--"));
}

}  // namespace
}  // namespace parlotte

// The formats, masks and country profiles of fields.
#include <gtest/gtest.h>

#include "harness/runtime/windowed_app.h"

namespace parlotte {
namespace {

// The fields follow each other in tab order: phone, price, date. Their data types decide which
// formats they accept.
class FieldFormats : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(app.Run()) << app.errors(); }

  // This is the text on the screen, with its format, as opposed to the value that an expression
  // reads from the field.
  std::string Shown(std::string_view field) { return GetWindowText(app[field]); }

  WindowedApp app{R"(
    Formats
      Input Mask: (999) 999-9999
    Variables
      String: s
      Number: n
    Form Window: frm
      Contents
        Data Field: dfPhone
          Input Mask: (999) 999-9999
        Data Field: dfPrice
          Data Type: Number
          Format: Currency
        Data Field: dfDate
          Data Type: Date/Time
          Format: Date
  )"};
};

TEST_F(FieldFormats, ChangeWhileTheValueStays) {
  app.ExpectValues({{"Set frm.dfPrice = 1234.5"}});
  EXPECT_EQ(Shown("dfPrice"), "$1,234.50");
  // A format that does not suit the data type is refused and the old one stays. A picture replaces
  // the currency format but not the value: 1234.5 becomes 001234.5, and the 7 stored next is shown
  // as 000007.0.
  app.ExpectValues({
      {"VexFmtSetFormat(frm.dfDate, FMT_Format_Currency)", "0"},
      {"VexFmtGetFormat(frm.dfDate) = FMT_Format_Date", "1"},
      {"VexFmtSetPicture(frm.dfPrice, '000000.0')", "1"},
      {"VexFmtGetFormat(frm.dfPrice) = FMT_Format_Picture", "1"},
      {"VexFmtFieldToStr(frm.dfPrice, s, TRUE)", "1"},
      {"s", "001234.5"},
      {"VexFmtStrToField(frm.dfPrice, '7', FALSE)", "1"},
      {"frm.dfPrice", "7"},
      {"VexFmtFormatNumber(0.25, '0%')", "25%"},
      {"VexFmtFormatDateTime(1994-05-23, 'dd MMM yyyy')", "23 May 1994"},
  });
  EXPECT_EQ(Shown("dfPrice"), "000007.0");
}

TEST_F(FieldFormats, FollowTheProfileOfTheirField) {
  // The field takes the program's own profile first, and the parameters are then changed there.
  // iDate 1 puts the day before the month, and with the new separator the short date becomes
  // dd.MM.yy.
  app.ExpectValues({
      {"Set frm.dfDate = 1994-05-23"},
      {"VexFmtSetProfile(frm.dfDate, FMT_Profile_Program)", "1"},
      {"VexFmtSetParmInt(frm.dfDate, FMT_Parm_iDate, 1)", "1"},
      {"VexFmtSetParmStr(frm.dfDate, FMT_Parm_sDate, '.')", "1"},
      {"VexFmtGetParmStr(frm.dfDate, FMT_Parm_sShortDate, s)", "1"},
      {"s", "dd.MM.yy"},
      {"VexFmtSetProfile(frm.dfPrice, FMT_Profile_France)", "1"},
      {"VexFmtGetParmInt(frm.dfPrice, FMT_Parm_iCurrency, n)", "1"},
      {"n", "3"},
  });
  EXPECT_EQ(Shown("dfDate"), "23.05.94");

  // An unknown country brings up a message box and leaves the profile as it was, here that of
  // France.
  EXPECT_EQ(app.Evaluate("VexFmtSetProfile(frm.dfPrice, 999)"), "0");
  EXPECT_EQ(app.TakeBoxes(), "Undefined country: 999");
  app.ExpectValues({{"VexFmtGetProfile(frm.dfPrice) = FMT_Profile_France", "1"}});
}

// Whichever separator an application changes first, the value outlasts the step between.
TEST_F(FieldFormats, KeepTheirValueWhileTheirSeparatorsChangeInTurn) {
  const std::string decimal = "VexFmtSetParmStr(frm.dfPrice, FMT_Parm_sDecimal, ',')";
  const std::string thousand = "VexFmtSetParmStr(frm.dfPrice, FMT_Parm_sThousand, '.')";
  // After the first step both separators are the same character: two commas in one order, two
  // points in the other. Reading the shown text back at that moment could not tell them apart, so
  // the value has to come through unchanged.
  for (const auto& [first, second] : {std::pair{decimal, thousand}, std::pair{thousand, decimal}}) {
    SCOPED_TRACE(first);
    app.ExpectValues({
        {"VexFmtSetProfile(frm.dfPrice, FMT_Profile_Default)", "1"},
        {"Set frm.dfPrice = 1234.5"},
        {"VexFmtSetProfile(frm.dfPrice, FMT_Profile_Program)", "1"},
        {first, "1"},
        {"frm.dfPrice", "1234.5"},
        {second, "1"},
        {"frm.dfPrice", "1234.5"},
    });
    EXPECT_EQ(Shown("dfPrice"), "$1.234,50");
  }
}

// Dates, times and amounts cannot do without their separators, so an empty one is refused.
TEST_F(FieldFormats, KeepTheSeparatorsThatTheirValuesNeed) {
  // The thousands separator is the exception, because an amount can be read without it. The
  // refused calls must leave the shown texts and the values intact.
  app.ExpectValues({
      {"Set frm.dfDate = 1994-05-23"},
      {"Set frm.dfPrice = 12.5"},
      {"VexFmtSetProfile(frm.dfDate, FMT_Profile_Program)", "1"},
      {"VexFmtSetProfile(frm.dfPrice, FMT_Profile_Program)", "1"},
      {"VexFmtSetParmStr(frm.dfDate, FMT_Parm_sDate, '')", "0"},
      {"VexFmtSetParmStr(frm.dfDate, FMT_Parm_sTime, '')", "0"},
      {"VexFmtSetParmStr(frm.dfPrice, FMT_Parm_sDecimal, '')", "0"},
      {"VexFmtSetParmStr(frm.dfPrice, FMT_Parm_sThousand, '')", "1"},
      {"frm.dfDate = 1994-05-23 AND frm.dfPrice = 12.5", "1"},
  });
  EXPECT_EQ(Shown("dfDate"), "5/23/94");
  EXPECT_EQ(Shown("dfPrice"), "$12.50");
}

TEST_F(FieldFormats, ShapeWhatIsTyped) {
  // The mask takes digits, so the x is dropped and the brackets, space and dash are filled in.
  // Each tab leaves a field and formats it.
  app.desktop.Type("503x5550114\t12.5\t");
  EXPECT_EQ(Shown("dfPhone"), "(503) 555-0114");
  EXPECT_EQ(Shown("dfPrice"), "$12.50");
  // The value of a masked field is its bare digits unless the application asks to keep the mask.
  app.ExpectValues({
      {"frm.dfPhone", "5035550114"},
      {"Call VexFmtKeepMask(TRUE)"},
      {"frm.dfPhone", "(503) 555-0114"},
      {"Call VexFmtKeepMask(FALSE)"},
  });

  // The two tabs before have brought the focus to dfDate. Its text is no date, so the tab brings
  // up a message box and the focus stays in the field.
  app.desktop.Type("someday\t");
  EXPECT_NE(app.TakeBoxes(), "");
  EXPECT_EQ(GetFocus(), app["dfDate"]);
  app.ExpectValues({{"VexFmtIsValidField(frm.dfDate)", "0"}});
}

}  // namespace
}  // namespace parlotte

/*
 * Checks how RunReport turns a template and a program's callbacks into pages of placed text, and
 * how single values become text or pictures. The fetch callback steps through three orders, the
 * input callback fills the variables of the current one, and the notify callback records the bands
 * as they are announced. The tests then compare the texts on the pages, the rows and the recorded
 * order with what the template calls for. Page height is what the template helper lets a test
 * vary, and with it the place of the page breaks.
 */
#include "support/reports/report_layout.h"

#include <gtest/gtest.h>

#include "support/numbers/date.h"

namespace parlotte::reports {
namespace {

// Three orders, as a program's callbacks give them.
struct Orders {
  static constexpr const char* kCustomers[] = {"Smith", "Jones", "Brown"};

  // The callbacks hold a pointer to this object, so it must stay in place and outlive the run that
  // uses them.
  ReportRunHooks Hooks() {
    return {.fetch =
                [this](HWND, bool first) {
                  // A first fetch starts again at row 0, whatever came before. The fourth call
                  // makes row 3 and answers false, which keeps the input callback to rows 0 to 2,
                  // the valid indexes of kCustomers.
                  row = first ? 0 : row + 1;
                  return row < 3;
                },
            .input =
                [this](HWND, ReportValue& value, int variable) {
                  if (variable == 1) value.number = NumFromText(std::to_string(row + 1) + ".5");
                  if (variable == 2) value.text = kCustomers[row];
                  return variable != 3;  // The third has no value.
                },
            .notify = [this](ReportNotification code) { told.push_back(code); }};
  }

  int row = -1;
  std::vector<ReportNotification> told;
};

ReportTemplate OrdersTemplate(int pageHeight) {
  ReportTemplate report;
  report.page = {8500, pageHeight, 1000, 1000, 500, 500};
  report.title = "Orders";
  report.variables = {
      {"Number", kVarNumber, true}, {"Customer", kVarString, true}, {"Due", kVarDateTime, true}};
  report.items = {{kObjectDetail, 1, 0, 1000, kAlignRight, "No."},
                  {kObjectDetail, 2, 1250, 3000, kAlignLeft, "Customer"},
                  {kObjectDetail, 3, 4500, 1500, kAlignLeft, "Due"}};
  return report;
}

std::vector<std::string> TextsOf(const ReportPageImage& page, PageTextStyle style) {
  std::vector<std::string> texts;
  for (const PageText& text : page.texts)
    if (text.style == style) texts.push_back(text.text);
  return texts;
}

TEST(ReportLayout, BreaksPagesWhereTheRowsNoLongerFit) {
  // The header takes 600 below the top margin of 500, and each row 200 above the bottom margin.
  struct Case {
    int pageHeight;
    std::vector<size_t> rowsOnPages;
  };
  // At a height of 2200 the rows may reach 2200 - 500 = 1700, and 500 + 600 + 3 * 200 is just
  // 1700, so three fit; one unit less sends the third to a new page. At 1200 the limit of 700 lies
  // above even the first row, yet each page still takes one row, so the report moves on.
  for (const auto& [height, rowsOnPages] : {Case{11000, {3}}, Case{2200, {3}}, Case{2199, {2, 1}},
                                            Case{1800, {1, 1, 1}}, Case{1200, {1, 1, 1}}}) {
    Orders orders;
    std::vector<ReportValue> values;
    const LaidOutReport laidOut = RunReport(OrdersTemplate(height), values, orders.Hooks());
    ASSERT_EQ(laidOut.pages.size(), rowsOnPages.size()) << height;
    for (size_t page = 0; page < rowsOnPages.size(); ++page) {
      const std::vector<std::string> plain = TextsOf(laidOut.pages[page], PageTextStyle::kPlain);
      // One text is the page number. Each row adds three, since the empty Due cell counts as a
      // text too.
      EXPECT_EQ(plain.size(), 1 + 3 * rowsOnPages[page]) << height << " page " << page + 1;
      EXPECT_EQ(plain.front(), "Page " + std::to_string(page + 1));
      EXPECT_EQ(TextsOf(laidOut.pages[page], PageTextStyle::kColumnTitle),
                (std::vector<std::string>{"No.", "Customer", "Due"}));
    }
    EXPECT_EQ(laidOut.rows.size(), 3u);
  }
}

TEST(ReportLayout, ShowsTheInputValuesOfEachRow) {
  Orders orders;
  std::vector<ReportValue> values;
  const LaidOutReport laidOut = RunReport(OrdersTemplate(11000), values, orders.Hooks());
  EXPECT_EQ(laidOut.rows, (std::vector<std::vector<std::string>>{
                              {"1.5", "Smith", ""}, {"2.5", "Jones", ""}, {"3.5", "Brown", ""}}));
  const ReportPageImage& page = laidOut.pages[0];
  EXPECT_EQ(TextsOf(page, PageTextStyle::kTitle), std::vector<std::string>{"Orders"});
  const auto smith = std::find_if(page.texts.begin(), page.texts.end(),
                                  [](const PageText& text) { return text.text == "Smith"; });
  ASSERT_NE(smith, page.texts.end());
  EXPECT_EQ(smith->x, 1000 + 1250);
  EXPECT_EQ(smith->y, 500 + 600);
}

TEST(ReportLayout, TellsOfEachBandBeforeItIsLaidOut) {
  Orders orders;
  std::vector<ReportValue> values;
  RunReport(OrdersTemplate(1800), values, orders.Hooks());
  // This stretch runs across a page break: the old page's footer comes before the next page's
  // header and row. At a height of 1800 a page holds one row, so three rows bring two such breaks.
  const std::vector<ReportNotification> page = {kNotifyBeforePageFooter, kNotifyBeforePageHeader,
                                                kNotifyBeforeDetail};
  std::vector<ReportNotification> expected = {kNotifyBeforeReportHeader, kNotifyBeforePageHeader,
                                              kNotifyBeforeDetail};
  expected.insert(expected.end(), page.begin(), page.end());
  expected.insert(expected.end(), page.begin(), page.end());
  expected.insert(expected.end(), {kNotifyBeforeReportFooter, kNotifyBeforePageFooter});
  EXPECT_EQ(orders.told, expected);
}

TEST(ReportLayout, GivesOnePageWithoutRows) {
  std::vector<ReportValue> values;
  // The fetch answers false at once, so the run does without the other two callbacks.
  const LaidOutReport laidOut =
      RunReport(OrdersTemplate(11000), values, {.fetch = [](HWND, bool) { return false; }});
  ASSERT_EQ(laidOut.pages.size(), 1u);
  EXPECT_TRUE(laidOut.rows.empty());
  EXPECT_EQ(TextsOf(laidOut.pages[0], PageTextStyle::kPlain), std::vector<std::string>{"Page 1"});
}

// A bitmap file of two pixels, red and blue.
std::string TwoPixelBitmap() {
  ByteVector file = {'B', 'M'};
  // The whole file has 62 bytes: 14 of file header, 40 of picture header and 8 of pixels.
  AppendU32(file, 14 + 40 + 8);
  AppendU32(file, 0);
  AppendU32(file, 14 + 40);
  for (uint32_t field : {40u, 2u, 1u}) AppendU32(file, field);
  AppendU16(file, 1);
  AppendU16(file, 24);
  for (int i = 0; i < 6; ++i) AppendU32(file, 0);
  // Pixels are stored blue, green, red, so 0, 0, 255 is the red one. Two zeros fill the row's six
  // bytes up to eight, because rows end on a multiple of four.
  for (uint8_t byte : {0, 0, 255, 255, 0, 0, 0, 0}) file.push_back(byte);
  return std::string(file.begin(), file.end());
}

TEST(ReportLayout, ShowsBitmapObjectsAsPictures) {
  const std::string bitmap = TwoPixelBitmap();
  const std::shared_ptr<const Image> picture = ReportValuePicture({kVarObject, {}, bitmap});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size, (SIZE{2, 1}));
  // The first cut falls inside the picture header. The second, at 60 of 62 bytes, keeps both
  // pixels and loses just the row's padding, which is enough to be refused.
  for (const std::string& damaged : {bitmap.substr(0, 20), bitmap.substr(0, 60), std::string("BM")})
    EXPECT_FALSE(ReportValuePicture({kVarObject, {}, damaged})) << damaged.size();
  EXPECT_FALSE(ReportValuePicture({kVarString, {}, bitmap})) << "a String is text";
}

TEST(ReportLayout, ShowsValuesAsText) {
  const NumberValue due = DateFromParts({.year = 2024, .month = 3, .day = 9});
  EXPECT_EQ(ReportValueText({kVarNumber, NumFromText("-12.50")}), "-12.5");
  // A number without a value gives empty text, not a zero.
  EXPECT_EQ(ReportValueText({kVarNumber}), "");
  EXPECT_FALSE(ReportValueText({kVarDateTime, due}).empty());
  EXPECT_EQ(ReportValueText({kVarString, {}, "Smith"}), "Smith");
  EXPECT_EQ(ReportValueText({kVarObject, {}, "\x89PNG"}), "");
}

}  // namespace
}  // namespace parlotte::reports

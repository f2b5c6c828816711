/*
 * Checks the template file format from both ends: by writing and reading templates directly, and
 * by sending an engine window the messages that build and save one. The direct tests damage a good
 * file byte by byte and expect the reader to refuse it, with the check sum renewed where another
 * check is meant to catch the fault. The message tests add inputs, lay them out in a table or by
 * default, save to a scratch path and load the result again. Layout follows the adding of inputs,
 * since the columns are matched to inputs already there.
 */
#include "support/reports/report_template.h"

#include <gtest/gtest.h>

#include "base/crc32.h"
#include "harness/base/test_files.h"
#include "harness/platform/desktop.h"
#include "platform/user/user.h"

namespace parlotte::reports {
namespace {

ReportTemplate Orders() {
  ReportTemplate report;
  report.page = {8500, 11000, 1250, 1250, 1000, 1000};
  report.title = "Orders";
  report.flags = kTableColumnTitles | kTablePageNumbers;
  // The third variable is not an input, so the lookups have something to leave out.
  report.variables = {{"Number", kVarNumber, true},
                      {"Customer", kVarString, true},
                      {"Printed", kVarDateTime, false}};
  report.items = {{kObjectDetail, 1, 0, 1000, kAlignRight, "No."},
                  {kObjectDetail, 2, 1250, 3000, kAlignLeft, "Customer"},
                  {kObjectPageFooter, 3, 0, 2000, kAlignLeft, ""}};
  return report;
}

void ExpectSame(const ReportTemplate& read, const ReportTemplate& written) {
  EXPECT_EQ(read.page.width, written.page.width);
  EXPECT_EQ(read.page.bottomMargin, written.page.bottomMargin);
  EXPECT_EQ(read.title, written.title);
  EXPECT_EQ(read.flags, written.flags);
  // The loops index both lists by one count, so the sizes must agree first. A failed ASSERT leaves
  // this function only; the calling test goes on.
  ASSERT_EQ(read.variables.size(), written.variables.size());
  for (size_t i = 0; i < read.variables.size(); ++i) {
    EXPECT_EQ(read.variables[i].name, written.variables[i].name);
    EXPECT_EQ(read.variables[i].type, written.variables[i].type);
    EXPECT_EQ(read.variables[i].isInput, written.variables[i].isInput);
  }
  ASSERT_EQ(read.items.size(), written.items.size());
  for (size_t i = 0; i < read.items.size(); ++i) {
    EXPECT_EQ(read.items[i].band, written.items[i].band);
    EXPECT_EQ(read.items[i].variable, written.items[i].variable);
    EXPECT_EQ(read.items[i].position, written.items[i].position);
    EXPECT_EQ(read.items[i].width, written.items[i].width);
    EXPECT_EQ(read.items[i].alignment, written.items[i].alignment);
    EXPECT_EQ(read.items[i].title, written.items[i].title);
  }
}

// Changes a byte and seals the file again, so that only the reader's checks can find the fault.
ByteVector Resealed(ByteVector bytes, size_t offset, uint8_t value) {
  bytes[offset] = value;
  // The last four bytes hold the check sum of those before them. The old sum is cut off first so
  // that it does not count towards the new one.
  bytes.resize(bytes.size() - 4);
  AppendU32(bytes, ~Crc32Update(bytes));
  return bytes;
}

TEST(ReportTemplates, ReadBackWhatWasWritten) {
  const ReportTemplate written = Orders();
  const ByteVector bytes = WriteReportTemplate(written);
  EXPECT_EQ(ConstBytes(bytes).First(4).Chars(), "VRPT");
  const std::optional<ReportTemplate> read = ReadReportTemplate(bytes);
  ASSERT_TRUE(read);
  ExpectSame(*read, written);
  // Variables are numbered from 1, which leaves 0 to mean not found. InputAt takes an index from 0
  // and answers such a number, so index 1 gives variable 2.
  EXPECT_EQ(read->FindInput("Customer"), 2);
  EXPECT_EQ(read->FindInput("Printed"), 0);  // A variable, but no input.
  EXPECT_EQ(read->InputAt(1), 2);
  EXPECT_EQ(read->InputCount(), 2);
}

TEST(ReportTemplates, RefuseDamage) {
  const ByteVector good = WriteReportTemplate(Orders());
  // Runs from an empty file to one that lacks just its last byte.
  for (size_t length = 0; length < good.size(); ++length)
    EXPECT_FALSE(ReadReportTemplate(ConstBytes(good).First(length))) << "cut to " << length;
  ByteVector flipped = good;
  flipped[30] ^= 0x01;
  EXPECT_FALSE(ReadReportTemplate(flipped)) << "a text byte changed under the check sum";

  // The title "Orders" ends at 30; the first variable follows.
  struct Case {
    size_t offset;
    uint8_t value;
    const char* fault;
  };
  // Numbers of two bytes have their low byte first, so 7, 11 and 21 are high bytes. The width 8500
  // (0x2134) becomes 0x0034 = 52, the left margin 1250 (0x04E2) becomes 0x70E2 = 28898, and the
  // count of 3 variables becomes 0x0203 = 515.
  for (auto [offset, value, fault] :
       {Case{0, 'X', "magic"}, Case{4, 2, "version"}, Case{7, 0, "page narrower than an inch"},
        Case{11, 0x70, "left margin wider than the page"},
        Case{21, 0x02, "more than 500 variables"}, Case{24, 200, "title longer than 128"},
        Case{31, 2, "variable type 2"}, Case{32, 0x80, "unknown variable flag"},
        Case{33, 0, "empty variable name"}, Case{33, 40, "variable name longer than 32"}}) {
    EXPECT_FALSE(ReadReportTemplate(Resealed(good, offset, value))) << fault;
  }
  ByteVector extra = good;
  // The new byte goes in ahead of the check sum. Writing 'V' at offset 0 leaves that byte as it
  // was, so the call below serves just to renew the sum.
  extra.insert(extra.end() - 4, 0);
  EXPECT_FALSE(ReadReportTemplate(Resealed(extra, 0, 'V'))) << "a byte after the last item";
}

TEST(ReportTemplates, ItemsMustNameVariablesAndBands) {
  ReportTemplate report = Orders();
  // The variables are numbered 1 to 3, so 4 names none of them.
  report.items[0].variable = 4;
  EXPECT_FALSE(ReadReportTemplate(WriteReportTemplate(report)));
  report = Orders();
  report.items[0].band = ReportObject{64};
  EXPECT_FALSE(ReadReportTemplate(WriteReportTemplate(report)));
  report = Orders();
  // Each number fits in a signed 16-bit integer, but the right edge, 0x7000 + 0x1000 = 0x8000, is
  // one more than its largest value, 0x7FFF.
  report.items[0].position = 0x7000;
  report.items[0].width = 0x1000;
  EXPECT_FALSE(ReadReportTemplate(WriteReportTemplate(report)));
}

// The messages that make a template, in the order that a program sends them.
class TemplateMaking : public testing::Test {
 protected:
  void SetUp() override {
    // The classes must be registered before a window of one can be created. The page set here is
    // the one that the saved template carries.
    RegisterReportClasses();
    engine_ = CreateWindow({.className = kReportEngineClass, .text = kReportEngineName});
    ASSERT_TRUE(engine_);
    const ReportPage page{8500, 11000, 1250, 1250, 1000, 1000};
    EXPECT_TRUE(SendMessage(engine_, kRptSetPage, 0, &page));
    EXPECT_TRUE(SendMessage(engine_, kRptNewTemplate));
  }
  void TearDown() override { DestroyWindow(engine_); }

  // Answers the new input's number, counted from 1, or 0 if the engine refuses its name or type.
  int Add(std::string name, ReportVarType type) {
    const ReportItemRecord item{.name = name, .type = type};
    return SendMessage(engine_, kRptAddInput, 0, &item).number();
  }

  // Members are destroyed in reverse order, so the desktop goes before the scratch home. TearDown
  // has destroyed the engine window by then.
  ScratchHome home_;
  TestDesktop desktop_;
  HWND engine_{};
};

TEST_F(TemplateMaking, SavesTheInputsInTheDetailBand) {
  EXPECT_EQ(Add("Number", kVarNumber), 1);
  EXPECT_EQ(Add("Customer", kVarString), 2);
  EXPECT_EQ(Add("Due", kVarDateTime), 3);
  EXPECT_EQ(Add("Customer", kVarString), 0) << "a second variable of one name";
  EXPECT_EQ(Add("Handle", ReportVarType{2}), 0) << "no such type";

  ReportItemRecord back;
  // The answer is the input's type, while the record receives its name. Refused inputs take no
  // number, so 4 lies past the last one and gives 0.
  EXPECT_EQ(SendMessage(engine_, kRptGetInput, 2, &back).number(), kVarString);
  EXPECT_EQ(back.name, "Customer");
  EXPECT_EQ(SendMessage(engine_, kRptGetInput, 4, &back).number(), 0);

  std::vector<ReportObject> bands;
  // Answering false ends the listing, so it stops at the detail band and bands after that are not
  // reported.
  const ReportEnumProc collect = [&](ReportObject band) {
    bands.push_back(band);
    return band != kObjectDetail;
  };
  SendMessage(engine_, kRptEnumObjects, 0, &collect);
  EXPECT_EQ(bands, (std::vector<ReportObject>{kObjectPageHeader, kObjectDetail}));
  EXPECT_TRUE(SendMessage(engine_, kRptSetLayoutBand, kObjectDetail));

  // Starts from the engine's own table flags and adds the rule, so that the other settings stay as
  // they are.
  ReportTableBlock table{
      .title = "Orders",
      .flags = static_cast<uint16_t>(SendMessage(engine_, kRptGetTableFlags).number() |
                                     kTableRuleUnderTitles)};
  // There is one column for each input, in the order in which they were added.
  table.columns = {{250, 600, kAlignRight, "No."},
                   {1100, 2000, kAlignLeft, "Customer"},
                   {3350, 1200, kAlignLeft, "Due"}};
  EXPECT_TRUE(SendMessage(engine_, kRptLayOutTable, 0, &table));
  const std::string path = ScratchPath("drive_c/orders.rpt");
  EXPECT_TRUE(SendMessage(engine_, kRptSave, 0, path));

  const std::optional<ReportTemplate> saved = LoadReportTemplate(path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->title, "Orders");
  EXPECT_EQ(saved->page.leftMargin, 1250);
  EXPECT_TRUE(saved->flags & kTableRuleUnderTitles);
  ASSERT_EQ(saved->items.size(), 3u);
  EXPECT_EQ(saved->items[0].alignment, kAlignRight);
  EXPECT_EQ(saved->items[1].position, 1100);
  EXPECT_EQ(saved->items[2].title, "Due");
  EXPECT_EQ(saved->InputCount(), 3);
}

TEST_F(TemplateMaking, LaysOutInputsSideBySideByDefault) {
  Add("Number", kVarNumber);
  Add("Customer", kVarString);
  // No table is given here, so the column titles come from the names of the inputs.
  EXPECT_TRUE(SendMessage(engine_, kRptLayOutDefault));
  const std::string path = ScratchPath("drive_c/plain.rpt");
  EXPECT_TRUE(SendMessage(engine_, kRptSave, 0, path));
  const std::optional<ReportTemplate> saved = LoadReportTemplate(path);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->items[0].title, "Number");
  // Strictly greater, so the columns must have a gap between them and not just touch.
  EXPECT_GT(saved->items[1].position, saved->items[0].position + saved->items[0].width);
  EXPECT_FALSE(SendMessage(engine_, kRptSave, 0, ScratchPath("no/such/folder/x.rpt")));
}

}  // namespace
}  // namespace parlotte::reports

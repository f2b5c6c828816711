/*
 * Fills pages from top to bottom, moving y_ down as lines are placed, and returns them with the
 * input values of the rows as text. For each fetched row, Run breaks the page if needed, reads the
 * inputs and places the detail band. Bands read the shared values at the moment they are placed,
 * so the order of callbacks and placing decides what a page shows.
 */
#include "support/reports/report_layout.h"

#include <algorithm>

#include "base/bytes.h"
#include "platform/gdi/bitmap.h"
#include "support/formats/date_format.h"

namespace parlotte::reports {
namespace {

constexpr std::string_view kPageWord = "Page ";

// A bitmap file: "BM", then at 10 where its rows start; the info header follows the 14 bytes.
constexpr std::string_view kBitmapSignature = "BM";
constexpr size_t kBitsOffsetField = 10;
constexpr size_t kBitmapFileHeaderSize = 14;

bool HasItems(const ReportTemplate& report, ReportObject band) {
  return std::any_of(report.items.begin(), report.items.end(),
                     [band](const ReportItem& item) { return item.band == band; });
}

// The flag alone is not enough: when no detail item has a title, the line is left out and its rule
// with it.
bool HasColumnTitles(const ReportTemplate& report) {
  if (!(report.flags & kTableColumnTitles)) return false;
  return std::any_of(report.items.begin(), report.items.end(), [](const ReportItem& item) {
    return item.band == kObjectDetail && !item.title.empty();
  });
}

// Lays out one report: the page being filled and where its next line goes.
class Layout {
 public:
  Layout(const ReportTemplate& report, std::vector<ReportValue>& values,
         const ReportRunHooks& hooks)
      : report_(report), values_(values), hooks_(hooks) {}

  LaidOutReport Run();

 private:
  int Left() const { return report_.page.leftMargin; }
  int PrintedWidth() const {
    return report_.page.width - report_.page.leftMargin - report_.page.rightMargin;
  }
  // The limit for detail lines. On the default page, footer items make it 11000 - 1000 - 200 =
  // 9800; without them it is 10000.
  int FooterTop() const {
    const int footer = HasItems(report_, kObjectPageFooter) ? kRptLineHeight : 0;
    return report_.page.height - report_.page.bottomMargin - footer;
  }
  ReportPageImage& Page() { return result_.pages.back(); }

  void Notify(ReportNotification code) {
    if (hooks_.notify) hooks_.notify(code);
  }
  void StartPage();
  void EndPage();
  void PlaceTitleLine();
  void PlaceColumnTitles();
  void PlaceBand(ReportObject band, PageTextStyle style = PageTextStyle::kPlain);
  std::string ItemText(const ReportItem& item) const;
  void ReadInputs();

  const ReportTemplate& report_;
  std::vector<ReportValue>& values_;
  const ReportRunHooks& hooks_;
  LaidOutReport result_;
  int y_ = 0;
};

// The title and the page number share one line, at its left and right ends, so y_ moves once for
// both and stays put when neither shows.
void Layout::PlaceTitleLine() {
  const bool showTitle = !report_.title.empty() &&
                         (result_.pages.size() == 1 || (report_.flags & kTableTitleOnEveryPage));
  const bool showNumber = report_.flags & kTablePageNumbers;
  if (!showTitle && !showNumber) return;
  if (showTitle) {
    Page().texts.push_back(
        {Left(), y_, PrintedWidth(), kAlignLeft, PageTextStyle::kTitle, report_.title});
  }
  if (showNumber) {
    Page().texts.push_back({Left(), y_, PrintedWidth(), kAlignRight, PageTextStyle::kPlain,
                            std::string(kPageWord) + std::to_string(result_.pages.size())});
  }
  y_ += kRptTitleLineHeight;
}

void Layout::PlaceColumnTitles() {
  if (!HasColumnTitles(report_)) return;
  for (const ReportItem& item : report_.items) {
    if (item.band != kObjectDetail || item.title.empty()) continue;
    Page().texts.push_back({Left() + item.position, y_, item.width, item.alignment,
                            PageTextStyle::kColumnTitle, item.title});
  }
  y_ += kRptLineHeight;
  if (report_.flags & kTableRuleUnderTitles) Page().rules.push_back({Left(), y_, PrintedWidth()});
}

void Layout::PlaceBand(ReportObject band, PageTextStyle style) {
  if (!HasItems(report_, band)) return;
  for (const ReportItem& item : report_.items) {
    if (item.band != band) continue;
    PageText& text = Page().texts.emplace_back(
        PageText{Left() + item.position, y_, item.width, item.alignment, style, ItemText(item)});
    if (item.variable) text.picture = ReportValuePicture(values_[item.variable - 1]);
  }
  y_ += kRptLineHeight;
}

// The page is added first because Page() means the last one and the page number is their count.
// The notification precedes the bands, so a value changed during it still shows in the header.
void Layout::StartPage() {
  result_.pages.emplace_back();
  y_ = report_.page.topMargin;
  Notify(kNotifyBeforePageHeader);
  PlaceTitleLine();
  PlaceBand(kObjectPageHeader);
  PlaceColumnTitles();
  y_ += kRptHeaderGap;
}

void Layout::EndPage() {
  Notify(kNotifyBeforePageFooter);
  y_ = FooterTop();
  PlaceBand(kObjectPageFooter);
}

// A header or footer item without a variable is a label.
std::string Layout::ItemText(const ReportItem& item) const {
  if (item.variable) return ReportValueText(values_[item.variable - 1]);
  return item.band == kObjectDetail ? "" : item.title;
}

void Layout::ReadInputs() {
  std::vector<std::string>& row = result_.rows.emplace_back();
  for (size_t i = 0; i < report_.variables.size(); ++i) {
    if (!report_.variables[i].isInput) continue;
    ReportValue& value = values_[i];
    // Cleared so that a row cannot show the value of the one before, and cleared again when the
    // callback declines, which drops whatever it wrote.
    value = ReportValue{report_.variables[i].type};
    // The callback gets the variable's number among all variables, not among the inputs: an input
    // that stands second in the template is number 2, even if it comes first in the row.
    if (hooks_.input && !hooks_.input(hooks_.report, value, static_cast<int>(i + 1))) {
      value = ReportValue{report_.variables[i].type};
    }
    row.push_back(ReportValueData(value));
  }
}

LaidOutReport Layout::Run() {
  Notify(kNotifyBeforeReportHeader);
  StartPage();
  const int headerBottom = y_;  // A page holds at least one line, however small it is.
  bool more = hooks_.fetch && hooks_.fetch(hooks_.report, true);
  while (more) {
    // On a default page with nothing but details, lines start at 1100 and the 44th, at 9700, is
    // the last, since 9900 + 200 passes 10000. The break comes before ReadInputs, so the footer
    // and the next page's header are placed while the inputs still hold the previous row.
    if (y_ + kRptLineHeight > FooterTop() && y_ > headerBottom) {
      EndPage();
      StartPage();
    }
    Notify(kNotifyBeforeDetail);
    ReadInputs();
    PlaceBand(kObjectDetail);
    more = hooks_.fetch(hooks_.report, false);
  }
  Notify(kNotifyBeforeReportFooter);
  EndPage();
  return std::move(result_);
}

}  // namespace

LaidOutReport RunReport(const ReportTemplate& report, std::vector<ReportValue>& values,
                        const ReportRunHooks& hooks) {
  // Items index the values by variable number, so there must be one for each; added ones have no
  // type and show as nothing.
  values.resize(report.variables.size());
  return Layout(report, values, hooks).Run();
}

std::string ReportValueText(const ReportValue& value) {
  const bool isNumeric = value.type == kVarNumber || value.type == kVarDateTime;
  // A Number with the text "5.00 net" shows that on the page, while its row gets what
  // ReportValueData makes of the number.
  if (isNumeric && !value.text.empty()) return value.text;
  return ReportValueData(value);
}

std::string ReportValueData(const ReportValue& value) {
  switch (value.type) {
    case kVarNumber: return NumToText(value.number);
    case kVarDateTime:
      return FormatDateTime(value.number, DateKindOf(value.number), FmtDefaultProfile());
    case kVarString: return value.text;
    // An object leaves an empty field, so the values after it keep their columns in the row.
    case kVarObject:
    case kVarNone: return "";
  }
  return "";
}

}  // namespace parlotte::reports

namespace parlotte::reports {

std::shared_ptr<const Image> ReportValuePicture(const ReportValue& value) {
  if (value.type != kVarObject || !value.text.starts_with(kBitmapSignature)) return nullptr;
  try {
    const ConstBytes file = AsBytes(value.text);
    const size_t bitsAt = file.U32(kBitsOffsetField);
    // A start below 14 would make the length on the next line wrap around. With rows at 54, the
    // info is the 40 bytes from 14 on and the rest is pixels.
    if (bitsAt < kBitmapFileHeaderSize || bitsAt > file.size()) return nullptr;
    const ConstBytes info = file.Sub(kBitmapFileHeaderSize, bitsAt - kBitmapFileHeaderSize);
    std::optional<Image> image =
        DecodeDib({info.data(), info.size()}, {file.data() + bitsAt, file.size() - bitsAt});
    return image ? std::make_shared<const Image>(std::move(*image)) : nullptr;
  } catch (const DamagedData&) {
    return nullptr;
  }
}

}  // namespace parlotte::reports

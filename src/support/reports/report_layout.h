// Running a report: its rows come from the fetch callback and their values from the input
// callback, and are laid out on pages under a page header, with page footers and page breaks.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/image.h"
#include "support/reports/report_protocol.h"
#include "support/reports/report_template.h"

namespace parlotte::reports {

// Heights of the lines of a page, in thousandths of an inch.
inline constexpr int kRptTitleLineHeight = 300;
inline constexpr int kRptLineHeight = 200;
inline constexpr int kRptHeaderGap = 100;  // Between the page header and the first detail line.

enum class PageTextStyle { kPlain, kTitle, kColumnTitle };

// A text on a page, at a place measured from the paper's corner in thousandths of an inch.
struct PageText {
  int x = 0;
  int y = 0;  // Top of its line.
  int width = 0;
  ReportAlignment alignment = kAlignLeft;
  PageTextStyle style = PageTextStyle::kPlain;
  std::string text;
  std::shared_ptr<const Image> picture;  // Of an object value, in place of the text.
};

// A horizontal rule.
struct PageRule {
  int x = 0;
  int y = 0;
  int width = 0;
};

struct ReportPageImage {
  std::vector<PageText> texts;
  std::vector<PageRule> rules;
};

struct LaidOutReport {
  std::vector<ReportPageImage> pages;          // At least one.
  std::vector<std::vector<std::string>> rows;  // The input values of each row, as text.
};

struct ReportRunHooks {
  ReportFetchProc fetch;
  ReportInputProc input;
  std::function<void(ReportNotification)> notify;
  HWND report{};
};

// `values` holds a value for each variable of the template; the inputs' are replaced row by row.
LaidOutReport RunReport(const ReportTemplate& report, std::vector<ReportValue>& values,
                        const ReportRunHooks& hooks);

// A value as a page shows it.
std::string ReportValueText(const ReportValue& value);
// A value as data, in the engine's own form: a Number or Date/Time without the program's text.
std::string ReportValueData(const ReportValue& value);
// The picture of an object value that holds a bitmap file; null for anything else.
std::shared_ptr<const Image> ReportValuePicture(const ReportValue& value);

}  // namespace parlotte::reports

// Drawing a page on any device, and printing a report to the printer or to a text file.
#include <cmath>
#include <string>

#include "platform/dialogs/printer_dialog.h"
#include "platform/gdi/default_printer.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/printer.h"
#include "platform/kernel/files.h"
#include "platform/user/message_box.h"
#include "resources/string_id.h"
#include "support/reports/report_session.h"

namespace parlotte::reports {
namespace {

// Whole division gives 13, so 10 points are 130 thousandths and 14 points 182. At 300 dots per
// inch, a scale of 0.3, the fonts come to 39 and 55 dots.
constexpr int kThousandthsPerPoint = 1000 / 72;  // Near enough for choosing a font's size.
constexpr int kPlainPoints = 10;
constexpr int kTitlePoints = 14;
constexpr std::string_view kReportFace = "Arial";

// Text files: a column is a tenth of an inch, and pages are parted by a form feed.
constexpr int kThousandthsPerColumn = 100;
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kFormFeed = '\f';
constexpr char kTab = '\t';

int Scaled(int thousandths, double scale) {
  return static_cast<int>(std::lround(thousandths * scale));
}

HFONT CreateReportFont(PageTextStyle style, double scale) {
  LOGFONT font;
  font.lfFaceName = kReportFace;
  const int points = style == PageTextStyle::kTitle ? kTitlePoints : kPlainPoints;
  // A negative height asks GDI for the height of the characters rather than of their cell. Zero
  // would mean a default size, so even a tiny scale gives 1.
  font.lfHeight = -std::max(1, Scaled(points * kThousandthsPerPoint, scale));
  font.lfWeight = style == PageTextStyle::kPlain ? FW_NORMAL : FW_BOLD;
  return CreateFontIndirect(font);
}

unsigned AlignmentFormat(ReportAlignment alignment) {
  switch (alignment) {
    case kAlignCenter: return DT_CENTER;
    case kAlignRight: return DT_RIGHT;
    case kAlignLeft: return DT_LEFT;
  }
  return DT_LEFT;
}

// Cuts the wanted range to the pages there are. With 3 pages, 1 to 32767 becomes 1 to 3, while 5
// to 9 becomes 5 to 3, which callers must take as empty.
std::pair<int, int> PageRange(const ReportSession& session, int first, int last) {
  return {std::max(first, 1), std::min(last, session.PageCount())};
}

// The spooler's code of a job that failed, or 0.
struct PrintOutcome {
  ReportPrintResult result = kPrintDone;
  int spoolerError = 0;
};

PrintOutcome PrintPages(HDC dc, const ReportSession& session, const ReportPrintRecord& record) {
  const auto [first, last] = PageRange(session, record.firstPage, record.lastPage);
  // Tested before StartDoc, so an empty range starts no print job.
  if (first > last) return {kPrintDone};
  if (const int started = StartDoc(dc, session.title.empty() ? kUntitledReport : session.title);
      started < 0) {
    return {kPrintFailed, started};
  }
  Escape(dc, DRAFTMODE, record.draft ? 1 : 0);
  const double scale = GetDeviceCaps(dc, LOGPIXELSX) / 1000.0;
  // Places on a page count from the paper's corner, but the printer's origin is the corner of its
  // printable area; the negative offset brings the two together.
  const POINT offset = GetPrintingOffset(dc);
  // Copies go out as whole sets, pages 1 2 3 and then 1 2 3 again, and a count of 0 still prints
  // one.
  for (int copy = 0; copy < std::max(record.copies, 1); ++copy) {
    for (int page = first; page <= last; ++page) {
      DrawReportPage(dc, session.laidOut->pages[page - 1], {-offset.x, -offset.y}, scale);
      if (const int sent = Escape(dc, NEWFRAME); sent < 0) {
        Escape(dc, ABORTDOC);
        return {kPrintFailed, sent};
      }
    }
  }
  const int ended = Escape(dc, ENDDOC);
  return ended < 0 ? PrintOutcome{kPrintFailed, ended} : PrintOutcome{kPrintPrinted};
}

// The printing error that fits the failure, as a form's print reports it.
StringId PrintErrorText(const PrintOutcome& outcome) {
  // An outcome without a spooler code, such as a missing printer, has 0 here and gets the general
  // message.
  switch (outcome.spoolerError) {
    case SP_OUTOFMEMORY: return StringId::kPrintNoMemory;
    case SP_OUTOFDISK: return StringId::kPrintNoDiskSpace;
    default: return StringId::kCannotPrint;
  }
}

// The page as lines of text, each text at the column of its place.
std::string PageAsText(const ReportPageImage& page) {
  std::vector<std::string> lines;
  for (const PageText& text : page.texts) {
    const size_t line = static_cast<size_t>(std::max(text.y, 0) / kRptLineHeight);
    if (lines.size() <= line) lines.resize(line + 1);
    const size_t width = static_cast<size_t>(text.width / kThousandthsPerColumn);
    // Cutting the text to its item keeps the subtractions below from going under zero. An item
    // 1500 wide has 15 columns, so "12.50" aligned right starts 10 columns into it.
    std::string shown = text.text.substr(0, width);
    size_t column = static_cast<size_t>(text.x / kThousandthsPerColumn);
    if (text.alignment == kAlignRight) column += width - shown.size();
    if (text.alignment == kAlignCenter) column += (width - shown.size()) / 2;
    std::string& target = lines[line];
    // Items may come in any order, so the line is only lengthened, never cut; where two overlap,
    // the later one overwrites the earlier.
    if (target.size() < column + shown.size()) target.resize(column + shown.size(), ' ');
    target.replace(column, shown.size(), shown);
  }
  std::string out;
  // Trailing blanks are dropped. For a blank line the search gives npos, and adding 1 wraps it to
  // 0, which leaves just the line end.
  for (const std::string& line : lines)
    out += line.substr(0, line.find_last_not_of(' ') + 1) + std::string(kLineEnd);
  return out;
}

std::string FormattedText(const ReportSession& session, int first, int last) {
  std::string out;
  for (int page = first; page <= last; ++page) {
    if (page > first) out += kFormFeed;
    out += PageAsText(session.laidOut->pages[page - 1]);
  }
  return out;
}

// Takes the input values of the whole run, not the placed pages, so a page range has no effect on
// this form.
std::string UnformattedText(const ReportSession& session) {
  std::string out;
  for (const std::vector<std::string>& row : session.laidOut->rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) out += kTab;
      out += row[i];
    }
    out += kLineEnd;
  }
  return out;
}

}  // namespace

RECT ReportTextBox(const PageText& text, POINT origin, double scale) {
  const int height = text.style == PageTextStyle::kTitle ? kRptTitleLineHeight : kRptLineHeight;
  return RECT::At(origin.x + Scaled(text.x, scale), origin.y + Scaled(text.y, scale),
                  Scaled(text.width, scale), Scaled(height, scale));
}

void DrawReportPage(HDC dc, const ReportPageImage& page, POINT origin, double scale) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kRgbBlack);
  // One pass for each style, so that a single font serves all texts of that style.
  for (PageTextStyle style :
       {PageTextStyle::kPlain, PageTextStyle::kTitle, PageTextStyle::kColumnTitle}) {
    const Owned<HFONT> font(CreateReportFont(style, scale));
    // Declared after the font and so destroyed before it, as GDI must not delete a font that is
    // still selected.
    const Selected<HFONT> selected(dc, font);
    for (const PageText& text : page.texts) {
      if (text.style != style) continue;
      const RECT box = ReportTextBox(text, origin, scale);
      if (text.picture) {
        DrawImage(dc, box, *text.picture);
        continue;
      }
      DrawText(dc, text.text, box,
               AlignmentFormat(text.alignment) | DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    }
  }
  // A rule is 10 thousandths thick but at least one device unit, or it would vanish at a small
  // scale: at 0.04 its thickness rounds to 0.
  for (const PageRule& rule : page.rules) {
    const int y = origin.y + Scaled(rule.y, scale);
    FillSolidRect(dc,
                  RECT::At(origin.x + Scaled(rule.x, scale), y, Scaled(rule.width, scale),
                           std::max(1, Scaled(10, scale))),
                  kRgbBlack);
  }
}

void PrintReport(HWND window, ReportSession& session, ReportPrintRecord& record) {
  // PrintPages reads laidOut without a test, so a report that has not run yet is run here first.
  if (!session.laidOut && !RunReportSession(window, session)) {
    record.result = kPrintNoTemplate;
    return;
  }
  const Owned<HDC> dc(PrtCreateDefaultPrinterDC());
  const PrintOutcome outcome = dc ? PrintPages(dc, session, record) : PrintOutcome{kPrintNoPrinter};
  record.result = outcome.result;
  // An empty page range leaves kPrintDone, which is no failure and brings up no message.
  const bool failed = record.result != kPrintPrinted && record.result != kPrintDone;
  if (failed && !(record.flags & kPrintNoErrors)) {
    MessageBox(record.caller, LoadString(PrintErrorText(outcome)),
               session.title.empty() ? kUntitledReport : session.title, MB_OK | MB_ICONEXCLAMATION);
  }
}

bool SetUpReportPrinter(HWND owner) {
  const PrinterName shown = PrtGetDefaultPrinter().value_or(PrinterName{});
  const std::optional<PrinterName> chosen = PrinterSetupDialog(owner, shown);
  return chosen && PrtSetDefaultPrinter(*chosen);
}

void PrintReportToFile(HWND window, ReportSession& session, ReportFileRecord& record) {
  if (!session.laidOut && !RunReportSession(window, session)) {
    record.result = kPrintNoTemplate;
    return;
  }
  const auto [first, last] = PageRange(session, record.firstPage, record.lastPage);
  const std::string text = record.kind == kFileUnformatted ? UnformattedText(session)
                                                           : FormattedText(session, first, last);
  // When no page lies in the range, the formatted text is empty but still goes to ReplaceFile, so
  // that alone does not count as a failure.
  if (record.path.empty() || !ReplaceFile(record.path, AsBytes(text))) {
    record.result = kPrintFailed;
    return;
  }
  record.result = kPrintDone;
}

}  // namespace parlotte::reports

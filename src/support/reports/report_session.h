// The state of a report window: its template, the values of its variables, its callbacks, and the
// pages of its last run. The engine window that makes templates keeps the same state.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/window.h"
#include "support/reports/report_layout.h"
#include "support/reports/report_protocol.h"
#include "support/reports/report_template.h"

namespace parlotte::reports {

// The name of a report whose template has no title.
inline constexpr std::string_view kUntitledReport = "Report";

enum class ReportZoom { kFit, kActual };

struct ReportSession {
  std::optional<ReportTemplate> report;
  ReportPage newPage;                       // For the next template made.
  ReportObject layoutBand = kObjectDetail;  // The band that a layout fills.
  // One for each variable. A run shares them, so that what the program sets as it hears of a band
  // shows in that band, and they outlive a window that is destroyed during the run.
  std::shared_ptr<std::vector<ReportValue>> values = std::make_shared<std::vector<ReportValue>>();
  ReportFetchProc fetch;
  ReportInputProc input;
  HWND viewer{};
  ReportNotifyProc notify;
  uint16_t options = 0;  // ReportViewerOption bits.
  std::string title;
  std::array<std::string, 3> dialogTexts;
  std::optional<LaidOutReport> laidOut;
  int page = 0;  // Shown, from 0.
  ReportZoom zoom = ReportZoom::kFit;
  POINT scroll{};  // Of the page at actual size, in pixels.
  // The shown page as it fits the window, kept while neither changes.
  std::shared_ptr<const Image> fitted;
  bool isUpdatingScrollBars = false;

  int PageCount() const { return laidOut ? static_cast<int>(laidOut->pages.size()) : 0; }
};

// The state of a report or engine window; null for any other.
ReportSession* FindReportSession(HWND window);

// Runs the report again from its first row. False without a template.
bool RunReportSession(HWND window, ReportSession& session);
// Answers kRptPrint and kRptPrintToFile.
void PrintReport(HWND window, ReportSession& session, ReportPrintRecord& record);
void PrintReportToFile(HWND window, ReportSession& session, ReportFileRecord& record);
// Lets the user choose the default printer, on which the reports print from then on. False when
// cancelled or when a name is left out.
bool SetUpReportPrinter(HWND owner);

// Draws a page with its corner at `origin`, `scale` pixels to a thousandth of an inch.
void DrawReportPage(HDC dc, const ReportPageImage& page, POINT origin, double scale);
// Where DrawReportPage puts a text.
RECT ReportTextBox(const PageText& text, POINT origin, double scale);

// Answers the engine's messages for a report or engine window.
LResult RouteReportMessage(HWND window, ReportSession& session, Message message, WParam wParam,
                           LParam lParam);

LResult ReportWindowProc(HWND window, Message message, WParam wParam, LParam lParam);
LResult ReportViewerProc(HWND window, Message message, WParam wParam, LParam lParam);
// Renews the viewer's page number after the report window has turned the page.
void ShowViewerPage(HWND viewer);
// Answers the viewer's commands for the report window.
bool RunReportCommand(HWND window, ReportSession& session, ReportCommand command, int page);

}  // namespace parlotte::reports

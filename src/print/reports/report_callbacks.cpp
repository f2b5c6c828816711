/*
 * Answers the report engine while a report runs: it passes events to the window that opened the
 * report, moves from row to row and supplies input values. Fetching and input share the report's
 * instance; in table mode the fetch only moves the row number, and the input request then loads
 * that row before it evaluates. When the viewer closes, the slot is released and the caller gets a
 * finish message. A window procedure for host forms resizes the viewers inside them.
 */
#include "print/reports/report_callbacks.h"

#include <iterator>

#include "language/interpreter/context.h"
#include "language/interpreter/dispatch.h"
#include "platform/user/placement.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "print/reports/report_slots.h"
#include "print/reports/report_values.h"
#include "services/non_local_exit.h"
#include "table/table.h"
#include "windows/app_messages.h"
#include "windows/columns.h"

namespace parlotte {
namespace {

// The engine's band events, in runs of codes, and the number that the application hears for the
// first code of each run (RPT_BeforePageHeader and on).
struct NotifyRun {
  uint16_t first;
  uint16_t last;
  uint32_t firstValue;
};
// The runs hold 8, 10 and 3 codes, so the application hears 1 to 8, 9 to 18 and 19 to 21 without a
// gap. A longer run would need the later first values moved.
constexpr NotifyRun kNotifyRuns[] = {
    {kNotifyBeforePageHeader, kNotifyBeforePageHeader + 7, 1},
    {kNotifyBeforeBreakHeader4, kNotifyBeforeBreakHeader4 + 9, 9},
    {kNotifyBeforeBreakFooter6, kNotifyBeforeBreakFooter6 + 2, 19},
};

std::optional<uint32_t> BandEventOf(ReportNotification code) {
  for (const NotifyRun& run : kNotifyRuns) {
    // Both ends belong to the run. The third code of the second run gives 9 + 2 = 11.
    if (code >= run.first && code <= run.last) return run.firstValue + (code - run.first);
  }
  return std::nullopt;
}

ReportInstance* FindByViewer(HWND viewer) {
  ReportInstance* report = RptFindByWindow(viewer);
  // The lookup also accepts windows other than the viewer, such as a host form, so the handle is
  // compared again.
  return report && report->viewer == viewer ? report : nullptr;
}

void Finish(ReportInstance* report) {
  // All that is needed after the release is copied here, since the report must not be touched once
  // its slot is gone.
  const HWND caller = report->caller;
  const HWND viewer = report->viewer;
  const bool printed = report->printed;
  BringWindowToTop(caller);
  ShowWindow(viewer, SW_HIDE);
  RptReleaseSlot(report);
  // Posted rather than sent, so the caller handles it from its queue, after this notification has
  // returned.
  PostMessage(caller, VEM_ReportFinish, Raw(viewer), printed ? 1 : 0);
}

bool FetchTableRow(ReportInstance& report, bool first) {
  if (first) {
    report.row = 0;
    // An answer of 4 means rows 0 to 4, so five rows; -1 means none.
    report.rows = std::max(SendMessage(report.caller, TBM_CountRows).number() + 1, 0);
  } else {
    ++report.row;
  }
  return report.row < report.rows;
}

bool Fetch(HWND reportWindow, bool first) {
  ReportInstance* report = RptFindByReportWindow(reportWindow);
  if (!report) return false;
  if (report->tableMode) return FetchTableRow(*report, first);
  // Both are copied before the dispatch, because application code may close the report during it.
  // The instance is not used again below.
  const HWND caller = report->caller;
  const WParam viewer = Raw(report->viewer);
  if (first) {
    const std::optional<int32_t> answer =
        ExecDispatchMessage(caller, VEM_ReportFetchInit, viewer, 0);
    // Only an explicit 0 stops the report here. A caller that gives no answer still goes on to its
    // first row.
    if (answer && *answer == 0) return false;
  }
  const std::optional<int32_t> answer = ExecDispatchMessage(caller, VEM_ReportFetchNext, viewer, 0);
  // Here no answer ends the rows just as 0 does, so a caller without a handler cannot keep the
  // report fetching forever.
  return answer && *answer != 0 && *answer != kNoMessageResult;
}

// A number or date of a table's column keeps the column's format on the page, as the table shows
// it in the fetched row.
void ShowAsColumnDoes(HWND column, ReportValue& value) {
  if (value.type != kVarNumber && value.type != kVarDateTime) return;
  if (IsWindow(column)) value.text = ColumnText(column);
}

bool GiveInput(HWND reportWindow, ReportValue& value, int variable) {
  ReportInstance* report = RptFindByReportWindow(reportWindow);
  if (!report) return false;
  const size_t place = variable > 0 ? static_cast<size_t>(variable) : 0;
  // Number 0, a number past the end and a variable joined to no input all get a cleared value.
  // That counts as success, so the report goes on.
  if (place >= report->inputOfVariable.size() || !report->inputOfVariable[place]) {
    RptClearReportValue(value);
    return true;
  }
  const size_t input = *report->inputOfVariable[place];
  // The table must stand on the report's current row before the evaluation, or the columns would
  // give another row's values.
  if (report->tableMode &&
      static_cast<FetchResult>(SendMessage(report->caller, TBM_FetchRow, 0, report->row).low()) !=
          FetchResult::kFetched) {
    return false;
  }
  bool given = false;
  const ExecContextScope scope(report->context);
  // If the evaluation exits early, the exit stops here and given stays false, so it does not pass
  // into the engine.
  ExcCatch([&] { given = RptToReportValue(report->inputs[input].Evaluate(), value); });
  // Columns are filled only in table mode, in the order of the inputs; otherwise the list is empty
  // and the text stays as converted.
  if (given && input < report->columns.size()) ShowAsColumnDoes(report->columns[input], value);
  return given;
}

}  // namespace

void RptViewerNotify(HWND viewer, ReportNotification code) {
  ReportInstance* report = FindByViewer(viewer);
  if (!report) return;
  if (const std::optional<uint32_t> event = BandEventOf(code)) {
    SendMessage(report->caller, VEM_ReportNotify, Raw(viewer), *event);
  } else if (code == kNotifyStart) {
    ExecDispatchMessage(report->caller, VEM_ReportStart, Raw(viewer), 0);
  } else if (code == kNotifyClosed) {
    Finish(report);
  }
}

ReportFetchProc* RptFetchCallback() {
  static ReportFetchProc callback = Fetch;
  return &callback;
}

ReportInputProc* RptInputCallback() {
  static ReportInputProc callback = GiveInput;
  return &callback;
}

LResult RptParentSubclassProc(HWND host, Message message, WParam wParam, LParam lParam) {
  ReportInstance* first = RptFindHostedBy(host);
  if (!first) return DefWindowProc(host, message, wParam, lParam);
  const LResult result = CallWindowProc(first->hostProc, host, message, wParam, lParam);
  if (message == WM_SIZE) {
    // Looked up after the host's own procedure has run, as that may have closed a report; first is
    // not used again.
    for (ReportInstance* report : RptAllHostedBy(host)) {
      MoveWindow(report->viewer, GetClientRect(host));
    }
  }
  return result;
}

}  // namespace parlotte

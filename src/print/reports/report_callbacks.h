// What the engine calls back while a report runs: its viewer's events, the next row, and the
// values of the inputs. Each finds its report afresh, since application code runs in between.
#pragma once

#include "support/reports/report_protocol.h"

namespace parlotte {

void RptViewerNotify(HWND viewer, ReportNotification code);

// They live as long as the program, so the engine may keep them.
ReportFetchProc* RptFetchCallback();
ReportInputProc* RptInputCallback();

// Keeps a hosted viewer as large as its host form's client area.
LResult RptParentSubclassProc(HWND host, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

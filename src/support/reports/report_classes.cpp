/*
 * Registers the window classes of the report viewer and engine together, so finding the viewer's
 * is enough to skip both.
 */
#include "platform/user/window_class.h"
#include "support/reports/report_protocol.h"
#include "support/reports/report_session.h"

namespace parlotte {

void RegisterReportClasses() {
  if (GetClassInfo(kReportViewerClass)) return;
  RegisterClass({.name = std::string(kReportViewerClass), .procedure = reports::ReportViewerProc});
  RegisterClass({.name = std::string(kReportEngineClass), .procedure = reports::ReportWindowProc});
}

}  // namespace parlotte

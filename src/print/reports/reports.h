// Reports: opening one to view or print, making a template, and reaching an open report's viewer
// and variables. The report engine does the rest.
#pragma once

#include <string>
#include <string_view>

#include "platform/user/handles.h"
#include "print/reports/report_errors.h"
#include "support/reports/report_protocol.h"

namespace parlotte {

struct ReportRequest {
  HWND caller{};  // in table mode, the table whose rows the report reads
  HWND host{};    // a form to show the viewer in, or null for a window of its own
  std::string_view templatePath;
  std::string_view outputPath;  // when printing to a file
  std::string_view inputNames;  // the application's variables, "dfName, nTotal"
  std::string_view inputItems;  // the report's variables they feed, ":NAME, :TOTAL"; or by order
  int copies = 1;
  uint16_t options = 0;  // RPT_Print... bits
  int firstPage = 1;
  int lastPage = 0x7FFF;
  bool view = false;
  bool tableMode = false;
  bool toFile = false;
  bool formatted = false;
};

// The viewer, or null after setting the error.
HWND RptOpenReport(const ReportRequest& request, RptErrorVariable& error);

struct TemplateRequest {
  std::string_view inputNames;
  std::string_view inputItems;
  bool layOutBand = false;  // lay the inputs out in the first detail band
  HWND table{};             // a table whose visible columns the layout shows, or null
  std::string_view path;
};

bool RptCreateTemplate(const TemplateRequest& request, RptErrorVariable& error);

// By its viewer or its host form.
bool RptCloseReport(HWND window);
// When a run ends, no report of it stays open.
void RptCloseAll();
// The slot of the report of a window, from 0, or -1.
int RptSlotOfWindow(HWND window);
HWND RptReportWindowOf(HWND window);

// The report variables of an open report, found by name. The variable must be of the value's type;
// an object's value is the bytes of an embedded object.
bool RptGetVariable(HWND window, std::string_view name, ReportValue& value);
bool RptSetVariable(HWND window, std::string_view name, const ReportValue& value);

}  // namespace parlotte

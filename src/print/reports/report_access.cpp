// Reaching an open report through its viewer or host form: closing it, and its variables.
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "print/reports/report_slots.h"
#include "print/reports/report_values.h"
#include "print/reports/reports.h"

namespace parlotte {
namespace {

// The report's variable of that name, when it has the type.
int VariableOfType(HWND report, std::string_view name, ReportVarType type) {
  const int variable = SendMessage(report, kRptFindVariable, 0, name).number();
  // Zero or less means that no variable was found, and it must not go on as a variable number.
  if (variable <= 0) return 0;
  const auto found = static_cast<ReportVarType>(
      SendMessage(report, kRptGetVariableType, static_cast<WParam>(variable)).low());
  // A variable of another type is treated just like an unknown name, so callers cannot tell the
  // two apart.
  return found == type ? variable : 0;
}

}  // namespace

bool RptCloseReport(HWND window) {
  const ReportInstance* report = RptFindByWindow(window);
  return report && DestroyWindow(report->viewer);
}

void RptCloseAll() {
  for (std::unique_ptr<ReportInstance>& slot : RptState().slots) {
    if (!slot) continue;
    // Copied first, because the instance must not be read once its slot is released.
    const HWND viewer = slot->viewer;
    RptReleaseSlot(slot.get());
    if (IsWindow(viewer)) DestroyWindow(viewer);
  }
}

int RptSlotOfWindow(HWND window) { return RptSlotNumber(window); }

HWND RptReportWindowOf(HWND window) {
  const ReportInstance* report = RptFindByWindow(window);
  return report ? report->report : HWND{};
}

// The caller sets value.type beforehand to say which type it expects. Asking for a number when the
// variable is a string gives false, and value stays as it was, since the request is never sent.
bool RptGetVariable(HWND window, std::string_view name, ReportValue& value) {
  const HWND report = RptReportWindowOf(window);
  const int variable = report ? VariableOfType(report, name, value.type) : 0;
  return variable &&
         SendMessage(report, kRptGetVariable, static_cast<WParam>(variable), &value).number() == 1;
}

bool RptSetVariable(HWND window, std::string_view name, const ReportValue& value) {
  const HWND report = RptReportWindowOf(window);
  const int variable = report ? VariableOfType(report, name, value.type) : 0;
  if (!variable) return false;
  // Works on a copy, so that the caller's text survives when an object's text is replaced by its
  // bytes.
  ReportValue given = value;
  if (value.type == kVarObject) {
    std::optional<std::string> bytes = RptObjectBytes(value.text);
    // Fails before anything is sent, so the report's variable keeps its old value.
    if (!bytes) return false;
    given.text = std::move(*bytes);
  }
  return SendMessage(report, kRptSetVariable, static_cast<WParam>(variable), &given).number() == 1;
}

}  // namespace parlotte

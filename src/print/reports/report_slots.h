// The open reports: at most ten at a time, each from its opening until its viewer closes or its
// print ends. The engine's callbacks find a report by its report window, the built-ins by its
// viewer or the form that hosts it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "language/interpreter/context.h"
#include "platform/user/message_value.h"
#include "print/reports/report_inputs.h"

namespace parlotte {

inline constexpr size_t kMostOpenReports = 10;

struct ReportInstance {
  HWND viewer{};
  HWND report{};               // inside the viewer
  HWND caller{};               // opened the report, and hears of it; in table mode the table
  HWND host{};                 // the form that holds the viewer as a child, or null
  WNDPROC hostProc = nullptr;  // the host's own procedure while the viewer keeps to its size
  std::vector<ReportInput> inputs;
  std::vector<HWND> columns;  // in table mode, the column that each input reads
  // For each report variable, from 1, the input that feeds it.
  std::vector<std::optional<size_t>> inputOfVariable;
  ExecContext context;  // in which the inputs are evaluated
  int row = 0;          // of a table report
  int rows = 0;
  bool printed = false;  // pages went out
  bool tableMode = false;
};

using ReportSlots = std::array<std::unique_ptr<ReportInstance>, kMostOpenReports>;

struct ReportState {
  ReportSlots slots;
};

ReportState& RptState();

// Nothing when all are taken.
ReportInstance* RptTakeSlot();
// Restores the host's procedure when no other report keeps to it, and empties the slot.
void RptReleaseSlot(ReportInstance* report);

ReportInstance* RptFindByReportWindow(HWND report);
// By its viewer, else by its host form.
ReportInstance* RptFindByWindow(HWND window);
// The first report that a form hosts, which holds the form's own procedure; then all of them.
ReportInstance* RptFindHostedBy(HWND host);
std::vector<ReportInstance*> RptAllHostedBy(HWND host);
// The slot's number from 0, or -1.
int RptSlotNumber(HWND window);

// Registers the viewer's and the engine's classes at the first report.
void RptLoadEngine();

}  // namespace parlotte

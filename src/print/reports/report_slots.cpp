/*
 * Keeps the open reports in a fixed array of owning pointers within the print state, where an
 * empty pointer marks a free slot. Taking a slot creates a ReportInstance in it, and the finders
 * hand out raw pointers that stay valid until RptReleaseSlot destroys the instance. Searches run
 * in slot order, so the lowest slot wins when several reports match.
 */
#include "print/reports/report_slots.h"

#include "platform/user/window.h"
#include "print/print_state.h"
#include "support/reports/report_protocol.h"

namespace parlotte {
namespace {

ReportSlots& Slots() { return RptState().slots; }

template <typename Test>
ReportInstance* FindFirst(Test test) {
  for (const std::unique_ptr<ReportInstance>& slot : Slots()) {
    if (slot && test(*slot)) return slot.get();
  }
  return nullptr;
}

}  // namespace

ReportState& RptState() { return *PrintGlobals().reports; }

ReportInstance* RptTakeSlot() {
  for (std::unique_ptr<ReportInstance>& slot : Slots()) {
    if (!slot) return (slot = std::make_unique<ReportInstance>()).get();
  }
  return nullptr;
}

void RptReleaseSlot(ReportInstance* report) {
  if (!report) return;
  // The host and its procedure are copied out first, because resetting the slot destroys the
  // report that holds them.
  const HWND host = report->host;
  const WNDPROC hostProc = report->hostProc;
  for (std::unique_ptr<ReportInstance>& slot : Slots()) {
    if (slot.get() == report) slot.reset();
  }
  // This search must follow the reset, or it could find the very report being released. The
  // procedure goes back only to a host that is still a window.
  if (hostProc && IsWindow(host) && !RptFindHostedBy(host)) SetWindowProc(host, hostProc);
}

ReportInstance* RptFindHostedBy(HWND host) {
  if (!host) return nullptr;
  // A report without a saved host procedure is passed over here, while RptAllHostedBy lists it
  // too.
  return FindFirst([&](const ReportInstance& r) { return r.host == host && r.hostProc; });
}

std::vector<ReportInstance*> RptAllHostedBy(HWND host) {
  std::vector<ReportInstance*> hosted;
  for (const std::unique_ptr<ReportInstance>& slot : Slots()) {
    if (slot && host && slot->host == host) hosted.push_back(slot.get());
  }
  return hosted;
}

ReportInstance* RptFindByReportWindow(HWND report) {
  if (!report) return nullptr;
  return FindFirst([&](const ReportInstance& r) { return r.report == report; });
}

ReportInstance* RptFindByWindow(HWND window) {
  if (!window) return nullptr;
  // Two passes rather than one joint test: a viewer match in a late slot must beat a host match in
  // an earlier one.
  if (ReportInstance* found =
          FindFirst([&](const ReportInstance& r) { return r.viewer == window; }))
    return found;
  return FindFirst([&](const ReportInstance& r) { return r.host == window; });
}

int RptSlotNumber(HWND window) {
  const ReportInstance* found = RptFindByWindow(window);
  for (size_t n = 0; found && n < Slots().size(); ++n) {
    if (Slots()[n].get() == found) return static_cast<int>(n);
  }
  return -1;
}

// The engine is part of the program, so it cannot fail to load as a library could.
void RptLoadEngine() { RegisterReportClasses(); }

}  // namespace parlotte

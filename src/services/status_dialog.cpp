/*
 * Runs the single status dialog, whose state lives in the shared services state. ProgressOpen
 * creates it hidden, and its procedure disables the other windows and zeroes the range. The
 * operation then sets a range, steps through it and calls ProgressPumpMessages, which drains the
 * queue now and then and reports a cancel. ProgressClose enables the windows again and destroys
 * the dialog.
 */
#include "services/status_dialog.h"

#include <algorithm>

#include "base/format.h"
#include "platform/kernel/clock.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/placement.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "resources/dialogs/status.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/state.h"

namespace parlotte {
namespace {

constexpr uint32_t kRedrawInterval = 250;
constexpr int kCallsPerPump = 50;

services::StatusDialog& Status() { return services::GetState().status; }

LResult STATUSDLGFN(HWND dialog, Message message, WParam wParam, LParam) {
  switch (message) {
    case WM_INITDIALOG:
      Status().others.emplace(dialog);
      // Since opening clears these, the range has to be set after ProgressOpen.
      Status().total = 0;
      Status().position = 0;
      return true;
    case WM_SETCURSOR:
      SetCursor(LoadCursor(HWND{wParam} == dialog ? IDC_WAIT : IDC_ARROW));
      return true;
    case WM_COMMAND: Status().cancelled = wParam == IDCANCEL; return true;
    // Clears the state however the dialog came to be destroyed, so no stale handle is left behind.
    case WM_NCDESTROY:
      Status().window = {};
      Status().others.reset();
      return false;
    default: return false;
  }
}

// A line of text that arrives without an operation leaves nothing to cancel.
void ProgressEnsureOpen() {
  // ProgressOpen also succeeds without a window when boxes are routed, hence the last test.
  if (Status().window || !ProgressOpen(kNoOwner) || !Status().window) return;
  SetDlgItemText(Status().window, IDCANCEL, "OK");
  ProgressShow();
}

void SetLine(uint16_t line, StringId text) {
  ProgressEnsureOpen();
  if (!Status().window) return;
  SetDlgItemText(Status().window, line, LoadString(text));
  UpdateWindow(GetDlgItem(Status().window, line));
}

// Lets windows paint and the Cancel button work, and throws all else away.
void DrainQueue(HWND dialog) {
  while (const std::optional<MSG> message = PeekMessage(PM_REMOVE)) {
    // Put back for the main loop, which would otherwise never learn that it should end.
    if (message->message == WM_QUIT) return PostQuitMessage(message->wParam);
    const bool isPaint = message->message == WM_PAINT || message->message == WM_PAINTICON;
    // The window's region stays invalid, so going on would fetch the same WM_PAINT again without
    // end.
    if (isPaint && Services().hooks.isEditorWindow(message->hwnd)) return;
    if (!isPaint && message->hwnd != GetDlgItem(dialog, IDCANCEL)) continue;
    if (IsDialogMessage(dialog, *message)) continue;
    TranslateMessage(*message);
    DispatchMessage(*message);
  }
}

// The counter is shown again only every so often, so that long operations are not slowed.
void CountStep() {
  services::StatusDialog& status = Status();
  ++status.steps;
  // Unsigned subtraction holds when the tick count wraps: from 0xFFFFFF00 to 0x10 is 272, enough
  // for a redraw.
  if (!status.window || GetTickCount() - status.lastRedraw < kRedrawInterval) return;
  SetDlgItemText(status.window, status_dialog::kCounter, Format("%lu", status.steps));
  status.lastRedraw = GetTickCount();
}

}  // namespace

bool ProgressOpen(HWND owner) {
  if (Services().boxRoute) return true;
  ProgressClose();
  Status().steps = 0;
  Status().pumpCalls = 0;
  Status().lastRedraw = GetTickCount();
  Status().window = CreateDialog(status_dialog::kTemplate, OwnerWindowChoose(owner), STATUSDLGFN);
  if (!Status().window) return false;
  if (Services().hideProgressCancel) ShowWindow(GetDlgItem(Status().window, IDCANCEL), SW_HIDE);
  return true;
}

void ProgressShow() {
  if (!Status().window) return;
  ShowWindow(Status().window, SW_SHOW);
  UpdateWindow(Status().window);
}

void ProgressClose() {
  const HWND dialog = Status().window;
  if (!dialog) return;
  // The owner must be enabled before the dialog goes, or it could not be activated and another
  // program's window might come forward.
  Status().others.reset();
  const HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner && GetActiveWindow() == dialog) SetActiveWindow(owner);
  DestroyWindow(dialog);
}

void ProgressSetTitle(StringId text) { SetLine(status_dialog::kTitle, text); }

void ProgressSetDetail(StringId text) { SetLine(status_dialog::kDetail, text); }

void ProgressSetRange(uint32_t total) {
  Status().total = total;
  Status().position = std::min(Status().position, total);
  CountStep();
}

void ProgressStep(uint32_t position) {
  services::StatusDialog& status = Status();
  const uint32_t next = position == kProgressAdvance ? status.position + 1 : position;
  // With a total of 10, advancing from 9 gives 10, and advancing again stays at 10.
  status.position = std::min(next, status.total);
  CountStep();
}

bool ProgressPumpMessages() {
  services::StatusDialog& status = Status();
  // Calls 1 to 49 return at once; the 50th goes on and starts the count anew.
  if (++status.pumpCalls < kCallsPerPump) return false;
  status.pumpCalls = 0;
  if (!status.window || Services().messageHandlingOff) return false;

  // Cleared first, so the result tells only of a cancel handled in this drain.
  status.cancelled = false;
  Services().hooks.withApplicationOutline([&] { DrainQueue(status.window); });
  return status.cancelled;
}

}  // namespace parlotte

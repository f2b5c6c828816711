/*
 * Answers a failed allocation on the main thread by freeing a block set aside earlier and using
 * that room to ask the user whether to retry. Retry returns from the handler, so operator new
 * tries again; otherwise the running application is halted, or OutOfMemoryExit is thrown. The
 * guard installs the handler, notes the main thread and fills the reserve, which is refilled after
 * each question.
 */
#include "services/low_memory.h"

#include <cstdlib>
#include <thread>

#include "base/scope.h"
#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/window.h"
#include "resources/dialogs/low_memory.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/non_local_exit.h"
#include "services/state.h"

namespace parlotte {
namespace {

constexpr size_t kReserveSize = 4 << 20;

services::LowMemory& LowMemory() { return services::GetState().lowMemory; }

// Through malloc, so that a failure does not come back to the handler.
void TakeReserve() { LowMemory().reserve.reset(std::malloc(kReserveSize)); }

// A frame may belong to a compile, so the application must be running too.
bool IsCodeExecuting() { return Services().hooks.isApplicationRunning() && ExcActive(); }

void PaintStopIcon(HWND dialog) {
  const RECT place = MapDialogRect(dialog, low_memory_dialog::kIconPlace);
  const PAINTSTRUCT paint = BeginPaint(dialog);
  DrawIcon(paint.hdc, {place.left, place.top}, LoadIcon(IDI_HAND));
  EndPaint(dialog, paint);
}

LResult LOCKSEGMENTDLGFN(HWND dialog, Message message, WParam wParam, LParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowText(dialog, Services().programName);
      SetDlgItemText(
          dialog, low_memory_dialog::kGiveUp,
          LoadString(IsCodeExecuting() ? StringId::kHaltApplicationButton : StringId::kExitButton));
      return true;
    case WM_PAINT: PaintStopIcon(dialog); return true;
    case WM_COMMAND: EndDialog(dialog, wParam); return true;
    default: return false;
  }
}

// Returns the id of the button chosen, or -1.
int MemLowMemoryDialog() {
  const HWND capture = GetCapture();
  const HWND owner = GetActiveWindow();
  // A window that kept the capture would take the mouse input meant for the dialog.
  ReleaseCapture();
  int answer = 0;
  {
    const TopWindowsDisabled others(owner);
    answer = DialogBox(low_memory_dialog::kTemplate, owner, LOCKSEGMENTDLGFN);
  }
  // The window may have been destroyed while the dialog ran.
  if (IsWindow(capture)) {
    SetCapture(capture);
    SetFocus(capture);
  }
  return answer;
}

void MemHaltOnLowMemory() {
  if (!IsCodeExecuting()) throw OutOfMemoryExit();
  Services().hooks.haltApplication();
}

// When this returns, the allocation is tried again.
void OnAllocationFailed() {
  services::LowMemory& state = LowMemory();
  if (std::this_thread::get_id() != state.mainThread) throw std::bad_alloc();
  // A failure while the question is open cannot be answered by a second dialog, so it unwinds.
  if (state.isAsking) throw OutOfMemoryExit();

  const ScopedValue asking(state.isAsking, true);
  state.reserve.reset();
  // Runs before `asking` is undone, and also when the halt leaves by an exception.
  const ScopeExit restock(TakeReserve);
  const int answer = MemLowMemoryDialog();
  if (answer == low_memory_dialog::kRetry) return;
  if (answer == -1) ErrorBox(kNoOwner, StringId::kOutOfMemoryExiting);
  MemHaltOnLowMemory();
}

}  // namespace

LowMemoryGuard::LowMemoryGuard() : previous_(std::set_new_handler(OnAllocationFailed)) {
  LowMemory().mainThread = std::this_thread::get_id();
  TakeReserve();
}

LowMemoryGuard::~LowMemoryGuard() {
  std::set_new_handler(previous_);
  LowMemory().reserve.reset();
}

}  // namespace parlotte

/*
 * Runs modal dialogs with the program's other top-level windows disabled, and keeps the list of
 * modeless ones in the shared service state. AppDialogBox works through RunModalDialog, where a
 * TopWindowsDisabled disables windows when it is made and enables the same ones when it goes.
 * AppDialogBox then sees to activation, repainting and focus. AppWaitCursor sets and restores the
 * cursor in the same scoped way.
 */
#include "services/dialogs.h"

#include <algorithm>
#include <utility>

#include "platform/user/cursor.h"
#include "platform/user/input.h"
#include "platform/user/painting.h"
#include "platform/user/window.h"
#include "platform/user/window_class.h"
#include "resources/string_id.h"
#include "services/message_box.h"
#include "services/state.h"

namespace parlotte {
namespace {

constexpr size_t kMostDisabledWindows = 50;

bool HasDisplay() { return !Services().boxRoute; }

bool StaysEnabled(HWND window) {
  // The system's class for the list that a combo box drops down, which is a top-level window and
  // has to stay usable.
  if (IsWindowOfClass(window, "ComboLBox")) return true;
  const ServiceSettings& settings = Services();
  return settings.hooks.isApplicationRunning() &&
         (window == settings.mainWindow || settings.hooks.staysEnabledDuringRun(window));
}

int RunModalDialog(const DialogTemplate& dialog, HWND owner, const DLGPROC& procedure) {
  // Its scope ends with this function, so the windows are enabled again before AppDialogBox
  // activates one.
  const TopWindowsDisabled others;
  int result = 0;
  Services().hooks.withApplicationOutline([&] { result = DialogBox(dialog, owner, procedure); });
  return result;
}

}  // namespace

int AppDialogBox(const DialogTemplate& dialog, HWND owner, DLGPROC procedure) {
  const HWND active = GetActiveWindow();
  const int result = RunModalDialog(dialog, owner, procedure);
  // DialogBox gives -1 when it could not create the dialog.
  if (result == -1) return ErrorBox(owner, StringId::kNoResourcesForDialog);

  // Every window was disabled when the dialog went, so none could become active.
  if (!GetActiveWindow() && IsWindow(active)) SetActiveWindow(active);
  AppUpdateTopWindows();
  if (Services().hooks.isApplicationRunning() && IsWindow(owner)) SetFocus(owner);
  return result;
}

TopWindowsDisabled::TopWindowsDisabled(HWND except) {
  Services().hooks.withApplicationOutline([&] {
    for (HWND window : TopLevelWindows()) {
      // Windows beyond the limit are left enabled.
      if (windows_.size() == kMostDisabledWindows) break;
      // A window that was already disabled is not recorded, so the destructor does not enable it
      // by mistake.
      if (window == except || !IsWindowEnabled(window) || StaysEnabled(window)) continue;
      windows_.push_back(window);
      EnableWindow(window, false);
    }
  });
}

TopWindowsDisabled::~TopWindowsDisabled() {
  Services().hooks.withApplicationOutline([&] {
    for (HWND window : windows_) EnableWindow(window, true);
  });
}

AppWaitCursor::AppWaitCursor() {
  // Without a display `previous_` stays empty, and the destructor then leaves the cursor alone.
  if (HasDisplay()) previous_ = SetCursor(LoadCursor(IDC_WAIT));
}

AppWaitCursor::~AppWaitCursor() {
  if (previous_) SetCursor(*previous_);
}

void AppUpdateTopWindows() {
  // UpdateWindow paints at once what the dialog had covered, without waiting for the message loop.
  for (HWND window : TopLevelWindows()) UpdateWindow(window);
}

void AppAddModelessDialog(HWND dialog) {
  std::vector<HWND>& dialogs = services::GetState().modelessDialogs;
  if (std::ranges::find(dialogs, dialog) == dialogs.end()) dialogs.push_back(dialog);
}

void AppRemoveModelessDialog(HWND dialog) {
  std::erase(services::GetState().modelessDialogs, dialog);
}

// Gives a copy, so a caller can go through it while dialogs are added or removed.
std::vector<HWND> AppModelessDialogs() { return services::GetState().modelessDialogs; }

}  // namespace parlotte

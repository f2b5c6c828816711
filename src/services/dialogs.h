// Running the program's dialogs, and keeping its other windows out of reach meanwhile.
#pragma once

#include <optional>
#include <vector>

#include "platform/user/dialog.h"

namespace parlotte {

// Runs a modal dialog. Returns its result, or 0 after reporting that it could not be shown.
int AppDialogBox(const DialogTemplate& dialog, HWND owner, DLGPROC procedure);

// Disables the program's top-level windows for as long as it lives. Those that were disabled
// already stay so afterwards.
class TopWindowsDisabled {
 public:
  explicit TopWindowsDisabled(HWND except = {});
  ~TopWindowsDisabled();
  TopWindowsDisabled(const TopWindowsDisabled&) = delete;
  TopWindowsDisabled& operator=(const TopWindowsDisabled&) = delete;

 private:
  std::vector<HWND> windows_;
};

// Shows the hourglass for as long as it lives.
class AppWaitCursor {
 public:
  AppWaitCursor();
  ~AppWaitCursor();
  AppWaitCursor(const AppWaitCursor&) = delete;
  AppWaitCursor& operator=(const AppWaitCursor&) = delete;

 private:
  std::optional<HCURSOR> previous_;
};

// Paints what is pending in each top-level window.
void AppUpdateTopWindows();

// The modeless dialogs, to which the main loop gives the keyboard interface. A dialog is listed
// from its creation to its destruction.
void AppAddModelessDialog(HWND dialog);
void AppRemoveModelessDialog(HWND dialog);
// A copy, since handling a message may change the list.
std::vector<HWND> AppModelessDialogs();

}  // namespace parlotte

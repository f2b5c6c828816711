// What the services need to know of the program above them. Start-up fills it in; the defaults
// suit a tool or a test.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

struct ServiceHooks {
  // Runs `body` with the application's outline current, as the windows that repaint behind a box
  // or a dialog expect.
  std::function<void(const std::function<void()>& body)> withApplicationOutline =
      [](const std::function<void()>& body) { body(); };
  std::function<bool()> isApplicationRunning = [] { return false; };
  // Stops the running application as VexQuit does. It may leave by a non-local exit.
  std::function<void()> haltApplication = [] {};
  // The editor's and the debugger's windows that no dialog disables while an application runs.
  std::function<bool(HWND)> staysEnabledDuringRun = [](HWND) { return false; };
  // The editor's windows that cannot be painted while the outline is being read or compiled.
  std::function<bool(HWND)> isEditorWindow = [](HWND) { return false; };
};

// Takes the place of the screen: gets a box's text and style, and gives the id of a button.
using MessageBoxRoute = std::function<int(std::string_view text, uint16_t style)>;

struct ServiceSettings {
  std::string programName = "Tessaline";  // The caption of every box.
  HWND mainWindow = {};
  std::string applicationPath;         // The full path of the open application's file.
  bool mainWindowOwnsNothing = false;  // Option -E.
  bool hideProgressCancel = false;     // Option -B.
  bool messageHandlingOff = false;     // Option -T.
  // While this is set the services need no display: boxes go to it, and no status dialog appears.
  MessageBoxRoute boxRoute;
  ServiceHooks hooks;
};

ServiceSettings& Services();

// Returns the settings, and all else that the services keep, to how they were at the start.
void ResetServices();

}  // namespace parlotte

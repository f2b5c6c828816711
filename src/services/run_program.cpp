/*
 * Starts a program and polls for its end in short waits, dispatching paint messages in between so
 * that the disabled windows do not go blank.
 */
#include "services/run_program.h"

#include "base/scope.h"
#include "platform/kernel/programs.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "services/dialogs.h"
#include "services/services.h"

namespace parlotte {
namespace {

constexpr int kMillisecondsBetweenPaints = 20;

void PaintWindows() {
  constexpr MessageRange kPaints = {.first = WM_PAINT, .last = WM_PAINT};
  while (const std::optional<MSG> message = PeekMessage(PM_REMOVE, kPaints)) {
    // WM_QUIT comes through even a paint-only filter, so it is posted again for an outer loop to
    // find.
    if (message->message == WM_QUIT) return PostQuitMessage(message->wParam);
    DispatchMessage(*message);
  }
}

}  // namespace

std::optional<int> AppRunProgramAndWait(std::string_view commandLine) {
  std::optional<Program> program = Program::Start(commandLine);
  if (!program) return std::nullopt;

  const TopWindowsDisabled others;
  const HWND mainWindow = Services().mainWindow;
  const bool wasEnabled = IsWindowEnabled(mainWindow);
  EnableWindow(mainWindow, false);
  // Declared after `others`, so the main window gets its state back before the other windows are
  // released.
  const ScopeExit restore([=] { EnableWindow(mainWindow, wasEnabled); });

  while (true) {
    if (const std::optional<int> exitCode = program->WaitForExit(kMillisecondsBetweenPaints)) {
      return exitCode;
    }
    PaintWindows();
  }
}

}  // namespace parlotte

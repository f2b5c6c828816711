#include "editor/run_control.h"

#include <utility>

#include "editor/commands.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "editor/main_window.h"
#include "language/compiler/compiler.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/run.h"
#include "platform/kernel/paths.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "services/non_local_exit.h"
#include "windows/destruction.h"

namespace parlotte {
namespace {

void ReturnToEditor() {
  EdcReopenEditedWindow();
  EdcShowToolDialogs(true);
  EdcNotifyToolWindows();
  EdcMenuInit();
  EnableWindow(Editor().mainWindow, true);
  EdcActivateMainWindow();
}

bool PrepareRun() {
  const AppWaitCursor hourglass;
  ExecClearHalt();
  EdcCloseEditedWindow();
  return CmpCompileApplication() && ExecPrepareRun();
}

}  // namespace

bool RunCompileAndStart() {
  if (!PrepareRun()) {
    ReturnToEditor();
    return false;
  }
  Editor().directoryBeforeRun = GetCurrentDirectory();
  EdcShowToolDialogs(false);
  ExecRunStart(Editor().options.applicationArguments);
  return true;
}

void EdcRunStarting() {
  EdcNotifyToolWindows();
  EdcMenuInit();
}

void RunStopToEditor() {
  if (!ExecIsRunning()) return;
  WndDestroyAppWindows();
  ExecRunStop();
  WndDestroyAppWindows();  // VEM_AppExit may have opened more.
  SetCurrentDirectory(Editor().directoryBeforeRun);
  ReturnToEditor();
  if (const std::optional<MSG> waiting = std::exchange(Editor().messageAfterRun, {})) {
    PostMessage(waiting->hwnd, waiting->message, waiting->wParam);
  }
}

bool EdcDeferUntilRunEnds(const MSG& message) {
  if (!ExecIsRunning() || !ExcActive()) return false;
  ExecSetStopFlag();
  Editor().messageAfterRun = message;
  return true;
}

}  // namespace parlotte

/*
 * Opens one of the application's windows at a time in design mode and switches between them. The
 * editor state keeps the item being edited, while its window may come and go: closing destroys the
 * window and leaves the item, from which reopening makes a new one. The tool dialogs change owner
 * along the way, to the design window when it opens and back to the main window before it goes.
 */
#include "editor/edited_window.h"

#include "base/scope.h"
#include "editor/design/design.h"
#include "editor/dialogs/panel.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/main_window.h"
#include "editor/state.h"
#include "language/interpreter/run.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "windows/create/creation.h"
#include "windows/destruction.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

constexpr WParam kViewMainCommand = 1;

// Opening and closing windows moves them, which is no change of the user's.
auto KeepModifiedFlag() {
  // The flag is read now and put back when the returned object goes out of scope, so the caller
  // must keep that object in a variable.
  return ScopeExit([wasModified = OutHasFlag(OutlineFlag::kModified)] {
    OutSetFlag(OutlineFlag::kModified, wasModified);
  });
}

HWND OpenInDesignMode(HITEM item, HWND parent) {
  return WndCreateItemWindow(OutApplicationSlot(), item, parent, WindowMode::kDesign,
                             {.activate = true});
}

// The MDI window may have opened the child along with itself.
HWND OpenMdiChild(HITEM child) {
  const HWND frame = OpenInDesignMode(ItemEnclosingMdiWindow(child), {});
  if (!frame) return {};
  HWND window = AedWindowOfItem(child);
  if (!window) window = OpenInDesignMode(child, frame);
  if (window) {
    SendMessage(WndGetClientChild(frame), WM_MDIACTIVATE, WndOuterWindow(window));
  } else {
    // Without the child there is nothing to edit in the frame, so it is not left open.
    WndDestroyItemWindow(frame);
  }
  return window;
}

void CreateDesignWindow() {
  const AppWaitCursor hourglass;
  const auto keep = KeepModifiedFlag();
  const HITEM item = Editor().editedWindow;
  const HWND window = ItemIsMdiChildWindow(item) ? OpenMdiChild(item) : OpenInDesignMode(item, {});
  // Forgetting the item keeps EdcReopenEditedWindow from trying the same window again.
  if (!window) Editor().editedWindow = {};
  UpdateWindow(window);
  // For an MDI child the owner is the frame, as an owner has to be a top-level window.
  EdcSetToolDialogOwner(GetTopLevelWindow(window));
}

}  // namespace

// Keeps the order of the outline, with the children of an MDI window in its place: a form F1, an
// MDI window holding a form F2, and a form F3 give F1, F2, F3.
std::vector<HITEM> EdcWindowsOfType(ItemType type) {
  std::vector<HITEM> windows;
  for (HITEM item : ItemChildren(OutApplicationItem())) {
    if (ItemGetType(item) == type) windows.push_back(item);
    if (!ItemIsMdiWindow(item)) continue;
    for (HITEM child : ItemChildren(ItemContents(item))) {
      if (ItemGetType(child) == type) windows.push_back(child);
    }
  }
  return windows;
}

HWND EdcEditedWindowHandle() {
  return ExecIsRunning() ? HWND{} : AedWindowOfItem(Editor().editedWindow);
}

void EdcSwitchEditedWindow(HITEM window) {
  if (!AedCommitPendingEdit()) return;
  // The edited item may have no window at the moment; it then takes the other branch and is opened
  // again.
  if (window && window == Editor().editedWindow && EdcEditedWindowHandle()) {
    BringWindowToTop(WndOuterWindow(EdcEditedWindowHandle()));
  } else {
    // Must come before the new item is stored, because the window to close is found through the
    // old one.
    EdcCloseEditedWindow();
    Editor().editedWindow = window;
    EdcReopenEditedWindow();
  }
  EdcNotifyEditedWindow();
}

void EdcCloseEditedWindow() {
  const HWND window = EdcEditedWindowHandle();
  if (!window) return;
  FedCloseTabOrder();
  const auto keep = KeepModifiedFlag();
  // Windows destroys owned windows together with their owner, so the tool dialogs would go with
  // the design window.
  EdcSetToolDialogOwner(HWND{});
  EdcClearMarks();
  // Goes by the top-level window, so for an MDI child the whole frame is destroyed.
  WndDestroyItemWindow(WndInnerWindow(GetTopLevelWindow(window)));
}

void EdcReopenEditedWindow() {
  if (Editor().editedWindow && !EdcEditedWindowHandle()) CreateDesignWindow();
}

void EdcAddViewMainItem(HMENU systemMenu) {
  AppendMenu(systemMenu, MF_SEPARATOR);
  AppendMenu(systemMenu, MF_STRING, kViewMainCommand, LoadString(StringId::kViewMain));
}

bool EdcDesignSysCommand(WParam command) {
  if (command == kViewMainCommand) {
    EdcActivateMainWindow();
    return true;
  }
  // Windows uses the low four bits of a system command itself, so they are masked off before the
  // comparison. During a run, Close is left to the window.
  if ((command & kSystemCommandMask) != SC_CLOSE || ExecIsRunning()) return false;
  EdcSwitchEditedWindow({});
  return true;
}

}  // namespace parlotte

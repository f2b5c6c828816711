/*
 * Sets up the editor and runs its main window until the program ends. Start-up fills the editor
 * state, makes the window and the panel, and fits one around the other. From then on the window
 * procedure hands menu commands to the editor, keeps the tool dialogs in step with the outline's
 * marks, and asks about unsaved work before a close or the end of the Windows session. Key
 * messages are tested separately, against the window that is active.
 */
#include "editor/main_window.h"

#include "editor/commands.h"
#include "editor/design/design.h"
#include "editor/dialogs/panel.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "editor/open_save.h"
#include "editor/properties/object_commands.h"
#include "editor/properties/property_menu.h"
#include "editor/run_control.h"
#include "language/interpreter/run.h"
#include "outline/marks.h"
#include "platform/kernel/paths.h"
#include "platform/user/mdi.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "resources/editor/commands.h"
#include "resources/editor/pictures.h"
#include "resources/string_id.h"
#include "services/services.h"
#include "support/formats/country_profile.h"
#include "windows/identity.h"
#include "windows/pictures/ole_objects.h"

namespace parlotte {
namespace {

constexpr std::string_view kMainClass = "Corvat:OutlFrame";
constexpr uint32_t kMainStyle = WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr Message kMsgMarksChanged = 1429;

// In the lower right corner, since most applications keep their windows to the upper left. Twice,
// because the menu bar takes fewer rows once the window has its width.
void FitAroundPanel(HWND window) {
  constexpr int kMargin = 8;
  const SIZE panel = GetClientRect(Editor().panel).size();
  for (int pass = 0; pass < 2; ++pass) {
    const RECT frame = GetWindowRect(window);
    const RECT client = GetClientRect(window);
    // What the frame takes beyond its client area is added to the panel's size: a window 206 wide
    // with a client width of 200 needs 306 for a panel of 300. At the right of a screen of 1024
    // its left edge is then 1024 - 306 - 8 = 710. The limit of 0 keeps the title bar within reach
    // if the window is larger than the screen.
    const int width = frame.width() - client.width() + panel.cx;
    const int height = frame.height() - client.height() + panel.cy;
    MoveWindow(window, std::max(GetSystemMetrics(SM_CXSCREEN) - width - kMargin, 0),
               std::max(GetSystemMetrics(SM_CYSCREEN) - height - kMargin, 0), width, height);
  }
}

// Whether the program may end, once a run has ended and the user has been asked.
bool MayEnd(HWND window) {
  // Stops at the first refusal. The question about saving comes last, so that the user is not
  // asked it when a run or an open object already prevents the end.
  return !EdcDeferUntilRunEnds({window, WM_CLOSE}) && OleQueryEndWithOpenObjects() &&
         EdcQuerySave();
}

void Close(HWND window) {
  if (!MayEnd(window)) return;
  // The main window goes last, since closing the edited window makes it the owner of the tool
  // dialogs. Its WM_DESTROY then ends the message loop.
  EdcCloseEditedWindow();
  EdcDestroyToolDialogs();
  DestroyWindow(window);
}

// Takes any further notices out of the queue first, so that five changes in a row lead to one
// refresh. With no item marked, or more than one, there is no current item.
void FollowMarks(HWND window) {
  while (PeekMessage(PM_REMOVE, {window, kMsgMarksChanged, kMsgMarksChanged})) continue;
  const std::vector<HITEM> marked = OutMarkedItems();
  Editor().currentItem = marked.size() == 1 ? marked.front() : HITEM{};
  EdcNotifyCurrentItem();
}

void PassFocusToPanel() {
  const EditorState& editor = Editor();
  const HWND field = editor.editedField;  // Hidden during a run.
  // The edited field may also belong to a tool dialog, in which case the panel itself gets the
  // focus.
  SetFocus(GetParent(field) == editor.panel && IsWindowVisible(field) ? field : editor.panel);
}

void ShowMenuItemProperties() {
  if (Editor().menuItemDialog) PropMenuShowForItem(Editor().currentItem);
}

// The shut-down clears the editor's state, options and all.
void EndSession(WParam ending) {
  // Called through a copy, because clearing the state during the call would destroy the function
  // that is running. A zero `ending` means that the session goes on after all.
  const std::function<void()> endSession = Editor().options.endSession;
  if (ending && endSession) endSession();
}

LResult OUTLINEWNDPROC(HWND window, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_COMMAND:
      // A control in the message marks a notification and not a choice from the menu or an
      // accelerator, and is dropped.
      if (!Command::Unpack(wParam, lParam).control) EdcCommand(EditorCommand{wParam});
      return 0;
    case WM_INITMENU: EdcMenuInit(); return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: ShowMenuItemProperties(); return 0;
    case WM_SETFOCUS: PassFocusToPanel(); return 0;
    case WM_CLOSE: Close(window); return 0;
    // Only answers and closes nothing, because another application may still refuse; WM_ENDSESSION
    // brings the outcome.
    case WM_QUERYENDSESSION: return MayEnd(window);
    case WM_ENDSESSION: EndSession(wParam); return 0;
    case WM_WININICHANGE: FmtResetDefaultProfile(); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case kMsgMarksChanged: FollowMarks(window); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

// False means that the main window or the panel could not be made; what was set up before that
// stays in place. The main window has to be in the editor state before the title is set, and the
// panel has to exist before the window can be fitted around it.
bool EdcStartup(EditorOptions options) {
  EditorState& editor = Editor();
  editor.options = std::move(options);
  EdcPrefRead();
  editor.fonts = AppCreateFonts();
  RegisterClass({.name = std::string(kMainClass),
                 .procedure = OUTLINEWNDPROC,
                 .background = GetSysColorBrush(COLOR_BTNFACE),
                 .cursor = LoadCursor(IDC_ARROW),
                 .icon = LoadIcon(kProgramIcon)});
  editor.mainWindow =
      CreateWindow({.className = kMainClass, .style = kMainStyle, .menu = EdcCreateMenu()});
  if (!editor.mainWindow) return false;

  Services().mainWindow = editor.mainWindow;
  Services().programName = LoadString(StringId::kParlotte);
  WndInstallDesignHooks();
  FedSetTool(DesignTool::kWindowGrabber);
  EdcSetTitle();
  if (!EdcCreatePanel(editor.mainWindow)) return false;
  FitAroundPanel(editor.mainWindow);
  return true;
}

void EdcShutdown() {
  FedShutdown();
  // Replacing the whole state also releases the fonts that it owns.
  Editor() = {};
}

void EdcActivateMainWindow() {
  BringWindowToTop(Editor().mainWindow);
  SetFocus(Editor().mainWindow);
}

// Reads the path from the editor state, so it has to be called after each change there. The OLE
// client document is renamed along with the window.
void EdcSetTitle() {
  std::string title = Services().programName;
  if (Editor().options.isLibraryEditor) title += LoadString(StringId::kLibraryEditorSuffix);
  if (!Editor().filePath.empty()) title.append(" - ").append(FileNamePart(Editor().filePath));
  SetWindowText(Editor().mainWindow, title);
  ObjRenameClient(WndOleClient(), FileNamePart(Editor().filePath));
}

bool EdcTranslateAccelerator(const MSG& message) {
  const HWND active = GetActiveWindow();
  // During a run the item windows belong to the running application, and their keys are left to
  // it.
  const bool isDesignWindow = !ExecIsRunning() && WndIsItemWindow(active);
  // A search leaves the focus in a tool dialog when it finds a menu item, and must go on from
  // there.
  const bool repeatsFind = EdcIsToolDialog(active) && message.wParam == VK_F3;
  // From a tool dialog only F3 gets past this point.
  if (active != Editor().mainWindow && !isDesignWindow && !repeatsFind) return false;

  const bool isTyping =
      message.hwnd == Editor().editedField || message.hwnd == WndDesignState().labelEditor;
  // The items are clicked in turn on the form, which keeps the focus; Escape there ends the
  // numbering as it does in the box.
  if (isDesignWindow && !isTyping && FedTabOrderDialog() && message.message == WM_KEYDOWN &&
      message.wParam == VK_ESCAPE) {
    FedCloseTabOrder();
    return true;
  }
  // While the user types in a field or a label, a separate table applies, so that the outline's
  // keys do not take effect on the text.
  if (TranslateAccelerator(Editor().mainWindow, isTyping ? kEditAccelerators : kOutlineAccelerators,
                           message)) {
    return true;
  }
  // The MDI keys, such as Ctrl+F4 and Ctrl+F6, are tried last and only when an MDI window is
  // active.
  return WndGetItemType(active) == ItemType::kMdiWindow &&
         TranslateMDISysAccel(WndGetClientChild(active), message);
}

// Posted and not sent, so that the marks are read after the caller has finished changing them.
void EdcMarksChanged() { PostMessage(Editor().mainWindow, kMsgMarksChanged); }

}  // namespace parlotte

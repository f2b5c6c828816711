/*
 * Builds the editor's menu, keeps its lines grayed, checked and labelled for the present state,
 * and carries out the commands that it sends. EdcCommand leads a command through IsEnabled, the
 * commit of a pending edit and, for three commands, a possible wait for the end of a run; Perform
 * then does the work and EdcMenuInit refreshes the menu. The same IsEnabled grays the lines and
 * refuses commands, so a line that is out of date does no harm. One table supplies the arranging
 * commands to the menu, to IsEnabled and to Perform.
 */
#include "editor/commands.h"

#include <algorithm>

#include "editor/design/design.h"
#include "editor/dialogs/about.h"
#include "editor/dialogs/hidden_items.h"
#include "editor/dialogs/search_dialogs.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "editor/open_save.h"
#include "editor/resource_text/resource_text.h"
#include "editor/run_control.h"
#include "editor/state.h"
#include "language/interpreter/errors.h"
#include "language/interpreter/run.h"
#include "outline/outlines.h"
#include "platform/gdi/bitmap.h"
#include "platform/user/menu.h"
#include "platform/user/message_box.h"
#include "platform/user/user.h"
#include "resources/editor/pictures.h"
#include "resources/string_id.h"
#include "services/dialogs.h"
#include "services/message_box.h"

namespace parlotte {
namespace {

// Describes one line of an arranging submenu, which shows a picture in place of a text.
struct ArrangeCommand {
  EditorCommand command;
  Arrangement arrangement;
  StringId submenu;
  TextArt picture;
};

// The order of the rows is the order of the lines within each submenu. A row whose submenu is
// absent from kArrangeSubmenus would appear in no menu, though its command would still work.
constexpr ArrangeCommand kArrangeCommands[] = {
    {kCmdAlignLeft, Arrangement::kAlignLeft, StringId::kAlignMenu, kAlignLeftPicture},
    {kCmdAlignCenter, Arrangement::kAlignCenter, StringId::kAlignMenu, kAlignCenterPicture},
    {kCmdAlignRight, Arrangement::kAlignRight, StringId::kAlignMenu, kAlignRightPicture},
    {kCmdAlignTop, Arrangement::kAlignTop, StringId::kAlignMenu, kAlignTopPicture},
    {kCmdAlignMiddle, Arrangement::kAlignMiddle, StringId::kAlignMenu, kAlignMiddlePicture},
    {kCmdAlignBottom, Arrangement::kAlignBottom, StringId::kAlignMenu, kAlignBottomPicture},
    {kCmdSpaceAcross, Arrangement::kSpaceAcross, StringId::kEvenSpacingMenu, kSpaceAcrossPicture},
    {kCmdSpaceDown, Arrangement::kSpaceDown, StringId::kEvenSpacingMenu, kSpaceDownPicture},
    {kCmdEqualWidth, Arrangement::kEqualWidth, StringId::kEqualSizingMenu, kEqualWidthPicture},
    {kCmdEqualHeight, Arrangement::kEqualHeight, StringId::kEqualSizingMenu, kEqualHeightPicture},
    {kCmdEqualSize, Arrangement::kEqualSize, StringId::kEqualSizingMenu, kEqualSizePicture},
};

constexpr StringId kArrangeSubmenus[] = {StringId::kAlignMenu, StringId::kEvenSpacingMenu,
                                         StringId::kEqualSizingMenu};

HMENU CreateArrangeSubmenu(StringId title) {
  const HMENU submenu = CreatePopupMenu();
  for (const ArrangeCommand& line : kArrangeCommands) {
    if (line.submenu != title) continue;
    // A separator precedes every line but the first, so the six rows of the align menu make 11
    // entries.
    if (GetMenuItemCount(submenu) > 0) AppendMenu(submenu, MF_SEPARATOR);
    Image picture = ParseTextArt(line.picture);
    // See-through pixels take the menu color of this moment. The bitmap is made once, so a later
    // change of the system colors does not reach it.
    std::ranges::replace(picture.pixels, Image::kSeeThrough, ToPixel(GetSysColor(COLOR_MENU)));
    AppendMenu(submenu, MF_BITMAP, line.command, CreateBitmap(picture));
  }
  return submenu;
}

// Aligning to the grid has no row in the table and is matched by itself. No value means that the
// command does not arrange anything, which is how IsEnabled and Perform tell the two kinds apart.
std::optional<Arrangement> ArrangementOf(EditorCommand command) {
  if (command == kCmdAlignToGrid) return Arrangement::kAlignToGrid;
  const auto* found = std::ranges::find(kArrangeCommands, command, &ArrangeCommand::command);
  return found == std::end(kArrangeCommands) ? std::nullopt : std::optional(found->arrangement);
}

// The conditions build on each other: idle means an application, no run and no tab order dialog,
// and designing means idle with a window being edited.
bool IsEnabled(EditorCommand command) {
  const bool isRunning = ExecIsRunning();
  const bool isOrderingTabs = FedTabOrderDialog();
  const bool isIdle = EdcHasApplication() && !isRunning && !isOrderingTabs;
  const bool isDesigning = isIdle && Editor().editedWindow;
  // The arranging commands must be settled before the switch, whose default would enable them at
  // all times.
  if (const std::optional<Arrangement> arrangement = ArrangementOf(command)) {
    return isDesigning && FedCanArrange(*arrangement);
  }
  switch (command) {
    case kCmdUndo: return false;
    // Stays enabled during a run because the same command stops it. Without an application it can
    // be chosen too, but RunOrStop then does nothing.
    case kCmdRun: return !isOrderingTabs;
    case kCmdSave:
    // Saving can be chosen during a run, since EdcCommand can put it off until the run ends.
    case kCmdSaveAs: return EdcHasApplication();
    case kCmdExportResources:
    case kCmdImportResources:
    case kCmdEditStrings: return isIdle && !Editor().editedWindow;
    case kCmdWindowGrabber:
    case kCmdObjectSelector:
    case kCmdUseGrid:
    case kCmdShowGrid:
    case kCmdDesignScrollBars: return isDesigning;
    // Does not ask for an idle editor, because the same command has to close the tab order dialog
    // while that is open.
    case kCmdTabOrder: return !isRunning && Editor().editedWindow;
    case kCmdHiddenItems:
    case kCmdFind:
    case kCmdChange: return isIdle;
    case kCmdRepeatFind: return isIdle && !Editor().search.findText.empty();
    case kCmdSampleText: return !isRunning;
    default: return true;
  }
}

bool IsChecked(EditorCommand command) {
  const DesignState& design = WndDesignState();
  switch (command) {
    case kCmdWindowGrabber: return design.tool == DesignTool::kWindowGrabber;
    case kCmdObjectSelector: return design.tool == DesignTool::kObjectSelector;
    case kCmdUseGrid: return design.useGrid;
    case kCmdShowGrid: return design.showGrid;
    case kCmdDesignScrollBars: return design.showScrollBars;
    case kCmdSampleText: return FedShowsSampleText();
    case kCmdTabOrder: return FedTabOrderDialog();
    default: return false;
  }
}

// Answers whether any line of the menu can be chosen.
bool UpdateLines(HMENU menu, bool greysSubmenus) {
  bool anyIsEnabled = false;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const EditorCommand command{GetMenuItemID(menu, position)};
    // Separators have the number 0; they are left alone and do not count as lines that can be
    // chosen.
    if (command == 0) continue;
    const HMENU submenu = GetSubMenu(menu, position);
    const bool isEnabled =
        submenu ? UpdateLines(submenu, true) || !greysSubmenus : IsEnabled(command);
    EnableMenuItem(menu, position, MF_BYPOSITION | (isEnabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, position, MF_BYPOSITION | (IsChecked(command) ? MF_CHECKED : MF_UNCHECKED));
    anyIsEnabled |= isEnabled;
  }
  return anyIsEnabled;
}

void ToggleDesignFlag(bool DesignState::*flag) {
  WndDesignState().*flag = !(WndDesignState().*flag);
  EdcSetDesignFlags();
}

// The preference is written after the flag has been turned over, so it holds the new value.
void ToggleDesignScrollBars() {
  ToggleDesignFlag(&DesignState::showScrollBars);
  EdcPrefWriteInt(PrefKey::kDesignScrollBars, WndDesignState().showScrollBars ? 1 : 0);
}

void CloseProgram() { SendMessage(Editor().mainWindow, WM_CLOSE); }

// During a run this only asks for a stop, and the run ends later. Otherwise the run starts only if
// EdcQuerySave agrees.
void RunOrStop() {
  if (ExecIsRunning()) {
    ExecSetStopFlag();
  } else if (EdcHasApplication() && EdcQuerySave()) {
    RunCompileAndStart();
  }
}

// Exporting and importing start from the application as it is in its file.
bool SaveFirst(StringId question) {
  if (!OutHasFlag(OutlineFlag::kModified)) return true;
  return MessageBoxId(Editor().mainWindow, question, MB_YESNO | MB_ICONQUESTION) == IDYES &&
         EdcFileSave();
}

// A failed import is undone by going back to the file, which SaveFirst has made sure is up to
// date. If that fails too, the program closes.
void ImportResources() {
  if (!SaveFirst(StringId::kSaveBeforeImport)) return;
  if (EdcImportResources()) {
    EdcNotifyToolWindows();
  } else if (!EdcRevertToFile()) {
    CloseProgram();
  }
}

void Perform(EditorCommand command) {
  switch (command) {
    case kCmdOpen:
      // If EditorFileOpen answers false, the whole program closes, not just the command.
      if (!EditorFileOpen()) CloseProgram();
      return;
    case kCmdSave: EdcFileSave(); return;
    case kCmdSaveAs: EdcFileSaveAs(); return;
    case kCmdExit: return CloseProgram();
    case kCmdAbout: return EdcShowAboutBox();
    case kCmdWindowGrabber: return FedSetTool(DesignTool::kWindowGrabber);
    case kCmdObjectSelector: return FedSetTool(DesignTool::kObjectSelector);
    case kCmdUseGrid: return ToggleDesignFlag(&DesignState::useGrid);
    case kCmdShowGrid: return ToggleDesignFlag(&DesignState::showGrid);
    case kCmdDesignScrollBars: return ToggleDesignScrollBars();
    case kCmdSampleText: return FedShowSampleText(!FedShowsSampleText());
    case kCmdTabOrder:
      return FedTabOrderDialog() ? FedCloseTabOrder() : FedOpenTabOrder(EdcEditedWindowHandle());
    case kCmdExportResources:
      if (SaveFirst(StringId::kSaveBeforeExport)) EdcExportResources();
      return;
    case kCmdImportResources: return ImportResources();
    case kCmdEditStrings: return EdcEditStrings();
    case kCmdFind: return EdcOpenFindDialog();
    case kCmdChange: return EdcOpenChangeDialog();
    case kCmdRepeatFind: return EdcRepeatFind();
    case kCmdHiddenItems: return EdcOpenHiddenItemsDialog();
    case kCmdRun: return RunOrStop();
    default:
      // A command that is neither listed above nor an arranging one ends here without effect.
      if (const std::optional<Arrangement> arrangement = ArrangementOf(command)) {
        // Lives until the end of this block, and so covers the whole of FedArrange.
        const AppWaitCursor hourglass;
        FedArrange(*arrangement);
      }
  }
}

}  // namespace

// The arranging submenus are added at the end of the loaded options menu, so the lines already in
// it keep their positions.
HMENU EdcCreateMenu() {
  const HMENU bar = LoadMenu(kEditorMenu);
  const HMENU options = GetSubMenu(bar, kOptionsMenuPosition);
  AppendMenu(options, MF_SEPARATOR);
  for (StringId title : kArrangeSubmenus) {
    AppendMenu(options, MF_POPUP, CreateArrangeSubmenu(title), LoadString(title));
  }
  return bar;
}

void EdcMenuInit() {
  const HWND window = Editor().mainWindow;
  // The line keeps its command while its text changes between run and stop. Replacing it also
  // resets its state, so this has to come before UpdateLines.
  ModifyMenu(GetMenu(window), kCmdRun, MF_BYCOMMAND, kCmdRun,
             LoadString(ExecIsRunning() ? StringId::kStopMenu : StringId::kRunMenu));
  UpdateLines(GetMenu(window), /*greysSubmenus=*/false);
  DrawMenuBar(window);
}

// A command is dropped if it is disabled or if the pending edit cannot be committed; the edit goes
// first so that the command works on up-to-date data.
void EdcCommand(EditorCommand command) {
  if (!IsEnabled(command) || !AedCommitPendingEdit()) return;
  const bool endsRun = command == kCmdOpen || command == kCmdSave || command == kCmdSaveAs;
  // A command that is put off is handed over as a message to the main window, and neither Perform
  // nor the refresh of the menu happens now.
  if (endsRun && EdcDeferUntilRunEnds({Editor().mainWindow, WM_COMMAND, command})) return;
  Perform(command);
  EdcMenuInit();
}

}  // namespace parlotte

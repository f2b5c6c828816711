// Joins design mode to the window layer and to the outline store.
#include "windows/hooks.h"

#include "editor/design/combo_list.h"
#include "editor/design/design.h"
#include "editor/design/gestures.h"
#include "editor/design/grid.h"
#include "editor/design/handles.h"
#include "editor/design/label_edit.h"
#include "editor/design/marks.h"
#include "editor/design/placement.h"
#include "editor/design/selection.h"
#include "editor/design/state.h"
#include "editor/design/tab_order_dialog.h"
#include "editor/design/write_back.h"
#include "editor/dialogs/menu_item.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/edited_window.h"
#include "editor/properties/object_commands.h"
#include "editor/state.h"
#include "outline/hooks.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "windows/destruction.h"
#include "windows/identity.h"
#include "windows/menus/menus.h"

namespace parlotte {
namespace {

// A window inside an accessory frame has the place of that frame, and a tool bar only a size.
void FollowPlace(const MSG& message) {
  const HWND window = message.hwnd;
  // Places set while stored attributes are being applied came from the outline, so they are not
  // written back to it. Hidden windows are left out too.
  if (WndIsApplyingAttributes() || !IsWindowVisible(window)) return;
  // By default Windows repaints only the part that growing uncovers, so a selected window is
  // invalidated whole.
  if (message.message == WM_SIZE && FedIsSelected(WndInnerWindow(window))) InvalidateRect(window);
  if (WndIsAccessoryClient(window)) return;
  if (message.message == WM_SIZE) {
    // The wParam of WM_SIZE tells whether the window was minimised, maximised or restored. WM_MOVE
    // has no such state and takes the other branch.
    FedWriteWindowState(WndInnerWindow(window), message.wParam);
  } else if (WndGetItemType(window) != ItemType::kToolBar) {
    DesignGeometryWriteBack(WndInnerWindow(window));
  }
}

std::optional<LResult> FedTopLevelDesignHook(const MSG& message) {
  if (message.message == WM_MOVE || message.message == WM_SIZE) FollowPlace(message);
  if (message.message == WM_MDIACTIVATE && message.wParam) FedTabOrderFollowActiveChild();
  // Both messages are only observed, so no result is given for them.
  return std::nullopt;
}

// Pointing at an entry of a design window's menu marks it; choosing it opens it for editing.
std::optional<LResult> EdcDesignMenuCommand(const MSG& message) {
  // System commands are decided by their own identifiers and never reach the search for an entry
  // below.
  if (message.message == WM_SYSCOMMAND) {
    return EdcDesignSysCommand(message.wParam) ? std::optional<LResult>(0) : std::nullopt;
  }
  const bool isChosen = message.message == WM_COMMAND;
  // A chosen entry comes without flags. One that is pointed at has them in the low half of lParam,
  // where MF_SYSMENU shows that it belongs to the system menu, which has no item here.
  const uint16_t flags = isChosen ? 0 : message.lParam.low();
  if ((flags & MF_SYSMENU) || WndDesignState().tabOrderMode) return std::nullopt;
  const HITEM entry = WndFindMenuItemById(message.hwnd, message.wParam, flags, false);
  if (!EdcIsMenuEntry(entry)) return std::nullopt;

  AedMarkItem(entry);
  // Pointing ends after the mark, without a result. Choosing returns 0, which counts the command
  // as handled.
  if (!isChosen) return std::nullopt;
  // Must be set first, since the dialog is opened without being told which item to show.
  Editor().currentItem = entry;
  EdcOpenMenuItemDialog();
  return 0;
}

// Fills the table through which the window layer calls design mode. Entries that need an adapted
// signature or a fixed order are lambdas.
void InstallWindowHooks() {
  DesignHooks& hooks = WndHooks().design;
  hooks.formMessage = FedFormDesignProc;
  hooks.topLevelMessage = FedTopLevelDesignHook;
  hooks.menuCommand = EdcDesignMenuCommand;
  hooks.childGesture = FedChildGesture;
  // True if the pending edit could not be committed or if the item is gone afterwards. IsWindow
  // has to come second, as it is the commit that may destroy the window.
  hooks.preClick = [](HWND item) { return !AedCommitPendingEdit() || !IsWindow(item); };
  hooks.setItemCursor = FedSetItemCursor;
  hooks.commitPendingEdit = AedCommitPendingEdit;
  hooks.commitLabel = FedCommitLabel;
  hooks.setSelected = FedSetSelected;
  hooks.clickSelect = FedClickSelect;
  hooks.clickOnSelected = FedSelectForClick;
  hooks.mayJoinSelection = FedMayJoinSelection;
  hooks.setShownFlag = FedSetShownFlag;
  hooks.updateHandles = FedUpdateHandles;
  hooks.showPropertyMenu = [](HWND window, Message) { FedShowPropertyMenu(window); };
  hooks.drawSelection = FedDrawSelection;
  hooks.drawGridDots = FedDrawGridDots;
  hooks.drawTabNumber = FedDrawTabNumber;
  hooks.updatePageMarks = FedUpdatePageMarks;
  hooks.columnSized = FedWriteColumnWidth;
  hooks.columnMoved = FedWriteColumnPlace;
  hooks.placeComboList = FedPlaceComboList;
  hooks.showComboList = FedShowComboList;
  hooks.extendSystemMenu = EdcAddViewMainItem;
  hooks.applySampleText = FedApplySampleText;
  // Completes what AedRecreateWindow begins: that takes the tool dialogs away from the old window,
  // and here they get the top-level window of the new one as owner.
  hooks.windowRecreated = [](HWND, HWND replacement) {
    EdcSetToolDialogOwner(GetTopLevelWindow(replacement));
  };
  hooks.insertObject = AedOleInsertObject;
  hooks.openObject = AedActivateObject;
  // Read at each call, so a main window created after the hooks were installed is found too.
  hooks.mainWindow = [] { return Editor().mainWindow; };
}

void InstallOutlineHooks() {
  OutlineHooks& hooks = OutHooks();
  // An open edit of another attribute does not stand in the way: the answer is true and that edit
  // stays open.
  hooks.commitPendingEdit = [](HITEM item, ItemType attribute) {
    return !FedIsEditingLabel(item, attribute) || AedCommitPendingEdit();
  };
  // Without `notify` the design windows stay as they are, but the editor still hears of the new
  // value.
  hooks.attributeChanged = [](HITEM item, ItemType attribute, bool notify) {
    if (notify) AedApplyItemChange(item, attribute);
    EdcHookItemValueChanged(item, attribute);
  };
  hooks.inheritedValueChanged = AedApplyItemChange;
  // Passed on as a change of kDllName, which counts as part of the style: the library is loaded
  // again and the control's window made anew.
  hooks.controlSettingsChanged = [](HITEM item) { AedApplyItemChange(item, ItemType::kDllName); };
  hooks.removingClassChild = [](HITEM item) { WndDestroyItemWindow(AedWindowOfItem(item)); };
  hooks.membersChanged = [](HITEM item) { AedRecreateWindow(AedWindowOfItem(item)); };
}

}  // namespace

// Created at first use and kept to the end of the program. FedShutdown resets its contents rather
// than destroying it.
DesignerState& Designer() {
  static DesignerState state;
  return state;
}

void WndInstallDesignHooks() {
  FedRegisterHandleClass();
  InstallWindowHooks();
  InstallOutlineHooks();
}

void FedShutdown() {
  // The hooks go first, so that the window layer no longer calls in through them while the state
  // is reset.
  WndHooks().design = {};
  Designer() = {};
}

void FedSetTool(DesignTool tool) { WndDesignState().tool = tool; }

}  // namespace parlotte

/*
 * Turns mouse and key messages of design windows into selecting, dragging, text editing and menus.
 * FedFormDesignProc serves the containers and gives nothing for what it leaves to the window,
 * while FedChildGesture serves the items, sorts the point with FedHitTestItem and takes every
 * message it is given. Tool and tab-order mode are shared through WndDesignState and decide what a
 * press means. A pending edit is ended before a press acts, and a window that did not survive this
 * is left alone.
 */
#include "editor/design/gestures.h"

#include "editor/design/combo_list.h"
#include "editor/design/design.h"
#include "editor/design/dragging.h"
#include "editor/design/frame_sizing.h"
#include "editor/design/label_edit.h"
#include "editor/design/marks.h"
#include "editor/design/selection.h"
#include "editor/design/tab_order_dialog.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/properties/property_menu.h"
#include "platform/user/user.h"
#include "resources/editor/design_art.h"
#include "windows/columns.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// What a point of an item is to the designer.
enum class Hit { kBody, kDropButton, kTableHeader, kTabOrder };

bool IsOrderingTabs() { return WndDesignState().tabOrderMode; }
bool HasSelectorTool() { return WndDesignState().tool == DesignTool::kObjectSelector; }
bool IsPlain(WParam keys) { return !(keys & (MK_SHIFT | MK_CONTROL)); }

// Ending the edit may rebuild the window.
bool IsReadyFor(HWND window) { return AedCommitPendingEdit() && IsWindow(window); }

HCURSOR ToolCursor() { return LoadCursor(HasSelectorTool() ? kSelectorCursor : kGrabberCursor); }

void FedCycleTool() {
  // If the edit cannot be ended, the tool stays as it is.
  if (!AedCommitPendingEdit()) return;
  FedSetTool(HasSelectorTool() ? DesignTool::kWindowGrabber : DesignTool::kObjectSelector);
  SetCursor(ToolCursor());
}

Hit FedHitTestItem(HWND item, POINT point) {
  // Tested first, since in tab-order mode a press anywhere on the item counts for the order, even
  // on a drop button or a table header.
  if (IsOrderingTabs()) return Hit::kTabOrder;
  if (FedComboButtonRect(item).Contains(point)) return Hit::kDropButton;
  if (WndIsTableClass(item) && point.y < TableHeaderHeight(item)) return Hit::kTableHeader;
  return Hit::kBody;
}

void PressBody(HWND item, WParam keys, POINT point) {
  // With Shift the press just toggles the selection; no drag follows.
  if (keys & MK_SHIFT) return FedClickSelect(item, /*toggle=*/true);
  FedSelectForClick(item);
  // A transparent item can be selected but not dragged, in keeping with MovableSelection, which
  // leaves such items out.
  if (!WndIsTransparent(item)) FedDragSelection(item, ClientToScreen(item, point));
}

void PressItem(HWND item, Hit hit, WParam keys, POINT point) {
  if (!IsReadyFor(item)) return;
  switch (hit) {
    case Hit::kBody: return PressBody(item, keys, point);
    // A drop height of 0 is taken to mean that the list is hidden, so a press shows a hidden list
    // and hides a shown one.
    case Hit::kDropButton: return FedShowComboList(item, WndComboDropHeight(item) == 0);
    case Hit::kTabOrder: return FedTabOrderClick(item);
    case Hit::kTableHeader: return;
  }
}

void RightClickItem(HWND item, WParam keys) {
  if (keys & MK_CONTROL) {
    FedCycleTool();
  } else if (keys & MK_SHIFT) {
    FedBeginTextEdit(item, /*selectAll=*/false);
  } else {
    FedShowPropertyMenu(item);
  }
}

void PressContainer(HWND container, WParam keys, POINT point) {
  if (!IsReadyFor(container)) return;
  // Comes before the test for Shift below, because for a rubber band Shift means adding to the
  // selection.
  if (HasSelectorTool() && WndIsFormClass(container)) {
    return FedDragRubberBand(container, ClientToScreen(container, point), keys & MK_SHIFT);
  }
  if (keys & MK_SHIFT) return FedClickSelect(WndInnerWindow(container), /*toggle=*/true);
  FedSelectForClick(WndInnerWindow(container));

  // WS_CAPTION is made of two bits, one of which is WS_BORDER. Without the comparison a window
  // with a mere border would seem to have a caption.
  const bool hasCaption = (GetWindowStyle(container) & WS_CAPTION) == WS_CAPTION;
  if (!hasCaption && !WndIsChildStyle(container)) {
    // SC_MOVE with HTCAPTION added makes the system move the window with the mouse, as if a
    // caption had been pressed.
    SendMessage(container, WM_SYSCOMMAND, WParam{SC_MOVE} + HTCAPTION,
                ClientToScreen(container, point));
  }
}

HWND FirstSelectedIn(HWND container) {
  if (FedIsSelected(container)) return container;
  for (HWND window : DescendantWindows(container)) {
    if (FedIsSelected(window)) return window;
  }
  return {};
}

void PressEnter(HWND container) {
  // WM_CHAR carries no MK_ flags, so the keys are asked for directly.
  if (IsKeyDown(VK_SHIFT) || IsKeyDown(VK_CONTROL) || !IsReadyFor(container)) return;
  if (const HWND selected = FirstSelectedIn(WndOuterWindow(container))) {
    PropMenuShow(selected, PropMenuPlace::kOverWindow);
  }
}

std::optional<LResult> HandleContainerInput(const MSG& message) {
  const HWND container = message.hwnd;
  switch (message.message) {
    case WM_LBUTTONDOWN:
      PressContainer(container, message.wParam, message.lParam.point());
      return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      if (message.wParam & MK_CONTROL) FedCycleTool();
      // After a change of tool no menu opens, since IsPlain fails while Control is held.
      [[fallthrough]];
    case WM_LBUTTONDBLCLK:
      if (IsPlain(message.wParam)) FedShowPropertyMenu(WndInnerWindow(container));
      return 0;
    case WM_CHAR:
      if (message.wParam == VK_RETURN) PressEnter(container);
      // Other characters are swallowed as well.
      return 0;
    default: return std::nullopt;
  }
}

std::optional<LResult> SetContainerCursor(const MSG& message) {
  const HWND container = message.hwnd;
  const HWND underCursor{message.wParam};
  // In WM_SETCURSOR wParam is the window under the mouse, which may be a child, and the low word
  // of lParam, read here as x, is the hit code. The client window of an MDI frame counts as the
  // frame's own face.
  const bool overFace = underCursor == container ||
                        (WndIsMdiClientClass(underCursor) && GetParent(underCursor) == container);
  if (!overFace || message.lParam.point().x != HTCLIENT) return std::nullopt;
  if (IsOrderingTabs()) {
    SetCursor(LoadCursor(kTabOrderCursor));
  } else {
    SetCursor(WndIsFrameWindow(container) ? LoadCursor(kGrabberCursor) : ToolCursor());
  }
  // Tells the system that the cursor is set, so that it does not put its own in place.
  return true;
}

std::optional<LResult> ReturnFocusToEdit(HWND container) {
  const HWND editor = WndDesignState().labelEditor;
  // While a label editor is open in this container, the focus is handed back to it.
  if (!IsChild(container, editor)) return std::nullopt;
  SetFocus(editor);
  return 0;
}

}  // namespace

std::optional<LResult> FedFormDesignProc(const MSG& message) {
  switch (message.message) {
    case WM_SETCURSOR: return SetContainerCursor(message);
    case WM_SETFOCUS: return ReturnFocusToEdit(message.hwnd);
    case WM_NCHITTEST:
    case WM_NCLBUTTONDOWN: return FedFrameNcHandler(message);
    // While tabs are being ordered, presses and characters on the container itself are left to the
    // window.
    default: return IsOrderingTabs() ? std::nullopt : HandleContainerInput(message);
  }
}

std::optional<LResult> FedChildGesture(const MSG& message) {
  const HWND item = message.hwnd;
  const POINT point = message.lParam.point();
  const Hit hit = FedHitTestItem(item, point);
  switch (message.message) {
    case WM_LBUTTONDBLCLK:
      if (IsPlain(message.wParam) && (hit == Hit::kBody || hit == Hit::kTableHeader)) {
        FedShowPropertyMenu(item);
        break;
      }
      // Windows sends the second of two quick presses as a double click. One with Shift or
      // Control, on a drop button or in tab-order mode therefore counts as another press, so that
      // no quick click is lost.
      [[fallthrough]];
    case WM_LBUTTONDOWN: PressItem(item, hit, message.wParam, point); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      if (hit != Hit::kTabOrder) RightClickItem(item, message.wParam);
      break;
    case WM_MBUTTONDOWN:
      if (hit != Hit::kTabOrder) FedBeginTextEdit(item, /*selectAll=*/true);
      break;
    default: break;
  }
  return 0;
}

void FedSetItemCursor(HWND item, POINT point) {
  switch (FedHitTestItem(item, point)) {
    case Hit::kBody: SetCursor(LoadCursor(kGrabberCursor)); break;
    case Hit::kTabOrder: SetCursor(LoadCursor(kTabOrderCursor)); break;
    // The drop button and the table header get the arrow, as pressing them starts no drag.
    default: SetCursor(LoadCursor(IDC_ARROW)); break;
  }
}

void FedShowPropertyMenu(HWND window) {
  if (!IsOrderingTabs() && IsReadyFor(window)) PropMenuShow(window, PropMenuPlace::kAtCursor);
}

}  // namespace parlotte

/*
 * Answers the window layer's questions about design mode, and carries out actions that involve
 * both the windows and the editor's hooks. The design state and the scroll target are held once in
 * Layer(), so all windows share them. A scroll target is used in three steps: it is cleared, the
 * selected windows are added, and the form is scrolled to the result.
 */
#include "windows/design_state.h"

#include <algorithm>

#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/columns.h"
#include "windows/form/scrolling.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

void CommitLabel(HWND editor, HWND item) {
  const std::string text = GetWindowText(editor);
  // Unchanged text is not stored, but empty text is handed on even if nothing was typed.
  if (!text.empty() && !SendMessage(editor, EM_GETMODIFY)) return;
  const int lines = 1 + static_cast<int>(std::ranges::count(text, '\r'));
  WndHooks().design.commitLabel(item, text, lines);
}

bool TakesFocus(HWND item) {
  const ItemType type = WndGetItemType(item);
  return type != ItemType::kGroupBox && type != ItemType::kBackgroundText;
}

}  // namespace

DesignState& WndDesignState() { return Layer().design; }

bool WndIsApplyingAttributes() { return Layer().applyingAttributes; }

// Climbs through the parents until one has a tab-order dialog, and goes no further than a window
// without the child style. An MDI child that is not active ends the search at once.
bool WndIsFormInTabOrder(HWND window) {
  for (; window; window = WndIsChildStyle(window) ? GetParent(window) : HWND{}) {
    if (WndIsMdiChild(window) && !WndIsActiveMdiChild(window)) return false;
    if (IsWindow(WndData(window).tabOrderDialog)) return true;
  }
  return false;
}

void WndFollowVisibility(HWND window) {
  const WindowData* data = WndFindData(window);
  const bool visible = GetWindowStyle(window) & WS_VISIBLE;
  if (data && data->marks.shown != visible) WndHooks().design.setShownFlag(window, visible);
}

bool WndClickContainer(HWND window, uint16_t keys) {
  const DesignHooks& design = WndHooks().design;
  // The tab-order mode is tested first, so that a click during it leaves a pending edit alone.
  if (WndDesignState().tabOrderMode || !design.commitPendingEdit()) return false;
  if (!(keys & MK_SHIFT) && WndData(window).marks.selected) {
    design.clickOnSelected(window);
  } else {
    design.clickSelect(window, /*toggle=*/keys & MK_SHIFT);
  }
  return true;
}

void WndEndLabelEdit() {
  // Storing the text is a design action of its own, which must find no edit open.
  const HWND editor = std::exchange(WndDesignState().labelEditor, HWND{});
  const HWND item = std::exchange(WndDesignState().labelItem, HWND{});
  if (!IsWindow(editor)) return;

  // Asked now, because destroying the editor takes the focus away from it.
  const bool hadFocus = GetFocus() == editor;
  CommitLabel(editor, item);
  DestroyWindow(editor);
  if (!IsWindow(item)) return;
  WndRepaintArea(item);
  WndHooks().design.clickSelect(item, /*toggle=*/false);
  SetFocus(hadFocus && TakesFocus(item) ? item : GetParent(item));
}

void FedClearScrollTarget() { Layer().scrollTarget = {}; }

void FedAddScrollTarget(HWND window) {
  ScrollTarget& target = Layer().scrollTarget;
  // A column counts through its table: the first column is kept to be scrolled to, and the table's
  // rectangle joins the union.
  if (WndGetItemType(window) == ItemType::kColumn) {
    if (!target.firstColumn) target.firstColumn = window;
    window = GetParent(window);
  }
  if (WndIsChildOfForm(window)) target.rect = UnionRect(target.rect, WndGetPosInParent(window));
}

void FedScrollSelectionIntoView(HWND window) {
  if (!WndIsItemWindow(window) || WndIsLive(window)) return;
  const ScrollTarget target = Layer().scrollTarget;
  if (IsWindow(target.firstColumn)) {
    const HWND table = GetParent(target.firstColumn);
    ScrollToColumn(target.firstColumn);
    window = GetParent(table);
  }
  window = WndInnerWindow(window);
  if (WndIsFormClass(window)) WndScrollRectIntoView(window, target.rect);
}

}  // namespace parlotte

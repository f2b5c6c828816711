/*
 * Changes marks in the outline and lets the windows follow. Every change goes through AedSetMark,
 * which sets the mark first and then selects the window of the item; clicks, menu entries and
 * clearing all build on it.
 */
#include "editor/design/marks.h"

#include "editor/design/design.h"
#include "editor/design/selection.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/main_window.h"
#include "outline/item_data.h"
#include "outline/marks.h"
#include "outline/predicates.h"
#include "platform/user/user.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The items below a marked one carry its mark too, which does not count here.
bool IsAmongMarked(HITEM item) { return ItemIsMarked(item) && ItemParent(item) == OutMarkParent(); }

bool StandsForWindow(HITEM item) { return ItemIsWindowObject(item) || ItemHasWindow(item); }

void UnmarkAllBut(HITEM kept) {
  for (HITEM item : OutMarkedItems()) {
    if (item != kept) AedSetMark(item, false);
  }
}

}  // namespace

HWND AedWindowOfItem(HITEM item) {
  // An item without a window of its own, such as a section, leads to the window that encloses it.
  const HWND window = ItemGetHwnd(ItemEnclosing(item, StandsForWindow));
  return IsWindow(window) ? WndInnerWindow(window) : HWND{};
}

void AedSetMark(HITEM item, bool marked) {
  // Toggles only if the mark differs from what is wanted, and gives up if the outline refuses. An
  // item already marked as wanted goes on, so its window's selection is still brought into line.
  if (IsAmongMarked(item) != marked && !ItemToggleMark(item)) return;
  EdcMarksChanged();
  if (const HWND window = AedWindowOfItem(item); !WndIsLive(window)) {
    FedSelectWindow(window, marked);
  }
}

void AedMarkItem(HITEM item) {
  if (!AedCommitPendingEdit()) return;
  FedClearScrollTarget();
  UnmarkAllBut(item);
  AedSetMark(item, true);
  const HWND window = AedWindowOfItem(item);
  FedScrollSelectionIntoView(WndIsFormItem(window) ? GetParent(window) : window);
}

void EdcClearMarks() { UnmarkAllBut({}); }

bool FedMayJoinSelection(HWND window) {
  // Without a parent of marks nothing is marked, and any window may join.
  return !OutMarkParent() || OutMarkParent() == ItemParent(WndGetItem(window));
}

void FedClickSelect(HWND window, bool toggle) {
  const HITEM item = WndGetItem(window);
  if (!toggle) UnmarkAllBut(item);
  // Without `toggle` the item ends up marked in any case; with it, the mark is reversed.
  AedSetMark(item, !toggle || !IsAmongMarked(item));
}

void FedSelectForClick(HWND window) {
  if (!IsAmongMarked(WndGetItem(window))) FedClickSelect(window, /*toggle=*/false);
}

}  // namespace parlotte

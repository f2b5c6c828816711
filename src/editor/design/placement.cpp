/*
 * Moves an item's window and then brings along what depends on its place: a combo list that shows,
 * the selection handles and the values stored in its item.
 */
#include "editor/design/placement.h"

#include "editor/design/combo_list.h"
#include "editor/design/selection.h"
#include "editor/design/write_back.h"
#include "platform/user/user.h"
#include "windows/form/extent.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {

RECT FedGetItemRect(HWND item) {
  return WndIsShapeItem(item) ? WndGetItemRect(item) : GetWindowRectInParent(item);
}

void FedMoveItem(HWND item, const RECT& rect) {
  const bool listShows = WndComboDropHeight(item) > 0;
  if (listShows) FedShowComboList(item, false);
  // A 3-D border reaches beyond its window.
  InvalidateRect(GetParent(item), GetWindowRectInParent(item).Inflated(1, 1));
  // The old area is invalidated before this, while the window can still tell it. The calls below
  // read the new place, so they have to follow.
  WndPlaceItem(item, rect);
  FedPlaceComboList(item);
  if (listShows) FedShowComboList(item, true);
  FedUpdateHandles(item);
  DesignGeometryWriteBack(item);
}

void FedOffsetItem(HWND item, POINT by) {
  if (by != POINT{}) FedMoveItem(item, WndGetItemRect(item).Moved(by));
}

void FedUpdatePageMarks(HWND form) {
  if (!WndIsFormClass(form) || WndIsLive(form)) return;
  WndUpdateFormExtent(form);
  const PageLayout layout = WndGetPageLayout(form);
  const auto* shown = WindowAttachment<PageLayout>(form);
  if (shown && shown->pages == layout.pages && shown->size == layout.size) return;
  // Keeps the layout last marked, so that the next call repaints only if pages or size differ.
  AttachToWindow<PageLayout>(form, layout);
  InvalidateRect(form);
}

}  // namespace parlotte

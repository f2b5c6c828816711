/*
 * Turns pixel measures into inches by the old cell and back into pixels by the new one.
 * WndRescaleForCell treats a form's child alone, and otherwise rescales the contents before the
 * window's own size; the form's extent and scroll ranges come last, since they follow from the
 * result.
 */
#include "windows/form/rescale.h"

#include "outline/form_units.h"
#include "platform/controls/controls.h"
#include "platform/user/user.h"
#include "windows/form/extent.h"
#include "windows/form/scrolling.h"
#include "windows/form/windowless.h"
#include "windows/frames.h"
#include "windows/geometry.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

class Rescaler {
 public:
  Rescaler(SIZE oldCell, SIZE newCell) : old_(oldCell), new_(newCell) {}

  // `scrolled` is how far the form's contents have been moved, which rescaling does not change.
  void RescaleChild(HWND child, POINT scrolled, POINT nowScrolled) const {
    if (WndGetItemType(child) == ItemType::kComboBox) SendMessage(child, CB_SHOWDROPDOWN, false);
    // The offset is added so that the position counts from the start of the contents, not from the
    // visible part.
    const RECT rect = Convert(WndGetItemType(child), WndGetItemRect(child).Moved(scrolled));
    WndPlaceItem(child, rect.Moved(-nowScrolled));
  }

  void RescaleContents(HWND form) const {
    // Scroll positions are in cells and stay, but their pixels differ. At position 10 with cells
    // going from 8 to 10 wide, a child at 16 lies at 96 in the contents, becomes 120, and is
    // placed at 120 - 100 = 20. The form must already report the new cell, which
    // WndGetScrollOffset uses.
    const POINT scrolled{GetScrollPos(form, SB_HORZ) * old_.cx,
                         GetScrollPos(form, SB_VERT) * old_.cy};
    DeferredPositions batch;
    for (HWND child : ChildWindows(form)) {
      if (WndIsItemWindow(child)) RescaleChild(child, scrolled, WndGetScrollOffset(form));
    }
    batch.Apply();
    // These rects are converted without a scroll offset, and having no windows, the items move
    // only by the repaint below.
    for (WindowlessItem& item : WndWindowlessItems(form)) item.rect = Convert(item.type, item.rect);
    InvalidateRect(form);
  }

  void Resize(HWND window) const {
    // The restored size is used, even while the window is minimised or maximised.
    const SIZE size = Convert(GetWindowPlacement(window).rcNormalPosition.size());
    WndSetItemPos(window, {}, RECT::At({}, size), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  SIZE Convert(SIZE size) const { return WndInchesToPixels(WndPixelsToInches(size, old_), new_); }

  POINT Convert(POINT point) const {
    const SIZE converted = Convert(SIZE{point.x, point.y});
    return {converted.cx, converted.cy};
  }

  RECT Convert(ItemType type, const RECT& rect) const {
    const POINT start = Convert(rect.topLeft());
    // Converting the size, not the far corner, keeps equal items equal wherever rounding puts
    // their starts. A line is held by its two ends, so each is converted.
    if (type != ItemType::kLine) return RECT::At(start, Convert(rect.size()));
    const POINT end = Convert(rect.bottomRight());
    return {start.x, start.y, end.x, end.y};
  }

  SIZE old_;
  SIZE new_;
};

}  // namespace

void WndRescaleForCell(HWND window, SIZE oldCell, SIZE newCell) {
  if (oldCell == newCell) return;
  const Rescaler rescaler(oldCell, newCell);
  if (WndIsChildOfForm(window)) {
    // The form's own cell has not changed here, so one offset serves before and after.
    const POINT scrolled = WndGetScrollOffset(GetParent(window));
    rescaler.RescaleChild(window, scrolled, scrolled);
    return WndUpdateFormExtent(GetParent(window));
  }

  if (WndIsFormClass(window)) rescaler.RescaleContents(window);
  if (WndGetItemType(window) == ItemType::kToolBar) {
    WndLayoutAccessories(GetParent(window));  // Its "Size:" is in form units.
  } else {
    rescaler.Resize(WndOuterWindow(window));
  }
  WndUpdateFormExtent(window);
  WndSetFormScrollRanges(window);
}

}  // namespace parlotte

// Aligning, spacing and sizing the selected items of a form.
#include <algorithm>

#include "editor/design/design.h"
#include "editor/design/grid.h"
#include "editor/design/permissions.h"
#include "editor/design/placement.h"
#include "editor/design/selection.h"
#include "outline/marks.h"
#include "platform/user/user.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The first marked item speaks for the whole selection. The handle is empty if that item is no
// child of a form or if its window is live, and FedCanArrange then refuses.
HWND FormOfSelection() {
  const HWND first = AedWindowOfItem(OutMarkedWindowItem());
  return WndIsChildOfForm(first) && !WndIsLive(first) ? GetParent(first) : HWND{};
}

RECT BoundsOf(HWND item) { return FedGetItemRect(item).Normalized(); }

// The snap comes after the move, so while the grid is in use an item can end up slightly off the
// position worked out for it.
void MoveAndSnap(HWND item, POINT by) {
  FedOffsetItem(item, by);
  FedSnapItemToGrid(item, Snap::kIfGridIsUsed);
}

// Gives the way from the item to the anchor: a left edge at 30 and an anchor at 10 give {-20, 0}.
// Any arrangement without a case of its own is aligned at the bottom.
POINT OffsetToAlign(const RECT& rect, const RECT& anchor, Arrangement how) {
  switch (how) {
    case Arrangement::kAlignLeft: return {anchor.left - rect.left, 0};
    case Arrangement::kAlignCenter: return {anchor.center().x - rect.center().x, 0};
    case Arrangement::kAlignRight: return {anchor.right - rect.right, 0};
    case Arrangement::kAlignTop: return {0, anchor.top - rect.top};
    case Arrangement::kAlignMiddle: return {0, anchor.center().y - rect.center().y};
    default: return {0, anchor.bottom - rect.bottom};
  }
}

void Align(HWND item, HWND anchor, Arrangement how) {
  MoveAndSnap(item, OffsetToAlign(BoundsOf(item), BoundsOf(anchor), how));
}

// The height of a combo box is that of its list, which only another such box can stand for.
void Equalize(HWND item, HWND anchor, Arrangement how) {
  const Sides sizable = FedSizableSides(item);
  // An item whose two rectangles differ is taken to have a list.
  const bool hasList = WndGetItemRect(item) != FedGetItemRect(item);
  const RECT model = hasList ? WndGetItemRect(anchor) : BoundsOf(anchor);
  // Heights are comparable if both items have lists or if the item has none. Otherwise only the
  // width is taken over. The top left corner stays in any case.
  const bool heightsCompare = !hasList || model != FedGetItemRect(anchor);
  RECT rect = WndGetItemRect(item);
  if (how != Arrangement::kEqualHeight && sizable.Has(kSidesAcross)) {
    rect.right = rect.left + model.width();
  }
  if (how != Arrangement::kEqualWidth && sizable.Has(kSidesDown) && heightsCompare) {
    rect.bottom = rect.top + model.height();
  }
  FedMoveItem(item, rect);
  FedSnapItemToGrid(item, Snap::kIfGridIsUsed);
}

// Without an anchor among the items nothing moves. The anchor itself is skipped and keeps its
// place.
void FollowAnchor(const std::vector<HWND>& items, Arrangement how,
                  void (*follow)(HWND item, HWND anchor, Arrangement how)) {
  const auto anchor = std::ranges::find_if(items, [](HWND w) { return WndData(w).marks.anchor; });
  if (anchor == items.end()) return;
  for (HWND item : items) {
    if (item != *anchor) follow(item, *anchor, how);
  }
}

// The first item stays. The common gap is a running average, in which later gaps weigh more.
void FedSpaceEvenly(std::vector<HWND> items, bool across) {
  const auto start = [=](HWND item) { return across ? BoundsOf(item).left : BoundsOf(item).top; };
  const auto end = [=](HWND item) { return across ? BoundsOf(item).right : BoundsOf(item).bottom; };
  const auto gapBefore = [&](size_t i) { return start(items[i]) - end(items[i - 1]); };
  std::ranges::stable_sort(items, {}, start);

  // Needs at least two items, which FedCanArrange ensures. Gaps of 10, 20 and 40 give (20 + 10) /
  // 2 = 15, then (40 + 15) / 2 = 27 in whole numbers.
  int gap = gapBefore(1);
  for (size_t i = 2; i < items.size(); ++i) gap = (gapBefore(i) + gap) / 2;
  for (size_t i = 1; i < items.size(); ++i) {
    // The gap is measured anew because the item before has already moved. With gaps of 10 and 20
    // the common gap is 15: the second item moves by 5, which leaves 15 before the third, so that
    // one stays, grid aside.
    const int shift = gap - gapBefore(i);
    MoveAndSnap(items[i], across ? POINT{shift, 0} : POINT{0, shift});
  }
}

}  // namespace

bool FedCanArrange(Arrangement arrangement) {
  const HWND form = FormOfSelection();
  // Snapping to the grid works on a single item; the others need an anchor and a follower, or a
  // gap between two items.
  const size_t needed = arrangement == Arrangement::kAlignToGrid ? 1 : 2;
  return form && FedSelectedChildren(form).size() >= needed;
}

void FedArrange(Arrangement arrangement) {
  using enum Arrangement;
  if (!FedCanArrange(arrangement)) return;
  const HWND form = FormOfSelection();
  const std::vector<HWND> items = FedSelectedChildren(form);
  switch (arrangement) {
    case kSpaceAcross:
    case kSpaceDown: FedSpaceEvenly(items, /*across=*/arrangement == kSpaceAcross); break;
    case kAlignToGrid:
      for (HWND item : items) FedSnapItemToGrid(item, Snap::kAlways);
      break;
    case kEqualWidth:
    case kEqualHeight:
    case kEqualSize: FollowAnchor(items, arrangement, Equalize); break;
    default: FollowAnchor(items, arrangement, Align); break;
  }
  // Done once, after all items have reached their places.
  FedUpdatePageMarks(form);
}

}  // namespace parlotte

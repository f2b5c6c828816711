// Arranging and scrolling an MDI client's children.

#include "base/scope.h"
#include "platform/user/frame/frame.h"
#include "platform/user/mdi/mdi_client.h"

namespace parlotte::user {
namespace {

// Computes where an MDI client's children go and how far they can be scrolled. Cascading and
// tiling share one filter for the children, one area that spares the icon row, and Place to move
// them. Scrolling keeps no offset: the children themselves move, and AdjustScrollBars then
// measures again how far they stick out on each side of position 0. Its isAdjustingBars flag,
// shared with Arrange through MdiClient, stops it from re-entering itself.
constexpr int kScrollLine = 16;

// The children that cascading and tiling move, the uppermost first.
std::vector<HWND> ArrangeableChildren(HWND client, bool skipDisabled) {
  std::vector<HWND> children = ChildWindows(client);
  // The masked style must equal WS_VISIBLE exactly, so an icon drops out, and a disabled child too
  // if it is to be skipped.
  const uint32_t mask = WS_VISIBLE | WS_MINIMIZE | (skipDisabled ? WS_DISABLED : 0);
  std::erase_if(children, [&](HWND child) { return (GetWindowStyle(child) & mask) != WS_VISIBLE; });
  return children;
}

// The client area above the row of icons.
RECT ArrangingArea(HWND client) {
  RECT area = GetClientRect(client);
  if (std::ranges::any_of(ChildWindows(client), IsIconic)) area.bottom -= kIconWindowSize.cy;
  return area;
}

// A child that cannot be sized keeps its size.
void Place(HWND child, const RECT& place) {
  const bool isSizable = GetWindowStyle(child) & WS_THICKFRAME;
  MoveWindow(child, isSizable ? place : RECT::At(place.topLeft(), GetWindowRect(child).size()));
}

RECT ChildrenBounds(HWND client) {
  RECT bounds;
  for (HWND child : ChildWindows(client)) {
    if (GetWindowStyle(child) & WS_VISIBLE)
      bounds = UnionRect(bounds, GetWindowRectInParent(child));
  }
  return bounds;
}

// The position is always 0, with the range lying round it.
void SetOverhang(HWND client, ScrollBarKind bar, int before, int after) {
  // Overhangs of -30 and 50 give the range -30 to 50; children that fit give 0 to 0.
  SetScrollRange(client, bar, std::min(0, before), std::max(0, after), false);
  SetScrollPos(client, bar, 0);
}

}  // namespace

RECT CascadePlace(HWND client, int index) {
  const RECT area = ArrangingArea(client);
  // If the step were 20, an area of 600 by 300 would allow 5 steps. Places are then 500 by 200,
  // index 5 starts at 100 and ends exactly at the area's edges, and index 6 starts again at 0.
  const int steps = std::max(0, std::min(area.width(), area.height()) / (3 * kCascadeStep));
  const int offset = index % (steps + 1) * kCascadeStep;
  return RECT::At(offset, offset, area.width() - steps * kCascadeStep,
                  area.height() - steps * kCascadeStep);
}

void CascadeChildren(HWND client) {
  std::vector<HWND> children = ArrangeableChildren(client, false);
  // The lowest child takes the first place, so each later one overlaps those beneath it and their
  // top left edges stay in view.
  std::ranges::reverse(children);
  int index = 0;
  for (HWND child : children) Place(child, CascadePlace(client, index++));
}

// Up to three children stand side by side, or one above the other; more make a grid.
void TileChildren(HWND client, WParam how) {
  const std::vector<HWND> children = ArrangeableChildren(client, how & MDITILE_SKIPDISABLED);
  const int count = static_cast<int>(children.size());
  int root = 1;
  while ((root + 1) * (root + 1) <= count) ++root;
  // Seven children have a root of 2, which gives 2 columns for horizontal tiling and 3 for
  // vertical.
  const int columns = how & MDITILE_HORIZONTAL ? root : count / root;
  const SIZE area = ArrangingArea(client).size();

  int placed = 0;
  for (int column = 0; column < columns; ++column) {
    // Dividing what is left by the columns left puts the surplus in the last ones: 7 children in 3
    // columns make 2, 2 and 3 rows.
    const int rows = (count - placed) / (columns - column);
    for (int row = 0; row < rows; ++row) {
      // Multiplying before dividing lets neighbours share an edge without gaps: a width of 100 in
      // three columns is cut at 33 and 66.
      Place(children[placed++], {area.cx * column / columns, area.cy * row / rows,
                                 area.cx * (column + 1) / columns, area.cy * (row + 1) / rows});
    }
  }
}

void AdjustScrollBars(HWND client) {
  const HeldWindow window = Hold(client);
  MdiClient* state = WindowAttachment<MdiClient>(client);
  if (!state || !state->mayScroll || state->isAdjustingBars) return;
  const ScopedValue adjusting(state->isAdjustingBars, true);

  const RECT used = state->maximized ? RECT{} : ChildrenBounds(client);
  SIZE room = LayOutFrame(*window).inside.size();
  // Each bar takes room that may force the other, so the sideways test runs twice. With bars 16
  // thick, room of 200 by 100 and children reaching 190 by 120, the height forces a vertical bar,
  // 184 is then too narrow for 190, and a horizontal bar follows.
  const auto sticksOutSideways = [&] { return used.left < 0 || used.right > room.cx; };
  const bool hasHorizontalBar = sticksOutSideways();
  if (hasHorizontalBar) room.cy -= kScrollBarThickness;
  if (used.top < 0 || used.bottom > room.cy) room.cx -= kScrollBarThickness;
  if (!hasHorizontalBar && sticksOutSideways()) room.cy -= kScrollBarThickness;
  const bool isUnused = used.empty();
  SetOverhang(client, SB_HORZ, used.left, isUnused ? 0 : used.right - room.cx);
  SetOverhang(client, SB_VERT, used.top, isUnused ? 0 : used.bottom - room.cy);
}

void ScrollChildren(HWND client, Message message, WParam request, int thumb) {
  const bool isVertical = message == WM_VSCROLL;
  const SIZE size = GetClientRect(client).size();
  const int page = (isVertical ? size.cy : size.cx) / 2;
  // Indexed by the request, from SB_LINEUP, 0, to SB_THUMBPOSITION, 4; higher codes such as
  // SB_ENDSCROLL are ignored below.
  const int ways[] = {-kScrollLine, kScrollLine, -page, page, thumb};
  if (request >= std::size(ways)) return;
  const ScrollRange range = GetScrollRange(client, isVertical ? SB_VERT : SB_HORZ);
  // As the position is 0, the range is also the distance left to go: a page of 150 in a range
  // ending at 50 moves by 50.
  const int way = std::clamp(ways[request], range.min, range.max);
  ScrollWindow(client, isVertical ? 0 : -way, isVertical ? -way : 0);
  AdjustScrollBars(client);
}

}  // namespace parlotte::user

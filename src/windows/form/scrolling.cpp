#include "windows/form/scrolling.h"

#include <algorithm>

#include "base/scope.h"
#include "outline/form_units.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/form/extent.h"
#include "windows/form/painting.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr int kMaxScrollRange = 32766;
// What a form in design mode scrolls over, in cells: 32 inches each way.
constexpr SIZE kDesignSurface{320, 192};
// The selection marks of a design form lie along its edges, and do not scroll with the rest.
constexpr int kMarkedEdge = 6;

// Changing a range sizes the client area, which asks for the ranges again.
struct RangeUpdate {
  bool running = false;
};

int Along(ScrollBarKind bar, SIZE size) { return bar == SB_HORZ ? size.cx : size.cy; }

bool HasBar(HWND window, ScrollBarKind bar) {
  return GetWindowStyle(window) & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL);
}

// What the vertical bar takes of the width, and the horizontal one of the height.
SIZE BarThickness() { return {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)}; }

SIZE ClientSizeWithoutBars(HWND form) {
  SIZE size = GetClientRect(form).size();
  if (HasBar(form, SB_VERT)) size.cx += BarThickness().cx;
  if (HasBar(form, SB_HORZ)) size.cy += BarThickness().cy;
  return size;
}

// Rounds away from zero.
int WholeCells(int pixels, int cell) {
  return (pixels + (pixels < 0 ? 1 - cell : cell - 1)) / cell;
}

SIZE DesignRanges(SIZE room, SIZE cell) {
  const SIZE bars = BarThickness();
  return {kDesignSurface.cx - ((room.cx - 2 * bars.cx) / cell.cx + 1),
          kDesignSurface.cy - ((room.cy - 2 * bars.cy) / cell.cy + 1)};
}

SIZE LiveRanges(HWND form, SIZE room, SIZE cell) {
  const PageLayout layout = WndGetPageLayout(form);
  SIZE contents = WndInchesToPixels(layout.size, cell);
  contents.cy *= layout.pages;

  // Each bar takes room, and may so make the other one necessary.
  const SIZE bars = BarThickness();
  const bool tooWide = contents.cx > room.cx;
  const bool needsVertical = contents.cy > room.cy - (tooWide ? bars.cy : 0);
  if (needsVertical) room.cx -= bars.cx;
  const bool needsHorizontal = contents.cx > room.cx;
  if (needsHorizontal) room.cy -= bars.cy;
  return {needsHorizontal ? WholeCells(contents.cx + bars.cx - room.cx, cell.cx) : 0,
          needsVertical ? WholeCells(contents.cy + bars.cy - room.cy, cell.cy) : 0};
}

SIZE WantedRanges(HWND form) {
  if (WndTestFormFlag(form, FormFlag::kNoScrollBars) || WndIsCoveredByTile(form)) return {};
  const SIZE room = ClientSizeWithoutBars(form);
  const SIZE cell = WndGetFormCell(form);
  return WndIsLive(form) ? LiveRanges(form, room, cell) : DesignRanges(room, cell);
}

void SetRange(HWND form, ScrollBarKind bar, int range, bool resetPosition) {
  range = std::clamp(range, 0, kMaxScrollRange);
  const int position = GetScrollPos(form, bar);
  WndScrollFormBy(form, bar, (resetPosition ? 0 : std::min(position, range)) - position);
  SetScrollRange(form, bar, 0, range);
}

void InvalidateEdges(HWND form, POINT scrolled) {
  const Region band = Region(GetClientRect(form)).Frame({kMarkedEdge, kMarkedEdge});
  InvalidateRgn(form, band | band.Moved(scrolled));
}

// The larger part of `area` that is left beside, above or below `cover`.
RECT PartLeftBy(const RECT& area, const RECT& cover) {
  const RECT above{area.left, area.top, area.right, cover.top};
  const RECT below{area.left, cover.bottom, area.right, area.bottom};
  if (!above.empty() || !below.empty()) return above.height() > below.height() ? above : below;
  const RECT left{area.left, area.top, cover.left, area.bottom};
  const RECT right{cover.right, area.top, area.right, area.bottom};
  if (!left.empty() || !right.empty()) return left.width() > right.width() ? left : right;
  return area;
}

// In the form's client coordinates: the windows above it, and those above its top-level window.
std::vector<RECT> CoveringRects(HWND form) {
  std::vector<RECT> rects;
  const auto addThoseAbove = [&](HWND window) {
    while ((window = GetWindow(window, GW_HWNDPREV))) {
      // An open list or menu closes by itself; the form need not move out from under it.
      if (!IsWindowVisible(window) || WndIsComboListClass(window) ||
          GetPopupWindowMenu(window) != HMENU{}) {
        continue;
      }
      rects.push_back(ScreenToClient(form, GetWindowRect(window)));
    }
  };
  addThoseAbove(form);
  if (WndIsChildStyle(form)) addThoseAbove(GetTopLevelWindow(form));
  return rects;
}

// How far a span has to move back to lie within an area; if it is too long, its start counts.
int ShiftIntoView(int start, int end, int areaStart, int areaEnd) {
  if (start < areaStart) return start - areaStart;
  return std::min(std::max(end - areaEnd, 0), start - areaStart);
}

}  // namespace

void WndSetFormScrollRanges(HWND form, bool resetPosition) {
  if (WndGetItemType(form) != ItemType::kFormWindow || IsIconic(form)) return;
  if (std::exchange(EnsureWindowAttachment<RangeUpdate>(form)->running, true)) return;
  const ScopeExit finish([form] { DetachFromWindow<RangeUpdate>(form); });

  const SIZE ranges = WantedRanges(form);
  SetRange(form, SB_HORZ, ranges.cx, resetPosition);
  SetRange(form, SB_VERT, ranges.cy, resetPosition);
}

POINT WndGetScrollOffset(HWND form) {
  if (!WndIsFormClass(form)) return {};
  const SIZE cell = WndGetFormCell(form);
  return {GetScrollPos(form, SB_HORZ) * cell.cx, GetScrollPos(form, SB_VERT) * cell.cy};
}

void WndScrollFormBy(HWND form, ScrollBarKind bar, int cells) {
  if (!HasBar(form, bar)) return;
  const ScrollRange range = GetScrollRange(form, bar);
  const int from = GetScrollPos(form, bar);
  const int to = std::max(range.min, std::min(from + cells, range.max));
  if (to == from) return;

  SetScrollPos(form, bar, to);
  const int pixels = (from - to) * Along(bar, WndGetFormCell(form));
  const POINT shift = bar == SB_HORZ ? POINT{pixels, 0} : POINT{0, pixels};
  ScrollWindow(form, shift.x, shift.y);
  if (!WndIsLive(form)) InvalidateEdges(form, shift);
}

void WndScrollForm(HWND form, ScrollBarKind bar, uint16_t code, int thumb) {
  const int page = Along(bar, GetClientRect(form).size()) / Along(bar, WndGetFormCell(form));
  int cells = 0;
  switch (code) {
    case SB_LINEUP: cells = -1; break;
    case SB_LINEDOWN: cells = 1; break;
    case SB_PAGEUP: cells = -page; break;
    case SB_PAGEDOWN: cells = page; break;
    case SB_THUMBPOSITION: cells = thumb - GetScrollPos(form, bar); break;
    case SB_TOP: cells = -kMaxScrollRange; break;
    case SB_BOTTOM: cells = kMaxScrollRange; break;
    default: return;
  }
  WndScrollFormBy(form, bar, cells);
  UpdateWindow(form);
}

void WndScrollFormByKey(HWND form, uint16_t key) {
  if (WndGetItemType(form) != ItemType::kFormWindow) return;
  WndScrollForm(form, IsKeyDown(VK_CONTROL) ? SB_HORZ : SB_VERT,
                key == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
}

void WndScrollRectIntoView(HWND form, const RECT& target) {
  if (target.empty() || (!HasBar(form, SB_HORZ) && !HasBar(form, SB_VERT))) return;

  RECT usable = GetClientRect(form);
  bool hidden = !usable.Contains(target);
  for (const RECT& cover : CoveringRects(form)) {
    hidden = hidden || cover.Intersects(target);
    if (cover.Intersects(usable)) usable = PartLeftBy(usable, cover);
  }
  if (!hidden) return;

  const SIZE cell = WndGetFormCell(form);
  const int across = ShiftIntoView(target.left, target.right, usable.left, usable.right);
  const int down = ShiftIntoView(target.top, target.bottom, usable.top, usable.bottom);
  WndScrollFormBy(form, SB_HORZ, WholeCells(across, cell.cx));
  WndScrollFormBy(form, SB_VERT, WholeCells(down, cell.cy));
}

void WndScrollChildIntoView(HWND child) {
  if (WndIsChildOfForm(child))
    WndScrollRectIntoView(GetParent(child), GetWindowRectInParent(child));
}

}  // namespace parlotte

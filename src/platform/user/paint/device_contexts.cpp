/*
 * Hands out drawing contexts and clips those on windows to what is in sight. Open records each
 * request in openDCs, and PlacementOf turns a record into an origin and a visible region in screen
 * coordinates. The record stays until ReleaseDC, so RefreshOpenDCs can work out the placement
 * again. Code that moves windows must call it, or open contexts keep their old place and clipping.
 */
#include "platform/user/paint/device_contexts.h"

#include "platform/gdi/gdi.h"
#include "platform/user/core/state.h"

namespace parlotte {
namespace user {
namespace {

using Area = OpenDC::Area;

// Takes the siblings from `first` up to `end` out of a screen region. Their parent's client area
// lies at `origin`.
void SubtractSiblings(Region& region, const Window* first, const Window* end, POINT origin) {
  for (const Window* sibling = first; sibling != end && !region.empty(); sibling = sibling->below) {
    if (!sibling->Has(WS_VISIBLE) || sibling->isTransparent()) continue;
    const RECT covered = sibling->rect.Moved(origin);
    if (covered.Intersects(region.bounds())) region -= covered;
  }
}

// What the window's ancestors and their siblings leave of a part of it.
Region VisiblePart(const Window& window, RECT part) {
  if (!IsShowing(window)) return {};
  for (const Window* step = &window; step->parent; step = step->parent) {
    // Redraw turned off in any window on the way up, short of the root, leaves nothing to draw on.
    if (step->isRedrawOff) return {};
    part = IntersectRect(part, step->parent->clientBounds().Moved(ClientOrigin(*step->parent)));
  }
  Region region = part;
  for (const Window* step = &window; step->parent; step = step->parent) {
    // Top-level windows are clipped by those above them whatever their style; other windows only
    // with WS_CLIPSIBLINGS. The walk from firstChild stops at the window itself, so siblings below
    // it take nothing away.
    if (!step->Has(WS_CLIPSIBLINGS) && !step->isTopLevel()) continue;
    SubtractSiblings(region, step->parent->firstChild, step, ClientOrigin(*step->parent));
  }
  return region;
}

void SubtractChildren(Region& region, const Window& window) {
  if (window.Has(WS_MINIMIZE)) return;
  const POINT origin = ClientOrigin(window);
  Region uncovered = window.clientBounds().Moved(origin);
  // The frame is set aside because a child's rectangle may reach beyond the client area, where the
  // child isn't seen and must not cut a hole in the frame.
  const Region frame = region - uncovered;
  uncovered &= region;
  SubtractSiblings(uncovered, window.firstChild, nullptr, origin);
  region = frame | uncovered;
}

struct Placement {
  POINT origin;
  Region visible;
};

Placement PlacementOf(const OpenDC& open) {
  if (open.area == Area::kScreen) return {{}, Screen().bounds()};
  const Window* window = Find(open.window);
  // A context whose window is gone gets an empty region, so it draws nothing.
  if (!window) return {};
  const POINT client = ClientOrigin(*window);
  const bool isWhole = open.area == Area::kWindow;
  // For a window at (100, 50) whose client area starts at (104, 70), a window context has its
  // origin at (100, 50) and a client context at (104, 70).
  const RECT part = isWhole ? ScreenRect(*window) : window->clientBounds().Moved(client);
  Region visible = VisiblePart(*window, part);
  // The limit is kept in client coordinates, so it follows the window when the placement is worked
  // out again.
  if (open.limit) visible &= open.limit->Moved(client);
  if (window->Has(WS_CLIPCHILDREN)) SubtractChildren(visible, *window);
  return {part.topLeft(), std::move(visible)};
}

HDC Open(OpenDC open) {
  if (open.area != Area::kScreen && !IsWindow(open.window)) return {};
  Placement placement = PlacementOf(open);
  open.dc = CreateScreenDC(placement.origin, std::move(placement.visible));
  return GetState().paint.openDCs.emplace_back(std::move(open)).dc;
}

}  // namespace

Region VisibleClientRegion(const Window& window, bool withoutChildren) {
  Region region = VisiblePart(window, window.clientBounds().Moved(ClientOrigin(window)));
  if (withoutChildren) SubtractChildren(region, window);
  return region;
}

HDC GetPaintDC(HWND window, Region limit) {
  return Open({.window = window, .area = Area::kClient, .limit = std::move(limit)});
}

HWND WindowOfDC(HDC dc) {
  for (const OpenDC& open : GetState().paint.openDCs) {
    if (open.dc == dc) return open.window;
  }
  return {};
}

// Every top-level window hears which window changed the system palette, itself included.
void ObserveSystemPalette() {
  ObservePalettes({
      .isForeground =
          [](HDC dc) {
            const HWND window = WindowOfDC(dc);
            return window && GetTopLevelWindow(window) == GetActiveWindow();
          },
      .systemPaletteChanged =
          [](HDC dc) {
            const HWND changer = WindowOfDC(dc);
            for (HWND window : TopLevelWindows()) SendMessage(window, WM_PALETTECHANGED, changer);
          },
  });
}

void RefreshOpenDCs() {
  for (const OpenDC& open : GetState().paint.openDCs) {
    Placement placement = PlacementOf(open);
    PlaceScreenDC(open.dc, placement.origin, std::move(placement.visible));
  }
}

}  // namespace user

HDC GetDC(HWND window) {
  return user::Open({.window = window, .area = window ? user::Area::kClient : user::Area::kScreen});
}

HDC GetWindowDC(HWND window) {
  return user::Open({.window = window, .area = window ? user::Area::kWindow : user::Area::kScreen});
}

void ReleaseDC(HDC dc) {
  const auto isIt = [&](const user::OpenDC& open) { return open.dc == dc; };
  // Only a context found in the list is deleted, so releasing a null or already released one does
  // nothing.
  if (std::erase_if(user::GetState().paint.openDCs, isIt) > 0) DeleteDC(dc);
}

HBRUSH GetControlBrush(HWND control, HDC dc, uint16_t kind) {
  const LParam who = MakeLong(control, kind);
  const HWND parent = GetParent(control);
  // The low word of the reply is taken as a brush handle. If it names no object, DefWindowProc
  // sets the colours and gives the brush instead. A control without a parent is asked itself.
  const HBRUSH brush{SendMessage(parent ? parent : control, WM_CTLCOLOR, dc, who).low()};
  return GetObject(brush) ? brush : HBRUSH{DefWindowProc(control, WM_CTLCOLOR, dc, who).low()};
}

}  // namespace parlotte

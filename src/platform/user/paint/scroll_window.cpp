// ScrollWindow.

#include "platform/gdi/surface.h"
#include "platform/user/caret.h"
#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/paint/device_contexts.h"
#include "platform/user/paint/update.h"

namespace parlotte {
namespace user {
namespace {

// What is invalid in a window and its descendants, in its client coordinates.
Region InvalidWithin(const Window& window) {
  Region invalid = window.update | window.updateForChildren;
  for (const Window* child = window.firstChild; child; child = child->below) {
    if (!child->Has(WS_VISIBLE)) continue;
    // A child that still needs its frame painted counts as invalid as a whole.
    invalid |= child->needsFrame ? Region(child->rect)
                                 : InvalidWithin(*child).Moved(child->clientOffset());
  }
  return invalid;
}

// Copies the pixels that are valid and in sight, and invalidates the rest of what is affected.
void ShiftPixels(Window& window, POINT by, const RECT& area, const RECT& clip, bool withChildren) {
  // Areas that the ancestors have yet to pass on must be in the update region first, or their
  // stale pixels would be copied as valid.
  SettleUpdate(window);
  const POINT origin = ClientOrigin(window);
  const Region visible = VisibleClientRegion(window, !withChildren).Moved(-origin) & clip;
  const Region invalid = withChildren ? InvalidWithin(window) : window.update;
  // The places that receive valid pixels. If a fully valid and visible client area 100 rows high
  // scrolls by -10, rows 0 to 89 are filled and rows 90 to 99 are left to be invalidated.
  const Region filled = ((visible & area) - invalid).Moved(by) & visible;
  Screen().MoveBits(filled.Moved(origin), by);

  const Region affected = (Region(area) | area.Moved(by)) & clip;
  // Old invalid parts are dropped here because they move too: a gap at rows 50 to 59 is not
  // copied, so rows 40 to 49 stay unfilled and become invalid below.
  window.update -= affected;
  // This only stores the area for the children, which are still at their old places; it is handed
  // down after MoveChildren has run.
  if (withChildren) return Expose(window, affected - filled);
  InvalidateRgn(window.handle, (affected & visible) - filled);
}

void MoveChildren(Window& window, POINT by) {
  for (Window* child = window.firstChild; child; child = child->below) {
    child->rect = child->rect.Moved(by);
  }
  RefreshOpenDCs();
}

}  // namespace
}  // namespace user

void ScrollWindow(HWND handle, int dx, int dy, std::optional<RECT> area, std::optional<RECT> clip) {
  user::Window* window = user::Find(handle);
  if (!window || (dx == 0 && dy == 0)) return;
  const RECT bounds = window->clientBounds();
  const POINT by{dx, dy};
  {
    // With the caret left drawn, its inverted pixels would be copied along.
    const HiddenCaret hidden{HWND{}};
    if (IsShowing(*window)) {
      user::ShiftPixels(*window, by, IntersectRect(area.value_or(bounds), bounds),
                        IntersectRect(clip.value_or(bounds), bounds), !area);
    }
    if (!area) user::MoveChildren(*window, by);
    const user::CaretState& caret = user::GetState().caret;
    if (caret.window == handle && caret.rect.Intersects(area.value_or(bounds))) {
      SetCaretPos(GetCaretPos() + by);
    }
  }
  if (area) return;
  for (HWND child : ChildWindows(handle)) {
    // WM_MOVE goes out once everything is in place. A handler may destroy a later child, so each
    // handle is looked up again.
    if (const user::HeldWindow moved = user::Hold(child)) SendMove(*moved);
  }
}

}  // namespace parlotte

// The order of siblings, and the rules that hold among top-level windows.

#include <algorithm>

#include "platform/user/core/position.h"
#include "platform/user/paint/update.h"

namespace parlotte::user {
namespace {

using Order = std::vector<HWND>;

// Works out where a window goes among its siblings and repaints what that uncovers. For top-level
// windows, Restack rearranges a list of handles, applies KeepRules, and only then relinks the tree
// and invalidates the windows that rose. A child just has its own links changed. A window counts
// as topmost if it or an owner up the chain has WS_EX_TOPMOST.
bool IsTopmost(HWND handle) {
  const Window* window = Find(handle);
  return window && ((window->exStyle & WS_EX_TOPMOST) || IsTopmost(window->owner));
}

// Brings a window to the front with all that it owns, and its owners right behind.
void RaiseFamily(Order& order, const Window& window) {
  // Owners go first, so that the window's own family ends up ahead of them. If A owns B, raising B
  // in [C, A, B] gives [A, B, C], then [B, A, C].
  if (const Window* owner = Find(window.owner)) RaiseFamily(order, *owner);
  std::stable_partition(order.begin(), order.end(),
                        [&](HWND each) { return IsOwnedWithin(window.handle, each); });
}

void KeepRules(Order& order) {
  for (auto place = order.begin(); place != order.end();) {
    const auto owner = std::find(order.begin(), place, Find(*place)->owner);
    // If A owns B, [A, C, B] becomes [B, A, C].
    if (owner != place) std::rotate(owner, place, place + 1);
    ++place;
  }
  std::stable_partition(order.begin(), order.end(), IsTopmost);
}

void Relink(Window& parent, const Order& order) {
  // Each window goes to the bottom in turn, so `order` must list all the children; one left out
  // would end up on top.
  for (HWND handle : order) {
    Window& window = *Find(handle);
    Unlink(window);
    Link(window, parent, parent.lastChild);
  }
}

Order ShowingOnly(Order order) {
  std::erase_if(order, [](HWND window) { return !IsWindowVisible(window); });
  return order;
}

// A window must be repainted if it has passed one that it overlaps.
void RepaintRisers(const Order& before, const Order& after) {
  for (auto riser = after.begin(); riser != after.end(); ++riser) {
    Window& window = *Find(*riser);
    const auto wasPassed = [&](HWND other) {
      return Find(other)->rect.Intersects(window.rect) &&
             std::find(riser, after.end(), other) != after.end();
    };
    // Going from [A, B] to [B, A], only B is repainted, and only if the two overlap.
    if (std::any_of(before.begin(), std::ranges::find(before, *riser), wasPassed)) {
      InvalidateWhole(window);
    }
  }
}

bool RestackTopLevel(Window& window, HWND insertAfter) {
  if (insertAfter == HWND_TOPMOST) window.exStyle |= WS_EX_TOPMOST;
  // Without this, KeepRules would bring a topmost window sent to the bottom back to the front.
  if (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM) window.exStyle &= ~WS_EX_TOPMOST;

  const Order before = TopLevelWindows();
  Order order = before;
  // A handle that is not in the list, such as HWND_TOPMOST, raises the whole family instead.
  if (insertAfter == HWND_BOTTOM || std::ranges::count(order, insertAfter) > 0) {
    if (insertAfter == window.handle) return false;
    std::erase(order, window.handle);
    const auto above = std::ranges::find(order, insertAfter);
    order.insert(above == order.end() ? above : above + 1, window.handle);
  } else {
    RaiseFamily(order, window);
  }
  KeepRules(order);
  if (order == before) return false;
  Relink(*window.parent, order);
  RepaintRisers(ShowingOnly(before), ShowingOnly(order));
  return true;
}

bool RestackChild(Window& window, HWND insertAfter) {
  Window& parent = *window.parent;
  Window* above = insertAfter == HWND_BOTTOM ? parent.lastChild : Find(insertAfter);
  if (above && above->parent != &parent) return false;
  // The window is already in place: last when the bottom was asked for, or first when `above` is
  // null.
  if (above == &window || above == window.above) return false;
  Unlink(window);
  Link(window, parent, above);
  if (IsShowing(window)) Expose(parent, window.rect);
  return true;
}

}  // namespace

bool Restack(Window& window, HWND insertAfter) {
  return window.isTopLevel() ? RestackTopLevel(window, insertAfter)
                             : RestackChild(window, insertAfter);
}

void RaiseNewTopLevelWindow(Window& window) {
  Window& desktop = *window.parent;
  Unlink(window);
  Window* above = nullptr;
  if (!(window.exStyle & WS_EX_TOPMOST) && !IsTopmost(window.owner)) {
    // This relies on the topmost windows coming first, and stops at the first that is not.
    for (Window* next = desktop.firstChild; next && IsTopmost(next->handle); next = next->below) {
      above = next;
    }
  }
  Link(window, desktop, above);
}

}  // namespace parlotte::user

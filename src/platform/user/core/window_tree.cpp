// The tree of windows: parents, owners, siblings and coordinates.

#include "base/text.h"
#include "platform/user/core/state.h"

namespace parlotte {
namespace user {

// Holds the one State, made at the first call of GetState, and answers questions about the windows
// in it. The public functions take handles, look the records up with Find, follow the parent,
// sibling and owner links, and hand back handles or coordinates; a stale handle gives an empty
// result. Parents and siblings are linked by pointers, which only Link and Unlink change here,
// while owners are kept as handles and looked up at each step.
State& GetState() {
  static State state;
  return state;
}

Window* Find(HWND handle) { return GetState().windows.Find(handle); }

HeldWindow Hold(HWND handle) { return GetState().windows.Hold(handle); }

// The window must be out of the tree already, and `above` must be a child of `parent`. With
// children A and B, linking C below A sets C between them and mends A's `below` and B's `above`;
// at either end the parent's first or last child is set instead.
void Link(Window& window, Window& parent, Window* above) {
  window.parent = &parent;
  window.above = above;
  window.below = above ? above->below : parent.firstChild;
  (window.above ? window.above->below : parent.firstChild) = &window;
  (window.below ? window.below->above : parent.lastChild) = &window;
}

void Unlink(Window& window) {
  // A window without a parent has no links to mend, so a second call does nothing. The window's
  // own children stay attached to it.
  if (!window.parent) return;
  (window.above ? window.above->below : window.parent->firstChild) = window.below;
  (window.below ? window.below->above : window.parent->lastChild) = window.above;
  window.parent = window.above = window.below = nullptr;
}

bool IsWithin(HWND ancestor, HWND window) {
  for (const Window* step = Find(window); step; step = step->parent) {
    if (step->handle == ancestor) return true;
  }
  return false;
}

bool IsOwnedWithin(HWND owner, HWND window) {
  // An owner that is gone ends the chain. The walk relies on there being no circle of owners,
  // which SetWindowOwner refuses to make.
  for (const Window* step = Find(window); step; step = Find(step->owner)) {
    if (step->handle == owner) return true;
  }
  return false;
}

bool IsShowing(const Window& window) {
  if (window.isGone() || !window.Has(WS_VISIBLE)) return false;
  // A minimised window still counts as showing itself; only what lies inside it does not.
  return !window.parent || (!window.parent->Has(WS_MINIMIZE) && IsShowing(*window.parent));
}

POINT ClientOrigin(const Window& window) {
  POINT origin;
  // If the desktop's offset is zero, a top-level window at (100, 50) whose client area starts at
  // (4, 24) has its client origin at (104, 74).
  for (const Window* step = &window; step; step = step->parent) {
    origin = origin + step->clientOffset();
  }
  return origin;
}

RECT ScreenRect(const Window& window) {
  // `rect` is measured in the parent's client area, so the parent's origin is added, not the
  // window's own.
  return window.parent ? window.rect.Moved(ClientOrigin(*window.parent)) : window.rect;
}

}  // namespace user

using user::Find;
using user::HandleOf;
using user::Window;

namespace {

void CollectDescendants(const Window& parent, std::vector<HWND>& found) {
  for (const Window* child = parent.firstChild; child; child = child->below) {
    found.push_back(child->handle);
    CollectDescendants(*child, found);
  }
}

// The handles are a copy taken beforehand, since a visit may destroy or reorder windows. Those
// gone by their turn are skipped, and the first visit that returns false ends the round.
bool VisitLiving(const std::vector<HWND>& windows, const std::function<bool(HWND)>& visit) {
  return std::ranges::all_of(windows,
                             [&](HWND window) { return !IsWindow(window) || visit(window); });
}

POINT ClientOriginOf(HWND handle) {
  // An unknown window gives a zero origin, so the conversions below return their input unchanged.
  const Window* window = Find(handle);
  return window ? ClientOrigin(*window) : POINT{};
}

}  // namespace

bool IsWindow(HWND window) { return Find(window) != nullptr; }

HWND GetDesktopWindow() { return user::GetState().desktop; }

HWND GetParent(HWND handle) {
  const Window* window = Find(handle);
  if (!window) return {};
  // WS_CHILD is tested first, so a window with both styles answers its parent. One with neither
  // answers null, even if it has an owner.
  if (window->Has(WS_CHILD)) return HandleOf(window->parent);
  return window->Has(WS_POPUP) ? HandleOf(Find(window->owner)) : HWND{};
}

HWND GetTopLevelWindow(HWND handle) {
  const Window* window = Find(handle);
  while (window && !window->isTopLevel()) window = window->parent;
  return HandleOf(window);
}

void SetWindowOwner(HWND handle, HWND owner) {
  Window* window = Find(handle);
  owner = GetTopLevelWindow(owner);
  // If A owns B, making B the owner of A is ignored, as is making a window own itself: either
  // would leave IsOwnedWithin going round for ever.
  if (window && !user::IsOwnedWithin(handle, owner)) window->owner = owner;
}

bool IsChild(HWND parent, HWND window) {
  return parent != window && user::IsWithin(parent, window);
}

HWND GetDlgItem(HWND parent, uint16_t id) {
  const Window* window = Find(parent);
  // Only direct children are searched, and the topmost wins if several share the id.
  const Window* child = window ? window->firstChild : nullptr;
  while (child && child->id != id) child = child->below;
  return HandleOf(child);
}

HWND GetWindow(HWND handle, WindowRelation relation) {
  const Window* window = Find(handle);
  if (!window) return {};
  switch (relation) {
    case GW_HWNDFIRST: return HandleOf(window->parent ? window->parent->firstChild : window);
    case GW_HWNDLAST: return HandleOf(window->parent ? window->parent->lastChild : window);
    case GW_HWNDNEXT: return HandleOf(window->below);
    case GW_HWNDPREV: return HandleOf(window->above);
    case GW_OWNER: return HandleOf(Find(window->owner));
    case GW_CHILD: return HandleOf(window->firstChild);
  }
  return {};
}

std::vector<HWND> TopLevelWindows() { return ChildWindows(GetDesktopWindow()); }

std::vector<HWND> ChildWindows(HWND parent) {
  std::vector<HWND> children;
  for (const Window* child = Find(GetWindow(parent, GW_CHILD)); child; child = child->below) {
    children.push_back(child->handle);
  }
  return children;
}

std::vector<HWND> DescendantWindows(HWND parent) {
  std::vector<HWND> found;
  if (const Window* window = Find(parent)) CollectDescendants(*window, found);
  return found;
}

bool EnumWindows(const std::function<bool(HWND)>& visit) {
  return VisitLiving(TopLevelWindows(), visit);
}

HWND FindWindow(std::optional<std::string_view> className, std::optional<std::string_view> title) {
  for (HWND window : TopLevelWindows()) {
    if (className && !IsWindowOfClass(window, *className)) continue;
    // The record is there to read, because the list was taken just now and no message has been
    // sent since.
    if (!title || EqualsIgnoringCase(Find(window)->text, *title)) return window;
  }
  return {};
}

RECT GetWindowRect(HWND handle) {
  const Window* window = Find(handle);
  return window ? ScreenRect(*window) : RECT{};
}

RECT GetWindowRectInParent(HWND handle) {
  const Window* window = Find(handle);
  return window ? window->rect : RECT{};
}

RECT GetClientRect(HWND handle) {
  const Window* window = Find(handle);
  return window ? window->clientBounds() : RECT{};
}

POINT ClientToScreen(HWND window, POINT point) { return point + ClientOriginOf(window); }
RECT ClientToScreen(HWND window, const RECT& rect) { return rect.Moved(ClientOriginOf(window)); }
POINT ScreenToClient(HWND window, POINT point) { return point - ClientOriginOf(window); }
RECT ScreenToClient(HWND window, const RECT& rect) { return rect.Moved(-ClientOriginOf(window)); }

}  // namespace parlotte

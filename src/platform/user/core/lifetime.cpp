// Creating and destroying windows. Whatever a handler does, be it to destroy the window or to
// throw, a window that is not fully made is dropped, and one that began to die is gone.

#include "base/scope.h"
#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/frame/frame.h"
#include "platform/user/input/activation.h"
#include "platform/user/menu.h"
#include "platform/user/paint/device_contexts.h"
#include "platform/user/paint/update.h"

namespace parlotte {
namespace user {
namespace {

using Life = Window::Life;

// The step is the count modulo 8 plus 1, so a count of 7 gives step 8 and a count of 8 starts
// again at step 1.
constexpr int kDefaultPlacementCount = 8;

bool IsOverlapped(uint32_t style) { return !(style & (WS_CHILD | WS_POPUP)); }

// Overlapped windows that leave it to the system cascade down from the screen's corner.
RECT InitialRect(const CREATESTRUCT& create) {
  POINT corner{create.x, create.y};
  SIZE size{create.cx, create.cy};
  const bool cascades = IsOverlapped(create.style);
  // Only x is tested, so a default x overrides y as well. Children and popups then get the corner
  // (0, 0) and leave the cascade's count alone.
  if (create.x == CW_USEDEFAULT) {
    const int step = cascades ? GetState().defaultPlacements++ % kDefaultPlacementCount + 1 : 0;
    corner = {step * kCascadeStep, step * kCascadeStep};
  }
  // Here cx decides for cy too. On an 800 by 600 screen an overlapped window gets 600 by 450, any
  // other an empty size.
  if (create.cx == CW_USEDEFAULT) {
    const SIZE screen = GetClientRect(GetDesktopWindow()).size();
    size = cascades ? SIZE{screen.cx * 3 / 4, screen.cy * 3 / 4} : SIZE{};
  }
  return LimitedRect(corner, size);
}

// Both lookups are dereferenced unchecked, which rests on MakeRecord having found the desktop and,
// for a child, its parent.
void PlaceInTree(Window& window, const CREATESTRUCT& create) {
  Window& desktop = *Find(GetDesktopWindow());
  Window& parent = window.Has(WS_CHILD) ? *Find(create.parent) : desktop;
  Link(window, parent, parent.lastChild);
  if (&parent != &desktop) return;
  // Naming a control as the parent of a popup makes the control's top-level window the owner. A
  // child placed directly on the desktop gets no owner.
  if (!window.Has(WS_CHILD)) window.owner = GetTopLevelWindow(create.parent);
  RaiseNewTopLevelWindow(window);
}

HeldWindow MakeRecord(const CREATESTRUCT& create) {
  const Window* parent = Find(create.parent);
  const bool needsParent = create.parent || (create.style & WS_CHILD);
  // SendNcDestroy and DropWindow set this state before they loop until no child is left. Refusing
  // new children from then on keeps a handler from feeding that loop for ever.
  if (needsParent && (!parent || parent->life >= Life::kHeardNcDestroy)) return nullptr;
  auto windowClass = FindClass(create.className);
  if (!windowClass || !GetDesktopWindow()) return nullptr;
  HeldWindow window = NewWindow(std::move(windowClass));
  if (!window) return nullptr;

  // These three bits are held back until the window has agreed to exist; Introduce then applies
  // them from the caller's style.
  window->style = create.style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  if (IsOverlapped(create.style)) window->style |= WS_CAPTION;
  if (!window->Has(WS_CHILD)) window->style |= WS_CLIPSIBLINGS;
  window->exStyle = create.exStyle;
  window->id = create.id;
  window->menu = window->Has(WS_CHILD) ? HMENU{} : create.menu;
  window->rect = InitialRect(create);
  window->client = RECT::At({}, window->rect.size());
  PlaceInTree(*window, create);
  return window;
}

// Climbs one parent at a time, and each hears of the same original child. Every step is looked up
// afresh by handle, so the climb ends if a handler destroys the ancestor just told.
void NotifyAncestors(const Window& child, Message event) {
  const LParam who = MakeLong(child.handle, child.id);
  for (HWND step = child.handle; ReportsToParent(step);) {
    step = GetParent(step);
    SendMessage(step, WM_PARENTNOTIFY, event, who);
  }
}

// Parents hear WM_DESTROY before their children. The state is raised before sending, so a nested
// call cannot send it twice, and the children are listed only after the handler has run.
void SendDestroy(HWND handle) {
  const HeldWindow window = Hold(handle);
  if (!window || window->life >= Life::kHeardDestroy) return;
  window->life = Life::kHeardDestroy;
  SendMessage(handle, WM_DESTROY);
  for (HWND child : ChildWindows(handle)) SendDestroy(child);
}

void SendNcDestroy(HWND handle) {
  const HeldWindow window = Hold(handle);
  if (!window) return;
  // Marks the window before its children go. A window that was already marked gets no second
  // WM_NCDESTROY, but is still dropped.
  const bool hasHeard = std::exchange(window->life, Life::kHeardNcDestroy) == Life::kHeardNcDestroy;
  while (window->firstChild) SendNcDestroy(window->firstChild->handle);
  if (!hasHeard) SendMessage(handle, WM_NCDESTROY);
  DropWindow(handle);
}

// Returns whether the window agreed to exist.
bool SendCreationMessages(Window& window, CREATESTRUCT create) {
  if (window.Has(WS_THICKFRAME) || IsOverlapped(window.style)) {
    window.rect = RECT::At(window.rect.topLeft(), WithinTrackSizes(window, window.rect.size()));
    window.client = RECT::At({}, window.rect.size());
  }
  // Handlers see the rectangle really chosen, never CW_USEDEFAULT. The structure is this
  // function's own copy, so the caller's is untouched.
  create.x = window.rect.left;
  create.y = window.rect.top;
  create.cx = window.rect.width();
  create.cy = window.rect.height();
  // A window that refuses here hears WM_NCDESTROY but no WM_DESTROY. One that answers -1 to
  // WM_CREATE goes through DestroyWindow and can hear both.
  if (!SendMessage(window.handle, WM_NCCREATE, 0, &create)) {
    SendNcDestroy(window.handle);
    return false;
  }
  window.client = AskClientRect(window, window.rect);
  if (SendMessage(window.handle, WM_CREATE, 0, &create).number() == -1) {
    DestroyWindow(window.handle);
  }
  return !window.isGone();
}

void Introduce(Window& window, uint32_t wantedStyle) {
  // A handler may have written back the style that it was shown.
  const bool isWantedVisible = (wantedStyle | window.style) & WS_VISIBLE;
  // The wanted extent's bits must be off here, since SetExtent returns at once when the window
  // already has the extent asked for.
  window.style &= ~(WS_VISIBLE | (wantedStyle & (WS_MINIMIZE | WS_MAXIMIZE)));

  window.owesSizeMessages = true;
  if (!IsOverlapped(window.style)) SendOwedSizeMessages(window);
  if (wantedStyle & (WS_MINIMIZE | WS_MAXIMIZE)) {
    SetExtent(window, wantedStyle & WS_MINIMIZE ? Extent::kMinimized : Extent::kMaximized);
  }
  NotifyAncestors(window, WM_CREATE);
  if (isWantedVisible) ShowWindow(window.handle, SW_SHOW);
}

void DestroyOwnedWindows(HWND owner) {
  for (HWND window : TopLevelWindows()) {
    // The owner is asked again for each handle, as destroying one window may have taken others on
    // the list with it.
    if (GetWindow(window, GW_OWNER) == owner) DestroyWindow(window);
  }
}

void ForgetReferencesTo(HWND handle) {
  State& state = GetState();
  InputState& input = state.input;
  // The loss is only noted here, and must be noted before the loop below clears the active window.
  // WaitMessage later activates another one.
  if (input.active == handle) input.isActivationLost = true;
  for (HWND* role : {&input.active, &input.focus, &input.capture, &input.systemModal}) {
    if (*role == handle) *role = {};
  }
  if (state.caret.window == handle) state.caret = {};
  std::erase_if(state.queue.timers, [&](const Timer& timer) { return timer.window == handle; });
  std::erase_if(state.queue.posted, [&](const MSG& posted) { return posted.hwnd == handle; });
}

}  // namespace

HeldWindow NewWindow(std::shared_ptr<WNDCLASS> windowClass) {
  auto& windows = GetState().windows;
  auto window = std::make_shared<Window>();
  window->handle = windows.Add(window);
  // This number has a meaning of its own as an insertAfter value. The window is added again while
  // the first entry still holds the number, so the second handle must differ.
  if (window->handle == HWND_NOTOPMOST) {
    window->handle = windows.Add(window);
    windows.Remove(HWND_NOTOPMOST);
  }
  window->procedure = windowClass->procedure;
  window->windowClass = std::move(windowClass);
  return window->handle ? window : nullptr;
}

// Sends neither WM_DESTROY nor WM_NCDESTROY itself. A second call finds no record and does
// nothing, so scope guards may call it after a normal end.
void DropWindow(HWND handle) {
  const HeldWindow window = Hold(handle);
  if (!window) return;
  // Must come before WS_VISIBLE is cleared and the window unlinked, while it can still be told
  // that it showed and in which parent.
  if (window->parent && IsShowing(*window)) Expose(*window->parent, window->rect);
  window->SetStyleBits(WS_VISIBLE, false);
  window->life = Life::kHeardNcDestroy;
  while (window->firstChild) DropWindow(window->firstChild->handle);

  ForgetReferencesTo(handle);
  DestroyMenu(window->menu);
  DestroyMenu(window->systemMenu);
  Unlink(*window);
  window->life = Life::kGone;
  GetState().windows.Remove(handle);
  RefreshOpenDCs();
}

}  // namespace user

HWND CreateWindow(const CREATESTRUCT& create) {
  const user::HeldWindow window = user::MakeRecord(create);
  if (!window) return {};
  ScopeExit abandon([&] { user::DropWindow(window->handle); });
  if (!user::SendCreationMessages(*window, create)) return {};
  // The guard stays armed through this call, so a handler that throws while being sized or shown
  // still has its window dropped.
  user::Introduce(*window, create.style);
  abandon.Cancel();
  return window->isGone() ? HWND{} : window->handle;
}

bool DestroyWindow(HWND handle) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window || window->isDesktop()) return false;
  // A handler that destroys its own dying window gets true and starts nothing anew.
  if (window->life != user::Window::Life::kAlive) return true;
  window->life = user::Window::Life::kDying;
  const ScopeExit finish([&] { user::DropWindow(handle); });

  user::NotifyAncestors(*window, WM_DESTROY);
  if (window->Has(WS_CHILD)) {
    ShowWindow(handle, SW_HIDE);
  } else {
    // Unlike ShowWindow, this hides the window without sending WM_SHOWWINDOW, which a child does
    // hear.
    SetWindowPos(handle, {}, 0, 0, 0, 0, user::kOnlyVisibility | SWP_HIDEWINDOW);
  }
  // Owned windows are destroyed completely before their owner hears WM_DESTROY.
  if (window->isTopLevel()) user::DestroyOwnedWindows(handle);
  user::GiveUpInput(*window);
  user::SendDestroy(handle);
  user::SendNcDestroy(handle);
  return true;
}

}  // namespace parlotte

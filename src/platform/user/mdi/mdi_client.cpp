// The MDI client: making, activating and destroying its children.

#include "platform/user/mdi/mdi_client.h"

#include "base/scope.h"
#include "platform/user/core/position.h"

namespace parlotte::user {
namespace {

// Implements the window procedure of the MDI client and the life of its children. MdiClientProc
// attaches an MdiClient on WM_CREATE, and later messages work on that shared state, mostly through
// Act. Changes of the active child go through ActivateMdiChild, which moves focus, stacking, the
// maximised state and the window list along with it. The messages it sends can re-enter this code,
// so state is updated before sending and checked again afterwards.
constexpr uint32_t kChildStyle = WS_CHILD | WS_CLIPSIBLINGS;
// UINT16_MAX lets the low 16 style bits through, whose meaning belongs to the child's class.
constexpr uint32_t kOptionalChildStyles = WS_MINIMIZE | WS_MAXIMIZE | WS_CLIPCHILDREN |
                                          WS_DISABLED | WS_HSCROLL | WS_VSCROLL | UINT16_MAX;

bool CanBeActiveChild(HWND child) {
  return (GetWindowStyle(child) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

bool IsFrameActive(HWND client) { return GetActiveWindow() == GetTopLevelWindow(client); }

void Start(HWND client, const CREATESTRUCT* create) {
  MdiClient& state = *AttachToWindow<MdiClient>(client);
  if (const auto* setup = create ? create->param.Get<const CLIENTCREATESTRUCT>() : nullptr) {
    state.windowMenu = setup->hWindowMenu;
    state.firstChildId = setup->idFirstChild;
  }
  // Noted before the bars are hidden, as AdjustScrollBars later goes by mayScroll and not by what
  // is showing.
  state.mayScroll = GetWindowStyle(client) & (WS_HSCROLL | WS_VSCROLL);
  ShowScrollBar(client, SB_BOTH, false);
}

// Takes the lowest free id: with 100, 101 and 103 in use from 100 on, the answer is 102.
uint16_t UnusedChildId(HWND client, const MdiClient& state) {
  uint16_t id = state.firstChildId;
  while (GetDlgItem(client, id)) ++id;
  return id;
}

HWND CreateChild(HWND client, MdiClient& state, const MDICREATESTRUCT* wanted) {
  if (!wanted) return {};
  // The child gets a pointer to this local copy as its `param`, so the pointer is good only until
  // CreateChild returns.
  MDICREATESTRUCT create = *wanted;
  const uint32_t style =
      GetWindowStyle(client) & MDIS_ALLCHILDSTYLES
          ? create.style & ~WS_POPUP
          : (create.style & kOptionalChildStyles) | WS_OVERLAPPEDWINDOW | WS_VISIBLE;
  // The counter advances for each request, even if the position is given or creation fails.
  const RECT usual = CascadePlace(client, state.childrenMade++);
  const auto given = [](int value, int otherwise) {
    return value == CW_USEDEFAULT ? otherwise : value;
  };
  // The child is created hidden and at normal size; both states are applied below, once it exists
  // and can be activated. A width or height of 0 counts as CW_USEDEFAULT.
  const HWND child =
      CreateWindow({.className = create.className,
                    .text = create.title,
                    .style = (style | kChildStyle) & ~(WS_VISIBLE | WS_MAXIMIZE),
                    .x = given(create.x, usual.left),
                    .y = given(create.y, usual.top),
                    .cx = given(create.cx ? create.cx : CW_USEDEFAULT, usual.width()),
                    .cy = given(create.cy ? create.cy : CW_USEDEFAULT, usual.height()),
                    .parent = client,
                    .id = UnusedChildId(client, state),
                    .param = &create});
  const HeldWindow held = Hold(child);
  if (!held) return {};
  if (style & WS_MAXIMIZE) SetExtent(*held, Extent::kMaximized);
  if (style & WS_VISIBLE) {
    ShowWindow(child, SW_SHOW);
    ActivateMdiChild(client, child);
  }
  RefreshWindowList(client);
  // Showing and activating run the child's handlers, which may have destroyed it already.
  return IsWindow(child) ? child : HWND{};
}

// The uppermost other child, or going backwards the lowest.
HWND ChildAfter(HWND client, HWND child, bool backwards) {
  std::vector<HWND> others = ChildWindows(client);
  std::erase_if(others, [&](HWND each) { return each == child || !CanBeActiveChild(each); });
  if (others.empty()) return {};
  return backwards ? others.back() : others.front();
}

void ActivateNext(HWND client, HWND child, bool backwards) {
  const HWND next = ChildAfter(client, child, backwards);
  // With no other candidate the child stays active, unless it has itself been hidden or disabled;
  // then null is activated and none is left.
  if (!next && CanBeActiveChild(child)) return;
  ActivateMdiChild(client, next);
  // Sending the old child to the bottom makes repeated steps visit all candidates: from A, B, C
  // the order becomes B, C, A. A backward step raises the lowest, A, and so undoes it.
  if (!backwards) SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, kKeepPlace | SWP_NOACTIVATE);
}

// Hidden children keep their ids, as they are not in the window list.
void CloseGapInIds(HWND client, uint16_t gone) {
  for (HWND child : ChildWindows(client)) {
    const uint16_t id = GetDlgCtrlID(child);
    // If 101 goes from 100 to 103, then 102 becomes 101 and 103 becomes 102, which keeps the
    // numbering of the window list dense.
    if (id > gone && (GetWindowStyle(child) & WS_VISIBLE)) SetDlgCtrlID(child, id - 1);
  }
}

void DestroyChild(HWND client, MdiClient& state, HWND child) {
  if (GetParent(child) != client) return;
  // The id has to be read while the window still exists.
  const uint16_t id = GetDlgCtrlID(child);
  // The successor takes over before the window goes, so the WM_DESTROY notice in OnChildEvent no
  // longer finds it active.
  if (state.active == child) ActivateMdiChild(client, ChildAfter(client, child, false));
  DestroyWindow(child);
  CloseGapInIds(client, id);
  RefreshWindowList(client);
  AdjustScrollBars(client);
}

void OnChildEvent(HWND client, MdiClient& state, WParam event, LParam lParam) {
  if (event == WM_CREATE) return;
  if (event == WM_DESTROY) {
    const HWND child{lParam.low()};
    // Covers a child destroyed without WM_MDIDESTROY, for which DestroyChild has not chosen a
    // successor.
    if (child == state.active) ActivateMdiChild(client, ChildAfter(client, child, false));
    // Tested after the activation, which may already have passed the maximised state to another
    // child.
    if (child == state.maximized) ShowMaximizedChild(client, {});
    return;
  }
  // What remains is a button press, with its point in client coordinates; the uppermost child that
  // contains it becomes active.
  for (HWND child : ChildWindows(client)) {
    if (CanBeActiveChild(child) && GetWindowRectInParent(child).Contains(lParam.point())) {
      return ActivateMdiChild(client, child);
    }
  }
}

void Restore(HWND child) {
  if (const HeldWindow held = Hold(child)) SetExtent(*held, Extent::kNormal);
}

void Arrange(HWND client, MdiClient& state, Message how, WParam wParam) {
  // While this is set AdjustScrollBars returns at once, so children that move do not bring the
  // bars back halfway through. Act adjusts them once Arrange has returned.
  const ScopedValue keepBarsHidden(state.isAdjustingBars, true);
  if (how != WM_MDIICONARRANGE) Restore(state.maximized);
  ShowScrollBar(client, SB_BOTH, false);
  ArrangeIconicWindows(client);
  if (how == WM_MDITILE) TileChildren(client, wParam);
  if (how == WM_MDICASCADE) CascadeChildren(client);
}

// The messages whose answer is 0. Returns whether this is one of them.
bool Act(HWND client, MdiClient& state, Message message, WParam wParam, LParam lParam) {
  const HWND child{wParam};
  switch (message) {
    case WM_MDIDESTROY: DestroyChild(client, state, child); break;
    case WM_MDIACTIVATE:
      // Null is ignored here, so this message cannot leave the client without an active child.
      if (child) ActivateMdiChild(client, child);
      break;
    case WM_MDINEXT: ActivateNext(client, child ? child : state.active, bool(lParam)); break;
    case WM_MDIRESTORE: ShowWindow(child, SW_RESTORE); break;
    case WM_MDIMAXIMIZE: ShowWindow(child, SW_MAXIMIZE); break;
    case WM_MDITILE:
    case WM_MDICASCADE:
    case WM_MDIICONARRANGE:
      Arrange(client, state, message, wParam);
      AdjustScrollBars(client);
      break;
    case WM_PARENTNOTIFY: OnChildEvent(client, state, wParam, lParam); break;
    case WM_NCACTIVATE: SendMessage(state.active, WM_NCACTIVATE, wParam); break;
    case WM_HSCROLL:
    case WM_VSCROLL: ScrollChildren(client, message, wParam, lParam.point().x); break;
    case WM_SETFOCUS:
      if (state.active) SetFocus(state.active);
      break;
    case WM_SIZE:
      RefitMaximized(state.maximized);
      AdjustScrollBars(client);
      break;
    default: return false;
  }
  return true;
}

}  // namespace

void ActivateMdiChild(HWND client, HWND child) {
  const HeldWindow held = Hold(client);
  MdiClient* state = WindowAttachment<MdiClient>(client);
  // A window that is not a direct child is refused, and activating the active child again does
  // nothing, which also ends recursion from the handlers.
  if (!state || state->active == child || (child && GetParent(child) != client)) return;
  const HWND previous = std::exchange(state->active, child);
  const LParam change = MakeLong(child, previous);
  SendMessage(previous, WM_NCACTIVATE, false);
  SendMessage(previous, WM_MDIACTIVATE, false, change);
  // A handler may have activated yet another child; that nested call has done the rest, so this
  // one stops.
  if (state->active != child) return;

  // Being maximised passes from one child to the next.
  const HeldWindow next = Hold(child);
  if (next && state->maximized && next->Has(WS_MAXIMIZEBOX)) SetExtent(*next, Extent::kMaximized);
  // If the new child could not take over being maximised, the old one returns to normal size
  // rather than cover it.
  if (state->maximized != child) Restore(state->maximized);
  SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, kKeepPlace | SWP_NOACTIVATE);
  RefreshWindowList(client);
  if (IsFrameActive(client)) {
    SendMessage(child, WM_NCACTIVATE, true);
    // Focus already inside the child is left where it is. An icon, or no child at all, leaves the
    // focus to the client.
    if (!IsWithin(child, GetFocus())) SetFocus(child && !IsIconic(child) ? child : client);
  }
  SendMessage(child, WM_MDIACTIVATE, true, change);
}

LResult MdiClientProc(HWND client, Message message, WParam wParam, LParam lParam) {
  // Start has to run before the lookup below, which would otherwise find no state during
  // WM_CREATE.
  if (message == WM_CREATE) Start(client, lParam.Get<const CREATESTRUCT>());
  MdiClient* state = WindowAttachment<MdiClient>(client);
  if (!state) return DefWindowProc(client, message, wParam, lParam);
  switch (message) {
    case WM_MDICREATE: return CreateChild(client, *state, lParam.Get<const MDICREATESTRUCT>());
    case WM_MDIGETACTIVE: return MakeLong(state->active, IsZoomed(state->active));
    case WM_MDISETMENU:
      // Null menus replace nothing, so this form just rebuilds the window list and returns the
      // present menus.
      return wParam ? SetMdiMenus(client, {}, {})
                    : SetMdiMenus(client, HMENU{lParam.low()}, HMENU{lParam.high()});
    default:
      if (Act(client, *state, message, wParam, lParam)) return 0;
      return DefWindowProc(client, message, wParam, lParam);
  }
}

}  // namespace parlotte::user

/*
 * Collects the parts of windows that need painting and turns them into paint messages.
 * Invalidating adds to a window's update region and stores the area in updateForChildren, which is
 * handed down only when a walk or SettleUpdate needs it. It also marks the paint order stale, so
 * that FirstToPaint rebuilds it before NextPaintMessage picks a window. UpdateWindow bypasses that
 * order and paints a subtree at once. BeginPaint empties the update region and must be paired with
 * EndPaint, which releases the context and shows the caret again.
 */
#include "platform/user/paint/update.h"

#include "base/scope.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/clock.h"
#include "platform/user/caret.h"
#include "platform/user/core/state.h"
#include "platform/user/paint/device_contexts.h"

namespace parlotte {
namespace user {
namespace {

// A more ragged update region grows to its bounds, so that adding to it stays cheap.
constexpr size_t kMostUpdateRects = 32;
constexpr uint32_t kBusyPresentInterval = 40;

void Accumulate(Region& region, const Region& more) {
  region |= more;
  // A 33rd rectangle turns the region into a single one, which may take in valid pixels; they are
  // merely painted again.
  if (region.rects().size() > kMostUpdateRects) region = Region(RECT(region.bounds()));
}

void NoteInvalidation() {
  GetState().paint.isOrderStale = true;
  GetState().queue.hasNews = true;
}

void AddUpdate(Window& window, const Region& area, bool erase, bool includeChildren) {
  const Region inside = area & window.clientBounds();
  if (inside.empty()) return;
  Accumulate(window.update, inside);
  window.needsErase |= erase;
  // Looking through the children waits until it matters, and then serves many changes at once.
  if (includeChildren && window.firstChild) Accumulate(window.updateForChildren, inside);
  NoteInvalidation();
}

// `area` is in the parent's client coordinates.
void ExposeChild(Window& child, const Region& area) {
  // With a child at x = 10 whose client area starts at x = 12, an area from 10 to 20 becomes -2 to
  // 8. It sticks out of the client area, so the frame is invalidated too, and AddUpdate keeps 0 to
  // 8.
  const Region part = (area & child.rect).Moved(-child.clientOffset());
  if (!child.clientBounds().Contains(part.bounds())) InvalidateFrame(child);
  AddUpdate(child, part, true, true);
}

void PassUpdateToChildren(Window& window) {
  if (window.updateForChildren.empty()) return;
  // Emptied before it is passed on, so each area is handed down once. A minimized window drops it.
  Region area = std::exchange(window.updateForChildren, {});
  if (window.Has(WS_MINIMIZE)) return;
  for (Window* child = window.firstChild; child; child = child->below) {
    if (!child->Has(WS_VISIBLE) || !area.Intersects(child->rect)) continue;
    ExposeChild(*child, area);
    // Top-level windows clip each other, so those further down need only what is left. A
    // transparent window takes nothing away, as what lies under it must be painted too.
    if (window.isDesktop() && !child->isTransparent()) area -= child->rect;
  }
}

bool NeedsPainting(const Window* window) {
  return window && (window->needsFrame || !window->update.empty()) && IsShowing(*window) &&
         !window->isRedrawOff;
}

// Calls `visit` for the windows from `handle` down, in painting order. It may send messages.
void VisitInPaintOrder(HWND handle, const std::function<void(Window&)>& visit) {
  const HeldWindow window = Hold(handle);
  if (!window || !window->Has(WS_VISIBLE) || window->isRedrawOff) return;
  visit(*window);
  // Comes after the visit because BeginPaint may just have added an area that the children must
  // repaint.
  PassUpdateToChildren(*window);
  std::vector<HWND> children = ChildWindows(handle);
  // Stable, so both the opaque and the transparent children keep their Z order.
  std::stable_partition(children.begin(), children.end(),
                        [](HWND child) { return !Find(child)->isTransparent(); });
  for (HWND child : children) VisitInPaintOrder(child, visit);
}

void RefreshPaintOrder() {
  PaintState& paint = GetState().paint;
  if (!paint.isOrderStale) return;
  paint.order.clear();
  // This visit sends no messages; it only lists the windows that need painting.
  VisitInPaintOrder(GetDesktopWindow(), [&](Window& window) {
    if (NeedsPainting(&window)) paint.order.push_back(window.handle);
  });
  // Cleared last, since handing areas down during the walk marks the order stale again.
  paint.isOrderStale = false;
}

Window* FirstToPaint(HWND within) {
  RefreshPaintOrder();
  // The list can lag behind: windows validated, hidden or destroyed since the walk are dropped
  // from the front here and passed over further in.
  std::deque<HWND>& order = GetState().paint.order;
  while (!order.empty() && !NeedsPainting(Find(order.front()))) order.pop_front();
  for (HWND window : order) {
    if ((!within || IsWithin(within, window)) && NeedsPainting(Find(window))) return Find(window);
  }
  return nullptr;
}

void PaintFrameIfNeeded(Window& window) {
  // The flag is cleared before sending, so a frame invalidated by the handler stays due.
  if (std::exchange(window.needsFrame, false)) SendMessage(window.handle, WM_NCPAINT, 1);
}

bool PaintsClassIcon(const Window& window) {
  return window.Has(WS_MINIMIZE) && window.windowClass->icon;
}

Message PaintMessageFor(const Window& window) {
  return PaintsClassIcon(window) ? WM_PAINTICON : WM_PAINT;
}

void PaintNow(Window& window) {
  if (!NeedsPainting(&window)) return;
  PaintFrameIfNeeded(window);
  // Checked again because the WM_NCPAINT handler may have validated the window.
  if (!window.update.empty()) SendMessage(window.handle, PaintMessageFor(window));
}

// The window, with its update region settled.
Window* FindSettled(HWND handle) {
  Window* window = Find(handle);
  if (window) SettleUpdate(*window);
  return window;
}

}  // namespace

void Expose(Window& window, const Region& area) {
  if (window.isDesktop()) GetState().input.isCursorStale = true;
  AddUpdate(window, area, true, true);
}

void InvalidateWhole(Window& window) {
  if (!IsShowing(window)) return;
  if (window.isTopLevel()) GetState().input.isCursorStale = true;
  InvalidateFrame(window);
  AddUpdate(window, window.clientBounds(), true, true);
}

void InvalidateFrame(Window& window) {
  // A client area as large as the window leaves no frame to paint.
  if (window.client.size() == window.rect.size()) return;
  window.needsFrame = true;
  NoteInvalidation();
}

void SettleUpdate(Window& window) {
  if (!window.parent) return;
  // Goes up to the root first, so that areas come down one level at a time and reach this window
  // in full.
  SettleUpdate(*window.parent);
  PassUpdateToChildren(*window.parent);
}

std::optional<MSG> NextPaintMessage(HWND within) {
  // Looks afresh after each frame or desktop paint, as the handlers may change any window. The
  // message returned clears nothing, so the same window comes up again until its update region is
  // emptied.
  while (Window* window = FirstToPaint(within)) {
    if (window->needsFrame) {
      PaintFrameIfNeeded(*window);
    } else if (window->isDesktop()) {
      PaintNow(*window);
    } else {
      return MSG{window->handle, PaintMessageFor(*window)};
    }
  }
  return std::nullopt;
}

void PresentScreen() {
  State& state = GetState();
  state.paint.lastPresentTime = GetTickCount();
  if (state.host && Screen().dirty()) state.host->Present(Screen());
}

void PresentScreenIfDue() {
  // After a present at tick 1000, a call at 1039 does nothing and one at 1040 presents.
  if (GetTickCount() - GetState().paint.lastPresentTime >= kBusyPresentInterval) PresentScreen();
}

}  // namespace user

using user::Window;

PAINTSTRUCT BeginPaint(HWND handle) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window) return {};
  SettleUpdate(*window);
  user::PaintFrameIfNeeded(*window);
  // Taken out before any erase message is sent, so what a handler invalidates meanwhile is kept
  // for the next paint.
  Region area = std::exchange(window->update, {}) & window->clientBounds();
  // Children that were painted early are about to be painted over.
  if (!window->Has(WS_CLIPCHILDREN) && window->firstChild && !area.empty()) {
    user::Accumulate(window->updateForChildren, area);
    user::NoteInvalidation();
  }

  // Done before drawing, so that the caret's inversion isn't mixed with new pixels. EndPaint
  // undoes it.
  HideCaret(handle);
  PAINTSTRUCT paint{.fErase = std::exchange(window->needsErase, false), .rcPaint = area.bounds()};
  paint.hdc = user::GetPaintDC(handle, std::move(area));
  // If the erase handler throws, this releases the context and shows the caret again.
  ScopeExit abandon([&] { EndPaint(handle, paint); });
  if (paint.fErase) {
    const Message erase = user::PaintsClassIcon(*window) ? WM_ICONERASEBKGND : WM_ERASEBKGND;
    // A handler that returns nonzero has erased the background, which leaves fErase false.
    paint.fErase = !SendMessage(handle, erase, paint.hdc);
  }
  abandon.Cancel();
  return paint;
}

void EndPaint(HWND window, const PAINTSTRUCT& paint) {
  ReleaseDC(paint.hdc);
  // A null window would match any caret's owner in ShowCaret, so a failed BeginPaint must not get
  // that far.
  if (IsWindow(window)) ShowCaret(window);
}

void InvalidateRect(HWND window, std::optional<RECT> rect, bool erase) {
  if (!window) return RedrawWindow(GetDesktopWindow());
  InvalidateRgn(window, rect.value_or(GetClientRect(window)), erase);
}

void InvalidateRgn(HWND handle, const Region& region, bool erase) {
  Window* window = user::Find(handle);
  if (!window || !IsShowing(*window)) return;
  user::AddUpdate(*window, region, erase, !window->Has(WS_CLIPCHILDREN));
}

void RedrawWindow(HWND handle) {
  if (Window* window = user::Find(handle)) InvalidateWhole(*window);
}

void ValidateRect(HWND handle, std::optional<RECT> rect) {
  // Settled first, or an area still held by an ancestor would arrive later and undo the
  // validation.
  Window* window = user::FindSettled(handle);
  if (!window) return;
  window->update = rect ? window->update - *rect : Region();
  // While some part remains invalid, its background still has to be erased.
  if (window->update.empty()) window->needsErase = false;
}

RECT GetUpdateRect(HWND handle) {
  const Window* window = user::FindSettled(handle);
  return window ? IntersectRect(window->update.bounds(), window->clientBounds()) : RECT{};
}

void UpdateWindow(HWND handle) {
  if (!user::FindSettled(handle)) return;
  // PaintNow sends the messages directly, and the walk hands areas down as it goes, so descendants
  // are painted in the same call.
  user::VisitInPaintOrder(handle, user::PaintNow);
  user::PresentScreenIfDue();
}

}  // namespace parlotte

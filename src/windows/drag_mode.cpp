/*
 * Runs one drag at a time, held in Layer().drag, and reports its stages through the dragDrop hook.
 * WndDragBegin captures the mouse for the nearest container of the source; the messages of that
 * container then go through WndDragTrack, which follows the mouse, drops or ends the drag. A
 * report may end the drag, so the state is looked at again before the next one.
 */
#include "windows/drag_mode.h"

#include "base/scope.h"
#include "platform/user/user.h"
#include "windows/drag_start.h"
#include "windows/identity.h"
#include "windows/layer_state.h"

namespace parlotte {
namespace {

bool IsMouseButtonDown() {
  return IsKeyDown(VK_LBUTTON) || IsKeyDown(VK_RBUTTON) || IsKeyDown(VK_MBUTTON);
}

HWND NearestContainer(HWND window) {
  while (window && !WndIsContainer(window)) window = GetParent(window);
  return window;
}

void Report(DragEvent event, const Drag& drag) {
  WndHooks().runtime.dragDrop(
      {event, drag.source.window, drag.source.point, drag.target.window, drag.target.point});
}

// Each report may end the drag.
void ReportIfDragging(DragEvent event) {
  // Reports from a copy, which stays valid if the hook ends the drag.
  if (const std::optional<Drag> drag = Layer().drag) Report(event, *drag);
}

void FollowMouse(HWND container, POINT point) {
  std::optional<Drag>& drag = Layer().drag;
  const POINT onScreen = ClientToScreen(container, point);
  const HWND window = WndDropTargetOf(WindowFromPoint(onScreen));
  const bool entering = window != drag->target.window;
  if (entering && IsWindow(drag->target.window)) ReportIfDragging(DragEvent::kExit);
  // The exit report above may have ended the drag, and then there is no target left to set.
  if (!drag) return;

  drag->target = {window, ScreenToClient(window, onScreen)};
  ReportIfDragging(entering ? DragEvent::kEnter : DragEvent::kMove);
}

void Drop(HWND container, POINT point) {
  // Takes effect only if a report throws: the drag is then given up without an end report.
  ScopeExit abandon([] {
    Layer().drag.reset();
    ReleaseCapture();
  });
  // Brings the target up to date first, since the reports on it may change whether a drop is
  // allowed.
  FollowMouse(container, point);
  if (WndDragCanDrop()) ReportIfDragging(DragEvent::kDrop);
  abandon.Cancel();
  WndDragEnd();
}

}  // namespace

bool WndDragBegin(HWND source, POINT point) {
  if (!WndIsItemWindow(source) || !IsMouseButtonDown()) return false;
  const HWND container = NearestContainer(source);
  if (!container) return true;

  SetCapture(container);
  // The source is also the first target, so leaving it gives an exit report, but the start is not
  // followed by an enter report for it.
  Layer().drag = Drag{{source, point}, {source, point}, container};
  ReportIfDragging(DragEvent::kStart);
  FedSetWindowCursor(source);
  return true;
}

bool WndDragEnd() {
  const std::optional<Drag> drag = Layer().drag;
  if (!drag || drag->ending) return false;
  // Stops a second call made from within the end report. The drag itself stays until that report
  // returns, so that its source and target can still be asked for.
  Layer().drag->ending = true;
  const ScopeExit forget([container = drag->container] {
    Layer().drag.reset();
    if (GetCapture() == container) ReleaseCapture();
  });
  Report(DragEvent::kEnd, *drag);
  return true;
}

std::optional<DragPlace> WndDragGetSource() {
  std::optional<Drag>& drag = Layer().drag;
  // A drag whose container is gone can no longer be tracked, so it is forgotten here without a
  // report.
  if (drag && !IsWindow(drag->container)) drag.reset();
  return drag ? std::optional(drag->source) : std::nullopt;
}

std::optional<DragPlace> WndDragGetTarget() {
  return WndDragGetSource() ? std::optional(Layer().drag->target) : std::nullopt;
}

bool WndIsDragSource(HWND window) {
  const std::optional<DragPlace> source = WndDragGetSource();
  return source && source->window == window;
}

bool WndDragCanDrop() { return Layer().drag && Layer().drag->dropAllowed; }

bool FedSetDropAllowed(bool allowed) {
  const std::optional<DragPlace> source = WndDragGetSource();
  if (!source) return false;
  Layer().drag->dropAllowed = allowed;
  FedSetWindowCursor(source->window);
  return true;
}

std::optional<LResult> WndDragTrack(const MSG& message) {
  const std::optional<Drag>& drag = Layer().drag;
  if (!drag || drag->container != message.hwnd || GetCapture() != message.hwnd) return std::nullopt;

  switch (message.message) {
    case WM_CANCELMODE: WndDragEnd(); break;
    case WM_MOUSEMOVE: FollowMouse(message.hwnd, message.lParam.point()); break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: Drop(message.hwnd, message.lParam.point()); break;
    case WM_PARENTNOTIFY:
      if (message.wParam == WM_DESTROY && WndIsDragSource(HWND{message.lParam.low()})) WndDragEnd();
      break;
    default: return std::nullopt;
  }
  return 0;
}

}  // namespace parlotte

/*
 * Passes messages to the actions of the running application, for one window or for everything
 * inside a container. WndSendAppMessage is the single way to the runtime, and the other functions
 * choose the windows and call it for each. A parent's actions run before those of the windows
 * inside it.
 */
#include "windows/messaging.h"

#include "platform/user/window.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/item_state.h"

namespace parlotte {
namespace {

bool HasCheck(HWND item) {
  const ItemType type = WndGetItemType(item);
  return type == ItemType::kRadioButton || type == ItemType::kCheckBox ||
         type == ItemType::kOptionButton;
}

}  // namespace

std::optional<int32_t> WndSendAppMessage(HWND window, Message message, WParam wParam,
                                         LParam lParam) {
  const RuntimeHooks& runtime = WndHooks().runtime;
  if (!runtime.isRunning()) return std::nullopt;
  return runtime.runActions({window, message, wParam, lParam});
}

bool WndBroadcastAppMessage(HWND container, Message message, WParam wParam, LParam lParam,
                            Reach reach) {
  // The child windows of an MDI window lie in its client, not directly in the MDI window.
  if (WndGetItemType(container) == ItemType::kMdiWindow) container = WndGetClientChild(container);
  // The list is taken before any action runs, since an action may create or close windows.
  const std::vector<HWND> children = ChildWindows(container);
  for (HWND child : children) {
    if (!WndIsItemWindow(child)) continue;
    const HWND item = WndInnerWindow(child);
    if (!item) continue;
    WndSendAppMessage(item, message, wParam, lParam);
    if (reach != Reach::kDescendants) continue;
    WndBroadcastAppMessage(item, message, wParam, lParam, reach);
    // Where the inner window is not the child itself, the child's tool bar lies outside it, and
    // the descent above would miss it.
    if (item != child) WndBroadcastAppMessage(WndGetToolBar(child), message, wParam, lParam, reach);
  }
  return !children.empty();
}

void WndSendAppMessageTree(HWND window, Message message) {
  WndSendAppMessage(window, message);
  WndBroadcastAppMessage(window, message, 0, {}, Reach::kDescendants);
}

void WndSendToFrameChildren(HWND window, Message message) {
  WndBroadcastAppMessage(WndGetToolBar(window), message, 0, {}, Reach::kDescendants);
}

void WndRaiseItemEvent(HWND item, Message event, WParam wParam, LParam lParam) {
  // The check changes before the action runs, so the action reads the new state.
  if (event == VEM_Click && HasCheck(item)) WndSetButtonCheck(item, Check::kToggle);
  // The item may be gone by now, and nothing is sent to it then.
  if (IsWindow(item)) WndSendAppMessage(item, event, wParam, lParam);
}

}  // namespace parlotte

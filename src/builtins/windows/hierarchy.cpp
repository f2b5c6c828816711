// The built-ins that tell what a window is, and lead from it to its parent, children and siblings.

#include "builtins/binding.h"
#include "platform/user/window.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

constexpr uint32_t TYPE_FormToolBar = 0x200000;
// In a mask: the windows that have no type.
constexpr uint32_t kUntypedBit = 0x40000000;

constexpr auto VexGetType = WndGetTypeFlag;
constexpr auto VexParentWindow = WndGetAppParent;

uint16_t VexWindowHandleToNumber(HWND window) { return window; }
HWND VexNumberToWindowHandle(uint16_t number) { return HWND{number}; }

// Application code never sees an accessory frame, only the window inside it.
HWND FirstMatchFrom(HWND sibling, uint32_t types) {
  for (; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    const HWND window = WndInnerWindow(sibling);
    const uint32_t type = WndGetTypeFlag(window);
    if (types & (type != 0 ? type : kUntypedBit)) return window;
  }
  return {};
}

HWND VexGetFirstChild(HWND window, uint32_t types) {
  if (!WndIsContainer(window)) return {};
  if (types == TYPE_FormToolBar) return WndGetToolBar(window);
  if (WndGetItemType(window) == ItemType::kMdiWindow) window = WndGetClientChild(window);
  return FirstMatchFrom(GetWindow(window, GW_CHILD), types);
}

HWND VexGetNextChild(HWND window, uint32_t types) {
  return FirstMatchFrom(GetWindow(WndOuterWindow(window), GW_HWNDNEXT), types);
}

}  // namespace

BuiltinFamily WindowHierarchyBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexGetType),
      PARLOTTE_BUILTIN(VexParentWindow),
      PARLOTTE_BUILTIN(VexWindowHandleToNumber),
      PARLOTTE_BUILTIN(VexNumberToWindowHandle),
      PARLOTTE_BUILTIN(VexGetFirstChild),
      PARLOTTE_BUILTIN(VexGetNextChild),
  };
}

}  // namespace parlotte

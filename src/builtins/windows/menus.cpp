// The built-ins for menus.

#include "windows/menus/menus.h"

#include "base/scope.h"
#include "builtins/binding.h"
#include "platform/user/input.h"
#include "platform/user/menu.h"
#include "platform/user/window.h"

namespace parlotte {
namespace {

// These two flags are handled here and taken out before TrackPopupMenu sees the rest.
constexpr uint16_t TPM_CursorX = 0x100;
constexpr uint16_t TPM_CursorY = 0x200;

bool VexDrawMenuBar(HWND window) {
  WndDrawMenuBar(window);
  return IsWindow(window);
}

// The point is on the screen.
bool VexTrackPopupMenu(HWND window, std::string_view name, uint16_t flags, int x, int y) {
  const HITEM item = WndFindNamedMenu(window, name);
  // An unknown name gives a null menu, so nothing is built or destroyed.
  const HMENU menu = item ? WndBuildPopupMenu(window, item) : HMENU{};
  if (!menu) return false;
  // The menu is built anew for each call and destroyed on return, after tracking has ended.
  const ScopeExit destroy([menu] { DestroyMenu(menu); });
  // Each axis is chosen by itself: with TPM_CursorX alone, x comes from the cursor and y from the
  // caller.
  const POINT point{flags & TPM_CursorX ? GetCursorPos().x : x,
                    flags & TPM_CursorY ? GetCursorPos().y : y};
  return TrackPopupMenu(menu, flags & ~(TPM_CursorX | TPM_CursorY), point, window);
}

}  // namespace

BuiltinFamily MenuBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDrawMenuBar),
      PARLOTTE_BUILTIN(VexTrackPopupMenu),
  };
}

}  // namespace parlotte

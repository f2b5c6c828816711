// Where windows are and whether they show: position, size, Z order, minimised and maximised.
#pragma once

#include <vector>

#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// On the screen.
RECT GetWindowRect(HWND window);
// In the parent's client coordinates, as MoveWindow takes it.
RECT GetWindowRectInParent(HWND window);
// From (0, 0).
RECT GetClientRect(HWND window);

POINT ClientToScreen(HWND window, POINT point);
RECT ClientToScreen(HWND window, const RECT& rect);
POINT ScreenToClient(HWND window, POINT point);
RECT ScreenToClient(HWND window, const RECT& rect);

// The window rectangle that gives this client rectangle; scroll bars are not counted.
RECT AdjustWindowRect(const RECT& client, uint32_t style, bool hasMenu, uint32_t exStyle = 0);

// The visible, enabled window that a click at this screen point would reach.
HWND WindowFromPoint(POINT point);

// Places in the Z order, beside "after this sibling". No window has these handles.
inline constexpr HWND HWND_TOP{0};
inline constexpr HWND HWND_BOTTOM{1};
inline constexpr HWND HWND_TOPMOST{0xFFFF};
inline constexpr HWND HWND_NOTOPMOST{0xFFFE};

inline constexpr uint16_t SWP_NOSIZE = 0x0001;
inline constexpr uint16_t SWP_NOMOVE = 0x0002;
inline constexpr uint16_t SWP_NOZORDER = 0x0004;
inline constexpr uint16_t SWP_NOREDRAW = 0x0008;
inline constexpr uint16_t SWP_NOACTIVATE = 0x0010;
inline constexpr uint16_t SWP_FRAMECHANGED = 0x0020;
inline constexpr uint16_t SWP_DRAWFRAME = SWP_FRAMECHANGED;
inline constexpr uint16_t SWP_SHOWWINDOW = 0x0040;
inline constexpr uint16_t SWP_HIDEWINDOW = 0x0080;
inline constexpr uint16_t SWP_NOCOPYBITS = 0x0100;
// Set in WM_WINDOWPOSCHANGED; without them DefWindowProc sends WM_SIZE and WM_MOVE.
inline constexpr uint16_t SWP_NOCLIENTSIZE = 0x0800;
inline constexpr uint16_t SWP_NOCLIENTMOVE = 0x1000;

struct WINDOWPOS {
  HWND hwnd{};
  HWND hwndInsertAfter{};
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  uint16_t flags = 0;
};

bool SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, uint16_t flags);
bool MoveWindow(HWND window, int x, int y, int cx, int cy, bool repaint = true);
bool MoveWindow(HWND window, const RECT& rect, bool repaint = true);
// Raises the window among its siblings and activates its top-level window.
bool BringWindowToTop(HWND window);

// Several changes made as one: every window is in place before any hears WM_WINDOWPOSCHANGED.
class WindowPosBatch {
 public:
  void DeferWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, uint16_t flags) {
    changes_.push_back({window, insertAfter, x, y, cx, cy, flags});
  }
  void Apply();

 private:
  std::vector<WINDOWPOS> changes_;
};

enum ShowCommand : uint16_t {
  SW_HIDE,
  SW_SHOWNORMAL,
  SW_SHOWMINIMIZED,
  SW_SHOWMAXIMIZED,
  SW_SHOWNOACTIVATE,
  SW_SHOW,
  SW_MINIMIZE,
  SW_SHOWMINNOACTIVE,
  SW_SHOWNA,
  SW_RESTORE,
  SW_MAXIMIZE = SW_SHOWMAXIMIZED,
};

// Returns whether the window had WS_VISIBLE before.
bool ShowWindow(HWND window, ShowCommand command);
// Whether the window and all its parents have WS_VISIBLE.
bool IsWindowVisible(HWND window);
bool IsIconic(HWND window);
bool IsZoomed(HWND window);
// Toggles the caption's colour, or with `invert` false puts it right. Returns whether it was lit.
bool FlashWindow(HWND window, bool invert);
// Lines up the minimised children along the parent's bottom edge.
void ArrangeIconicWindows(HWND parent);

struct WINDOWPLACEMENT {
  ShowCommand showCmd = SW_SHOWNORMAL;
  RECT rcNormalPosition{};  // When neither minimised nor maximised, in the parent.
};

WINDOWPLACEMENT GetWindowPlacement(HWND window);
bool SetWindowPlacement(HWND window, const WINDOWPLACEMENT& placement);

}  // namespace parlotte

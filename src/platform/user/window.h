// Windows: making and destroying them, their attributes, and the tree that they form. Given a stale
// handle, every call here does nothing and returns null, false or empty.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/messages.h"
#include "platform/user/styles.h"

namespace parlotte {

// As x, lets the system place an overlapped window; as cx, size it.
inline constexpr int CW_USEDEFAULT = -0x8000;

// A window to create, which WM_NCCREATE and WM_CREATE are shown.
struct CREATESTRUCT {
  std::string_view className{};
  std::string_view text{};
  uint32_t style = 0;
  uint32_t exStyle = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  HWND parent{};    // The owner, unless the style has WS_CHILD.
  uint16_t id = 0;  // Of a child.
  HMENU menu{};     // Of a top-level window, which then owns it.
  LParam param{};   // For the window procedure.
};

// Sends WM_GETMINMAXINFO (to sizable and overlapped windows), WM_NCCREATE, WM_NCCALCSIZE and
// WM_CREATE. A new child goes below its siblings, so Z order is tab order.
HWND CreateWindow(const CREATESTRUCT& create);
// Destroys owned windows first. WM_DESTROY goes to parents before children, WM_NCDESTROY after.
bool DestroyWindow(HWND window);
bool IsWindow(HWND window);

LResult DefWindowProc(HWND window, Message message, WParam wParam, LParam lParam);

// Subclassing. SetWindowProc returns the procedure that it replaces.
WNDPROC GetWindowProc(HWND window);
WNDPROC SetWindowProc(HWND window, WNDPROC procedure);
LResult CallWindowProc(WNDPROC procedure, HWND window, Message message, WParam wParam,
                       LParam lParam);

// Setting a style redraws nothing; SetWindowPos with SWP_FRAMECHANGED applies a new frame.
uint32_t GetWindowStyle(HWND window);
void SetWindowStyle(HWND window, uint32_t style);
uint32_t GetWindowExStyle(HWND window);
void SetWindowExStyle(HWND window, uint32_t exStyle);
uint16_t GetDlgCtrlID(HWND window);
void SetDlgCtrlID(HWND window, uint16_t id);

// These three send WM_GETTEXT, WM_GETTEXTLENGTH and WM_SETTEXT.
std::string GetWindowText(HWND window);
int GetWindowTextLength(HWND window);
void SetWindowText(HWND window, std::string_view text);

// Returns whether the window was disabled before.
bool EnableWindow(HWND window, bool enable);
bool IsWindowEnabled(HWND window);

// The window that covers the screen. Top-level windows are its children.
HWND GetDesktopWindow();
// The parent of a child, the owner of a pop-up, else null.
HWND GetParent(HWND window);
// Moves a window, with its coordinates unchanged, to the top of another parent's children; null is
// the desktop. Returns the old parent.
HWND SetParent(HWND window, HWND parent);
void SetWindowOwner(HWND window, HWND owner);
// The top-level window that is or contains this one.
HWND GetTopLevelWindow(HWND window);
// Whether `window` lies inside `parent`, at any depth.
bool IsChild(HWND parent, HWND window);
HWND GetDlgItem(HWND parent, uint16_t id);

enum WindowRelation { GW_HWNDFIRST, GW_HWNDLAST, GW_HWNDNEXT, GW_HWNDPREV, GW_OWNER, GW_CHILD };
HWND GetWindow(HWND window, WindowRelation relation);

// The windows as they are now, the uppermost first, hidden ones included.
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildWindows(HWND parent);
// Each child followed by its own descendants.
std::vector<HWND> DescendantWindows(HWND parent);

// Visits the top-level windows that still exist until `visit` returns false.
bool EnumWindows(const std::function<bool(HWND)>& visit);

// The uppermost top-level window with this class and title; either may be left open.
HWND FindWindow(std::optional<std::string_view> className,
                std::optional<std::string_view> title = std::nullopt);

// Sends WM_COMMAND with the control's id and this code to its parent.
LResult NotifyParent(HWND control, uint16_t notification);

}  // namespace parlotte

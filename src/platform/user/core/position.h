// What the window system's own code needs of positions, Z order and extents.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

inline constexpr uint16_t kKeepPlace = SWP_NOMOVE | SWP_NOSIZE;
inline constexpr uint16_t kKeepOrder = SWP_NOZORDER | SWP_NOACTIVATE;
inline constexpr uint16_t kOnlyVisibility = kKeepPlace | kKeepOrder;

// A rectangle whose position and size fit the signed words of messages.
RECT LimitedRect(POINT corner, SIZE size);

// Asks by WM_GETMINMAXINFO.
MINMAXINFO AskMinMaxInfo(const Window& window);
SIZE WithinTrackSizes(const Window& window, SIZE size);
// Asks by WM_NCCALCSIZE. The result is measured from the window's corner.
RECT AskClientRect(const Window& window, const RECT& rect);

// Has the client area worked out again, after a change to the frame.
void ApplyFrameChange(HWND window);

void SendSize(const Window& window);
void SendMove(const Window& window);
// An overlapped window hears its first WM_SIZE and WM_MOVE only when it is first shown.
void SendOwedSizeMessages(Window& window);

// Moves a window in the Z order, keeping owned windows above their owners and topmost ones above
// all others, and has what changes repainted. Returns whether anything did.
bool Restack(Window& window, HWND insertAfter);
void RaiseNewTopLevelWindow(Window& window);

enum class Extent { kNormal, kMinimized, kMaximized };
void SetExtent(Window& window, Extent extent);
// Fits a maximised window to its parent's present size.
void RefitMaximized(HWND window);

// Whether a window's parent hears WM_PARENTNOTIFY about it.
bool ReportsToParent(HWND window);

}  // namespace parlotte::user

// The frame of a window: border, caption, buttons, menu bar and scroll bars; or, for a minimised
// window, the title under its icon.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

inline constexpr int kBorderThickness = 1;
inline constexpr int kFrameThickness = 4;
// Each of these is followed by a dividing line.
inline constexpr int kCaptionHeight = 18;
inline constexpr int kMenuRowHeight = 18;
inline constexpr int kScrollBarThickness = 16;
inline constexpr int kCascadeStep = kFrameThickness + kCaptionHeight + kBorderThickness;
inline constexpr SIZE kIconWindowSize{76, 54};

int FrameThickness(uint32_t style, uint32_t exStyle);

// The parts of a frame, measured from the window's corner. Those that it lacks are empty.
struct FrameLayout {
  RECT caption;  // Without its buttons.
  RECT systemBox;
  RECT minimizeBox;
  RECT maximizeBox;
  RECT menuBar;
  RECT inside;  // The client area and the scroll bars.
};

FrameLayout LayOutFrame(const Window& window, SIZE size);
inline FrameLayout LayOutFrame(const Window& window) {
  return LayOutFrame(window, window.rect.size());
}
// SB_HORZ, SB_VERT, or for SB_BOTH the corner between them.
RECT FrameScrollBarRect(const Window& window, ScrollBarKind bar);

void SubtractFrame(const Window& window, RECT* rect);
int HitTestFrame(const Window& window, POINT screenPoint);
HCURSOR FrameCursor(int part);

void PaintFrame(const Window& window);
// `part` is HTMINBUTTON or HTMAXBUTTON.
void PaintCaptionButton(const Window& window, int part, bool isPushed);
// A maximised MDI child has these two in its frame's menu bar.
void DrawSystemBox(HDC dc, const RECT& box, bool isOfChild);
void DrawRestoreButton(HDC dc, const RECT& box, bool isPushed);
// What shows behind a minimised window.
HBRUSH IconBackground(const Window& window);

void OnFrameButtonDown(Window& window, int part, POINT point);
void OnFrameDoubleClick(Window& window, int part, POINT point);
void RunSystemCommand(Window& window, WParam command, LParam lParam);
// Lets the user move the window or an edge of it; `command` is SC_MOVE or SC_SIZE with its low
// bits.
void TrackMoveOrSize(Window& window, WParam command);

}  // namespace parlotte::user

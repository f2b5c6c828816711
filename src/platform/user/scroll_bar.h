// Scroll bars, both those in a window's frame and the control of class "ScrollBar".
#pragma once

#include <cstdint>

#include "platform/user/handles.h"

namespace parlotte {

// Which bar of a window; SB_CTL is the window itself, and SB_BOTH is for ShowScrollBar.
enum ScrollBarKind { SB_HORZ, SB_VERT, SB_CTL, SB_BOTH };

// The wParam of WM_HSCROLL and WM_VSCROLL.
enum : uint16_t {
  SB_LINEUP,
  SB_LINEDOWN,
  SB_PAGEUP,
  SB_PAGEDOWN,
  SB_THUMBPOSITION,
  SB_THUMBTRACK,
  SB_TOP,
  SB_BOTTOM,
  SB_ENDSCROLL,
  SB_LINELEFT = SB_LINEUP,
  SB_LINERIGHT = SB_LINEDOWN,
  SB_PAGELEFT = SB_PAGEUP,
  SB_PAGERIGHT = SB_PAGEDOWN,
};

// The control's styles. An aligned bar takes the standard thickness along that side of the
// rectangle that it is created with.
inline constexpr uint32_t SBS_HORZ = 0x0000;
inline constexpr uint32_t SBS_VERT = 0x0001;
inline constexpr uint32_t SBS_TOPALIGN = 0x0002;
inline constexpr uint32_t SBS_LEFTALIGN = 0x0002;
inline constexpr uint32_t SBS_BOTTOMALIGN = 0x0004;
inline constexpr uint32_t SBS_RIGHTALIGN = 0x0004;

struct ScrollRange {
  int min = 0;
  int max = 0;
  bool operator==(const ScrollRange&) const = default;
};

ScrollRange GetScrollRange(HWND window, ScrollBarKind bar);
// An empty range hides a window's bar and any other shows it, which sends WM_SIZE at once.
void SetScrollRange(HWND window, ScrollBarKind bar, int min, int max, bool redraw = true);
int GetScrollPos(HWND window, ScrollBarKind bar);
// Keeps the position within the range. Returns the earlier one.
int SetScrollPos(HWND window, ScrollBarKind bar, int position, bool redraw = true);
void ShowScrollBar(HWND window, ScrollBarKind bar, bool show);
// A disabled bar keeps its place, but has grey arrows and no thumb.
void EnableScrollBar(HWND window, ScrollBarKind bar, bool enable);

}  // namespace parlotte

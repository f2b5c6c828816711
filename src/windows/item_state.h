// Showing, enabling, checking and scrolling item windows, and the edit commands.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/handles.h"
#include "platform/user/message_value.h"

namespace parlotte {

// Shows or hides exactly this window or column. Returns whether it was visible before.
bool WndShowItemWindow(HWND window, bool show);
// The same as application code asks for it: with the accessory frame, and for good if the window is
// still being created. The extent of a child's form follows.
bool WndShowAppWindow(HWND window, bool show);

void WndEnableItemWindow(HWND window, bool enable);
bool WndIsItemEnabled(HWND window);

// Raises the window, and first the frames around it.
void WndBringToTop(HWND window);

enum class Check { kOff, kOn, kToggle };

// A radio button can only be switched on, which switches off the rest of its group. Returns whether
// anything changed.
bool WndSetButtonCheck(HWND button, Check check);
// Whether it is a radio button, or an option button that behaves as one.
bool WndIsRadioLike(HWND button);
// False for a radio button that is on already, which a click leaves as it is.
bool WndRadioNeedsClick(HWND button);

struct ScrollBarRange {
  int min = 0;
  int max = 0;
  int line = 0;
  int page = 0;
};

// Of a scroll bar item. The setters refuse a reversed range and a position outside the range.
ScrollBarRange WndGetScrollBarRange(HWND bar);
bool WndSetScrollBarRange(HWND bar, const ScrollBarRange& range);
bool WndSetScrollBarPos(HWND bar, int position);

// WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR or WM_UNDO, or an object command of a picture, for the window
// that has the focus.
bool WndEditCanDo(Message command);
bool WndEditCommand(Message command);

// Selects characters start to end of an edit window, or of a combo box's edit field.
void WndSetEditSelection(HWND window, uint16_t start, uint16_t end);

// The icon of a minimised window: its "Icon File:", or else the standard one of its type.
HICON WndQueryDragIcon(HWND window);
void WndPaintIconic(HWND window, HDC dc);

}  // namespace parlotte

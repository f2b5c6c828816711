// Update regions, and the order in which windows are painted: parents first, siblings from the top
// of the Z order down, transparent windows after the others.
#pragma once

#include "platform/user/core/window_record.h"

namespace parlotte::user {

// Part of a window's client area has lost its pixels, whoever they belonged to.
void Expose(Window& window, const Region& area);
// The window, its frame and its children.
void InvalidateWhole(Window& window);
void InvalidateFrame(Window& window);

// Brings a window's update region up to date with what its ancestors have yet to pass on.
void SettleUpdate(Window& window);

// The first WM_PAINT or WM_PAINTICON for `within` or a descendant; null means any window. Frames
// and the desktop, which need no such message, are painted on the way.
std::optional<MSG> NextPaintMessage(HWND within);

// Shows the screen on the host, but in a busy program only every so often.
void PresentScreen();
void PresentScreenIfDue();

}  // namespace parlotte::user

// The ties between a window and its outline item, from the window's creation to its end.
#pragma once

#include "outline/handles.h"
#include "platform/user/messages.h"

namespace parlotte {

// At WM_NCCREATE: gives the window its data, from its ItemCreateRecord, and ties it to its item.
bool WndAdoptNewWindow(const MSG& message);

// Tells the item of its window, and gives a live window its variables and its data settings. False,
// after a report, if memory is short.
bool WndSetupRuntimeData(HWND window);

// Makes a live top-level window one of those that keep the run going.
void WndCountAppWindow(HWND window);

// After the window's item has been moved in the outline. False if the window is gone.
bool WndRebindWindow(HWND window, HITEM item);

// At WM_DESTROY, while all is still in place: VEM_Destroy goes to a container and all inside it.
void WndTeardownRuntimeData(HWND window);

// At WM_NCDESTROY, when the last action that could use its variables has run.
void WndUnlinkItem(HWND window);

}  // namespace parlotte

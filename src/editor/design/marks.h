// The outline's marks lead the selection: a window is selected because its item has been marked.
#pragma once

#include "outline/handles.h"
#include "platform/user/handles.h"

namespace parlotte {

// Does nothing for an item that cannot be marked together with the others.
void AedSetMark(HITEM item, bool marked);

// Whether the window's item lies beside the marked items, if there are any.
bool FedMayJoinSelection(HWND window);

// Selects the window alone or, with `toggle`, adds it to the selection or takes it out.
void FedClickSelect(HWND window, bool toggle);

// What a plain click does. A marked item keeps the others marked, so that all can be dragged.
void FedSelectForClick(HWND window);

}  // namespace parlotte

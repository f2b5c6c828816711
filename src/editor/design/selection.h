// Which design windows are selected, and how that shows. A form's only selected item has sizing
// handles. Several have marks at their corners, darker on the anchor. A container has a band.
#pragma once

#include <vector>

#include "platform/user/handles.h"
#include "windows/hooks.h"

namespace parlotte {

bool FedIsSelected(HWND window);

// The selected items of a form or columns of a table, the uppermost first.
std::vector<HWND> FedSelectedChildren(HWND container);

// These change only the window; see marks.h. The first also adds it to the scroll target.
void FedSelectWindow(HWND window, bool selected);
void FedSetSelected(HWND window, bool selected, SelectionChange why);

void FedSetShownFlag(HWND window, bool shown);

// After an item has moved, or has begun or ceased to cover its form.
void FedUpdateHandles(HWND window);

// `dc` is the form's for a shape, and may be null for any other window.
void FedDrawSelection(HWND window, HDC dc);

}  // namespace parlotte

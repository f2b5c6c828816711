// The drags of design mode. Each starts at a button-down, given as a screen point, shows an outline
// that follows the mouse, and returns when the button has been released.
#pragma once

#include "editor/design/permissions.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// Moves all the selected items of a form, by whole steps if the grid is used.
void FedDragSelection(HWND form, POINT start);

// Moves some sides of an item, to the pixel. The ends of a line are its top left and bottom right.
void FedDragSize(HWND item, Sides sides, POINT start);

// Selects what the band touches, with `add` in addition to what is selected.
void FedDragRubberBand(HWND form, POINT start, bool add);

// For no side at all, the cursor that moves.
HCURSOR FedSizingCursor(Sides sides);

}  // namespace parlotte

// The drags of design mode. Each starts at a button-down, given as a screen point, shows an outline
// that follows the mouse, and returns when the button has been released.
#pragma once

#include "editor/design/permissions.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// Moves all the selected items of the pressed item's form. With the grid, the start and end points
// are snapped to it, and the items move by the distance between them.
void FedDragSelection(HWND item, POINT start);

// Moves some sides of an item, to the pixel. The ends of a line are its top left and bottom right.
void FedDragSize(HWND item, Sides sides, POINT start);

// Selects what the band touches, with `add` in addition to what is selected.
void FedDragRubberBand(HWND form, POINT start, bool add);

// For no side at all, the cursor that moves.
HCURSOR FedSizingCursor(Sides sides);

}  // namespace parlotte

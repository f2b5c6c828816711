// The grid of a form in design mode. Its points lie one pixel before each multiple of its step.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

enum class Snap { kIfGridIsUsed, kAlways };

// The nearest point of the grid, if the form uses that. A drag moves by the distance between its
// snapped start and end points.
POINT FedSnapPoint(HWND form, POINT point);

// Moves an item's top left corner onto the grid. Text without a border goes a little lower, where
// it lines up with the text of a field that has one.
void FedSnapItemToGrid(HWND item, Snap snap);

void FedDrawGridDots(HWND form, HDC dc, const RECT& area);

}  // namespace parlotte

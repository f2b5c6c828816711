// A form paints all that has no window of its own: the grid, the page marks, window-less texts, and
// the shapes, which have to show through each other.
#pragma once

#include "platform/gdi/handles.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

void WndPaintForm(HWND form, HDC dc, const RECT& area);
// Repaints a part of a shape window by painting its form there.
void WndRepaintShapeArea(HWND shape, const RECT& area);

// Takes the visible children out of the clip: all but shapes and group boxes, which hide nothing.
void FedExcludeChildren(HWND form, HDC dc);

// Whether a visible picture or custom control is tiled over the form.
bool WndIsCoveredByTile(HWND form);

}  // namespace parlotte

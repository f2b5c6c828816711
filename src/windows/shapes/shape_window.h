// The windows of frames, pictures and lines. They paint through their form, so that they can
// overlap.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"
#include "platform/user/handles.h"

namespace parlotte {

// The classes on which those of the items are built; the first serves frames and pictures.
inline constexpr std::string_view kRealFrameClass = "Corvat:RealFrame";
inline constexpr std::string_view kRealLineClass = "Corvat:RealLine";

bool WndRegisterShapeClasses();
// The class of frames and pictures, which take double clicks and are repainted whole when sized.
bool WndRegisterRealFrameClass(std::string_view name);

// The style is made of the kShape bits.
uint32_t WndGetShapeStyle(HWND shape);
void WndSetShapeStyle(HWND shape, uint32_t style, bool repaint);

// What the shape draws on, in its parent; for a line, its two end points. The window is larger.
RECT WndGetShapeRect(HWND shape);
// A tiled picture covers its parent's client area whatever the rectangle.
void WndPlaceShape(HWND shape, const RECT& rect, bool redraw);

// Whether a screen point lies on the part of the shape that no other shape hides.
bool WndShapeContains(HWND shape, POINT point, bool borderOnly);

// Where a picture was last clicked, from the corner of what its border encloses.
POINT WndPictureClickPoint(HWND picture);

// Paints the shape on a context of its parent.
void WndPaintShape(HWND shape, HDC parentDc);
// Draws the shape on a printed page, in `rect` (for a line, its two end points); a non-empty
// `clip` keeps it off the items above it.
void WndPrintShape(HWND shape, HDC dc, const RECT& rect, const Region& clip);

}  // namespace parlotte

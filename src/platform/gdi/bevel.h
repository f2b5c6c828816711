// The pieces of the classic three-dimensional look, in the system colours.
#pragma once

#include "platform/gdi/color.h"
#include "platform/gdi/handles.h"
#include "platform/geometry.h"

namespace parlotte {

// A one-pixel frame just inside the rectangle, in two colours. Returns what it encloses.
RECT DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

enum class Edge {
  kThinRaised,  // One pixel: a panel.
  kThinSunken,  // One pixel: a status field.
  kRaised,      // Two pixels: a button.
  kPushed,      // Two pixels: a button held down.
  kWindow,      // Two pixels: a window frame or a menu.
  kSunken,      // Two pixels: an entry field.
  kEtched,      // Two pixels: a group box or a separator.
};

// Draws an edge just inside the rectangle. Returns what it encloses.
RECT DrawEdge(HDC dc, const RECT& rect, Edge edge);

// A blank button. Returns the place for its label, which moves down and right when it is pushed.
RECT DrawButtonFace(HDC dc, const RECT& rect, bool pushed);

enum class Arrow { kUp, kDown, kLeft, kRight };

// A solid triangle, centred in the rectangle and sized to suit it.
void DrawArrow(HDC dc, const RECT& rect, Arrow direction, COLORREF color);

enum class ButtonLook { kNormal, kPushed, kDisabled };

// A button of a scroll bar or a combo box.
void DrawArrowButton(HDC dc, const RECT& rect, Arrow direction, ButtonLook look);

// A tick, centred in the rectangle.
void DrawCheckMark(HDC dc, const RECT& rect, COLORREF color);

}  // namespace parlotte

// Drawing frames and lines in their styles, whether they are windows or not.
#pragma once

#include <cstdint>

#include "platform/gdi/handles.h"
#include "platform/gdi/region.h"
#include "platform/geometry.h"

namespace parlotte {

// The bits of a shape's style.
inline constexpr uint32_t kShapeThicknessMask = 0x0000F;
inline constexpr uint32_t kShapeRounded = 0x00010;
inline constexpr uint32_t kShapePicture = 0x00020;
inline constexpr uint32_t kShapeTiled = 0x00040;
inline constexpr uint32_t kShapeEditable = 0x00080;  // A click gives it the focus.
inline constexpr uint32_t kShapeFocusMark = 0x00100;
inline constexpr uint32_t kShapeSolid = 0x00200;
inline constexpr uint32_t kShapeDropShadow = 0x00400;
inline constexpr uint32_t kShapeThickFrame = 0x01000;
inline constexpr uint32_t kShapeBorderKindMask = kShapeSolid | kShapeDropShadow | kShapeThickFrame;
inline constexpr uint32_t kShapeEtched = 0x10000;
inline constexpr uint32_t kShapeRaised = 0x20000;
inline constexpr uint32_t kShapeReliefMask = kShapeEtched | kShapeRaised;

// How a border is made up. It is always a single line.
struct BorderMetrics {
  int lines = 1;
  int width = 0;  // Of a line, in pixels.
  int gap = 0;
  int total = 0;  // Of the whole border.
};

// The style's high and low words as they are stored.
BorderMetrics WndShapeBorder(uint16_t styleHigh, uint16_t styleLow);
// The width of a border or line in pixels; 0 for none.
int WndShapeBorderWidth(uint32_t style);

// How many of the device's pixels stand for one of the display's: 1 on the display, the ratio of
// the resolutions on a printer, so that what is sized in pixels keeps its size on paper.
int WndDeviceScale(HDC dc);

// The ellipse whose quarters round the corners of a frame.
SIZE WndCornerSize(const RECT& rect);
// All that a frame covers, and what its border encloses.
Region WndFrameRegion(const RECT& rect, uint32_t style);
Region WndFrameInside(const RECT& rect, uint32_t style);
Region WndLineRegion(POINT from, POINT to, int width);

// On a printer a border is as much wider as the printer's pixels are smaller, but for an etched
// one, whose two lines stay a pixel each.
void WndDrawShapeBorder(HDC dc, const RECT& rect, uint32_t style);
// The border is in the context's text colour, and the inside is filled with `background`.
void WndDrawFrame(HDC dc, const RECT& rect, uint32_t style, HBRUSH background);
// In the context's text colour.
void WndDrawLine(HDC dc, POINT from, POINT to, uint32_t style);

}  // namespace parlotte

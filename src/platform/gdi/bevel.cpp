/*
 * Draws edges, button faces, arrows and ticks from filled rectangles and one small glyph.
 * DrawBevel paints a single one-pixel ring and returns the rectangle inside it, so thicker edges
 * come from feeding one ring's result to the next. The button functions draw an edge first, fill
 * what it encloses and then place the label or arrow there. Nothing is kept between calls; system
 * colours are looked up at each drawing.
 */
#include "platform/gdi/bevel.h"

#include <algorithm>

#include "platform/gdi/draw.h"
#include "platform/gdi/image.h"

namespace parlotte {
namespace {

constexpr TextArt kCheckMark{R"(
  ......#
  .....##
  #...###
  ##.###.
  #####..
  .###...
  ..#....
)"};

RECT DrawBevelIn(HDC dc, const RECT& rect, SystemColor topLeft, SystemColor bottomRight) {
  return DrawBevel(dc, rect, GetSysColor(topLeft), GetSysColor(bottomRight));
}

}  // namespace

// The right and bottom bounds are exclusive. The top and left lines stop one pixel short, so the
// top right and bottom left corners belong to the second colour. For {0, 0, 10, 10} the top line
// covers x 0 to 8, the bottom line x 0 to 9, and the result is {1, 1, 9, 9}.
RECT DrawBevel(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
  if (rect.empty()) return rect;
  FillSolidRect(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
  FillSolidRect(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
  FillSolidRect(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
  FillSolidRect(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
  return rect.Inflated(-1, -1);
}

RECT DrawEdge(HDC dc, const RECT& rect, Edge edge) {
  constexpr SystemColor kLight = COLOR_BTNHIGHLIGHT, kFace = COLOR_BTNFACE,
                        kShadow = COLOR_BTNSHADOW, kDark = COLOR_WINDOWFRAME;
  switch (edge) {
    case Edge::kThinRaised: return DrawBevelIn(dc, rect, kLight, kShadow);
    case Edge::kThinSunken: return DrawBevelIn(dc, rect, kShadow, kLight);
    case Edge::kRaised:
      // The inner call runs first and draws the outer ring; the outer call then draws the second
      // ring inside it. The colours thus read from the outside in.
      return DrawBevelIn(dc, DrawBevelIn(dc, rect, kLight, kDark), kFace, kShadow);
    case Edge::kPushed:
      return DrawBevelIn(dc, DrawBevelIn(dc, rect, kDark, kLight), kShadow, kFace);
    case Edge::kWindow:
      return DrawBevelIn(dc, DrawBevelIn(dc, rect, kFace, kDark), kLight, kShadow);
    case Edge::kSunken:
      return DrawBevelIn(dc, DrawBevelIn(dc, rect, kShadow, kLight), kDark, kFace);
    case Edge::kEtched:
      return DrawBevelIn(dc, DrawBevelIn(dc, rect, kShadow, kLight), kLight, kShadow);
  }
  return rect;
}

RECT DrawButtonFace(HDC dc, const RECT& rect, bool pushed) {
  const RECT face = DrawEdge(dc, rect, pushed ? Edge::kPushed : Edge::kRaised);
  FillSolidRect(dc, face, GetSysColor(COLOR_BTNFACE));
  // Only the returned place moves; the face has already been filled where the edge left it.
  return pushed ? face.Moved(1, 1) : face;
}

void DrawArrow(HDC dc, const RECT& rect, Arrow direction, COLORREF color) {
  // The triangle is a third of the shorter side deep, but at least two rows. Its base is odd, so
  // that the tip is one pixel: a 16 by 14 rectangle gives 4 rows and a base of 7.
  const int rows = std::max(std::min(rect.width(), rect.height()) / 3, 2);
  const int base = 2 * rows - 1;
  const bool isUpright = direction == Arrow::kUp || direction == Arrow::kDown;
  const bool startsWithTip = direction == Arrow::kUp || direction == Arrow::kLeft;
  const RECT box = rect.Centered(isUpright ? SIZE{base, rows} : SIZE{rows, base});
  for (int row = 0; row < rows; ++row) {
    // Each row loses a pixel at both ends towards the tip. With 4 rows, a down arrow has widths 7,
    // 5, 3, 1 and an up arrow 1, 3, 5, 7.
    const int inset = startsWithTip ? rows - 1 - row : row;
    FillSolidRect(dc,
                  isUpright ? RECT::At(box.left + inset, box.top + row, base - 2 * inset, 1)
                            : RECT::At(box.left + row, box.top + inset, 1, base - 2 * inset),
                  color);
  }
}

void DrawArrowButton(HDC dc, const RECT& rect, Arrow direction, ButtonLook look) {
  const bool isPushed = look == ButtonLook::kPushed;
  const RECT face = DrawEdge(dc, rect, isPushed ? Edge::kPushed : Edge::kWindow);
  FillSolidRect(dc, face, GetSysColor(COLOR_BTNFACE));
  if (look == ButtonLook::kDisabled) {
    // The light copy goes first, one pixel down and right, so that the shadow-coloured arrow
    // covers it and leaves just a bright rim.
    DrawArrow(dc, face.Moved(1, 1), direction, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawArrow(dc, face, direction, GetSysColor(COLOR_BTNSHADOW));
  } else {
    DrawArrow(dc, isPushed ? face.Moved(1, 1) : face, direction, GetSysColor(COLOR_BTNTEXT));
  }
}

void DrawCheckMark(HDC dc, const RECT& rect, COLORREF color) {
  DrawGlyph(dc, rect, kCheckMark, color);
}

}  // namespace parlotte

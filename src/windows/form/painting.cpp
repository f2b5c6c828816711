/*
 * Paints a form together with the things on it that do not paint themselves: page marks, shapes
 * and labels. WndPaintForm first clips out the ordinary children, then paints from the back to the
 * front, and in design mode adds the grid and the selection marks. FormPainter works in client
 * pixels; window-less items and page marks are kept in unscrolled coordinates and are moved by the
 * scroll offset just before drawing. WndRepaintShapeArea runs the same painting for a part of one
 * shape, so that whatever overlaps it comes out in the right order.
 */
#include "windows/form/painting.h"

#include <algorithm>

#include "outline/form_units.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/colors.h"
#include "windows/fonts.h"
#include "windows/form/extent.h"
#include "windows/form/palettes.h"
#include "windows/form/scrolling.h"
#include "windows/form/windowless.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/procs/child_frame.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Tests the child's own style, so the answer does not depend on whether the form itself is
// visible.
bool IsShown(HWND child) { return GetWindowStyle(child) & WS_VISIBLE; }
bool IsGroupBox(HWND child) { return WndGetItemType(child) == ItemType::kGroupBox; }

class FormPainter {
 public:
  FormPainter(HWND form, HDC dc, const RECT& area)
      : form_(form), dc_(dc), area_(area), scroll_(WndGetScrollOffset(form)) {}

  void PaintPageMarks() const {
    const PageLayout layout = WndGetPageLayout(form_);
    const SIZE page = WndInchesToPixels(layout.size, WndGetFormCell(form_));
    if (page.cx <= 0 || page.cy <= 0) return;

    const SavedDC saved(dc_);
    SetTextColor(dc_, kRgbBlack);
    SetBkColor(dc_, kRgbWhite);
    WndAlignBrushOrigin(form_, dc_);
    const bool live = WndIsLive(form_);
    // A live form shows only the breaks between pages, drawn as far as the right edge of the
    // painted area. A design form also shows the right edge and the end of the last page. With 3
    // pages 400 pixels high, the lines are at 399 and 799, and in design also at 1199.
    const int width = live ? scroll_.x + area_.right : page.cx;
    if (!live) DrawMark(RECT::At(page.cx - 1, 0, 1, page.cy * layout.pages));
    const int breaks = live ? layout.pages - 1 : layout.pages;
    for (int i = 1; i <= breaks; ++i) DrawMark(RECT::At(0, i * page.cy - 1, width, 1));
  }

  // From the bottom up: tiled pictures, then the other shapes, each window-less one just above the
  // window that was made before it.
  void PaintShapes() const {
    std::vector<HWND> shapes = ChildWindows(form_);
    std::erase_if(shapes, [](HWND child) { return !WndIsShapeItem(child); });
    std::ranges::reverse(shapes);

    for (HWND shape : shapes) {
      if (WndIsTransparent(shape)) PaintShapeWindow(shape);
    }
    // Shapes without an anchor window lie below all shape windows except the tiled ones.
    PaintWindowlessShapes({});
    for (HWND shape : shapes) {
      if (!WndIsTransparent(shape)) PaintShapeWindow(shape);
      PaintWindowlessShapes(shape);
    }
  }

  void PaintTexts() const {
    for (const WindowlessItem& item : WndWindowlessItems(form_)) {
      if (!item.isText() || !NeedsPainting(item)) continue;
      // Restoring the context after each item also deselects the item's font, which could not be
      // deleted while selected.
      const SavedDC saved(dc_);
      const RECT rect = item.rect.Moved(-scroll_);
      FillRect(dc_, rect, SelectColors(item));
      if (item.font) SelectObject(dc_, item.font->handle());
      WndDrawLabelText(dc_, item.text, rect, item.style);
    }
  }

 private:
  void DrawMark(const RECT& unscrolled) const {
    FillRect(dc_, unscrolled.Moved(-scroll_), GetStockObject(HALFTONE_BRUSH));
  }

  bool NeedsPainting(const WindowlessItem& item) const {
    // The extra pixel on each side includes items that just touch the area.
    return item.isVisible() && item.bounds().Inflated(1, 1).Moved(-scroll_).Intersects(area_);
  }

  // Returns the background brush.
  HBRUSH SelectColors(const WindowlessItem& item) const {
    const ItemColors colors = WndResolveColors(form_, item.type, item.colorEntry);
    SetTextColor(dc_, colors.text);
    SetBkColor(dc_, colors.back);
    return colors.brush;
  }

  void PaintShapeWindow(HWND shape) const {
    if (!IsShown(shape) || !GetWindowRectInParent(shape).Intersects(area_)) return;
    const SavedDC saved(dc_);
    WndPaintShape(shape, dc_);
    // The form has painted the shape here, so that part of its window is validated and needs no
    // painting of its own. The area goes through screen coordinates to reach those of the shape.
    ValidateRect(shape, ScreenToClient(shape, ClientToScreen(form_, area_)));
  }

  void PaintWindowlessShapes(HWND anchor) const {
    for (const WindowlessItem& item : WndWindowlessItems(form_)) {
      // If the anchor window has been destroyed, the shape counts as having none. Otherwise no
      // pass would match it and it would not be painted.
      const HWND itsAnchor = IsWindow(item.anchor) ? item.anchor : HWND{};
      if (item.isText() || itsAnchor != anchor || !NeedsPainting(item)) continue;
      const SavedDC saved(dc_);
      const RECT rect = item.rect.Moved(-scroll_);
      const HBRUSH brush = SelectColors(item);
      if (item.type == ItemType::kLine) {
        WndDrawLine(dc_, rect.topLeft(), rect.bottomRight(), item.shapeStyle);
      } else {
        WndDrawFrame(dc_, rect, item.shapeStyle, brush);
      }
    }
  }

  HWND form_;
  HDC dc_;
  RECT area_;
  POINT scroll_;
};

// The outer half of a 3-D border lies on the form, which may just have painted over it.
void Restore3dBorders(HWND form, const RECT& area) {
  for (HWND child : ChildWindows(form)) {
    if (IsShown(child) && GetWindowRectInParent(child).Inflated(1, 1).Intersects(area)) {
      WndForwardFrameMessage({child, WM_NCPAINT});
    }
  }
}

}  // namespace

void FedExcludeChildren(HWND form, HDC dc) {
  for (HWND child : ChildWindows(form)) {
    // Shapes stay in the clipping region because the form paints them. Group boxes stay in it
    // because the form shows through them.
    if (IsShown(child) && !WndIsShapeItem(child) && !IsGroupBox(child)) {
      ExcludeClipRect(dc, GetWindowRectInParent(child));
    }
  }
}

bool WndIsCoveredByTile(HWND form) {
  // One visible tiled picture is enough to count as covering the whole form; the grid and page
  // marks are then left out.
  return std::ranges::any_of(ChildWindows(form),
                             [](HWND child) { return IsShown(child) && WndIsTransparent(child); });
}

void WndPaintForm(HWND form, HDC dc, const RECT& area) {
  const DesignHooks& design = WndHooks().design;
  const FormPainter painter(form, dc, area);
  const bool inDesign = !WndIsLive(form);
  // Has to come before the palette and the clipping are changed, since it undoes both at the end.
  const SavedDC saved(dc);
  WndSelectItemPalette(form, dc);
  RealizePalette(dc);
  FedExcludeChildren(form, dc);

  if (!WndIsCoveredByTile(form)) {
    if (inDesign && WndTestFormFlag(form, FormFlag::kShowGrid)) design.drawGridDots(form, dc, area);
    if (WndGetItemType(form) == ItemType::kFormWindow) painter.PaintPageMarks();
  }
  painter.PaintShapes();
  painter.PaintTexts();
  // Comes after all painting of the form's contents, which may have covered the borders, and
  // before the selection marks, which belong on top.
  Restore3dBorders(form, area);
  if (!inDesign) return;
  for (HWND child : ChildWindows(form)) {
    if (WndIsShapeItem(child) && WndData(child).marks.selected) design.drawSelection(child, dc);
  }
  design.drawSelection(form, dc);
}

void WndRepaintShapeArea(HWND shape, const RECT& area) {
  const HWND form = GetParent(shape);
  if (area.empty() || IsIconic(form)) return;
  const RECT onScreen = ClientToScreen(shape, area);
  const RECT onForm = ScreenToClient(form, onScreen);
  const ClientDC dc(form);
  // Keeps the painting to the given area, so that the rest of the form does not flicker.
  IntersectClipRect(dc, onForm);
  WndPaintForm(form, dc, onForm);

  for (HWND child : ChildWindows(form)) {
    // Group boxes were not clipped out and may have been painted over, so they draw themselves
    // again. The background is not erased, as that could wipe out what was just painted.
    if (IsGroupBox(child)) InvalidateRect(child, ScreenToClient(child, onScreen), false);
  }
}

}  // namespace parlotte

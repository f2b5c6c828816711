// The services of the page layout that the item painters use: the job's context, the conversion
// from the screen to the printer, printer fonts and the application's print hook.
#include <cmath>

#include "base/text.h"
#include "outline/form_units.h"
#include "platform/gdi/gdi.h"
#include "platform/user/placement.h"
#include "platform/user/user.h"
#include "print/print_state.h"
#include "print/printing.h"
#include "windows/fonts.h"
#include "windows/form/extent.h"
#include "windows/form/scrolling.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"

namespace parlotte {
namespace {

// value × numerator ÷ denominator, rounded half up.
int ScaleRounded(int value, int numerator, int denominator) {
  // Without a measure to divide by, the value stays unscaled.
  if (denominator == 0) return value;
  // Doubling both sides adds the half without a fraction, in 64 bits so that the product does not
  // overflow. For 5 × 1 ÷ 2 this is 12 over 4, giving 3.
  const int64_t twice = 2 * int64_t{value} * numerator + denominator;
  const int64_t divisor = 2 * int64_t{denominator};
  // Division in C++ cuts towards zero, so a negative quotient with a remainder is lowered by one.
  // For -3 × 1 ÷ 4, -2 over 8 cuts to 0 and becomes -1.
  return static_cast<int>(twice / divisor - (twice % divisor != 0 && (twice < 0) != (divisor < 0)));
}

// Goes through inches, from the display's cell to the printer's, so lengths follow the size of the
// form's text. StartJob must have set both cells.
int ToPrinter(int pixels, Axis axis) {
  const PrintPageState& page = PrintGlobals().page;
  return WndInchesToPixels(WndPixelsToInches(pixels, axis, page.displayCell), axis,
                           page.printerCell);
}

int16_t Word(int value) { return static_cast<int16_t>(value); }

}  // namespace

HDC PrtGetJobDC() { return PrintGlobals().page.dc; }
HWND PrtGetPrintedWindow() { return PrintGlobals().printedWindow; }
void PrtSetPrintedWindow(HWND window) { PrintGlobals().printedWindow = window; }

RECT PrtScaleRect(const RECT& screen) {
  // Each edge is scaled by itself rather than the width and height, so items that touch on the
  // screen also touch on paper.
  return {ToPrinter(screen.left, Axis::kHorizontal), ToPrinter(screen.top, Axis::kVertical),
          ToPrinter(screen.right, Axis::kHorizontal), ToPrinter(screen.bottom, Axis::kVertical)};
}

RECT PrtGetItemRect(HWND item) {
  const HWND parent = GetParent(item);
  // What shows: a drop-down combo box's item rectangle also holds its list, which is not down.
  const RECT shown = WndIsShapeItem(item) ? WndGetItemRect(item) : GetWindowRectInParent(item);
  // Adding the parent's scroll offset makes the place independent of how far the form is scrolled.
  return PrtScaleRect(shown.Moved(parent ? WndGetScrollOffset(parent) : POINT{}));
}

SIZE PrtGetPageSize(HWND window) {
  const ItemType type = WndGetItemType(window);
  if (type == ItemType::kFormWindow || type == ItemType::kDialogBox) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      // The first transparent child in z-order sets the page size in place of the page layout.
      if (WndIsTransparent(child)) return PrtGetItemRect(child).size();
    }
  }
  const SIZE page = WndGetPageLayout(window).size;
  const SIZE cell = PrintGlobals().page.printerCell;
  return {WndInchesToPixels(page.cx, Axis::kHorizontal, cell),
          WndInchesToPixels(page.cy, Axis::kVertical, cell)};
}

int PrtScaleToPrinter(HDC dc, int length, bool vertical) {
  const DeviceCap resolution = vertical ? LOGPIXELSY : LOGPIXELSX;
  // Scales by resolution, not by cell: 17 pixels at 96 dots an inch become 106 at 600.
  return ScaleRounded(length, GetDeviceCaps(dc, resolution), GetDeviceCaps({}, resolution));
}

int PrtScaleByCell(int length, bool vertical, SIZE fromCell, SIZE toCell) {
  return vertical ? ScaleRounded(length, toCell.cy, fromCell.cy)
                  : ScaleRounded(length, toCell.cx, fromCell.cx);
}

int PrtGetPenWidth(HDC dc) { return GetSelectedPen(dc).lopnWidth; }

// The caller owns the font.
HFONT PrtCreatePrinterFont(HDC dc, FontDesc font) {
  const std::optional<std::string>& printerFace = PrintGlobals().page.printerFace;
  if (printerFace) {
    const Owned<HDC> display(CreateIC());
    const std::string displayFace = GetTextFace(display);
    // A font without a face, or with the display's default one, takes the printer's default face;
    // any other face is kept. Outside a job `printerFace` is empty and nothing is replaced.
    if (font.face.empty() || EqualsIgnoringCase(font.face, displayFace)) font.face = *printerFace;
  }
  return WndCreateItemFont(dc, font);
}

HFONT PrtCreateItemFont(HDC dc, HWND window) {
  return PrtCreatePrinterFont(dc, WndGetFontDesc(window));
}

void PrtCallPrintHook(HDC dc, HWND item, const RECT& itemRect) {
  const auto hook = WndHooks().runtime.printItem;
  if (!hook) return;
  const SavedDC saved(dc);
  // Both corners are converted before the origins change, as the conversion depends on them.
  const POINT topLeft = LPtoDP(dc, itemRect.topLeft());
  const POINT bottomRight = LPtoDP(dc, itemRect.bottomRight());
  SetWindowOrg(dc, {});
  // Puts the hook's (0, 0) at the item's corner. An item at (100, 200) to (400, 260) in device
  // units is offered as {0, 0, 300, 60}.
  SetViewportOrg(dc, topLeft);
  hook(item, dc, {0, 0, Word(bottomRight.x - topLeft.x), Word(bottomRight.y - topLeft.y)});
}

}  // namespace parlotte

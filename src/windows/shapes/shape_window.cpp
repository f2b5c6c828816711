/*
 * Runs the windows behind frames, lines and pictures. A shape does not paint itself: WM_PAINT
 * passes the damaged area on to be repainted, and WndPaintShape draws on a context of the parent,
 * so all geometry here is in the parent's coordinates. Style, line ends and last click are kept in
 * a ShapeState attached to the window. Placing a shape stores the line ends that WndGetShapeRect
 * later turns back into parent coordinates, and hit tests and drawing both start from that
 * rectangle. Messages for pictures also pass through HandlePictureMessage.
 */
#include "windows/shapes/shape_window.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "windows/colors.h"
#include "windows/form/painting.h"
#include "windows/geometry.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/pictures/picture_window.h"
#include "windows/shapes/shape_drawing.h"

namespace parlotte {
namespace {

// In design mode the window has this much room around the shape, for the selection marks.
constexpr int kDesignInset = 4;
// A thin border or line can be hit from this close, and the end of a line from twice as far.
constexpr int kHitReach = 2;
constexpr int kFocusBand = 2;

struct ShapeState {
  uint32_t style = 0;
  RECT lineEnds{};  // From the corner of the window.
  POINT click{};
};

// Gives a copy. A window that has had nothing stored yet reads as style 0 with zero points, and
// asking does not create the attachment.
ShapeState StateOf(HWND shape) {
  const ShapeState* state = WindowAttachment<ShapeState>(shape);
  return state ? *state : ShapeState{};
}

bool IsLine(HWND shape) { return WndGetItemType(shape) == ItemType::kLine; }
bool IsPicture(HWND shape) { return WndGetItemType(shape) == ItemType::kPicture; }
int InsetOf(HWND shape) { return WndIsLive(shape) ? 0 : kDesignInset; }

// A square around one pixel: a reach of 4 gives 1 + 2 * 4 = 9 pixels a side.
Region AroundPoint(POINT point, int reach) {
  return RECT::At(point, {1, 1}).Inflated(reach, reach);
}

// In the parent's coordinates.
Region HitRegion(HWND shape, bool borderOnly) {
  const RECT rect = WndGetShapeRect(shape);
  const uint32_t style = WndGetShapeStyle(shape);
  const int width = WndShapeBorderWidth(style);
  if (IsLine(shape)) {
    return WndLineRegion(rect.topLeft(), rect.bottomRight(), width + 2 * kHitReach) |
           AroundPoint(rect.topLeft(), 2 * kHitReach) |
           AroundPoint(rect.bottomRight(), 2 * kHitReach);
  }
  const Region whole = WndFrameRegion(rect, style);
  // A border 1 pixel wide is hit as if it were 2 wide; one of 5 keeps its 5.
  const int band = std::max(width, kHitReach);
  return borderOnly ? whole.Frame({band, band}) : whole;
}

// Walks the siblings that lie above the shape. Each counts with its whole region, so the inside of
// a frame hides what is below it even when the caller asked about a border only.
bool IsHiddenAt(HWND shape, POINT inParent) {
  while ((shape = GetWindow(shape, GW_HWNDPREV))) {
    const bool hides = WndIsShapeItem(shape) && IsWindowVisible(shape);
    if (hides && HitRegion(shape, false).Contains(inParent)) return true;
  }
  return false;
}

Region InsideOf(HWND shape) {
  return WndFrameInside(WndGetShapeRect(shape), WndGetShapeStyle(shape));
}

void PaintPictureInside(HWND picture, HDC dc, const Region& inside, HBRUSH background) {
  const SavedDC saved(dc);
  // Keeps the picture off the border and out of rounded corners; the saved context takes the
  // clipping back on return.
  IntersectClipRgn(dc, inside);
  FillRect(dc, inside.bounds(), background);
  WndDrawPicture(picture, dc, inside.bounds());
}

void PaintPicture(HWND picture, HDC dc, HBRUSH background) {
  const Region inside = InsideOf(picture);
  PaintPictureInside(picture, dc, inside, background);
  if ((WndGetShapeStyle(picture) & kShapeFocusMark) && GetFocus() == picture) {
    const SavedDC saved(dc);
    IntersectClipRgn(dc, inside);
    // Inverts what is already drawn, so it has to come after the picture.
    InvertRgn(dc, inside.Frame({kFocusBand, kFocusBand}));
  }
}

LResult Paint(HWND shape) {
  // The temporary PaintDC ends with this statement. That validates the window, without which
  // WM_PAINT would keep coming, and closes the paint cycle before the area is repainted.
  const RECT area = PaintDC(shape).rect();
  WndRepaintShapeArea(shape, area);
  return 0;
}

// What lies below shows through and around the shape, so its pixels cannot simply be moved.
void InvalidatePlace(HWND shape) {
  if (IsWindowVisible(shape)) InvalidateRect(GetParent(shape), GetWindowRectInParent(shape));
}

// Frames and lines let the mouse through, and so do the corners of a rounded picture.
int HitTest(HWND shape, POINT point) {
  // HTTRANSPARENT hands the point to the window below. A picture does the same where another shape
  // covers it, as WndShapeContains checks that too.
  if (!IsPicture(shape) || !WndShapeContains(shape, point, /*borderOnly=*/false))
    return HTTRANSPARENT;
  // On the border the point stays with the picture but makes no client click.
  return InsideOf(shape).Contains(ScreenToClient(GetParent(shape), point)) ? HTCLIENT : HTNOWHERE;
}

LResult ClickPicture(HWND picture, POINT point, uint16_t notification) {
  // The click is stored from the corner inside the border: with that corner at (12, 22) in the
  // parent, a click at (30, 50) becomes (18, 28). It is stored before the focus moves and the
  // parent is told, so that WndPictureClickPoint already gives this click to their handlers.
  const POINT corner = InsideOf(picture).bounds().topLeft();
  EnsureWindowAttachment<ShapeState>(picture)->click =
      WndMapPoint(picture, GetParent(picture), point) - corner;
  if (WndGetShapeStyle(picture) & kShapeEditable) {
    SetFocus(picture);
    // If the focus did not arrive, for instance because a handler moved it elsewhere, the click is
    // not reported.
    if (GetFocus() != picture) return 0;
  }
  NotifyParent(picture, notification);
  return 0;
}

std::optional<LResult> HandlePictureMessage(const MSG& message) {
  const HWND picture = message.hwnd;
  switch (message.message) {
    case WM_LBUTTONDOWN: return ClickPicture(picture, message.lParam.point(), PN_Click);
    case WM_LBUTTONDBLCLK:
      // At run time a double click opens the picture's object in its server.
      if (WndIsLive(picture) && WndGetPictureKind(picture) == PictureKind::kObject)
        WndPictureDoVerb(picture, 0);
      // The parent hears of the double click whether or not a verb was run, and after it.
      return ClickPicture(picture, message.lParam.point(), PN_DoubleClick);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (WndGetShapeStyle(picture) & kShapeFocusMark) InvalidatePlace(picture);
      return 0;
    case WM_ENABLE: InvalidatePlace(picture); return 0;
    case WM_DROPFILES: return WndPictureDropFile(picture, HDROP{message.wParam});
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR: return WndPictureCommand(picture, message.message);
    default: return WndPictureMessage(message);
  }
}

LResult ShapeProc(HWND shape, Message message, WParam wParam, LParam lParam) {
  switch (message) {
    case WM_PAINT: return Paint(shape);
    // Nothing is erased, since the background would cover what should show through the shape.
    case WM_ERASEBKGND: return false;
    case WM_NCHITTEST: return HitTest(shape, lParam.point());
    case WM_GETDLGCODE: return DLGC_STATIC;
    case WM_WINDOWPOSCHANGING:
    // The first message still finds the old place and the second the new one, so both are
    // repainted. Likewise hiding is caught by the first and showing by the second.
    case WM_WINDOWPOSCHANGED: InvalidatePlace(shape); break;
    default: break;
  }
  // The position messages come here as well, because their case leaves the switch without
  // returning.
  if (IsPicture(shape)) {
    if (const auto result = HandlePictureMessage({shape, message, wParam, lParam})) return *result;
  }
  return DefWindowProc(shape, message, wParam, lParam);
}

}  // namespace

bool WndRegisterRealFrameClass(std::string_view name) {
  return RegisterClass({.name = std::string(name),
                        .procedure = ShapeProc,
                        .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS});
}

bool WndRegisterShapeClasses() {
  return WndRegisterRealFrameClass(kRealFrameClass) &&
         RegisterClass({.name = std::string(kRealLineClass), .procedure = ShapeProc});
}

uint32_t WndGetShapeStyle(HWND shape) { return StateOf(shape).style; }

void WndSetShapeStyle(HWND shape, uint32_t style, bool repaint) {
  if (!IsWindow(shape)) return;
  // Stored before the placing below, which reads the line width from the style.
  EnsureWindowAttachment<ShapeState>(shape)->style = style;
  if (!repaint) return;
  if (IsLine(shape)) WndPlaceShape(shape, WndGetShapeRect(shape), true);  // Its width needs room.
  InvalidatePlace(shape);
}

RECT WndGetShapeRect(HWND shape) {
  const RECT window = GetWindowRectInParent(shape);
  // The ends move with the window, so only WndPlaceShape has to update them.
  if (IsLine(shape)) return StateOf(shape).lineEnds.Moved(window.topLeft());
  return window.Inflated(-InsetOf(shape), -InsetOf(shape));
}

void WndPlaceShape(HWND shape, const RECT& rect, bool redraw) {
  if (!IsWindow(shape)) return;
  // The ends of a line may come in any order, but the window needs an upright rectangle.
  RECT covered = WndIsTransparent(shape) ? GetClientRect(GetParent(shape)) : rect.Normalized();
  int margin = InsetOf(shape);
  if (IsLine(shape)) margin += (WndShapeBorderWidth(WndGetShapeStyle(shape)) + 1) / 2 + 1;
  covered = covered.Inflated(margin, margin);

  if (IsLine(shape)) {
    // Both ends are swapped together, which keeps the slope: (50, 10) to (20, 40) becomes (20, 40)
    // to (50, 10).
    const RECT leftFirst =
        rect.left <= rect.right ? rect : RECT{rect.right, rect.bottom, rect.left, rect.top};
    // With a margin of 3 that line's window starts at (17, 7), so the ends are stored as (3, 33)
    // and (33, 3).
    EnsureWindowAttachment<ShapeState>(shape)->lineEnds = leftFirst.Moved(-covered.topLeft());
  }
  WndSetItemPos(shape, {}, covered, SWP_NOZORDER | SWP_NOACTIVATE | (redraw ? 0 : SWP_NOREDRAW));
}

bool WndShapeContains(HWND shape, POINT point, bool borderOnly) {
  const POINT inParent = ScreenToClient(GetParent(shape), point);
  return HitRegion(shape, borderOnly).Contains(inParent) && !IsHiddenAt(shape, inParent);
}

void WndPaintShape(HWND shape, HDC parentDc) {
  const RECT rect = WndGetShapeRect(shape);
  const uint32_t style = WndGetShapeStyle(shape);
  const HBRUSH background = WndPrepareChildColors(shape, parentDc);
  if (IsLine(shape)) {
    WndDrawLine(parentDc, rect.topLeft(), rect.bottomRight(), style);
  } else if (IsPicture(shape)) {
    PaintPicture(shape, parentDc, background);
    // The border goes on after the picture, which is clipped to the inside.
    WndDrawShapeBorder(parentDc, rect, style);
  } else {
    WndDrawFrame(parentDc, rect, style, background);
  }
}

void WndPrintShape(HWND shape, HDC dc, const RECT& rect, const Region& clip) {
  const SavedDC saved(dc);
  // An empty region means no limit here; intersecting with it would leave nothing to draw on.
  if (!clip.empty()) IntersectClipRgn(dc, clip);
  const uint32_t style = WndGetShapeStyle(shape);
  const HBRUSH background = WndPrepareChildColors(shape, dc);
  if (IsLine(shape)) {
    WndDrawLine(dc, rect.topLeft(), rect.bottomRight(), style);
  } else if (IsPicture(shape)) {
    // Goes past PaintPicture, so the focus mark is not printed.
    PaintPictureInside(shape, dc, WndFrameInside(rect, style), background);
    WndDrawShapeBorder(dc, rect, style);
  } else {
    WndDrawFrame(dc, rect, style, background);
  }
}

// Gives (0, 0) until the picture has been clicked.
POINT WndPictureClickPoint(HWND picture) { return StateOf(picture).click; }

}  // namespace parlotte

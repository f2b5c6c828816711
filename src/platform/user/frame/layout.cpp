// Where the parts of a frame lie, and the system's metrics.

#include "platform/gdi/surface.h"
#include "platform/user/frame/frame.h"
#include "platform/user/menus/menu_view.h"

namespace parlotte {
namespace user {
namespace {

// Divides a window's rectangle into caption, buttons, menu bar, scroll bars and client area, and
// tells which of them lies under a point. LayOutFrame takes the whole rectangle less its border
// and cuts strips off the top, so where a part lies depends on the cuts before it. Hit testing and
// SubtractFrame build on that layout, in coordinates measured from the window's corner.
// AdjustWindowRect goes the other way, from client area to window, so it has to add the same
// thicknesses that LayOutFrame cuts away.
constexpr int kIconSide = 32;
constexpr int kIconAreaSide = 36;
constexpr int kDoubleClickSpan = 4;
constexpr SIZE kSmallestWindow{102, 26};
// How far along an edge its corner reaches.
constexpr int kCornerReach = kFrameThickness + kCaptionHeight;

// These cut a strip off a rectangle, and return the strip.
RECT CutTop(RECT& rect, int height) {
  // Stops at the bottom edge if the rectangle is too short: cutting 18 from one that is 10 high
  // takes all 10, and later cuts come out empty.
  const RECT strip{rect.left, rect.top, rect.right, std::min(rect.top + height, rect.bottom)};
  rect.top = strip.bottom;
  return strip;
}

RECT CutLeft(RECT& rect, int width) {
  const RECT strip{rect.left, rect.top, std::min(rect.left + width, rect.right), rect.bottom};
  rect.left = strip.right;
  return strip;
}

RECT CutRight(RECT& rect, int width) {
  const RECT strip{std::max(rect.right - width, rect.left), rect.top, rect.right, rect.bottom};
  rect.right = strip.left;
  return strip;
}

FrameLayout LayOutIcon(SIZE size) {
  // In an icon window of 76 by 54, the inside is the square from x 20 to 56 at the top, and the
  // caption is the full-width strip of 18 pixels under it.
  return {.caption = {0, kIconAreaSide, size.cx, size.cy},
          .inside = RECT::At((size.cx - kIconAreaSide) / 2, 0, kIconAreaSide, kIconAreaSide)};
}

int HitTestEdges(const RECT& bounds, POINT point) {
  const auto side = [](int value, int low, int high) {
    // With a reach of 22, a span from 0 to 200 gives 0 below 22, 1 below 178 and 2 from there on.
    // A span of 44 or less has no middle, and the low end wins where the two overlap.
    return value < low + kCornerReach ? 0 : value < high - kCornerReach ? 1 : 2;
  };
  // Rows go by y, columns by x. HitTestFrame passes only points close to an edge, so it never gets
  // the middle entry.
  constexpr int kParts[3][3] = {{HTTOPLEFT, HTTOP, HTTOPRIGHT},
                                {HTLEFT, HTBORDER, HTRIGHT},
                                {HTBOTTOMLEFT, HTBOTTOM, HTBOTTOMRIGHT}};
  return kParts[side(point.y, bounds.top, bounds.bottom)][side(point.x, bounds.left, bounds.right)];
}

}  // namespace

int FrameThickness(uint32_t style, uint32_t exStyle) {
  // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so this asks for WS_DLGFRAME alone. A
  // captioned window without a thick or modal frame gets the one-pixel border.
  const bool hasDialogFrame =
      (style & WS_CAPTION) == WS_DLGFRAME || (exStyle & WS_EX_DLGMODALFRAME);
  if (hasDialogFrame || (style & WS_THICKFRAME)) return kFrameThickness;
  return style & WS_BORDER ? kBorderThickness : 0;
}

FrameLayout LayOutFrame(const Window& window, SIZE size) {
  if (window.Has(WS_MINIMIZE)) return LayOutIcon(size);
  const int thickness = FrameThickness(window.style, window.exStyle);
  FrameLayout layout{.inside = RECT::At({}, size).Inflated(-thickness, -thickness)};
  if (window.Has(WS_CAPTION)) {
    // A reference, so that the button cuts below also narrow layout.caption to the room left for
    // the title.
    RECT& caption = layout.caption = CutTop(layout.inside, kCaptionHeight);
    CutTop(layout.inside, kBorderThickness);
    if (window.Has(WS_SYSMENU)) layout.systemBox = CutLeft(caption, kCaptionHeight);
    // Cut before the minimise box, which puts it outermost. In a sizable window 200 wide with all
    // three boxes, this one spans 178 to 196, the minimise box 160 to 178, and the caption keeps
    // 22 to 160.
    if (window.Has(WS_MAXIMIZEBOX)) layout.maximizeBox = CutRight(caption, kCaptionHeight);
    if (window.Has(WS_MINIMIZEBOX)) layout.minimizeBox = CutRight(caption, kCaptionHeight);
  }
  // A height of zero means no menu bar, and then no dividing line is cut either.
  if (const int height = LayOutMenuBar(window, layout.inside.width())) {
    layout.menuBar = CutTop(layout.inside, height);
    CutTop(layout.inside, kBorderThickness);
  }
  return layout;
}

RECT FrameScrollBarRect(const Window& window, ScrollBarKind bar) {
  const bool hasVertical = window.Has(WS_VSCROLL);
  const bool hasHorizontal = window.Has(WS_HSCROLL);
  if (window.Has(WS_MINIMIZE) || (bar != SB_HORZ && !hasVertical) ||
      (bar != SB_VERT && !hasHorizontal)) {
    return {};
  }
  // The bars lie just outside the client area, so window.client must be up to date. SB_BOTH takes
  // both steps: from {4, 23, 180, 80} to {180, 23, 196, 80}, then to the corner {180, 80, 196,
  // 96}.
  RECT rect = window.client;
  if (bar != SB_HORZ) rect = {rect.right, rect.top, rect.right + kScrollBarThickness, rect.bottom};
  if (bar != SB_VERT)
    rect = {rect.left, rect.bottom, rect.right, rect.bottom + kScrollBarThickness};
  const int thickness = FrameThickness(window.style, window.exStyle);
  // Keeps the bars off the border when the window is too small to hold them.
  return IntersectRect(rect, RECT::At({}, window.rect.size()).Inflated(-thickness, -thickness));
}

void SubtractFrame(const Window& window, RECT* rect) {
  if (!rect) return;
  // Goes by the size of the given rectangle, so a caller can ask about a size that the window does
  // not have yet.
  RECT client = LayOutFrame(window, rect->size()).inside;
  if (!window.Has(WS_MINIMIZE)) {
    if (window.Has(WS_VSCROLL)) client.right -= kScrollBarThickness;
    if (window.Has(WS_HSCROLL)) client.bottom -= kScrollBarThickness;
  }
  // The scroll bars may take more than there is; the client area then shrinks to nothing instead
  // of turning inside out.
  client.right = std::max(client.left, client.right);
  client.bottom = std::max(client.top, client.bottom);
  *rect = client.Moved(rect->topLeft());
}

int HitTestFrame(const Window& window, POINT screenPoint) {
  const POINT point = screenPoint - ScreenRect(window).topLeft();
  const RECT bounds = RECT::At({}, window.rect.size());
  if (!bounds.Contains(point)) return HTNOWHERE;
  if (window.Has(WS_MINIMIZE)) return HTCAPTION;
  if (window.client.Contains(point)) return HTCLIENT;

  // A maximised window keeps its thick border, but hits on it fall through to HTBORDER.
  const bool isSizable = window.Has(WS_THICKFRAME) && !window.Has(WS_MAXIMIZE);
  if (isSizable && !bounds.Inflated(-kFrameThickness, -kFrameThickness).Contains(point)) {
    return HitTestEdges(bounds, point);
  }
  const FrameLayout layout = LayOutFrame(window);
  const std::pair<RECT, int> parts[] = {
      {layout.caption, HTCAPTION},
      {layout.systemBox, HTSYSMENU},
      {layout.minimizeBox, HTMINBUTTON},
      {layout.maximizeBox, HTMAXBUTTON},
      {layout.menuBar, HTMENU},
      {FrameScrollBarRect(window, SB_HORZ), HTHSCROLL},
      {FrameScrollBarRect(window, SB_VERT), HTVSCROLL},
      {FrameScrollBarRect(window, SB_BOTH), isSizable ? HTBOTTOMRIGHT : HTSIZE},
  };
  for (const auto& [rect, part] : parts) {
    if (rect.Contains(point)) return part;
  }
  // What remains is the dividing lines and a border that cannot be dragged.
  return HTBORDER;
}

HCURSOR FrameCursor(int part) {
  switch (part) {
    case HTLEFT:
    case HTRIGHT: return LoadCursor(IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM: return LoadCursor(IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return LoadCursor(IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return LoadCursor(IDC_SIZENESW);
    default: return LoadCursor(IDC_ARROW);
  }
}

}  // namespace user

// Leaves out scroll bars and takes the menu bar as one row. A client area of {0, 0, 100, 50} with
// a thick frame, caption and menu gives {-4, -42, 104, 54}: 4 on each side, then 19 more on top
// twice.
RECT AdjustWindowRect(const RECT& client, uint32_t style, bool hasMenu, uint32_t exStyle) {
  const int thickness = user::FrameThickness(style, exStyle);
  RECT rect = client.Inflated(thickness, thickness);
  if ((style & WS_CAPTION) == WS_CAPTION) rect.top -= user::kCaptionHeight + user::kBorderThickness;
  if (hasMenu) rect.top -= user::kMenuRowHeight + user::kBorderThickness;
  return rect;
}

int GetSystemMetrics(SystemMetric metric) {
  using namespace user;
  switch (metric) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return Screen().size().cx;
    case SM_CYSCREEN: return Screen().size().cy;
    case SM_CYFULLSCREEN: return Screen().size().cy - kCaptionHeight - kBorderThickness;
    case SM_CXVSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScrollBarThickness;
    // This comes to 20, one more than the 19 that LayOutFrame cuts for the caption and its
    // dividing line.
    case SM_CYCAPTION: return kCaptionHeight + 2 * kBorderThickness;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaptionHeight;
    case SM_CYMENU: return kMenuRowHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorderThickness;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrameThickness;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return kIconSide;
    case SM_CXMIN:
    case SM_CXMINTRACK: return kSmallestWindow.cx;
    case SM_CYMIN:
    case SM_CYMINTRACK: return kSmallestWindow.cy;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return kDoubleClickSpan;
    case SM_CXICONSPACING: return kIconWindowSize.cx;
    case SM_CYICONSPACING: return kIconWindowSize.cy;
  }
  return 0;
}

}  // namespace parlotte

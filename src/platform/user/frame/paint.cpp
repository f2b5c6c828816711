// Drawing a frame.

#include "platform/gdi/gdi.h"
#include "platform/user/frame/frame.h"
#include "platform/user/frame/scroll_bar_parts.h"
#include "platform/user/menus/menu_view.h"

namespace parlotte::user {
namespace {

// Paints the frame around a window's client area, or the title of a minimised window, from the
// rectangles that LayOutFrame works out. PaintFrame draws it all, with the client area clipped out
// and the caption buttons up; PaintCaptionButton redraws a single button, pushed or not. Parts
// that the window lacks have empty rectangles, which the drawing functions skip, so callers need
// not check the styles first.
constexpr int kTitleMargin = 4;
constexpr unsigned kTitleFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

constexpr TextArt kMinimizeGlyph{R"(
  #######
  .#####.
  ..###..
  ...#...
)"};

constexpr TextArt kMaximizeGlyph{R"(
  ...#...
  ..###..
  .#####.
  #######
)"};

constexpr TextArt kRestoreGlyph{R"(
  ...#...
  ..###..
  .#####.
  #######
  .......
  .......
  #######
  .#####.
  ..###..
  ...#...
)"};

void DrawGlyphButton(HDC dc, const RECT& box, TextArt glyph, bool isPushed) {
  if (box.empty()) return;
  DrawGlyph(dc, DrawButtonFace(dc, box, isPushed), glyph, GetSysColor(COLOR_BTNTEXT));
}

void DrawCaptionButton(HDC dc, const Window& window, const FrameLayout& layout, int part,
                       bool isPushed) {
  // Any part other than HTMINBUTTON is taken as the maximise button, which shows the restore glyph
  // while the window is maximised.
  if (part == HTMINBUTTON) return DrawGlyphButton(dc, layout.minimizeBox, kMinimizeGlyph, isPushed);
  DrawGlyphButton(dc, layout.maximizeBox, window.Has(WS_MAXIMIZE) ? kRestoreGlyph : kMaximizeGlyph,
                  isPushed);
}

// The text, cut short with dots if it is too wide.
std::string Shortened(HDC dc, const std::string& text, int width) {
  constexpr std::string_view kDots = "...";
  if (GetTextExtent(dc, text).cx <= width) return text;
  // With 60 pixels of width, dots of 12 and letters of 8, room starts at 48 and six letters fit.
  // If even the dots are too wide, room is negative at once and the dots are returned alone.
  int room = width - GetTextExtent(dc, kDots).cx;
  std::string start;
  for (const char& character : text) {
    room -= GetTextExtent(dc, {&character, 1}).cx;
    if (room < 0) break;
    start += character;
  }
  return start.append(kDots);
}

void DrawTitle(HDC dc, const RECT& rect, const std::string& title, SystemColor color) {
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(color));
  DrawText(dc, Shortened(dc, title, rect.width()), rect, kTitleFormat | DT_CENTER);
}

void DrawCaption(HDC dc, const Window& window, const FrameLayout& layout) {
  const bool isLit = window.isCaptionLit;
  FillRect(dc, layout.caption,
           GetSysColorBrush(isLit ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  // The layout has already cut the buttons off the caption, so the title is centred between them
  // and not across the window.
  DrawTitle(dc, layout.caption.Inflated(-kTitleMargin, 0), window.text,
            isLit ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
  DrawSystemBox(dc, layout.systemBox, window.Has(WS_CHILD));
  DrawCaptionButton(dc, window, layout, HTMINBUTTON, false);
  DrawCaptionButton(dc, window, layout, HTMAXBUTTON, false);
}

void DrawIconTitle(HDC dc, const Window& window, const FrameLayout& layout) {
  FillRect(dc, RECT::At({}, window.rect.size()), IconBackground(window));
  // Selected before the text is measured, since the label's size must match the font that
  // DrawTitle draws with.
  const Selected font(dc, GetStockObject(ANSI_VAR_FONT));
  const SIZE text = GetTextExtent(dc, window.text);
  // Slightly larger than the text, so a title that fits is not shortened; the intersection holds a
  // long one to the icon window's width, and DrawTitle then adds the dots.
  const RECT label =
      IntersectRect(layout.caption, layout.caption.Centered({text.cx + kTitleMargin, text.cy + 2}));
  if (window.isCaptionLit) FillRect(dc, label, GetSysColorBrush(COLOR_ACTIVECAPTION));
  DrawTitle(dc, label, window.text, COLOR_CAPTIONTEXT);
}

void DrawBorder(HDC dc, const Window& window) {
  const RECT bounds = RECT::At({}, window.rect.size());
  const int thickness = FrameThickness(window.style, window.exStyle);
  if (thickness == kBorderThickness) FrameRect(dc, bounds, GetSysColorBrush(COLOR_WINDOWFRAME));
  if (thickness != kFrameThickness) return;
  // The rim is what lies between the drawn edge and the inside of the border. Only this ring is
  // filled, so the edge just drawn stays visible.
  const Region rim =
      Region(DrawEdge(dc, bounds, Edge::kWindow)) - bounds.Inflated(-thickness, -thickness);
  FillRgn(dc, rim, GetSysColorBrush(COLOR_BTNFACE));
}

// The line under the caption or the menu bar.
void DrawDivider(HDC dc, const FrameLayout& layout, const RECT& above, SystemColor color) {
  if (above.height() <= 0) return;
  // Runs the full width of the inside, because the caption's own rectangle stops short of the
  // buttons and would leave gaps under them. It fills the one-pixel row that LayOutFrame cut off
  // below the part.
  FillRect(dc, {layout.inside.left, above.bottom, layout.inside.right, above.bottom + 1},
           GetSysColorBrush(color));
}

}  // namespace

void DrawSystemBox(HDC dc, const RECT& box, bool isOfChild) {
  if (box.empty()) return;
  const RECT face = DrawButtonFace(dc, box, false);
  const RECT bar = face.Centered({isOfChild ? 7 : 11, 3});
  // The shadow goes first, one pixel down and right, so that the bar covers all but its edge.
  FillRect(dc, bar.Moved(1, 1), GetSysColorBrush(COLOR_BTNSHADOW));
  FillRect(dc, bar, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
  FrameRect(dc, bar, GetSysColorBrush(COLOR_WINDOWFRAME));
}

void DrawRestoreButton(HDC dc, const RECT& box, bool isPushed) {
  DrawGlyphButton(dc, box, kRestoreGlyph, isPushed);
}

HBRUSH IconBackground(const Window& window) {
  return GetSysColorBrush(window.isTopLevel() ? COLOR_BACKGROUND : COLOR_APPWORKSPACE);
}

void PaintCaptionButton(const Window& window, int part, bool isPushed) {
  // The temporary device context lasts until the call has returned.
  DrawCaptionButton(WindowDC(window.handle), window, LayOutFrame(window), part, isPushed);
}

void PaintFrame(const Window& window) {
  if (!IsShowing(window)) return;
  const FrameLayout layout = LayOutFrame(window);
  const WindowDC dc(window.handle);
  // DrawIconTitle fills the whole window rectangle, so without this clip it would paint over the
  // client area.
  if (!ExcludeClipRect(dc, window.client)) return;
  if (window.Has(WS_MINIMIZE)) return DrawIconTitle(dc, window, layout);

  DrawDivider(dc, layout, layout.caption, COLOR_BTNFACE);
  DrawDivider(dc, layout, layout.menuBar, COLOR_BTNSHADOW);
  DrawBorder(dc, window);
  if (window.Has(WS_CAPTION)) DrawCaption(dc, window, layout);
  DrawScrollBar(dc, window, SB_HORZ);
  DrawScrollBar(dc, window, SB_VERT);
  // Empty unless the window has both scroll bars; neither bar draws this corner.
  FillRect(dc, FrameScrollBarRect(window, SB_BOTH), GetSysColorBrush(COLOR_BTNFACE));
  if (!layout.menuBar.empty()) PaintMenuBar(dc, window, layout.menuBar);
}

}  // namespace parlotte::user

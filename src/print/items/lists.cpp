// List boxes, combo boxes and background texts on paper.
#include <algorithm>
#include <array>
#include <string>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/metrics.h"
#include "platform/user/user.h"
#include "print/item_painting.h"
#include "print/items/painters.h"
#include "print/items/scroll_bars.h"
#include "print/printing.h"
#include "windows/fonts.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr size_t kMaxListText = 199;
// Between printed lines of text, in printer pixels.
constexpr int kLineGap = 5;
constexpr int kGapAfterFirstItem = 2;
constexpr unsigned kAlignment = DT_CENTER | DT_RIGHT;

// The lines that fill the area, from its top line on.
void DrawVisibleItems(const PrintCanvas& canvas, HWND list, const RECT& area) {
  // The last index passed on is inclusive and goes past the whole rows, so that a partly visible
  // line is drawn too. An area 210 high with cells of 50 has 4 whole rows; from item 10 of 100 the
  // range is 10 to 15. Item 14 is cut at the bottom, and item 15 falls outside the clip. In a
  // short list, PrtDrawListItems stops at the item count.
  const int rows = area.height() / canvas.cell.cy;
  const int first = SendMessage(list, LB_GETTOPINDEX).number();
  const int count = SendMessage(list, LB_GETCOUNT).number();
  PrtDrawListItems(canvas, list, first, first + std::min(rows, count) + 1, area);
}

int BarWidth(HDC dc) { return PrtScaleToPrinter(dc, GetSystemMetrics(SM_CXVSCROLL), false); }

void DrawDropButton(HDC dc, const RECT& button) {
  PrtFrame(dc, button);
  const int w = std::max(button.width(), 1);
  const int h = std::max(button.height(), 1);
  const int x0 = button.left, y0 = button.top, x1 = button.right, y1 = button.bottom;
  const int xm = x0 + w / 2 + 1, ym = y0 + h / 2 + 1;
  // A downward arrow, traced from its tip round the head and shaft and back. For a button 50 by 50
  // at the origin, the tip is at (26, 40), the head spans x 10 to 40 at y 26, and the shaft spans
  // x 20 to 30 up to y 10.
  const std::array<POINT, 8> arrow{{{xm, y1 - h / 5},
                                    {x0 + w / 5, ym},
                                    {x0 + 2 * w / 5, ym},
                                    {x0 + 2 * w / 5, y0 + h / 5},
                                    {x1 - 2 * w / 5, y0 + h / 5},
                                    {x1 - 2 * w / 5, ym},
                                    {x1 - w / 5, ym},
                                    {xm, y1 - h / 5}}};
  const Selected<HBRUSH> black(dc, GetStockObject(BLACK_BRUSH));
  Polygon(dc, arrow);
}

// A simple combo box shows its list below the field, always.
void PaintSimpleCombo(const PrintedItem& item) {
  const PrintCanvas& canvas = item.canvas;
  const RECT& rect = item.rect;
  RECT field = rect;
  // The field is one and a half cells high, rounded up, but no taller than the item: a cell of 45
  // gives 68.
  field.bottom = std::min(rect.bottom, rect.top + (3 * canvas.cell.cy + 1) / 2);
  PrtDrawFieldText(canvas, item.window, field, DT_LEFT, true);
  const HWND list = WndGetComboList(item.window);
  if (!list) return;
  // The list starts half a scroll bar's width in from the left and takes all the height that the
  // field leaves.
  const RECT place{rect.left + BarWidth(canvas.dc) / 2, field.bottom, rect.right, rect.bottom};
  const RECT client =
      PrtDrawFrameAndScrollBars(canvas, list, place, true, true, GetWindowStyle(list));
  DrawVisibleItems(canvas, list, client.Inflated(-canvas.pen, 0));
}

}  // namespace

// The result can be taller than the rectangle. At least one line is laid out, and one more is
// added when the height left over, counted without gaps, is three quarters of a cell or more. A
// height of 150 with cells of 40 holds 3 lines at 45 each; 30 is left over, which is just enough,
// so 4 lines make it 180 high.
RECT PrtLayOutTextLines(const RECT& rect, SIZE cell) {
  const int height = rect.height();
  int lines = std::max(height / (cell.cy + kLineGap), 1);
  if (height - lines * cell.cy >= 3 * cell.cy / 4) ++lines;
  return {rect.left, rect.top, rect.right, rect.top + lines * (cell.cy + kLineGap)};
}

// The text's ampersands are dropped, not shown as underlines.
void PrtDrawBkText(HDC dc, const RECT& rect, std::string_view text, uint32_t style) {
  std::string plain(text);
  // DrawText is called without DT_NOPREFIX, so an ampersand left in would be taken as a prefix.
  // Doubled ones go as well: "R&&D" prints as "RD".
  std::erase(plain, '&');
  const RECT lines = PrtLayOutTextLines(rect, WndMeasureDcCell(dc));
  DrawText(dc, plain, lines,
           (style & kAlignment) | DT_WORDBREAK | DT_EXPANDTABS | DT_EXTERNALLEADING);
}

// Nothing goes below the area, so a line cut by its bottom shows only its top.
void PrtDrawListItems(const PrintCanvas& canvas, HWND list, int first, int last, const RECT& area) {
  const HDC dc = canvas.dc;
  // Restores the clip and background mode set below, so callers can go on drawing outside the
  // area.
  const SavedDC saved(dc);
  IntersectClipRect(dc, area);
  SetBkMode(dc, TRANSPARENT);
  const int count = SendMessage(list, LB_GETCOUNT).number();
  const int cy = canvas.cell.cy;
  for (int index = std::max(first, 0); index <= last && index < count; ++index) {
    std::string text;
    SendMessage(list, LB_GETTEXT, static_cast<WParam>(index), &text);
    if (text.size() > kMaxListText) text.resize(kMaxListText);
    // Rows are counted from the requested first index, not the clamped one, so a first of -2 puts
    // item 0 on the third row.
    const int k = index - first;
    // The gap lowers the top of each later line but not its bottom, so it does not add up. With
    // cells of 50 the lines span 0 to 50, 52 to 100 and 102 to 150.
    const RECT line{area.left, area.top + k * cy + (k >= 1 ? kGapAfterFirstItem : 0), area.right,
                    area.top + (k + 1) * cy};
    DrawText(dc, text, line, DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE);
  }
}

void PrtPaintListBox(const PrintedItem& item) {
  const PrintCanvas& canvas = item.canvas;
  const RECT client =
      PrtDrawFrameAndScrollBars(canvas, item.window, item.rect, true, true, item.style);
  // Half a character is left free at each side between the frame and the text.
  DrawVisibleItems(canvas, item.window, client.Inflated(-canvas.cell.cx / 2, 0));
}

void PrtPaintComboBox(const PrintedItem& item) {
  const HDC dc = item.canvas.dc;
  // The hook runs before anything is drawn here, so the button, field and list go over whatever
  // the application draws.
  PrtCallPrintHook(dc, item.window, item.rect);
  const uint32_t kind = item.style & CBS_TYPEMASK;
  if (kind == CBS_SIMPLE) return PaintSimpleCombo(item);
  const int bar = BarWidth(dc);
  const RECT& rect = item.rect;
  const RECT button{rect.right - bar, rect.top, rect.right, rect.bottom};
  DrawDropButton(dc, button);
  RECT field = rect;
  // A drop-down list's field meets the button, while an editable one stops half a bar short. With
  // the right edge at 500 and a bar of 40, the field ends at 460 or 440.
  field.right = kind == CBS_DROPDOWNLIST ? button.left : button.left - bar / 2;
  PrtDrawFieldText(item.canvas, item.window, field, DT_LEFT, true);
}

}  // namespace parlotte

// Data fields and multiline fields on paper.
#include <algorithm>
#include <string>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/items/painters.h"
#include "print/items/scroll_bars.h"
#include "print/printing.h"
#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr unsigned kAlignment = DT_CENTER | DT_RIGHT;
constexpr unsigned kLineFormat = DT_NOPREFIX | DT_EXPANDTABS | DT_SINGLELINE;

// The bottom is not moved in by the pen, so text may reach down to the lower frame line.
RECT TextRect(const RECT& rect, int pen) {
  return {rect.left + pen, rect.top + pen, rect.right - pen, rect.bottom};
}

// Soft line breaks are on while the lines are read.
class SoftBreaks {
 public:
  // The breaks have to be on before the lines are counted as well as while they are fetched, or
  // the count and the texts would not follow the same wrapping.
  explicit SoftBreaks(HWND edit) : edit_(edit) { SendMessage(edit_, EM_FMTLINES, 1); }
  ~SoftBreaks() { SendMessage(edit_, EM_FMTLINES, 0); }
  SoftBreaks(const SoftBreaks&) = delete;
  SoftBreaks& operator=(const SoftBreaks&) = delete;

 private:
  HWND edit_;
};

}  // namespace

void PrtDrawEditLines(const PrintCanvas& canvas, HWND edit, int firstLine, const RECT& rect,
                      unsigned format) {
  const SoftBreaks breaks(edit);
  const int count = SendMessage(edit, EM_GETLINECOUNT).number();
  int top = rect.top;
  // A line is drawn whole if it starts above the bottom. With cells 50 high and an area from 0 to
  // 120, lines start at 0, 50 and 100, and the last one reaches 150.
  for (int line = std::max(firstLine, 0); line < count && top < rect.bottom; ++line) {
    std::string text;
    SendMessage(edit, EM_GETLINE, static_cast<WParam>(line), &text);
    // An empty line draws nothing but still moves the position down, so blank lines keep their
    // space.
    if (!text.empty())
      DrawText(canvas.dc, text, {rect.left, top, rect.right, top + canvas.cell.cy}, format);
    top += canvas.cell.cy;
  }
}

// A password's characters never reach the paper, whichever way the field is made.
void PrtDrawFieldText(const PrintCanvas& canvas, HWND item, const RECT& rect, uint32_t format,
                      bool border) {
  const RECT text = TextRect(rect, canvas.pen);
  // ES_CENTER and ES_RIGHT have the values of DT_CENTER and DT_RIGHT, so window style bits can be
  // passed in as they are. The mask drops the other style bits, which DrawText would read as
  // unrelated flags.
  const unsigned lineFormat = (format & kAlignment) | kLineFormat;
  // The combo box painters pass DT_LEFT, which is 0, and so take the single-line branch below.
  if (!(format & ES_PASSWORD) && (format & ES_MULTILINE)) {
    const int first = SendMessage(item, EM_GETFIRSTVISIBLELINE).number();
    PrtDrawEditLines(canvas, item, first, text, lineFormat);
  } else if (!(format & ES_PASSWORD)) {
    DrawText(canvas.dc, PrtWindowText(item), text, lineFormat);
  }
  // The frame comes after the text, which can touch its lower edge.
  if (border) PrtFrame(canvas.dc, rect);
}

void PrtPaintDataField(const PrintedItem& item) {
  const HDC dc = item.canvas.dc;
  PrtCallPrintHook(dc, item.window, item.rect);
  // The item's own justification is merged into the style here; PrtDrawFieldText then keeps just
  // the alignment bits for drawing.
  const uint32_t justify = WndQueryItemOption(item.window, ItemOption::kJustify);
  PrtDrawFieldText(item.canvas, item.window, item.rect, item.style | justify,
                   WndFieldHasBorder(item.window));
}

// The lines start at the first one that shows; the application may draw over them, and the frame
// and bars are drawn again over whatever it drew.
void PrtPaintMultilineField(const PrintedItem& item) {
  const PrintCanvas& canvas = item.canvas;
  const bool border = WndFieldHasBorder(item.window);
  const auto frame = [&] {
    return PrtDrawFrameAndScrollBars(canvas, item.window, item.rect, border, true, item.style);
  };
  const RECT client = frame();
  // A password field ends with its frame and bars, and the print hook is not called for it.
  if (item.style & ES_PASSWORD) return;
  const int firstLine = SendMessage(item.window, EM_GETFIRSTVISIBLELINE).number();
  const bool scrolledAcross =
      (item.style & WS_HSCROLL) &&
      GetScrollPos(item.window, SB_HORZ) > GetScrollRange(item.window, SB_HORZ).min;
  // Restores the context on return, so neither the clip below nor settings changed during the
  // print hook carry over to the next item.
  const SavedDC saved(canvas.dc);
  const RECT text = TextRect(client, canvas.pen);
  if (scrolledAcross) IntersectClipRect(canvas.dc, text);
  PrtDrawEditLines(canvas, item.window, firstLine, text, DT_LEFT | kLineFormat);
  PrtCallPrintHook(canvas.dc, item.window, client);
  frame();
}

}  // namespace parlotte

/*
 * Measures the font and pen selected in the print context, and gives the item painters shared
 * helpers that outline a rectangle, stretch a system bitmap and read a window's text and scroll
 * range.
 */
#include "print/items/canvas.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/printing.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

constexpr size_t kMaxItemText = 199;

}  // namespace

PrintCanvas PrintCanvas::Of(HDC dc) {
  return {.dc = dc, .cell = WndMeasureDcCell(dc), .pen = std::max(PrtGetPenWidth(dc), 1)};
}

void PrtFrame(HDC dc, const RECT& rect) {
  // Rectangle fills with the selected brush, and PrtDrawFieldText frames a field after drawing its
  // text, which a solid brush would cover.
  const Selected<HBRUSH> hollow(dc, GetStockObject(NULL_BRUSH));
  Rectangle(dc, rect);
}

void PrtStretchSystemBitmap(HDC dc, SystemBitmap which, const RECT& rect) {
  const Owned<HBITMAP> bitmap(LoadBitmap(which));
  const std::optional<BITMAP> size = GetObject(bitmap.get());
  if (!size) return;
  const BitmapDC source(bitmap);
  StretchBlt(dc, rect, source, RECT::At(0, 0, size->bmWidth, size->bmHeight), SRCCOPY);
}

std::string PrtWindowText(HWND window) {
  std::string text = GetWindowText(window);
  if (text.size() > kMaxItemText) text.resize(kMaxItemText);
  return text;
}

ScrollRange PrtScrollRange(HWND window, ScrollBarKind bar) {
  ScrollRange range = GetScrollRange(window, bar);
  // A range of 5 to 5 becomes 5 to 6, so max - min is not zero.
  if (range.min == range.max) range.max = range.min + 1;
  return range;
}

}  // namespace parlotte

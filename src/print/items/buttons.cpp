// Push buttons, option buttons, check boxes, radio buttons and group boxes on paper.
#include <algorithm>

#include "platform/controls/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/item_painting.h"
#include "print/items/painters.h"
#include "print/printing.h"
#include "windows/buttons/button_face.h"

namespace parlotte {
namespace {

// The box of a check box or radio button is 36 pixels of a 300-dpi printer whatever the font,
// and as large on any other device.
constexpr int kBoxSize = 36;
constexpr int kBoxDpi = 300;

int BoxSize(HDC dc) { return (kBoxSize * GetDeviceCaps(dc, LOGPIXELSY) + kBoxDpi / 2) / kBoxDpi; }

SIZE Corners(int pen) { return {4 * pen, 4 * pen}; }

void DrawRoundedOutline(HDC dc, const RECT& rect, int pen) {
  const Selected<HBRUSH> hollow(dc, GetStockObject(NULL_BRUSH));
  RoundRect(dc, rect, Corners(pen));
}

void DrawButton(const PrintedItem& item) {
  const int pen = item.canvas.pen;
  DrawRoundedOutline(item.canvas.dc, item.rect, pen);
  WndDrawPictureButtonFace(item.window, item.canvas.dc, item.rect.Inflated(-pen, -pen), item.text);
}

// The text of a check box or radio button lies right of its box, from a little above the middle
// down; the box is centred on the text.
struct BoxLayout {
  RECT box;
  RECT text;
};

BoxLayout LayOutBox(const PrintedItem& item) {
  const RECT& rect = item.rect;
  const SIZE cell = item.canvas.cell;
  const int size = BoxSize(item.canvas.dc);
  const int top = rect.top + rect.height() / 2 - 5 * cell.cy / 12;
  const RECT text = PrtLayOutTextLines({rect.left + size, top, rect.right, rect.bottom}, cell);
  const int height = text.height();
  const int boxTop =
      height < size + 1 ? text.top + height / 2 - size / 2 : text.top + (height - size) / 2;
  const RECT box = RECT::At(rect.left + 1, boxTop, size, size);
  return {box, {box.right + 2 * item.canvas.pen, text.top, text.right, text.bottom}};
}

int CheckState(HWND button) { return SendMessage(button, BM_GETCHECK).number(); }

}  // namespace

void PrtPaintPushButton(const PrintedItem& item) {
  PrtCallPrintHook(item.canvas.dc, item.window, item.rect);
  DrawButton(item);
}

void PrtPaintOptionButton(const PrintedItem& item) {
  PrtCallPrintHook(item.canvas.dc, item.window, item.rect);
  DrawButton(item);
  const int pen = item.canvas.pen;
  if (CheckState(item.window))
    DrawRoundedOutline(item.canvas.dc, item.rect.Inflated(-2 * pen, -2 * pen), pen);
}

// Only a box that is plainly checked shows the mark; an indeterminate one stays empty.
void PrtPaintCheckBox(const PrintedItem& item) {
  const HDC dc = item.canvas.dc;
  const BoxLayout layout = LayOutBox(item);
  PrtFrame(dc, layout.box);
  const int pen = item.canvas.pen;
  if (CheckState(item.window) == BST_CHECKED)
    PrtStretchSystemBitmap(dc, OBM_CHECK, layout.box.Inflated(-pen, -pen));
  DrawText(dc, item.text, layout.text, DT_SINGLELINE);
}

void PrtPaintRadioButton(const PrintedItem& item) {
  const HDC dc = item.canvas.dc;
  const BoxLayout layout = LayOutBox(item);
  {
    const Selected<HBRUSH> hollow(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, layout.box);
  }
  if (CheckState(item.window)) {
    const int inset = (layout.box.width() - 1) / 4;
    const Selected<HBRUSH> black(dc, GetStockObject(BLACK_BRUSH));
    Ellipse(dc, layout.box.Inflated(-inset, -inset));
  }
  DrawText(dc, item.text, layout.text, DT_SINGLELINE);
}

// The frame leaves a gap for the caption, which keeps its ampersands.
void PrtPaintGroupBox(const PrintedItem& item) {
  const HDC dc = item.canvas.dc;
  const RECT& rect = item.rect;
  const SIZE cell = item.canvas.cell;
  const int frameTop = rect.top + cell.cy / 4;
  const int captionX = rect.left + cell.cx;
  {
    const SavedDC saved(dc);
    const int width = std::min(GetTextExtent(dc, item.text).cx, rect.right - captionX);
    ExcludeClipRect(
        dc, {captionX - cell.cx / 3, frameTop, captionX + width + cell.cx / 3, frameTop + cell.cy});
    PrtFrame(dc, {rect.left, frameTop, rect.right, rect.bottom});
  }
  DrawText(dc, item.text, {captionX, rect.top, rect.right, rect.bottom}, DT_NOPREFIX);
  SetBkMode(dc, TRANSPARENT);
}

}  // namespace parlotte

/*
 * Splits form pages over sheets of paper and steps a print job through them. PrtLayOutSheets fixes
 * the number of sheets across and down; PrtSheetGeometry then finds the part of the page that
 * falls on one sheet, while PrtAdvance and PrtIsLastSheet move and test the job's position against
 * the same layout.
 */
#include "print/sheets.h"

#include <cstdlib>

namespace parlotte {
namespace {

constexpr int kThousandthsPerInch = 1000;

// One dimension of a sheet: where its drawing starts on the form's page and how far it reaches.
struct Span {
  int origin;  // Of the window, less the page's own offset.
  int extent;
};

// The margin takes room from the first sheet only, and the last sheet covers what remains. With
// 800 printable, margin 100 and page 1000 there are two sheets: the first has origin 0 and extent
// 700, the second origin 700 and extent 800 + 100 + 1000 - 1600 = 300.
Span SheetSpan(int index, int count, int printable, int margin, int page) {
  const int origin = index == 1 ? 0 : (index - 1) * printable - margin;
  int extent = printable;
  if (index == 1) extent -= margin;
  if (index == count) extent += margin + page - count * printable;
  return {origin, extent};
}

}  // namespace

SheetLayout PrtLayOutSheets(SIZE printable, POINT margin, SIZE page) {
  SheetLayout layout{printable, margin, page};
  // A printable size of zero leaves the count at 1 and avoids a division by zero.
  if (printable.cx > 0) layout.across = (margin.x + page.cx) / printable.cx + 1;
  if (printable.cy > 0) layout.down = (margin.y + page.cy) / printable.cy + 1;
  return layout;
}

int PrtMarginPixels(int pixelsPerInch, int thousandths, int printingOffset) {
  const int margin = pixelsPerInch * thousandths / kThousandthsPerInch;
  // At 600 pixels per inch, 500 thousandths are 300 pixels: an offset of 100 leaves 200, and one
  // of 400 gives 0.
  return margin < std::abs(printingOffset) ? 0 : margin - printingOffset;
}

SheetGeometry PrtSheetGeometry(const SheetLayout& layout, int sheet, int page) {
  // With three sheets across, sheet 5 is column 2 of row 2.
  const int column = (sheet - 1) % layout.across + 1;
  const int row = (sheet - 1) / layout.across + 1;
  const Span x =
      SheetSpan(column, layout.across, layout.printable.cx, layout.margin.x, layout.page.cx);
  const Span y = SheetSpan(row, layout.down, layout.printable.cy, layout.margin.y, layout.page.cy);
  // The form's pages lie one below the other in the window's coordinates.
  const POINT windowOrigin{x.origin, y.origin + (page - 1) * layout.page.cy};
  return {
      .viewportOrigin = {column == 1 ? layout.margin.x : 0, row == 1 ? layout.margin.y : 0},
      .windowOrigin = windowOrigin,
      .extent = {x.extent, y.extent},
      .clip = RECT::At(windowOrigin, {x.extent, y.extent}),
  };
}

PageRange PrtPageRange(bool printAll, int fromPage, int toPage, int pageCount) {
  if (printAll) return {1, pageCount};
  const int from = fromPage <= 0 || fromPage > pageCount ? 1 : fromPage;
  // Limits outside the form fall back to its first and last page, and a reversed range shrinks to
  // its first page: 5 to 2 of 9 prints page 5 alone.
  int to = toPage <= 0 || toPage > pageCount ? pageCount : toPage;
  if (to < from) to = from;
  return {from, to};
}

void PrtAdvance(PrintPosition& position, const SheetLayout& layout, int copies) {
  if (position.copy < copies) {
    ++position.copy;
    return;
  }
  // Copies turn fastest, then sheets, then pages.
  position.copy = 1;
  if (position.sheet < layout.sheetsPerPage()) {
    ++position.sheet;
  } else {
    position.sheet = 1;
    ++position.page;
  }
}

bool PrtIsLastSheet(const PrintPosition& position, const SheetLayout& layout, int copies,
                    int toPage) {
  return position.copy == copies && position.page == toPage &&
         position.sheet == layout.sheetsPerPage();
}

}  // namespace parlotte

// How a form's pages are cut into sheets of paper: pure arithmetic over printer pixels, so that it
// can be reasoned about apart from any printer.
#pragma once

#include "platform/geometry.h"

namespace parlotte {

struct SheetLayout {
  SIZE printable{};  // What the printer can reach of a sheet: HORZRES by VERTRES.
  POINT margin{};    // Where a page starts on its first sheet, in device pixels.
  SIZE page{};       // One page of the form.
  int across = 1;
  int down = 1;

  int sheetsPerPage() const { return across * down; }
};

SheetLayout PrtLayOutSheets(SIZE printable, POINT margin, SIZE page);

// A margin in device pixels, less the part of the sheet that the printer cannot reach.
int PrtMarginPixels(int pixelsPerInch, int thousandths, int printingOffset);

// Where the drawing of one sheet goes. The logical coordinates are the printed window's, in
// printer pixels.
struct SheetGeometry {
  POINT viewportOrigin{};
  POINT windowOrigin{};
  SIZE extent{};
  RECT clip{};
};

// `sheet` and `page` count from 1; sheets go across first, then down.
SheetGeometry PrtSheetGeometry(const SheetLayout& layout, int sheet, int page);

struct PageRange {
  int from = 1;
  int to = 1;
};

// The pages that a job prints of a form of `pageCount` pages.
PageRange PrtPageRange(bool printAll, int fromPage, int toPage, int pageCount);

// Where a job stands: each sheet is printed `copies` times in a row before the next.
struct PrintPosition {
  int page = 1;
  int sheet = 1;
  int copy = 1;
};

void PrtAdvance(PrintPosition& position, const SheetLayout& layout, int copies);
bool PrtIsLastSheet(const PrintPosition& position, const SheetLayout& layout, int copies,
                    int toPage);

}  // namespace parlotte

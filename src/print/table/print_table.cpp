// A table window on paper: its outline, scroll bars, titles, grid lines and the rows it shows.
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/item_painting.h"
#include "print/items/scroll_bars.h"
#include "print/table/table_print.h"

namespace parlotte {
namespace {

// `split` is empty for a table that is not split. The two flags concern the main area only, and
// PrtPrintTable uses them to decide which edges to inset.
struct TableAreas {
  RECT main{};
  std::optional<RECT> split{};
  bool mainHasVerticalBar = false;
  bool mainHasHorizontalBar = false;
};

// With a split, the main area takes the rows that the split area leaves and has only a vertical
// bar; the split area below the bar has the table's own bars.
TableAreas LayOutAreas(const TablePrint& print, const RECT& rect) {
  const PrintCanvas& canvas = print.canvas;
  const TablePrintMetrics& m = print.metrics;
  const uint32_t style = GetWindowStyle(print.table);
  if (!m.splitRows) {
    return {PrtDrawFrameAndScrollBars(canvas, print.table, rect, false, true, style),
            {},
            (style & WS_VSCROLL) != 0,
            (style & WS_HSCROLL) != 0};
  }
  const RECT client = PrtDrawFrameAndScrollBars(canvas, print.table, rect, false, false, style);
  // A client height of 400 with bar 10, header 30, row height 20 and 5 split rows leaves 360 / 20
  // - 5 = 13 main rows. At least one row is kept, however small the rectangle.
  const int rows = std::max(
      (client.height() - m.splitBarHeight - m.headerHeight) / m.rowHeight - m.splitRows, 1);
  const int mainBottom = rect.top + m.headerHeight + rows * m.rowHeight;
  const RECT bar{rect.left, mainBottom, rect.right, mainBottom + m.splitBarHeight};
  {
    // The bar is painted with the selected brush, so the grid brush has to be alive here; the
    // block ends its life before the scroll bars are drawn.
    const GridBrush grid(canvas.dc, rect.topLeft());
    PrtTableLine(canvas.dc, bar, false);
  }
  TableAreas areas;
  areas.main = PrtDrawFrameAndScrollBars(
      canvas, print.table, {rect.left, rect.top, rect.right, mainBottom}, false, true, WS_VSCROLL);
  RECT split = PrtDrawFrameAndScrollBars(canvas, print.table,
                                         {rect.left, bar.bottom, rect.right, rect.bottom}, false,
                                         true, style | WS_VSCROLL);
  // Matches the inset that PrtPrintTable gives the main area's left edge, so that columns line up
  // in both areas.
  split.left += m.lineWidth;
  areas.split = split;
  areas.mainHasVerticalBar = true;
  return areas;
}

void PrintRowsClipped(const TablePrint& print, const RECT& area, int top, bool mainArea) {
  // IntersectClipRect can only narrow the clip. Without restoring it, the main area's clip would
  // still hold when the split area's rows are printed and would cut them off.
  const SavedDC saved(print.canvas.dc);
  IntersectClipRect(print.canvas.dc, {area.left + 1, area.top, area.right - 1, area.bottom - 1});
  PrtPrintTableRows(print, area, top, mainArea);
}

}  // namespace

void PrtPrintTable(HDC dc, HWND table, const RECT& rect) {
  const TablePrint print(dc, table);
  const TablePrintMetrics& m = print.metrics;
  PrtFrame(dc, rect);
  TableAreas areas = LayOutAreas(print, rect);
  RECT& main = areas.main;
  main.left += m.lineWidth;
  main.top += m.lineWidth;
  // The edge gives way for the frame line only where neither a scroll bar nor a split is involved.
  if (!areas.mainHasVerticalBar && !areas.split) main.right -= m.lineWidth;
  if (!areas.mainHasHorizontalBar) main.bottom -= m.lineWidth;

  // Taking off the line width undoes the inset above, so the header height counts from the area's
  // outer top.
  const int headerLine = main.top - m.lineWidth + m.headerHeight;
  PrtPrintTableHeaders(print, main, headerLine);
  // The split area lies below the header line, so this call draws its column edges but no titles.
  if (areas.split) PrtPrintTableHeaders(print, *areas.split, headerLine);
  PrtTableLine(dc, {main.left, headerLine, main.right, headerLine + m.lineWidth}, true);

  PrintRowsClipped(print, main, headerLine, true);
  // With no titles to leave room for, the split rows start at the area's own top.
  if (areas.split) PrintRowsClipped(print, *areas.split, areas.split->top, false);
}

}  // namespace parlotte

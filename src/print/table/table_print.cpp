/*
 * Reads a table's screen metrics by messages, scales them to the printer, and offers the column
 * walk and line drawing that the table's painters share. The TablePrint constructor fills the
 * metrics once, and PrtForEachPrintedColumn relies on them for the locked and scrolled positions.
 * Dotted lines from PrtTableLine depend on a GridBrush being alive on the same device context.
 */
#include "print/table/table_print.h"

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/printing.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

int Ask(HWND table, Message message, WParam wParam = 0, LParam lParam = {}) {
  return SendMessage(table, message, wParam, lParam).number();
}

}  // namespace

TablePrint::TablePrint(HDC dc, HWND table) : table(table), canvas(PrintCanvas::Of(dc)) {
  TableMetrics screen;
  SendMessage(table, TBM_QueryMetrics, 0, &screen);
  TablePrintMetrics& m = metrics;
  // Must be set before the first use of Across or Down, which scale by it.
  m.displayCell = WndGetFontCell(WndGetWindowFont(table));
  m.lineWidth = canvas.pen;
  m.headerHeight = Down(screen.headerHeight);
  // At least 1, because the split layout divides by the row height.
  m.rowHeight = std::max(Down(screen.rowHeight), 1);
  m.xMargin = Across(screen.cellLeftMargin);
  m.yMargin = Down(screen.cellTopMargin);
  m.splitBarHeight = PrtScaleToPrinter(dc, screen.splitBarHeight, false);
  m.lockedWidth = Across(screen.lockedWidth);
  if (Ask(table, TBM_QueryRowHeaderFlags, TBL_RowHdr_Visible))
    m.rowHeaderWidth = Across(Ask(table, TBM_QueryRowHeaderWidth));
  m.lockedCount = Ask(table, TBM_QueryLockedColumns);
  const POINT scrolled = SendMessage(table, TBM_QueryHorzScroll, Raw(TablePane::kNormal)).point();
  // With 300 locked and 120 scrolled, the scrolled columns start at 180, partly under the locked
  // ones; the area's moved left edge hides that part.
  m.scrollStart = m.lockedWidth - Across(scrolled.x);
  m.splitRows = Ask(table, TBM_QuerySplitWindow);
}

int TablePrint::Across(int length) const {
  return PrtScaleByCell(length, false, metrics.displayCell, canvas.cell);
}

int TablePrint::Down(int length) const {
  return PrtScaleByCell(length, true, metrics.displayCell, canvas.cell);
}

void PrtForEachPrintedColumn(
    const TablePrint& print, RECT area,
    const std::function<void(const PrintedColumn&, const RECT& area)>& visit) {
  const TablePrintMetrics& m = print.metrics;
  const HWND table = print.table;
  int x = area.left + (m.lockedCount ? 0 : m.scrollStart);
  const int count = Ask(table, TBM_QueryColumnCount);
  for (int position = 0; position < count; ++position) {
    // Tested before visibility, so the switch happens even if the first scrolled column is hidden.
    // `x` has to be taken from the old left edge, since `scrollStart` counts from the locked
    // columns' left.
    if (position == m.lockedCount && m.lockedCount) {
      x = area.left + m.scrollStart;
      area.left += m.lockedWidth;
    }
    const WParam index = SendMessage(table, TBM_GetColumnId, static_cast<WParam>(position)).low();
    const HWND column{SendMessage(table, TBM_GetColumnWindow, index).low()};
    // A hidden column takes no room: `x` stays where it is, though the position still counts.
    if (!column || !SendMessage(column, TBM_QueryColumnFlags, 0, COL_Visible)) continue;
    const int width = print.Across(Ask(column, TBM_QueryColumnWidth));
    visit({column, position, x, width}, area);
    x += width;
  }
}

void PrtTableLine(HDC dc, const RECT& rect, bool solid) {
  // BLACKNESS ignores the selected brush, while PATCOPY paints with it.
  PatBlt(dc, rect, solid ? BLACKNESS : PATCOPY);
}

// The brush origin is set in device coordinates, so the logical corner is converted first. The old
// brush and origin are kept for the destructor to put back.
GridBrush::GridBrush(HDC dc, POINT corner)
    : dc_(dc),
      previous_(SelectObject(dc, GetStockObject(HALFTONE_BRUSH))),
      previousOrigin_(SetBrushOrg(dc, LPtoDP(dc, corner))) {}

GridBrush::~GridBrush() {
  SetBrushOrg(dc_, previousOrigin_);
  SelectObject(dc_, previous_);
}

}  // namespace parlotte

// The titles of a printed table and the lines between its columns.
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/table/table_print.h"

namespace parlotte {
namespace {

constexpr size_t kMaxTitle = 255;

std::string Cut(std::string text) {
  if (text.size() > kMaxTitle) text.resize(kMaxTitle);
  return text;
}

// The lines at a column's edge: solid above the header line; below it solid only right of the
// last locked column, the others dotted.
void DrawColumnEdge(HDC dc, const RECT& area, int x, int width, int headerLine, bool solid) {
  // A column edge scrolled out of the area, or hidden behind the locked columns, is skipped whole.
  if (x < area.left || x >= area.right) return;
  PrtTableLine(dc, {x, area.top, x + width, headerLine}, true);
  PrtTableLine(dc, {x, headerLine, x + width, area.bottom}, solid);
}

}  // namespace

// Centres each line of the title in the column and clips it to the column's visible part, less a
// pixel on each side.
void PrtDrawHeaderText(const TablePrint& print, const RECT& area, std::string_view text, int x,
                       int width) {
  const HDC dc = print.canvas.dc;
  const SIZE cell = print.canvas.cell;
  const RECT clip =
      RECT{std::max(x, area.left), area.top, std::min(x + width, area.right), area.bottom}.Inflated(
          -1, -1);
  int y = area.top + print.metrics.yMargin;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\r'), text.size());
    const std::string_view line = text.substr(0, end);
    // The cap keeps a long line from starting left of its column. With width 100 and a cell 10
    // wide, a line of 140 counts as 90, starts 5 in and is clipped on the right; a line of 40
    // starts 30 in.
    const int shown = std::min(GetTextExtent(dc, line).cx, width - cell.cx);
    ExtTextOut(dc, {x + (width - shown) / 2, y}, ETO_CLIPPED, clip, line);
    y += cell.cy;
    // The line goes first, then a run of carriage returns and a run of line feeds. Consuming the
    // break also guarantees progress when a line is empty. Two returns in a row count as one
    // break, but a second return and line feed pair still makes a blank line.
    text.remove_prefix(end);
    while (text.starts_with('\r')) text.remove_prefix(1);
    while (text.starts_with('\n')) text.remove_prefix(1);
  }
}

void PrtPrintTableHeaders(const TablePrint& print, RECT area, int headerLine) {
  const HDC dc = print.canvas.dc;
  const TablePrintMetrics& m = print.metrics;
  // False for an area that starts below the header line, as the split area does; the lines are
  // then drawn without titles.
  const bool hasHeaderRow = area.top < headerLine && headerLine <= area.top + m.headerHeight;
  if (m.rowHeaderWidth) {
    const int x = area.left + m.rowHeaderWidth - m.lineWidth;
    PrtTableLine(dc, {x, area.top, x + m.lineWidth, area.bottom}, true);
    if (hasHeaderRow) {
      std::string title;
      SendMessage(print.table, TBM_GetRowHeaderTitle, kMaxTitle + 1, &title);
      PrtDrawHeaderText(print, area, title, area.left, m.rowHeaderWidth);
    }
    // From here on the area begins right of the row header, which also shifts the corner of the
    // grid brush and the start of the columns.
    area.left += m.rowHeaderWidth;
  }
  // The dotted edges below need this brush selected, so it must outlive the loop.
  const GridBrush grid(dc, area.topLeft());
  // `scrollStart` is the locked width less the scrolled distance, so the two are equal only when
  // that distance is zero on paper.
  const bool unscrolled = m.scrollStart == m.lockedWidth;
  PrtForEachPrintedColumn(print, area, [&](const PrintedColumn& column, const RECT& now) {
    const int right = column.x + column.width;
    if (hasHeaderRow && column.x < now.right && right > now.left)
      PrtDrawHeaderText(print, now, Cut(GetWindowText(column.window)), column.x, column.width);
    // With no locked columns this compares with -1 and is never true, so all edges below the
    // header line are dotted.
    const bool lastLocked = column.position == m.lockedCount - 1;
    DrawColumnEdge(dc, now, right, m.lineWidth, headerLine, lastLocked);
    // Visited columns otherwise draw only their right edge. The first scrolled one also gets a
    // left edge, but only while it really starts there and is not partly scrolled away.
    if (column.position == m.lockedCount && unscrolled)
      DrawColumnEdge(dc, now, column.x, m.lineWidth, headerLine, false);
  });
}

}  // namespace parlotte

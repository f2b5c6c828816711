// What the painter of a table on paper knows of the table: its screen metrics converted to the
// printer by the ratio of the table font's cell on the display to the item cell.
#pragma once

#include <functional>
#include <string_view>

#include "print/items/canvas.h"
#include "table/table.h"

namespace parlotte {

struct TablePrintMetrics {
  int lineWidth = 1;  // Of vertical lines; horizontal ones are as high.
  int headerHeight = 0;
  int rowHeight = 1;
  int xMargin = 0;
  int yMargin = 0;
  int splitBarHeight = 0;
  int lockedWidth = 0;
  int rowHeaderWidth = 0;  // 0 when no row header shows.
  int lockedCount = 0;
  int scrollStart = 0;  // Where the scrolled columns start, from the locked columns' left.
  int splitRows = 0;
  SIZE displayCell{1, 1};
};

struct TablePrint {
  TablePrint(HDC dc, HWND table);

  // A table length on the display in printer pixels.
  int Across(int length) const;
  int Down(int length) const;

  HWND table;
  PrintCanvas canvas;
  TablePrintMetrics metrics;
};

// One column of the table as it lies on paper, `x` being its left edge.
struct PrintedColumn {
  HWND window{};
  int position = 0;
  int x = 0;
  int width = 0;
};

// Visits the visible columns in their order. The locked ones come first, and the area's left edge
// then moves past them, so that the scrolled columns never print over the locked ones. `area` is
// the area at the time of the visit.
void PrtForEachPrintedColumn(
    const TablePrint& print, RECT area,
    const std::function<void(const PrintedColumn&, const RECT& area)>& visit);

void PrtPrintTableHeaders(const TablePrint& print, RECT area, int headerLine);
void PrtPrintTableRows(const TablePrint& print, const RECT& area, int firstRowTop, bool mainArea);
int PrtDrawCellText(const TablePrint& print, const RECT& area, HWND column, int x, int y,
                    int width);
void PrtDrawHeaderText(const TablePrint& print, const RECT& area, std::string_view text, int x,
                       int width);

// Solid lines are black; dotted ones are the grid brush, which must be selected.
void PrtTableLine(HDC dc, const RECT& rect, bool solid);
// The chequered brush of the grid, aligned to the table's corner.
class GridBrush {
 public:
  GridBrush(HDC dc, POINT corner);
  ~GridBrush();
  GridBrush(const GridBrush&) = delete;
  GridBrush& operator=(const GridBrush&) = delete;

 private:
  HDC dc_;
  HBRUSH previous_;
  POINT previousOrigin_;
};

}  // namespace parlotte

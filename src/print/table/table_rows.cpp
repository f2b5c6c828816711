// The rows of a printed table: the lines between them, and the texts of the rows that it shows.
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "print/table/table_print.h"

namespace parlotte {
namespace {

constexpr int kCellTextRoom = 255;  // With the terminating zero.

// The row lines, dotted, and solid across the row header. Returns how many rows to print: those
// that the lines close, and one more that is cut only a little by the bottom.
int DrawRowLines(const TablePrint& print, const RECT& area, int firstRowTop) {
  const HDC dc = print.canvas.dc;
  const TablePrintMetrics& m = print.metrics;
  const GridBrush grid(dc, area.topLeft());
  int rows = 0;
  int y = firstRowTop + m.rowHeight;
  for (; y < area.bottom; y += m.rowHeight, ++rows) {
    const int split = area.left + m.rowHeaderWidth;
    if (m.rowHeaderWidth)
      PrtTableLine(dc, {area.left, y, split + m.lineWidth, y + m.lineWidth}, true);
    PrtTableLine(dc, {split, y, area.right + m.lineWidth, y + m.lineWidth}, false);
  }
  return y - area.bottom < m.rowHeight - m.xMargin ? rows + 1 : rows;
}

using RowHeaderHook = decltype(TableHooks::drawRowHeader);

struct RowHeader {
  HWND column{};
  RowHeaderHook hook = nullptr;
};

RowHeader FindRowHeader(const TablePrint& print) {
  const HWND table = print.table;
  if (!print.metrics.rowHeaderWidth) return {};
  if (SendMessage(table, TBM_QueryRowHeaderFlags, TBL_RowHdr_ShowsColumn)) {
    const ColumnId id = SendMessage(table, TBM_QueryRowHeaderColumn).low();
    if (id != kTblNoColumn) return {HWND{SendMessage(table, TBM_GetColumnWindow, id).low()}};
  }
  if (!SendMessage(table, TBM_QueryRowHeaderFlags, TBL_RowHdr_MarkEdits)) return {};
  const TableHooks* hooks = TblHooks(table);
  return {HWND{}, hooks ? hooks->drawRowHeader : nullptr};
}

uint16_t RowFlags(HWND table, int row) {
  uint16_t flags = 0;
  for (uint32_t bit = 1; bit <= 0x8000; bit <<= 1) {
    if (SendMessage(table, TBM_QueryRowFlags, static_cast<WParam>(bit), row)) flags |= bit;
  }
  return flags;
}

void PrintRowHeader(const TablePrint& print, const RowHeader& header, const RECT& area, int row,
                    int top) {
  const TablePrintMetrics& m = print.metrics;
  if (header.column) {
    PrtDrawCellText(print, area, header.column, area.left, top, m.rowHeaderWidth);
  } else if (header.hook) {
    const RECT cell{area.left, top + m.lineWidth, area.left + m.rowHeaderWidth - m.lineWidth,
                    top + m.rowHeight - m.lineWidth};
    header.hook(print.table, print.canvas.dc, row, RowFlags(print.table, row), cell);
  }
}

void PrintCells(const TablePrint& print, const RECT& area, int top) {
  RECT cells = area;
  cells.left += print.metrics.rowHeaderWidth;
  PrtForEachPrintedColumn(print, cells, [&](const PrintedColumn& column, const RECT& now) {
    if (column.x < now.right && column.x + column.width > now.left)
      PrtDrawCellText(print, now, column.window, column.x, top, column.width);
  });
}

std::optional<int> NextRow(HWND table, int row) {
  TableRowSearch search{row, 0, 0};
  if (!SendMessage(table, TBM_FindNextRow, 0, &search)) return std::nullopt;
  return search.row;
}

// Fetches the row into the context. A row that the table drops is asked for again once; when it
// is dropped again the next row takes its place.
std::optional<int> FetchShownRow(HWND table, int row) {
  for (bool retried = false;;) {
    const auto result = FetchResult{SendMessage(table, TBM_FetchRow, 0, row).low()};
    if (result == FetchResult::kNoRow) return std::nullopt;
    if (result == FetchResult::kFetched) return row;
    if (retried) {
      const std::optional<int> next = NextRow(table, row);
      if (!next) return std::nullopt;
      row = *next;
    }
    retried = !retried;
  }
}

bool SameSide(int a, int b) { return (a < 0) == (b < 0); }

}  // namespace

int PrtDrawCellText(const TablePrint& print, const RECT& area, HWND column, int x, int y,
                    int width) {
  const HDC dc = print.canvas.dc;
  const TablePrintMetrics& m = print.metrics;
  TableCell cell{.column = static_cast<ColumnId>(GetDlgCtrlID(column)), .maximum = kCellTextRoom};
  SendMessage(print.table, TBM_GetCellText, 0, &cell);
  const std::string& text = cell.contents;
  const RECT clip = RECT{std::max(x + m.xMargin, area.left), area.top,
                         std::min(x + width, area.right), area.bottom}
                        .Inflated(-1, -1);
  ++x;
  const int textWidth = GetTextExtent(dc, text).cx;
  int left = x + m.xMargin;
  if (SendMessage(column, TBM_QueryColumnFlags, 0, COL_CenterJustify)) {
    left = x + (width - std::min(width - print.canvas.cell.cx, textWidth)) / 2;
  } else if (SendMessage(column, TBM_QueryColumnFlags, 0, COL_RightJustify)) {
    left = x + width - m.xMargin - m.lineWidth - textWidth;
  }
  ExtTextOut(dc, {left, y + m.yMargin}, ETO_CLIPPED, clip, text);
  return 1;
}

void PrtPrintTableRows(const TablePrint& print, const RECT& area, int firstRowTop, bool mainArea) {
  const HWND table = print.table;
  int rowsLeft = DrawRowLines(print, area, firstRowTop);
  const TablePane pane = mainArea ? TablePane::kNormal : TablePane::kSplit;
  TableScrollState scroll;
  if (!SendMessage(table, TBM_QueryScroll, Raw(pane), &scroll) || scroll.maxRow < scroll.minRow)
    return;
  const RowHeader header = FindRowHeader(print);
  TableRowRange shown;
  if (!SendMessage(table, TBM_QueryVisibleRange, Raw(pane), &shown)) return;
  const int first = shown.first;
  std::optional<int> row = first;
  for (int top = firstRowTop; row && rowsLeft > 0;) {
    row = FetchShownRow(table, *row);
    if (!row) return;
    if (SendMessage(table, TBM_QueryRowFlags, ROW_Hidden, *row)) {
      row = NextRow(table, *row);
      continue;
    }
    PrintRowHeader(print, header, area, *row, top);
    PrintCells(print, area, top);
    top += print.metrics.rowHeight;
    --rowsLeft;
    row = NextRow(table, *row);
    if (row && !SameSide(*row, first)) return;
  }
}

}  // namespace parlotte

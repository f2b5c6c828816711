/*
 * Prepares a table window's device context with font, background mode and colours, lets the
 * current view paint, and supplies the routines that draw one cell into a given rectangle. Colours
 * travel in the context's state, so the defaults are set before the view paints, and a text cell
 * restores the text colour it found. Rows come in as positions and become row numbers just before
 * an owner's hook gets them.
 */
#include "table/painting.h"

#include "base/scope.h"
#include "platform/gdi/gdi.h"
#include "resources/table_art.h"
#include "table/cells.h"

namespace parlotte::table {
namespace {

constexpr char kDefaultOverflowChar = '#';
constexpr int kLongestOverflowRun = 256;

void DrawGauge(HDC dc, const RECT& rect, bool isFull) {
  DrawImage(dc, rect, ParseTextArt(isFull ? kFullGaugeArt : kEmptyGaugeArt));
}

unsigned AlignmentOf(const Column& column) {
  if (column.Has(COL_CenterJustify)) return DT_CENTER;
  return column.Has(COL_RightJustify) ? DT_RIGHT : DT_LEFT;
}

void DrawTextLine(const TableInstance& table, HDC dc, std::string text, const Column& column,
                  const RECT& rect) {
  // Half a character stays free on each side, so the text has one character width less than the
  // cell.
  const int room = rect.width() - table.metrics.charWidth;
  unsigned alignment = AlignmentOf(column);
  if (column.Has(COL_IndicateOverflow) && GetTextExtent(dc, text).cx > room) {
    const char mark = table.overflowChar ? table.overflowChar : kDefaultOverflowChar;
    // With 50 pixels of room and a mark 8 wide, 50 / 8 gives 6 marks. A mark that measures zero
    // counts as 1 to avoid dividing by zero, and negative room gives an empty run.
    const int markWidth = std::max(GetTextExtent(dc, {&mark, 1}).cx, 1);
    text.assign(std::clamp(room / markWidth, 0, kLongestOverflowRun), mark);
    alignment = DT_CENTER;
  }
  int x = rect.left + table.metrics.charWidth / 2;
  if (alignment != DT_LEFT) {
    // Negative for text wider than the room: right-aligned text then starts further left and loses
    // its beginning to the clipping, not its end.
    const int spare = room - GetTextExtent(dc, text).cx;
    x += alignment == DT_CENTER ? (spare + 1) / 2 : spare;
  }
  ExtTextOut(dc, {x, rect.top}, ETO_CLIPPED, rect, text);
}

}  // namespace

void TblPaint(TableInstance& table) {
  const PaintDC dc(table.window);
  // Tested after the PaintDC exists, so that a nested call still validates the update region;
  // otherwise Windows would go on sending WM_PAINT.
  if (table.isPainting) return;
  const ScopedValue painting(table.isPainting, true);
  const Selected font(dc, table.font);
  SetBkMode(dc, TRANSPARENT);
  const HBRUSH brush = TblSetDefaultColors(table, dc);
  table.view()->Paint(dc, dc.rect(), brush != HBRUSH{} ? brush : GetSysColorBrush(COLOR_WINDOW));
  if (table.hooks.afterPaint && table.viewKind != TableView::kSizedForm) {
    table.hooks.afterPaint(table.window, dc);
  }
}

HBRUSH TblSetDefaultColors(TableInstance& table, HDC dc) {
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  return table.hooks.colors ? table.hooks.colors(table.window, dc) : HBRUSH{};
}

std::vector<std::string_view> TitleLines(std::string_view title) {
  std::vector<std::string_view> lines;
  // The text A CR LF B CR gives A, B and an empty last line. The views point into the caller's
  // text, which must outlive them.
  for (size_t end; (end = title.find('\r')) != std::string_view::npos;) {
    lines.push_back(title.substr(0, end));
    title.remove_prefix(end + 1);
    if (title.starts_with('\n')) title.remove_prefix(1);
  }
  lines.push_back(title);
  return lines;
}

int TextWidth(const TableInstance& table, std::string_view text) {
  const Owned dc(CreateIC());
  SelectObject(dc, table.font);
  return GetTextExtent(dc, text).cx;
}

void DrawSolidLine(HDC dc, const RECT& rect) { FillSolidRect(dc, rect, GetTextColor(dc)); }

void TblDrawCell(TableInstance& table, HDC dc, int row, const Column& column, const RECT& rect,
                 CellLook look) {
  const Cell* cell = table.rows.FindCell(row, column.index);
  if (!cell || column.Has(COL_HiddenText)) return;
  const RECT inner = rect.Inflated(-table.metrics.charWidth / 2, 0);
  if (column.cellType == CellType::kGauge) {
    DrawGauge(dc, RECT::At(inner.topLeft(), {inner.width(), table.metrics.textHeight}),
              cell->isGaugeFull);
  } else if (column.cellType == CellType::kOwnerDrawn && table.hooks.drawCell) {
    // The owner gets the whole cell, without the margin taken off for gauges and wrapped text.
    table.hooks.drawCell(table.window, table.rows.PositionToNumber(row), column.id(), dc, rect);
  } else if (column.cellType == CellType::kText && !cell->bytes.empty()) {
    const COLORREF plain = GetTextColor(dc);
    if (look.usesCellColor && cell->color) SetTextColor(dc, *cell->color);
    const std::string text = StoredCellText(table, row, column);
    if (look.breaksWords) {
      DrawText(dc, text, inner, DT_NOPREFIX | DT_WORDBREAK | AlignmentOf(column));
    } else {
      DrawTextLine(table, dc, text, column, rect);
    }
    SetTextColor(dc, plain);
  }
}

void DrawRowHeaderCell(TableInstance& table, HDC dc, int row, const RECT& marks, const RECT& text) {
  const RowHeader& header = table.rowHeader;
  // Edit marks take precedence: with both flags set the column's text is not drawn, even if there
  // is no drawRowHeader hook.
  if (header.Has(TBL_RowHdr_MarkEdits)) {
    if (!table.hooks.drawRowHeader) return;
    const SavedDC saved(dc);
    table.hooks.drawRowHeader(table.window, dc, table.rows.PositionToNumber(row),
                              table.rows.Flags(row), marks);
  } else if (const ColumnPtr column = table.FindColumn(header.column);
             column && header.Has(TBL_RowHdr_ShowsColumn)) {
    TblDrawCell(table, dc, row, *column, text,
                {.usesCellColor = header.Has(TBL_RowHdr_ShareColor)});
  }
}

}  // namespace parlotte::table

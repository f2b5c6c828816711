/*
 * Paints the list view in one pass over a given area: background, header, the rows of each pane,
 * split bar, and then the focus frame and selected columns. ListPaint builds a ListPainter for a
 * single painting, and Paint runs the steps from back to front. Selection and focus are shown by
 * inverting pixels that are already there, so they have to follow whatever they cover. Rows are
 * fetched while painting, which can run owner code that scrolls or changes the table.
 */
#include "table/list/list_painting.h"

#include "base/scope.h"
#include "platform/gdi/gdi.h"
#include "table/painting.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

class ListPainter {
 public:
  ListPainter(TableInstance& table, const ListLayout& layout, HDC dc, const RECT& area,
              HBRUSH background)
      : table_(table),
        layout_(layout),
        dc_(dc),
        area_(area),
        background_(background),
        columns_(layout.Columns()),
        all_(RECT::At({}, layout.size())),
        rowHeaderWidth_(table.rowHeader.shownWidth()) {}

  void Paint() {
    FillRect(dc_, area_, background_);
    PaintHeader();
    PaintPane(TablePane::kNormal);
    if (table_.splitRows) {
      PaintPane(TablePane::kSplit);
      PaintSplitBar();
    }
    PaintFocusFrame();
    // Inverted last and from the very top, so the title is included. Where a selected column
    // crosses a selected row, the two inversions cancel out and the cell looks normal.
    for (const ColumnSpan& span : columns_) {
      if (!span.column->Has(COL_Selected)) continue;
      InvertRect(dc_, IntersectRect({span.left, 0, span.right - kLine, all_.bottom},
                                    layout_.AreaFor(span, all_)));
    }
  }

 private:
  void DrawGridLine(const RECT& rect) { FillRect(dc_, rect, GetStockObject(HALFTONE_BRUSH)); }

  bool HasRightLine(const ColumnSpan& span) const {
    return !table_.Has(TBL_Flag_SuppressLastColLine) || table_.order.empty() ||
           span.column != table_.order.back();
  }

  // The ground of a title or of a row's header, with its lines at the right and the bottom.
  void DrawHeaderBox(const RECT& box, bool hasRightLine, bool hasBottomLine) {
    // Without this flag only the lines are drawn, over the background that Paint has filled. The
    // light edges come before the dark lines, which win where they meet.
    if (table_.Has(TBL_Flag_GrayedHeaders)) {
      FillSolidRect(dc_, box, GetSysColor(COLOR_BTNFACE));
      const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
      FillSolidRect(dc_, {box.left, box.top, box.right, box.top + kLine}, light);
      FillSolidRect(dc_, {box.left, box.top, box.left + kLine, box.bottom}, light);
    }
    if (hasRightLine) DrawSolidLine(dc_, {box.right - kLine, box.top, box.right, box.bottom});
    if (hasBottomLine) DrawSolidLine(dc_, {box.left, box.bottom - kLine, box.right, box.bottom});
  }

  void DrawTitle(std::string_view title, const RECT& box, bool isGrayed) {
    const FontMetrics& font = table_.metrics;
    int y = kCellTopMargin;
    for (std::string_view line : TitleLines(title)) {
      // Leaves half a character free on either side. In a box 100 wide with character width 6, a
      // text of 60 starts at 20, while one of 200 counts as 94, starts at 3 and is clipped at the
      // line.
      const int width = std::min(GetTextExtent(dc_, line).cx, box.width() - font.charWidth);
      const RECT room{box.left + (box.width() - width) / 2, y, box.right - kLine, box.bottom};
      if (isGrayed) {
        GrayString(dc_, GetStockObject(BLACK_BRUSH), line, room);
      } else {
        ExtTextOut(dc_, room.topLeft(), ETO_CLIPPED, room, line);
      }
      // The same step as in ListLayout::MeasureHeader, which reserves the header's height; the two
      // must change together.
      y += font.leading + font.textHeight;
    }
  }

  void PaintHeader() {
    const RECT header{0, 0, all_.right, layout_.headerHeight()};
    if (!header.Intersects(area_)) return;
    // Covers the full width first, so the stretch to the right of the last column has a ground as
    // well.
    DrawHeaderBox(header, false, true);
    if (rowHeaderWidth_ > 0) {
      const RECT corner{0, 0, rowHeaderWidth_, header.bottom};
      DrawHeaderBox(corner, true, true);
      DrawTitle(table_.rowHeader.title, corner, false);
    }
    for (const ColumnSpan& span : columns_) {
      const SavedDC saved(dc_);
      // The box stays whole and only the clipping is narrowed, so a title remains centred on its
      // column when part of that is scrolled away.
      const RECT box{span.left, 0, span.right, header.bottom};
      if (!IntersectClipRect(dc_, IntersectRect(box, layout_.AreaFor(span, header)))) continue;
      DrawHeaderBox(box, HasRightLine(span), true);
      DrawTitle(span.column->title, box, span.column->Has(COL_Grayed));
    }
  }

  void PaintColumnLines(const RECT& pane) {
    for (const ColumnSpan& span : columns_) {
      const RECT line{span.right - kLine, pane.top, span.right, pane.bottom};
      if (HasRightLine(span)) DrawGridLine(IntersectRect(line, layout_.AreaFor(span, pane)));
    }
    if (layout_.lockedWidth() == 0) return;
    // Falls on the grid line of the last locked column and turns it solid. The locked width
    // includes one further kLine, which separates it from the scrolled columns.
    DrawSolidLine(dc_,
                  RECT::At(layout_.scrolledLeft() - 2 * kLine, pane.top, kLine, pane.height()));
  }

  void PaintPane(TablePane pane) {
    const SavedDC saved(dc_);
    const RECT shown = IntersectRect(layout_.Pane(pane), area_);
    if (!IntersectClipRect(dc_, shown)) return;
    PaintColumnLines(shown);

    const ScopedValue context(table_.contextRow);
    const bool hasLines = !table_.Has(TBL_Flag_SuppressRowLines);
    bool hasMoreRows = table_.hasRowStore;
    // The owner may scroll while it is asked for a row, so the bands are taken first.
    const int first = layout_.OrdinalAt(pane, shown.top);
    RECT band = layout_.RowRect(pane, first);
    // Runs to the bottom of the shown part even when the rows have run out, so empty space gets
    // header boxes and lines too. It ends only if the row height is above zero.
    for (int ordinal = first; band.top < shown.bottom; ++ordinal) {
      if (rowHeaderWidth_ > 0)
        DrawHeaderBox({0, band.top, rowHeaderWidth_, band.bottom}, true, hasLines);
      if (hasLines) DrawGridLine({rowHeaderWidth_, band.bottom - kLine, band.right, band.bottom});
      const std::optional<int> row = hasMoreRows ? FetchVisibleRow(pane, ordinal) : std::nullopt;
      // After the first miss the owner is not asked again for the bands below.
      hasMoreRows = row.has_value();
      if (row) PaintRow(*row, band);
      band = band.Moved(0, band.height());
    }
  }

  // A row may turn out to be deleted or hidden when it is fetched; the next one takes its place.
  std::optional<int> FetchVisibleRow(TablePane pane, int ordinal) {
    // The ordinal stays the same while the row behind it changes: if fetching hides the row at
    // ordinal 7, the next look at 7 finds its successor. The pane test keeps the search from
    // running into the other pane's rows.
    while (PaneOf(ordinal) == pane) {
      if (!ReachRow(table_, table_.rows.OrdinalToPosition(ordinal))) break;
      // Looked up again, because reaching the row may have changed which one has this ordinal.
      const int row = table_.rows.OrdinalToPosition(ordinal);
      const FetchResult result = FetchRowAt(table_, row);
      if (result == FetchResult::kNoRow) break;
      if (result == FetchResult::kFetched && !table_.RowHas(row, ROW_Hidden)) return row;
    }
    return std::nullopt;
  }

  void PaintRow(int row, const RECT& band) {
    const RECT inner{band.left, band.top, band.right, band.bottom - kLine};
    const int textTop = band.top + kCellTopMargin;
    if (rowHeaderWidth_ > 0) {
      const RECT box{0, inner.top, rowHeaderWidth_ - kLine, inner.bottom};
      DrawRowHeaderCell(table_, dc_, row, box.Inflated(-kLine, -kLine),
                        {0, textTop, box.right, box.bottom});
    }
    for (const ColumnSpan& span : columns_) {
      const RECT cell{span.left, textTop, span.right - kLine, inner.bottom};
      if (!cell.Intersects(area_)) continue;
      const SavedDC saved(dc_);
      // The cell keeps its full rectangle and is clipped instead, so it slides under the locked
      // columns without being laid out anew.
      if (IntersectClipRect(dc_, layout_.AreaFor(span, band))) {
        TblDrawCell(table_, dc_, row, *span.column, cell);
      }
    }
    // Comes after the cells and takes in the row header, but leaves out the grid line below.
    if (table_.RowHas(row, ROW_Selected)) InvertRect(dc_, inner);
  }

  void PaintSplitBar() {
    const RECT bar = layout_.SplitBar();
    DrawSolidLine(dc_, bar);
    // Shrinking only the height leaves a solid line at the top and the bottom of the bar.
    FillSolidRect(dc_, bar.Inflated(0, -kLine), GetSysColor(COLOR_ACTIVEBORDER));
  }

  // A band over each of the focus row's grid lines.
  void PaintFocusFrame() {
    const int row = table_.focusRow;
    if (!table_.isLive() || !table_.showsFocusMark || table_.RowHas(row, ROW_Hidden)) return;
    const RECT pane = layout_.Pane(PaneOf(row));
    const RECT band = layout_.RowRect(PaneOf(row), table_.rows.PositionToOrdinal(row));
    if (!band.Intersects(pane)) return;
    // Reaches above the pane, so that the frame of its first row can lie over the edge of the
    // header or split bar.
    const RECT reach{pane.left, pane.top - kFocusFrameReach, pane.right, pane.bottom};
    for (int y : {band.top, band.bottom}) {
      InvertRect(dc_, IntersectRect({0, y - kFocusFrameReach, band.right, y + kLine}, reach));
    }
  }

  TableInstance& table_;
  const ListLayout& layout_;
  const HDC dc_;
  const RECT area_;
  const HBRUSH background_;
  // Taken once, so that titles, lines and cells of one painting agree even if the owner scrolls in
  // between.
  const std::vector<ColumnSpan> columns_;
  const RECT all_;
  const int rowHeaderWidth_;
};

}  // namespace

void ListPaint(TableInstance& table, const ListLayout& layout, HDC dc, const RECT& area,
               HBRUSH background) {
  ListPainter(table, layout, dc, area, background).Paint();
}

}  // namespace parlotte::table

/*
 * Turns the table's columns, font metrics and window size into pixel geometry, and maps points
 * back to columns, ordinals and panes. Measure stores the results that the other methods read, so
 * it has to run again when size or columns change. Horizontal places follow from the scroll stops
 * and the current position, while a pane's top ordinal is read from the table at each call. Spans
 * and row bands are not cut to what shows, so callers clip them with AreaFor and Pane.
 */
#include "table/list/list_layout.h"

#include "table/painting.h"

namespace parlotte::table {
namespace {

// How near to a column's right edge the mouse must be to take hold of it.
constexpr int kEdgeReachLeft = 4;
constexpr int kEdgeReachRight = 2;

int SplitBarHeight() { return GetSystemMetrics(SM_CYFRAME); }

}  // namespace

// The order matters: the locked columns need size_, the stops need the locked count and width, and
// SetPosition comes last to pull an old position into the new stops, which offset() indexes
// unchecked.
void ListLayout::Measure() {
  size_ = GetClientRect(table_.window).size();
  if (table_.splitRows) size_.cx -= GetSystemMetrics(SM_CXVSCROLL);
  MeasureHeader();
  MeasureLockedColumns();
  MeasureStops();
  SetPosition(position_);
}

void ListLayout::MeasureHeader() {
  const RowHeader& header = table_.rowHeader;
  size_t lines = header.Has(TBL_RowHdr_Visible) ? TitleLines(header.title).size() : 1;
  for (const ColumnPtr& column : table_.VisibleColumns()) {
    lines = std::max(lines, TitleLines(column->title).size());
  }
  const FontMetrics& font = table_.metrics;
  headerHeight_ = (font.leading + font.textHeight) * static_cast<int>(lines - 1) + font.rowHeight;
}

void ListLayout::MeasureLockedColumns() {
  const int room = size_.cx - 2 * table_.metrics.charWidth - table_.rowHeader.shownWidth();
  const int wanted = std::min(table_.lockedColumns, static_cast<int>(table_.order.size()));
  lockedWidth_ = 0;
  // Hidden columns add no width but still count, because lockedCount_ is an index into order. The
  // first column that does not fit ends the run: with room 200 and widths 80, 90 and 60, two are
  // locked.
  for (lockedCount_ = 0; lockedCount_ < wanted; ++lockedCount_) {
    const Column& column = *table_.order[lockedCount_];
    if (!column.isVisible()) continue;
    if (lockedWidth_ + column.width > room) break;
    lockedWidth_ += column.width;
  }
  if (lockedWidth_ > 0) lockedWidth_ += kLine;
}

void ListLayout::MeasureStops() {
  const int charWidth = table_.metrics.charWidth;
  const int view = std::max(scrolledWidth(), 1);
  const int slice = std::max(view - 2 * charWidth, charWidth);
  std::vector<int> columnStops;
  int total = 0;
  for (size_t i = lockedCount_; i < table_.order.size(); ++i) {
    const Column& column = *table_.order[i];
    if (!column.isVisible()) continue;
    columnStops.push_back(total);
    // A column wider than the view gets extra stops, two characters less than a view apart. With
    // view 100, character width 5 and a first column of 250, slice is 90 and its stops are 0, 90
    // and 180.
    for (int x = 0; column.width - x > view; x += slice) columnStops.push_back(total + x + slice);
    total += column.width;
  }

  const bool byColumns = table_.Has(TBL_Flag_HScrollByCols);
  stops_ = {0};
  // The last stop is the first one from which the rest fits into the view, so scrolling ends
  // there.
  while (total - stops_.back() > view && (!byColumns || stops_.size() < columnStops.size())) {
    stops_.push_back(byColumns ? columnStops[stops_.size()] : stops_.back() + charWidth);
  }
}

int ListLayout::PositionAtOrBefore(int offset) const {
  return std::max(static_cast<int>(std::ranges::upper_bound(stops_, offset) - stops_.begin()) - 1,
                  0);
}

int ListLayout::PositionAtOrAfter(int offset) const {
  return std::min(static_cast<int>(std::ranges::lower_bound(stops_, offset) - stops_.begin()),
                  maxPosition());
}

std::vector<ColumnSpan> ListLayout::Columns() const {
  std::vector<ColumnSpan> spans;
  int x = table_.rowHeader.shownWidth();
  for (int i = 0; i < std::ssize(table_.order); ++i) {
    // Tested before visibility, so that a hidden column at this index still switches x to scrolled
    // coordinates.
    if (i == lockedCount_) x = scrolledLeft() - offset();
    const ColumnPtr& column = table_.order[i];
    if (!column->isVisible()) continue;
    spans.push_back({column, x, x + column->width, i < lockedCount_});
    x += column->width;
  }
  return spans;
}

std::optional<ColumnSpan> ListLayout::SpanOf(const Column& column) const {
  for (const ColumnSpan& span : Columns()) {
    if (span.column.get() == &column) return span;
  }
  return std::nullopt;
}

std::optional<ColumnSpan> ListLayout::ColumnAt(int x) const {
  for (const ColumnSpan& span : Columns()) {
    // A scrolled column may reach under the locked ones, where it must not be found.
    if (x >= span.left && x < span.right && (span.isLocked || x >= scrolledLeft())) return span;
  }
  return std::nullopt;
}

std::optional<ColumnSpan> ListLayout::ColumnWithEdgeAt(int x) const {
  for (const ColumnSpan& span : Columns()) {
    const bool showsEdge = span.isLocked || span.right > scrolledLeft();
    if (showsEdge && x >= span.right - kEdgeReachLeft && x <= span.right + kEdgeReachRight) {
      return span;
    }
  }
  return std::nullopt;
}

RECT ListLayout::AreaFor(const ColumnSpan& span, const RECT& within) const {
  const int left = span.isLocked ? table_.rowHeader.shownWidth() : scrolledLeft();
  return {left, within.top, size_.cx, within.bottom};
}

RECT ListLayout::Pane(TablePane pane) const {
  if (pane == TablePane::kNormal) {
    return {0, headerHeight_, size_.cx, table_.splitRows ? SplitBar().top : size_.cy};
  }
  return table_.splitRows ? RECT{0, SplitBar().bottom, size_.cx, size_.cy} : RECT{};
}

TablePane ListLayout::PaneAt(int y) const {
  return table_.splitRows && y >= SplitBar().bottom ? TablePane::kSplit : TablePane::kNormal;
}

RECT ListLayout::RowRect(TablePane pane, int ordinal) const {
  const int height = table_.metrics.rowHeight;
  return RECT::At(0, Pane(pane).top + (ordinal - table_.pane(pane).top) * height, size_.cx, height);
}

int ListLayout::OrdinalAt(TablePane pane, int y) const {
  // Plain division would round -1 / 18 to 0, the top row; any y above the pane gives the ordinal
  // just before the top instead.
  const int below = y - Pane(pane).top;
  return table_.pane(pane).top + (below < 0 ? -1 : below / table_.metrics.rowHeight);
}

int ListLayout::WholeRows(TablePane pane) const {
  return std::max(Pane(pane).height() + kLine, 0) / table_.metrics.rowHeight;
}

RECT ListLayout::SplitBar() const {
  if (!table_.splitRows) return {};
  // The wanted height is kept and only clamped here, so a pane squeezed by a small window regains
  // its height when the window grows.
  return RECT::At(0, ClampSplitBar(size_.cy - splitPaneHeight_), size_.cx, SplitBarHeight());
}

int ListLayout::ClampSplitBar(int y) const {
  const int rowHeight = table_.metrics.rowHeight;
  // When a row in both panes is too much for the window, the outer min wins and the split pane
  // keeps its row.
  return std::min(std::max(y, headerHeight_ + rowHeight), size_.cy - SplitBarHeight() - rowHeight);
}

void ListLayout::FitSplitPane(int rows) {
  splitPaneHeight_ = std::max(rows, 1) * table_.metrics.rowHeight + SplitBarHeight();
}

void ListLayout::ShareCrampedSplit(int height) {
  if (!table_.splitRows || !table_.Has(TBL_Flag_AdjustableSplit)) return;
  // With height 200, header 40, row height 20 and a split pane of 150, 50 is less than 60, so the
  // split pane becomes 160 / 2 = 80.
  if (height - splitPaneHeight_ < headerHeight_ + table_.metrics.rowHeight) {
    splitPaneHeight_ = (height - headerHeight_) / 2;
  }
}

}  // namespace parlotte::table

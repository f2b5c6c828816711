// Where the parts of the list view lie, in the table's client coordinates.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

// A visible column as it is scrolled now. Its grid line is the last pixel before `right`.
struct ColumnSpan {
  ColumnPtr column;
  int left = 0;
  int right = 0;
  bool isLocked = false;
};

class ListLayout {
 public:
  explicit ListLayout(const TableInstance& table) : table_(table) {}

  // Works out everything again from the table's columns and size.
  void Measure();

  SIZE size() const { return size_; }  // Less the scroll bars of a split.
  int headerHeight() const { return headerHeight_; }
  int lockedWidth() const { return lockedWidth_; }
  // The columns that are not locked show from here on.
  int scrolledLeft() const { return table_.rowHeader.shownWidth() + lockedWidth_; }
  int scrolledWidth() const { return size_.cx - scrolledLeft(); }

  std::vector<ColumnSpan> Columns() const;
  std::optional<ColumnSpan> SpanOf(const Column& column) const;
  std::optional<ColumnSpan> ColumnAt(int x) const;
  std::optional<ColumnSpan> ColumnWithEdgeAt(int x) const;
  // The part of the view's width in which a column can show.
  RECT AreaFor(const ColumnSpan& span, const RECT& within) const;

  RECT Pane(TablePane pane) const;
  TablePane PaneAt(int y) const;
  // The band of a row, by its ordinal; its grid line is the last of it.
  RECT RowRect(TablePane pane, int ordinal) const;
  int OrdinalAt(TablePane pane, int y) const;
  int WholeRows(TablePane pane) const;

  RECT SplitBar() const;  // Empty without a split.
  int ClampSplitBar(int y) const;
  void MoveSplitBar(int y) { splitPaneHeight_ = size_.cy - ClampSplitBar(y); }
  void FitSplitPane(int rows);
  // A window that becomes too small for both panes is shared between them, if the bar may move.
  void ShareCrampedSplit(int height);

  // Horizontal positions count character widths, or with TBL_Flag_HScrollByCols columns; a column
  // that is wider than the view takes several.
  int position() const { return position_; }
  int maxPosition() const { return static_cast<int>(stops_.size()) - 1; }
  void SetPosition(int position) { position_ = std::clamp(position, 0, maxPosition()); }
  int offset() const { return stops_[position_]; }
  int PositionAtOrBefore(int offset) const;
  int PositionAtOrAfter(int offset) const;

 private:
  void MeasureHeader();
  void MeasureLockedColumns();
  void MeasureStops();

  const TableInstance& table_;
  SIZE size_;
  int headerHeight_ = 0;
  int lockedCount_ = 0;  // As many of those asked for as fit.
  int lockedWidth_ = 0;
  int splitPaneHeight_ = 0;    // With its bar.
  std::vector<int> stops_{0};  // The offset in pixels of each horizontal position.
  int position_ = 0;
};

}  // namespace parlotte::table

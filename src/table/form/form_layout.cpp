#include "table/form/form_layout.h"

#include "table/form/button_data.h"
#include "table/painting.h"

namespace parlotte::table {
namespace {

constexpr int kGrid = 8;
constexpr int kBarPadding = 6;
constexpr int kNumberBoxChars = 7;
constexpr int kLabelMarginChars = 4;
constexpr int kMultiLineRows = 4;
constexpr int kEdgeReach = 3;

int DivideUp(int value, int by) { return (value + by - 1) / by; }

}  // namespace

POINT SnapToFormGrid(POINT point) {
  return {(point.x + kGrid / 2) & -kGrid, (point.y + kGrid / 2) & -kGrid};
}

void FormLayout::Measure() {
  const FontMetrics& font = table_.metrics;
  size_ = GetClientRect(table_.window).size();
  const int titleHeight = table_.rowHeader.Has(TBL_RowHdr_Visible)
                              ? 2 * kCellTopMargin + font.leading + font.textHeight
                              : 0;
  barHeight_ = table_.viewKind == TableView::kField
                   ? 0
                   : std::max(titleHeight + font.rowHeight, kNavigationButtonSize.cy) + kBarPadding;
  maxPosition_ = {};
  if (table_.viewKind == TableView::kSizedForm) return;

  PlaceFields();
  for (const ColumnPtr& column : table_.VisibleColumns()) {
    const POINT beyond =
        column->formPos + POINT{column->width - size_.cx, column->formHeight - size_.cy};
    maxPosition_.x = std::max(maxPosition_.x, DivideUp(beyond.x, font.charWidth));
    maxPosition_.y = std::max(maxPosition_.y, DivideUp(beyond.y, font.rowHeight));
  }
  SetPosition(position_);
}

int FormLayout::TextFieldHeight(const Column& column) const {
  int rows = 1;
  if (column.Has(COL_MultiLine)) {
    rows = kMultiLineRows;
  } else if (column.cellType == CellType::kText && !column.Has(COL_FixedFormHeight)) {
    const int charsInRow = std::max(column.width / table_.metrics.charWidth, 1);
    rows = std::max(DivideUp(column.maxLength, charsInRow), 1);
  }
  return rows * table_.metrics.rowHeight;
}

void FormLayout::PlaceFields() {
  const int rowHeight = table_.metrics.rowHeight;
  const std::vector<ColumnPtr> columns = table_.VisibleColumns();
  int labelWidth = 0;
  int y = barHeight_ + rowHeight - kLine;
  for (const ColumnPtr& column : columns) {
    if (!TblIsButtonColumn(table_, *column)) column->formHeight = TextFieldHeight(*column);
    labelWidth = std::max(labelWidth, Label(*column).width());
    if (column->Has(COL_HasFormPos))
      y = std::max(y, column->formPos.y + column->formHeight + rowHeight);
  }
  for (const ColumnPtr& column : columns) {
    if (column->Has(COL_HasFormPos)) continue;
    column->formPos =
        SnapToFormGrid({labelWidth + kLabelMarginChars * table_.metrics.charWidth, y});
    y = column->formPos.y + column->formHeight + rowHeight;
  }
}

RECT FormLayout::RowHeaderBox() const {
  const int height = table_.metrics.rowHeight;
  return RECT::At(0, barHeight_ - kBarPadding / 2 - height, table_.rowHeader.shownWidth(), height);
}

RECT FormLayout::NavigationButton(int index) const {
  const int gap = 2 * table_.metrics.charWidth;
  return RECT::At({table_.rowHeader.shownWidth() + gap + index * (gap + kNavigationButtonSize.cx),
                   (barHeight_ - kNavigationButtonSize.cy) / 2},
                  kNavigationButtonSize);
}

RECT FormLayout::RecordBox() const {
  const FontMetrics& font = table_.metrics;
  return RECT::At(NavigationButton(kNavigationButtonCount - 1).right + font.charWidth,
                  (barHeight_ - font.rowHeight) / 2, kNumberBoxChars * font.charWidth,
                  font.rowHeight);
}

RECT FormLayout::CountBox() const {
  return RecordBox().Moved(RecordBox().width() + table_.metrics.charWidth, 0);
}

RECT FormLayout::Field(const Column& column) const {
  return RECT::At(column.formPos - offset(), {column.width, column.formHeight});
}

std::string FormLayout::LabelText(const Column& column) const {
  const std::string_view line = TitleLines(column.title).front();
  return line.empty() || TblIsButtonColumn(table_, column) ? "" : std::string(line) + ":";
}

RECT FormLayout::Label(const Column& column) const {
  const RECT field = Field(column);
  const int right = field.left - table_.metrics.charWidth;
  const int top = field.top + kLine + kCellTopMargin;
  return {right - TextWidth(table_, LabelText(column)), top, right,
          top + table_.metrics.textHeight};
}

ColumnPtr FormLayout::FieldAt(POINT point) const {
  if (!FieldArea().Contains(point)) return nullptr;
  for (const ColumnPtr& column : table_.VisibleColumns()) {
    if (Field(*column).Inflated(kLine, kLine).Contains(point)) return column;
  }
  return nullptr;
}

ColumnPtr FormLayout::FieldWithEdgeAt(POINT point) const {
  const ColumnPtr column = table_.Has(TBL_Flag_SizableCols) ? FieldAt(point) : nullptr;
  if (!column || TblIsButtonColumn(table_, *column)) return nullptr;
  return point.x >= Field(*column).right - kEdgeReach ? column : nullptr;
}

ColumnPtr FormLayout::LabelAt(POINT point) const {
  ColumnPtr found;
  for (const ColumnPtr& column : table_.VisibleColumns()) {
    if (FieldArea().Contains(point) && Label(*column).Contains(point)) found = column;
  }
  return found;
}

void FormLayout::SetPosition(POINT position) {
  position_ = {std::clamp(position.x, 0, maxPosition_.x),
               std::clamp(position.y, 0, maxPosition_.y)};
}

POINT FormLayout::offset() const {
  return {position_.x * table_.metrics.charWidth, position_.y * table_.metrics.rowHeight};
}

}  // namespace parlotte::table

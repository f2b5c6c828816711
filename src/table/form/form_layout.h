// Where the parts of the form views lie, in the table's client coordinates.
#pragma once

#include "table/model/instance.h"

namespace parlotte::table {

inline constexpr int kNavigationButtonCount = 5;
inline constexpr SIZE kNavigationButtonSize{30, 22};

// Fields lie on a grid.
POINT SnapToFormGrid(POINT point);

class FormLayout {
 public:
  explicit FormLayout(TableInstance& table) : table_(table) {}

  // Gives every visible column its height and, unless it has one, a place below the others.
  void Measure();

  int barHeight() const { return barHeight_; }
  RECT Bar() const { return {0, 0, size_.cx, barHeight_}; }
  RECT RowHeaderBox() const;
  RECT NavigationButton(int index) const;
  RECT RecordBox() const;
  RECT CountBox() const;

  RECT FieldArea() const { return {0, barHeight_, size_.cx, size_.cy}; }
  RECT Field(const Column& column) const;
  RECT Label(const Column& column) const;  // Empty for a column without one.
  std::string LabelText(const Column& column) const;
  ColumnPtr FieldAt(POINT point) const;
  ColumnPtr FieldWithEdgeAt(POINT point) const;
  ColumnPtr LabelAt(POINT point) const;

  // Scroll positions count character widths and row heights.
  POINT position() const { return position_; }
  POINT maxPosition() const { return maxPosition_; }
  void SetPosition(POINT position);
  POINT offset() const;

 private:
  void PlaceFields();
  int TextFieldHeight(const Column& column) const;

  TableInstance& table_;
  SIZE size_;
  int barHeight_ = 0;
  POINT position_;
  POINT maxPosition_;
};

}  // namespace parlotte::table

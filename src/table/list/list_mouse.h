// The mouse in the list view: clicks, and the drags that size, move and select.
#pragma once

#include "table/list/list_layout.h"

namespace parlotte::table {

class ListView;

// Selects or deselects a row that is not hidden, and tells the owner of a click.
void SelectRowByUser(TableInstance& table, int row, bool select);

class ListMouse {
 public:
  ListMouse(TableInstance& table, ListView& view) : table_(table), view_(view) {}

  std::optional<LResult> Handle(Message message, WParam wParam, LParam lParam);
  uint16_t HitTest(uint16_t mask, POINT point) const;
  // Shows where the drag would drop.
  void DrawOutline(HDC dc) const;
  void Cancel();

 private:
  enum class DragKind { kNone, kColumnWidth, kRowHeaderWidth, kColumnMove, kSplitBar, kRows };

  struct Drag {
    DragKind kind = DragKind::kNone;
    ColumnPtr column{};
    int edge = 0;  // The x or y of what is dragged.
    int grip = 0;  // From the mouse to the edge.
    // For kRows, as ordinals.
    TablePane pane = TablePane::kNormal;
    int anchor = 0;
    int end = 0;
    bool selects = true;
  };

  const ListLayout& layout() const;
  bool IsInRowHeader(POINT point) const { return point.x < table_.rowHeader.shownWidth(); }
  bool IsInHeader(POINT point) const { return point.y < layout().headerHeight(); }
  ColumnPtr ColumnAt(POINT point) const;
  int RowAt(POINT point) const;
  HCURSOR CursorAt(POINT point) const;

  void OnPress(POINT point);
  void OnHeaderPress(POINT point);
  void OnRowPress(POINT point, uint16_t button);
  void OnDoubleClick(POINT point);
  void OnRightPress(POINT point);

  bool StartEdgeDrag(POINT point);
  bool StartDrag(Drag drag, int mouse);
  void Track(POINT point);
  void TrackRows(POINT point);
  void ExtendSelection(int ordinal);
  void ScrollWhileDragging();
  void Drop(POINT point);
  RECT Outline() const;

  TableInstance& table_;
  ListView& view_;
  Drag drag_;
};

}  // namespace parlotte::table

/*
 * Turns mouse messages into clicks reported to the owner and into drags that size, move or select.
 * A press is offered first to StartEdgeDrag and then to the header or the rows; StartDrag captures
 * the mouse and starts a timer, Track and the timer update drag_, and Drop applies the result.
 * Except for a row selection, which changes as the mouse moves, a drag shows just an outline until
 * the button is released. A drag lives only as long as the window holds the capture. Owner
 * notifications can run code that changes the table in the middle of a method, so the state is
 * copied or cleared before such calls.
 */
#include "table/list/list_mouse.h"

#include <utility>

#include "base/scope.h"
#include "platform/gdi/gdi.h"
#include "platform/keys.h"
#include "resources/table_art.h"
#include "table/columns.h"
#include "table/list/list_view.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

constexpr int kRowHeaderEdgeReach = 3;
constexpr int kTitleGripHeight = 6;  // The bottom of a title, by which its column is picked up.
constexpr uint16_t kAutoScrollTimer = 0xF124;
constexpr uint32_t kAutoScrollInterval = 60;

}  // namespace

void SelectRowByUser(TableInstance& table, int row, bool select) {
  if (!table.pane(PaneOf(row)).Contains(row) || table.RowHas(row, ROW_Hidden)) return;
  SelectRow(table, row, select);
  TblNotifyParent(table, TBN_Click);
}

const ListLayout& ListMouse::layout() const { return view_.layout(); }

ColumnPtr ListMouse::ColumnAt(POINT point) const {
  const auto span = layout().ColumnAt(point.x);
  return span ? span->column : nullptr;
}

// Over the header this is the row before the normal pane's top, which need not exist; the callers
// or the functions they call have to cope with that.
int ListMouse::RowAt(POINT point) const {
  return table_.rows.OrdinalToPosition(layout().OrdinalAt(layout().PaneAt(point.y), point.y));
}

// Returns at most one bit of mask. The table below is in order of precedence: where the end of a
// title is both a column edge and a grip, the edge wins if the mask asks for it and columns can be
// sized.
uint16_t ListMouse::HitTest(uint16_t mask, POINT point) const {
  const RowHeader& header = table_.rowHeader;
  const bool isOnRowHeaderEdge =
      header.Has(TBL_RowHdr_Visible) && std::abs(point.x - header.width) <= kRowHeaderEdgeReach;
  const bool isOnColumnEdge = layout().ColumnWithEdgeAt(point.x).has_value();
  const auto span = layout().ColumnAt(point.x);
  // With a header 40 high the grip is y 34 to 39. Locked columns have none, so they cannot be
  // picked up.
  const bool isOnGrip =
      span && !span->isLocked && point.y >= layout().headerHeight() - kTitleGripHeight;
  const bool inHeader = IsInHeader(point);

  const std::pair<uint16_t, bool> tests[] = {
      {TBL_Hit_RowHeaderEdge, inHeader && isOnRowHeaderEdge && header.Has(TBL_RowHdr_Sizable)},
      {TBL_Hit_ColumnEdge, inHeader && isOnColumnEdge && table_.Has(TBL_Flag_SizableCols)},
      {TBL_Hit_MovableTitle, inHeader && isOnGrip && table_.Has(TBL_Flag_MovableCols)},
      {TBL_Hit_SelectableTitle, inHeader && table_.Has(TBL_Flag_SelectableCols)},
      {TBL_Hit_DesignEdge,
       !inHeader && (isOnRowHeaderEdge || isOnColumnEdge) && table_.Has(TBL_Flag_DesignSizing)}};
  for (const auto& [hit, holds] : tests) {
    if (holds && (mask & hit)) return hit;
  }
  return 0;
}

HCURSOR ListMouse::CursorAt(POINT point) const {
  const HCURSOR arrow = LoadCursor(IDC_ARROW);
  if (layout().SplitBar().Contains(point)) {
    return table_.Has(TBL_Flag_AdjustableSplit) ? LoadCursor(kSplitBarCursor) : arrow;
  }
  if (HitTest(TBL_Hit_RowHeaderEdge | TBL_Hit_ColumnEdge, point))
    return LoadCursor(kSizeColumnCursor);
  if (HitTest(TBL_Hit_MovableTitle, point)) return LoadCursor(kMoveColumnCursor);
  if (HitTest(TBL_Hit_DesignEdge, point)) return LoadCursor(kDesignEdgeCursor);
  return IsInHeader(point) ? arrow : CursorOverCell(ColumnAt(point));
}

std::optional<LResult> ListMouse::Handle(Message message, WParam wParam, LParam lParam) {
  // If another window has taken the capture, the drag is dropped before the message is looked at,
  // so a late move or release cannot apply it.
  if (GetCapture() != table_.window) Cancel();
  switch (message) {
    case WM_SETCURSOR:
      return SetTableCursor(table_, wParam, lParam, [this](POINT at) { return CursorAt(at); });
    case WM_CANCELMODE:
    case WM_KILLFOCUS: Cancel(); break;
    case WM_LBUTTONDOWN: OnPress(lParam.point()); break;
    case WM_LBUTTONDBLCLK: OnDoubleClick(lParam.point()); break;
    case WM_RBUTTONDOWN: OnRightPress(lParam.point()); break;
    case WM_MOUSEMOVE: Track(lParam.point()); break;
    case WM_RBUTTONUP:
      // Rows are the one kind of drag that the right button can start, so its release ends no
      // other.
      if (drag_.kind != DragKind::kRows) break;
      [[fallthrough]];
    case WM_LBUTTONUP: Drop(lParam.point()); break;
  }
  return std::nullopt;
}

void ListMouse::OnPress(POINT point) {
  // A press on the split bar stops here even when the bar is fixed, or it would count as a click
  // on a row.
  if (StartEdgeDrag(point) || layout().SplitBar().Contains(point)) return;
  if (HitTest(TBL_Hit_DesignEdge, point)) {
    const auto span = layout().ColumnWithEdgeAt(point.x);
    // The column is null when the edge is that of the row header. If the call returns false, the
    // press goes on as a click on the cell beneath.
    if (TblColumnHeaderClick(table_, span ? span->column : nullptr)) return;
  }
  if (IsInHeader(point)) return OnHeaderPress(point);
  if (!table_.isLive()) return;

  const ColumnPtr column = ColumnAt(point);
  // A column that cannot be edited, or no column at all, makes the press one on the whole row;
  // otherwise the focus goes to the cell.
  if (!column || !column->Has(COL_Editable)) return OnRowPress(point, VK_LBUTTON);
  if (TblMoveFocus(table_, RowAt(point), column, {.click = point}) == FocusResult::kMoved) {
    TblNotifyParent(table_, TBN_Click, column->id());
  }
}

void ListMouse::OnHeaderPress(POINT point) {
  const ColumnPtr column = ColumnAt(point);
  if (IsInRowHeader(point)) {
    if (table_.isLive()) TblNotifyParent(table_, TBN_CornerClick);
  } else if (table_.Has(TBL_Flag_SelectableCols)) {
    if (column && TblSelectColumnClick(table_, *column)) {
      TblNotifyParent(table_, TBN_ColumnSelectClick, column->id());
    }
  } else if (table_.isLive()) {
    // A title that cannot take the focus still moves it, to no column, but then no click is
    // reported.
    const ColumnPtr target = column && column->Has(COL_Editable) ? column : nullptr;
    if (TblMoveFocus(table_, table_.focusRow, target) == FocusResult::kMoved && target) {
      TblNotifyParent(table_, TBN_Click, target->id());
    }
  }
}

void ListMouse::OnRowPress(POINT point, uint16_t button) {
  const int row = RowAt(point);
  // If the focus may not move, there is neither a drag nor a click.
  if (!TblFocusRowSelect(table_, row, TableScrollMode::kAuto, RowSelection::FromKeys())) return;
  const int ordinal = table_.rows.PositionToOrdinal(row);
  // Moving the focus can run owner code that takes a while, and by then the button may be up. A
  // drag started after that would have no release to end it.
  if (IsKeyDown(button)) {
    StartDrag({.kind = DragKind::kRows,
               .pane = PaneOf(row),
               .anchor = ordinal,
               .end = ordinal,
               .selects = table_.RowHas(row, ROW_Selected)},
              0);
  }
  const bool isOnHeader = IsInRowHeader(point) && button == VK_LBUTTON;
  TblNotifyParent(table_, isOnHeader ? TBN_RowHeaderClick : TBN_Click, IdOf(ColumnAt(point)));
}

void ListMouse::OnDoubleClick(POINT point) {
  const ColumnPtr column = ColumnAt(point);
  if (IsInHeader(point)) {
    if (IsInRowHeader(point)) return TblNotifyParent(table_, TBN_CornerDoubleClick);
    if (!column) return;
    TblNotifyParent(table_, TBN_CaptionDoubleClick, column->id());
    if (table_.isLive() && table_.Has(TBL_Flag_TitleGraying) && !column->Has(COL_NoTitleGraying)) {
      TblSetColumnFlags(table_, *column, COL_Grayed, !column->Has(COL_Grayed));
      TblNotifyParent(table_, TBN_TitleGrayToggled, column->id());
    }
    return;
  }
  const int row = RowAt(point);
  if (table_.isLive() && IsInRowHeader(point)) {
    if (row == table_.focusRow) TblNotifyParent(table_, TBN_RowHeaderDoubleClick);
    return;
  }
  // Lets the owner, while it handles the double click, tell one on the empty space below the rows
  // from one on a row.
  const ScopedValue outside(table_.isClickOutsideRows, !table_.pane(PaneOf(row)).Contains(row));
  TblNotifyParent(table_, TBN_DoubleClick, IdOf(column));
}

void ListMouse::OnRightPress(POINT point) {
  const ColumnId column = IdOf(ColumnAt(point));
  if (IsInHeader(point) && IsInRowHeader(point))
    return TblNotifyParent(table_, TBN_CornerRightClick);
  if (IsInHeader(point) && column) return TblNotifyParent(table_, TBN_CaptionRightClick, column);
  // The owner hears of the right click before the row takes the focus or the selection changes.
  TblNotifyParent(table_, TBN_RightClick, column);
  if (table_.isLive() && table_.Has(TBL_Flag_RightButtonSelects) && !IsInHeader(point) &&
      !layout().SplitBar().Contains(point)) {
    OnRowPress(point, VK_RBUTTON);
  }
}

bool ListMouse::StartEdgeDrag(POINT point) {
  if (layout().SplitBar().Contains(point) && table_.Has(TBL_Flag_AdjustableSplit)) {
    return StartDrag({.kind = DragKind::kSplitBar, .edge = layout().SplitBar().top}, point.y);
  }
  switch (HitTest(TBL_Hit_RowHeaderEdge | TBL_Hit_ColumnEdge | TBL_Hit_MovableTitle, point)) {
    case TBL_Hit_RowHeaderEdge:
      return StartDrag({.kind = DragKind::kRowHeaderWidth, .edge = table_.rowHeader.width},
                       point.x);
    case TBL_Hit_ColumnEdge: {
      // HitTest has just found this edge, so the optional holds a value; the same goes for
      // ColumnAt below.
      const ColumnSpan span = *layout().ColumnWithEdgeAt(point.x);
      return StartDrag({DragKind::kColumnWidth, span.column, span.right}, point.x);
    }
    case TBL_Hit_MovableTitle: {
      const ColumnSpan span = *layout().ColumnAt(point.x);
      // In a table that is not live, picking up a title also counts as pressing it. In a live one
      // the grip only moves the column.
      if (!table_.isLive()) OnHeaderPress(point);
      return StartDrag({DragKind::kColumnMove, span.column, span.left}, point.x);
    }
    default: return false;
  }
}

// True whether or not the drag can start: the press was meant for it.
bool ListMouse::StartDrag(Drag drag, int mouse) {
  // Row drags skip this test because OnRowPress has already checked its own button, which may be
  // the right one.
  if (drag.kind != DragKind::kRows && (!TblKillEdit(table_) || !IsKeyDown(VK_LBUTTON))) return true;
  // The capture comes first, since Handle cancels a drag at the next message if the window does
  // not hold it.
  SetCapture(table_.window);
  // Keeps the edge from jumping to the mouse. An edge at 200 taken at 197 gives a grip of 3, and
  // moving the mouse to 230 puts the edge at 233.
  drag.grip = drag.edge - mouse;
  drag_ = std::move(drag);
  InvalidateRect(table_.window, Outline());
  SetTimer(table_.window, kAutoScrollTimer, kAutoScrollInterval, [this](HWND, uint16_t) {
    // Scrolling and selecting call the owner, which may close the table or replace its view. These
    // two pointers keep both until the call returns.
    const TablePtr keptTable = FindTable(table_.window);
    const std::shared_ptr<View> keptView = table_.view();
    ScrollWhileDragging();
  });
  return true;
}

void ListMouse::Cancel() {
  if (drag_.kind == DragKind::kNone) return;
  // The outline is worked out from drag_, so it has to be invalidated before drag_ is cleared.
  InvalidateRect(table_.window, Outline());
  drag_ = {};
  KillTimer(table_.window, kAutoScrollTimer);
  // Releasing the capture sends WM_CAPTURECHANGED at once. With drag_ already cleared, a nested
  // Cancel returns without doing anything.
  if (GetCapture() == table_.window) ReleaseCapture();
}

RECT ListMouse::Outline() const {
  const SIZE size = layout().size();
  switch (drag_.kind) {
    case DragKind::kColumnWidth:
    case DragKind::kRowHeaderWidth: return {drag_.edge - kLine, 0, drag_.edge, size.cy};
    case DragKind::kColumnMove:
      // The box stands kLine out of the view at top and bottom, so that only its two sides show,
      // on the places of the column's grid lines.
      return {drag_.edge - kLine, -kLine, drag_.edge + drag_.column->width, size.cy + kLine};
    case DragKind::kSplitBar: return RECT::At(0, drag_.edge, size.cx, layout().SplitBar().height());
    default: return {};
  }
}

void ListMouse::DrawOutline(HDC dc) const {
  const RECT outline = Outline();
  InvertRect(dc, outline);
  // Inverting the inside a second time restores it and leaves a frame. A box too narrow for that,
  // such as the sizing line, stays inverted whole.
  if (outline.width() > 2 * kLine) InvertRect(dc, outline.Inflated(-kLine, -kLine));
}

void ListMouse::Track(POINT point) {
  const int narrowest = 2 * table_.metrics.charWidth;
  const int x = point.x + drag_.grip;
  int edge = drag_.edge;
  switch (drag_.kind) {
    case DragKind::kNone: return;
    case DragKind::kRows: return TrackRows(point);
    case DragKind::kColumnWidth:
      if (const auto span = layout().SpanOf(*drag_.column)) {
        // The line stops on the pixel two characters past the column's left edge.
        edge = std::max({x, span->left + narrowest + kLine, table_.rowHeader.shownWidth()});
      }
      break;
    case DragKind::kRowHeaderWidth:
      edge = std::max(std::min(x, layout().size().cx - narrowest - kLine), narrowest);
      break;
    case DragKind::kColumnMove:
      edge = std::max(std::min(x, layout().size().cx - kLine), -drag_.column->width);
      break;
    case DragKind::kSplitBar: edge = layout().ClampSplitBar(point.y + drag_.grip); break;
  }
  // Both the old and the new place are repainted, the first to remove the outline and the second
  // to show it.
  InvalidateRect(table_.window, Outline());
  drag_.edge = edge;
  InvalidateRect(table_.window, Outline());
}

// Rows outside the pane are left to the timer, so that they come at a pace that can be followed.
void ListMouse::TrackRows(POINT point) {
  const int top = table_.pane(drag_.pane).top;
  const int bottom = top + std::max(view_.RowsThatFit(drag_.pane), 0);
  // With top 10 and five rows that fit, a move reaches ordinals 10 to 15, while the timer allows 9
  // to 16, one row further on either side at each tick.
  ExtendSelection(std::clamp(layout().OrdinalAt(drag_.pane, point.y), top, bottom));
}

void ListMouse::ExtendSelection(int ordinal) {
  const TableRowRange range = OrdinalRange(table_, drag_.pane);
  if (range.last < range.first) return;
  ordinal = std::clamp(ordinal, range.first, range.last);
  // The copy keeps the old end, and drag_.end is updated before any row changes, because the
  // notifications below may cancel the drag or extend it again.
  const Drag drag = drag_;
  if (ordinal == std::exchange(drag_.end, ordinal)) return;

  const auto position = [&](int of) { return table_.rows.OrdinalToPosition(of); };
  if (table_.Has(TBL_Flag_SingleSelection)) {
    FocusOrdinal(table_, ordinal, TableScrollMode::kAuto, {});
    return;
  }
  // Only rows between the old and the new end can change. With anchor 5, going back from 9 to 7
  // visits 7 to 9: row 7 stays covered, and 8 and 9 are deselected, whatever they were before the
  // drag.
  for (int i = std::min(drag.end, ordinal); i <= std::max(drag.end, ordinal); ++i) {
    const bool isCovered =
        i >= std::min(drag.anchor, ordinal) && i <= std::max(drag.anchor, ordinal);
    const bool select = drag.selects && isCovered;
    if (table_.RowHas(position(i), ROW_Selected) != select)
      SelectRowByUser(table_, position(i), select);
  }
  view_.ScrollToRow(position(ordinal), TableScrollMode::kAuto);
}

void ListMouse::ScrollWhileDragging() {
  if (GetCapture() != table_.window) return Cancel();
  const POINT point = ScreenToClient(table_.window, GetCursorPos());
  if (drag_.kind == DragKind::kRows) {
    const int top = table_.pane(drag_.pane).top;
    const int past = top + std::max(view_.RowsThatFit(drag_.pane), 0) + 1;
    return ExtendSelection(std::clamp(layout().OrdinalAt(drag_.pane, point.y), top - 1, past));
  }
  const auto span = drag_.column ? layout().SpanOf(*drag_.column) : std::nullopt;
  // The split bar and the row header have no column, so their drags end here and never scroll
  // sideways.
  if (!span || span->isLocked || !table_.Has(TBL_Flag_DragAutoScroll)) return;
  if (point.x >= layout().size().cx - kLine) {
    view_.ScrollSideways(layout().position() + 1);
  } else if (drag_.kind == DragKind::kColumnMove && point.x <= table_.rowHeader.shownWidth()) {
    view_.ScrollSideways(layout().position() - 1);
  }
  // The columns may have moved under a mouse that stands still, so the edge's limits are worked
  // out again.
  Track(point);
}

void ListMouse::Drop(POINT point) {
  // A press that never left its row stays a plain click; tracking it at the release could still
  // select a neighbour.
  if (drag_.kind != DragKind::kRows || drag_.end != drag_.anchor) Track(point);
  const Drag drag = drag_;
  // The drag ends before its result is applied, so that owner code run by the calls below finds no
  // drag in progress.
  Cancel();
  switch (drag.kind) {
    case DragKind::kNone: break;
    case DragKind::kColumnWidth:
      if (const auto span = layout().SpanOf(*drag.column)) {
        // Both are view coordinates, so scrolling cancels out: an edge at 130 and a left of -50
        // make a width of 180.
        TblSetColumnWidth(table_, *drag.column, drag.edge - span->left);
      }
      break;
    case DragKind::kRowHeaderWidth: SetRowHeaderWidth(table_, drag.edge); break;
    case DragKind::kColumnMove: {
      // The mouse picks the target, not the outline. Over the row header it is taken to be at the
      // header's right edge, and past the last column the position is -1.
      const ColumnPtr target = ColumnAt({std::max(point.x, table_.rowHeader.shownWidth()), 0});
      TblMoveColumn(table_, *drag.column, target ? table_.PositionOf(*target) : -1);
      break;
    }
    case DragKind::kSplitBar: view_.MoveSplitBar(drag.edge); break;
    case DragKind::kRows:
      if (drag.end == drag.anchor) break;
      // Puts the focus on the row where the drag ended and keeps the selection that the drag has
      // built up.
      TblFocusRowSelect(table_, table_.rows.OrdinalToPosition(drag.end), TableScrollMode::kAuto,
                        {.keepsOthers = true, .leavesRow = true});
      break;
  }
}

}  // namespace parlotte::table

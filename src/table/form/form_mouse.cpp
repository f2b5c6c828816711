#include "table/form/form_mouse.h"

#include "platform/gdi/draw.h"
#include "platform/keys.h"
#include "resources/table_art.h"
#include "resources/window_art.h"
#include "table/columns.h"
#include "table/form/button_data.h"
#include "table/navigation.h"

namespace parlotte::table {
namespace {

constexpr uint16_t kHoldTimer = 0xF123;
constexpr int kRestingReach = 2 * kLine;
constexpr int kNarrowestFieldChars = 4;

}  // namespace

std::optional<LResult> FormMouse::Handle(Message message, WParam wParam, LParam lParam) {
  if (state_ >= State::kSizing && GetCapture() != table_.window) Cancel();
  switch (message) {
    case WM_SETCURSOR:
      return SetTableCursor(table_, wParam, lParam, [this](POINT at) { return CursorAt(at); });
    case WM_CANCELMODE: Cancel(); break;
    case WM_LBUTTONDOWN: OnPress(lParam.point()); break;
    case WM_LBUTTONDBLCLK: OnDoubleClick(lParam.point()); break;
    case WM_RBUTTONDOWN:
      TblNotifyParent(table_, TBN_RightClick, IdOf(layout_.FieldAt(lParam.point())));
      break;
    case WM_MOUSEMOVE: Track(lParam.point()); break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: Drop(lParam.point()); break;
  }
  return std::nullopt;
}

uint16_t FormMouse::HitTest(uint16_t mask, POINT point) const {
  if (state_ == State::kMoving) return TBL_Hit_MovableTitle;
  const ColumnPtr column = layout_.FieldWithEdgeAt(point);
  return column && column->Has(COL_Editable) ? mask & TBL_Hit_ColumnEdge : 0;
}

HCURSOR FormMouse::CursorAt(POINT point) const {
  if (HitTest(TBL_Hit_ColumnEdge, point)) return LoadCursor(kSizeColumnCursor);
  return CursorOverCell(layout_.FieldAt(point));
}

void FormMouse::OnPress(POINT point) {
  Cancel();
  if (const ColumnPtr column = layout_.FieldWithEdgeAt(point)) {
    if (TblKillEdit(table_)) StartDrag(State::kSizing, column, point);
    return;
  }
  if (!table_.isLive() || !table_.Has(TBL_Flag_MovableFields)) return Click(point);
  if (const ColumnPtr column = layout_.LabelAt(point))
    return StartDrag(State::kMoving, column, point);

  column_ = layout_.FieldAt(point);
  if (!column_) return;
  state_ = State::kHoldingPress;
  press_ = point;
  SetTimer(table_.window, kHoldTimer, GetDoubleClickTime(), [this](HWND, uint16_t) {
    const TablePtr keptTable = FindTable(table_.window);
    const std::shared_ptr<View> keptView = table_.view();
    OnHoldTimer();
  });
}

void FormMouse::OnHoldTimer() {
  const ColumnPtr column = column_;
  Cancel();
  // The press may have gone to one of the field's buttons.
  if (IsKeyDown(VK_LBUTTON)) SendMessage(GetCapture(), WM_CANCELMODE);
  StartDrag(State::kMoving, column, press_);
}

void FormMouse::ReleaseHeldPress() {
  Cancel();
  Click(press_);
}

void FormMouse::Click(POINT point) {
  const ColumnPtr column = layout_.FieldAt(point);
  if (!table_.isLive() || !column || !column->Has(COL_Editable) ||
      TblIsButtonColumn(table_, *column)) {
    return;
  }
  if (TblMoveFocus(table_, table_.focusRow, column, {.click = point}) == FocusResult::kMoved) {
    TblNotifyParent(table_, TBN_Click, column->id());
  }
}

void FormMouse::OnDoubleClick(POINT point) {
  const ColumnPtr column = layout_.FieldAt(point);
  TblNotifyParent(table_, column && !table_.isLive() ? TBN_FieldDoubleClick : TBN_DoubleClick,
                  IdOf(column));
}

void FormMouse::StartDrag(State state, const ColumnPtr& column, POINT point) {
  if (!IsKeyDown(VK_LBUTTON)) return;
  SetCapture(table_.window);
  state_ = state;
  column_ = column;
  press_ = point;
  Track(point);
}

void FormMouse::Track(POINT point) {
  const POINT moved = point - press_;
  switch (state_) {
    case State::kIdle: return;
    case State::kHoldingPress:
      if (std::abs(moved.x) > kRestingReach || std::abs(moved.y) > kRestingReach)
        ReleaseHeldPress();
      return;
    case State::kSizing:
      outline_ = layout_.Field(*column_);
      // The dragged edge stops on the pixel four characters past the field's left edge.
      outline_.right =
          std::max(outline_.right + moved.x,
                   outline_.left + kNarrowestFieldChars * table_.metrics.charWidth + kLine);
      break;
    case State::kMoving:
      if (!layout_.FieldArea().Contains(point)) {
        SetCursor(LoadCursor(kDropRefusedCursor));
        return;
      }
      SetCursor(LoadCursor(kDropAllowedCursor));
      outline_ = layout_.Field(*column_).Moved(moved);
      break;
  }
  InvalidateRect(table_.window, layout_.FieldArea());
}

void FormMouse::DrawOutline(HDC dc) const {
  if (state_ < State::kSizing) return;
  DrawFocusRect(dc, outline_);
  const POINT moved = outline_.topLeft() - layout_.Field(*column_).topLeft();
  const RECT label = layout_.Label(*column_).Moved(moved);
  if (state_ == State::kMoving && !label.empty()) DrawFocusRect(dc, label);
}

void FormMouse::Drop(POINT point) {
  if (state_ == State::kHoldingPress) return ReleaseHeldPress();
  Track(point);
  const State state = state_;
  const ColumnPtr column = column_;
  Cancel();
  if (state == State::kSizing) TblSetColumnWidth(table_, *column, outline_.width());
  if (state != State::kMoving || !layout_.FieldArea().Contains(point)) return;

  const POINT place = outline_.topLeft() + layout_.offset();
  column->formPos = SnapToFormGrid({std::max(place.x, 0), std::max(place.y, layout_.barHeight())});
  column->flags |= COL_HasFormPos;
  table_.view()->Notify(Change::kLayout);
  TblNotifyParent(table_, TBN_ColumnSized, column->id());
}

void FormMouse::Cancel() {
  if (state_ == State::kMoving) table_.formPositionsChanged = true;
  if (state_ >= State::kSizing) {
    InvalidateRect(table_.window, layout_.FieldArea());
    if (GetCapture() == table_.window) ReleaseCapture();
  }
  KillTimer(table_.window, kHoldTimer);
  state_ = State::kIdle;
  column_ = nullptr;
}

}  // namespace parlotte::table

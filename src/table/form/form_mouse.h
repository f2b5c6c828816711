// The mouse in the form views: clicks, and the drags that size and move fields.
#pragma once

#include "table/form/form_layout.h"

namespace parlotte::table {

class FormMouse {
 public:
  FormMouse(TableInstance& table, const FormLayout& layout) : table_(table), layout_(layout) {}

  std::optional<LResult> Handle(Message message, WParam wParam, LParam lParam);
  uint16_t HitTest(uint16_t mask, POINT point) const;
  // Shows where the drag would drop.
  void DrawOutline(HDC dc) const;
  void Cancel();

 private:
  // A press on a movable field is held back: it becomes a move if the mouse rests, else a click.
  enum class State { kIdle, kHoldingPress, kSizing, kMoving };

  HCURSOR CursorAt(POINT point) const;
  void OnPress(POINT point);
  void OnDoubleClick(POINT point);
  void Click(POINT point);
  void ReleaseHeldPress();
  void OnHoldTimer();
  void StartDrag(State state, const ColumnPtr& column, POINT point);
  void Track(POINT point);
  void Drop(POINT point);

  TableInstance& table_;
  const FormLayout& layout_;
  State state_ = State::kIdle;
  ColumnPtr column_;
  POINT press_;
  RECT outline_;  // Of the field.
};

}  // namespace parlotte::table

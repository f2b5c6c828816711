// The visible half of the edit control: scrolling, the caret and painting.
#pragma once

#include <optional>

#include "platform/controls/edit_layout.h"
#include "platform/controls/edit_text.h"

namespace parlotte::controls {

class EditView : public Control {
 public:
  using Control::Control;

 protected:
  const EditLayout& layout();
  RECT TextRect();
  int VisibleLines();
  int caretLine() { return layout().LineOf(text_.caret()); }

  // After a change of the text, the font or the size.
  void Relayout();

  // The position nearest to a point of the client area.
  size_t PositionAt(POINT point);

  void ScrollTo(int line, int x);
  void ScrollToCaret();
  void ShowFocus(bool hasFocus);
  void Paint();

  EditText text_;
  std::optional<RECT> givenRect_;
  char passwordChar_ = '\0';
  bool hasFocus_ = false;
  int topLine_ = 0;
  int scrollX_ = 0;

 private:
  int TextWidth();
  void PlaceCaret();
  void UpdateScrollBar(ScrollBarKind bar, int position, int last);
  void PaintLine(HDC dc, int index, POINT origin);

  std::optional<EditLayout> layout_;
};

}  // namespace parlotte::controls

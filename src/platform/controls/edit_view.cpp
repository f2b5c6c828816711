/*
 * Shows the text through a layout that is built on first use and kept until Relayout drops it.
 * ScrollTo is where the scroll position is set: it clamps both offsets to the layout, updates the
 * bars, asks for a repaint and moves the caret. Painting and hit testing apply the same two
 * offsets in opposite directions, so a click lands on the character seen there.
 */
#include "platform/controls/edit_view.h"

#include "platform/controls/edit.h"
#include "platform/user/caret.h"

namespace parlotte::controls {
namespace {

constexpr int kBorderInsetX = 3;
constexpr int kBorderInsetY = 2;
constexpr int kCaretWidth = 1;

}  // namespace

const EditLayout& EditView::layout() {
  if (layout_) return *layout_;
  EditLayout::Options options{.font = font(), .width = TextWidth()};
  if (HasStyle(ES_MULTILINE)) {
    const bool scrolls = HasStyle(ES_AUTOHSCROLL | WS_HSCROLL);
    options.breaks = scrolls ? EditLayout::Breaks::kAtLineEnds : EditLayout::Breaks::kWrap;
  }
  if (HasStyle(ES_CENTER)) options.alignment = EditLayout::Alignment::kCenter;
  if (HasStyle(ES_RIGHT)) options.alignment = EditLayout::Alignment::kRight;
  const std::string& text = text_.text();
  // The mask has as many bytes as the text, so positions in the layout are also positions in the
  // text.
  return layout_.emplace(passwordChar_ ? std::string(text.size(), passwordChar_) : text, options);
}

int EditView::TextWidth() {
  // This must not call TextRect, which needs the layout for its line height, while the layout
  // needs this width. The pixels taken off leave room for the caret behind the last character.
  const int inset = HasStyle(WS_BORDER) ? kBorderInsetX : 0;
  return givenRect_.value_or(GetClientRect(window_).Inflated(-inset, 0)).width() - kCaretWidth;
}

// In a low box the inset gives way to the text.
RECT EditView::TextRect() {
  if (givenRect_) return *givenRect_;
  const RECT client = GetClientRect(window_);
  if (!HasStyle(WS_BORDER)) return client;
  // Half of the height left over by one line. With a client height of 18 and lines of 16 the inset
  // is 1; from 20 on it is 2.
  const int spare = (client.height() - layout().lineHeight()) / 2;
  return client.Inflated(-kBorderInsetX, -std::clamp(spare, 0, kBorderInsetY));
}

int EditView::VisibleLines() { return std::max(TextRect().height() / layout().lineHeight(), 1); }

void EditView::Relayout() {
  layout_.reset();
  // The old offsets may lie beyond the end of the new layout, and ScrollTo brings them back into
  // range.
  ScrollTo(topLine_, scrollX_);
}

size_t EditView::PositionAt(POINT point) {
  const POINT inText = point - TextRect().topLeft();
  // Division rounds towards zero, so a point just above the text would count as the top line. With
  // -1 it means the line before, which lets a drag upwards reach hidden lines.
  const int line = topLine_ + (inText.y < 0 ? -1 : inText.y / layout().lineHeight());
  return layout().PositionAt(std::clamp(line, 0, layout().lineCount() - 1), inText.x + scrollX_);
}

void EditView::ScrollTo(int line, int x) {
  const int lastLine = std::max(layout().lineCount() - VisibleLines(), 0);
  const int lastX = std::max(layout().widestLine() - TextWidth(), 0);
  topLine_ = std::clamp(line, 0, lastLine);
  scrollX_ = std::clamp(x, 0, lastX);
  if (HasStyle(WS_VSCROLL)) UpdateScrollBar(SB_VERT, topLine_, lastLine);
  if (HasStyle(WS_HSCROLL)) UpdateScrollBar(SB_HORZ, scrollX_, lastX);
  Invalidate();
  PlaceCaret();
}

void EditView::ScrollToCaret() {
  const int line = caretLine();
  const int x = layout().XOf(line, text_.caret());
  ScrollTo(std::clamp(topLine_, line - VisibleLines() + 1, line),
           std::clamp(scrollX_, x - std::max(TextWidth(), 0), x));
}

void EditView::ShowFocus(bool hasFocus) {
  hasFocus_ = hasFocus;
  if (hasFocus) {
    CreateCaret(window_, kCaretWidth, layout().lineHeight());
    PlaceCaret();
    ShowCaret(window_);
  } else {
    DestroyCaret();
  }
  Invalidate();
}

void EditView::PlaceCaret() {
  // ScrollTo also comes here without the focus, when ShowFocus has destroyed the caret or not yet
  // made one.
  if (!hasFocus_) return;
  const int line = caretLine();
  SetCaretPos(TextRect().topLeft() + POINT{layout().XOf(line, text_.caret()) - scrollX_,
                                           (line - topLine_) * layout().lineHeight()});
}

// The bar keeps its place, so that the text does not wrap anew when it is not needed.
void EditView::UpdateScrollBar(ScrollBarKind bar, int position, int last) {
  // A range of 0 to 0 would hide the bar and widen the client area, so the range is at least 1 and
  // the bar is disabled instead.
  SetScrollRange(window_, bar, 0, std::max(last, 1));
  SetScrollPos(window_, bar, position);
  EnableScrollBar(window_, bar, last > 0);
}

void EditView::Paint() {
  const PaintDC dc(window_);
  const Selected selectedFont(dc, font());
  const RECT client = GetClientRect(window_);
  FillRect(dc, client, GetControlBrush(window_, dc, CTLCOLOR_EDIT));
  // The control may be gone once the brush has been fetched, so this comes before its members are
  // used again.
  if (!alive()) return;
  if (!IsWindowEnabled(window_)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SetBkMode(dc, TRANSPARENT);

  const RECT room = TextRect();
  IntersectClipRect(dc, {room.left, 0, room.right, client.bottom});
  const int end = std::min(topLine_ + VisibleLines(), layout().lineCount());
  for (int line = topLine_; line < end; ++line) {
    PaintLine(dc, line,
              room.topLeft() + POINT{-scrollX_, (line - topLine_) * layout().lineHeight()});
  }
}

void EditView::PaintLine(HDC dc, int index, POINT origin) {
  const EditLayout& lines = layout();
  const POINT start = origin + POINT{lines.XOf(index, 0), 0};
  TabbedTextOut(dc, start, lines.TextOf(index));
  if (text_.selection().empty() || !(hasFocus_ || HasStyle(ES_NOHIDESEL))) return;

  // Text in the colour of its ground is meant to be unreadable, also when selected.
  const bool isInvisible = GetTextColor(dc) == GetBkColor(dc);
  // XOf keeps both ends within the line, so a line outside the selection gets an empty rectangle.
  const RECT selected{origin.x + lines.XOf(index, text_.selectionStart()), origin.y,
                      origin.x + lines.XOf(index, text_.selectionEnd()),
                      origin.y + lines.lineHeight()};
  const SavedDC saved(dc);
  IntersectClipRect(dc, selected);
  FillSolidRect(dc, selected, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  // The whole line is drawn again from the same start and clipped, so that characters and tabs
  // fall exactly where they did before.
  if (!isInvisible) TabbedTextOut(dc, start, lines.TextOf(index));
}

}  // namespace parlotte::controls

/*
 * Turns keys and scroll codes into focus moves and scroll positions, and keeps the scroll bars,
 * the editor's place and the cursor in line with them. Focus moves are reckoned in ordinals, so
 * hidden rows are skipped, and become positions just before the focus moves. Fetching and hooks
 * can change the table on the way, so ranges are read again after such calls.
 */
#include "table/navigation.h"

#include "platform/keys.h"
#include "resources/table_art.h"
#include "table/cell_editor.h"
#include "table/rows.h"

namespace parlotte::table {

bool HandleEditKey(TableInstance& table, WParam key) {
  const bool isEditKey =
      key == VK_TAB || (key == VK_INSERT && !table.Has(TBL_Flag_EditorTakesInsert));
  if (!isEditKey || RowSelection::FromKeys().keepsOthers) return false;
  const auto first = std::ranges::find_if(table.order, &Column::takesFocus);
  // The column is held by a pointer of its own, as hooks run by the move may rebuild `order`. The
  // key counts as handled even if no column takes the focus.
  if (first != table.order.end()) TblMoveFocus(table, table.focusRow, ColumnPtr(*first));
  return true;
}

int LastOrdinal(TableInstance& table) {
  const TablePane pane = PaneOf(table.focusRow);
  const FetchCursor cursor(table, table.dynamicRange.has_value());
  // The count comes first, so that the range read below reflects it.
  if (pane == TablePane::kNormal) TblCountRows(table);
  return OrdinalRange(table, pane).last;
}

bool FocusOrdinal(TableInstance& table, int ordinal, TableScrollMode mode, RowSelection selection) {
  const int before = table.focusRow;
  const TablePane pane = PaneOf(before);
  const FetchCursor cursor(table, std::abs(ordinal - table.rows.PositionToOrdinal(before)) > 1);
  if (pane == TablePane::kNormal && ordinal >= 0) {
    ReachRow(table, table.rows.OrdinalToPosition(std::min(ordinal, kTblLastRow)));
  }
  // Fetching the target may show that it is gone, which shortens the range.
  for (int previousLast = kTblAfterRows;;) {
    const TableRowRange range = OrdinalRange(table, pane);
    // Another try is made only if the range has shrunk, so the loop ends. For ordinal 50 in a
    // range ending at 20, row 20 is tried; if that fails and the range now ends at 18, 18 is next.
    // The test for an empty range also keeps the clamp's bounds in order.
    if (range.last < range.first || range.last >= previousLast) return false;
    const int row = table.rows.OrdinalToPosition(std::clamp(ordinal, range.first, range.last));
    if (TblFocusRowSelect(table, row, mode, selection)) break;
    previousLast = range.last;
  }
  if (table.focusRow == before) return false;
  TblNotifyParent(table, TBN_Click);
  return true;
}

// The result is not held to the bar's range: a line up from 0 gives -1, and SB_TOP and SB_BOTTOM
// give the row limits. Callers must clamp it. Codes not listed, such as SB_THUMBTRACK, leave the
// position as it is.
int ScrollTarget(WParam code, LParam lParam, int position, int page) {
  switch (code) {
    case SB_LINEUP: return position - 1;
    case SB_LINEDOWN: return position + 1;
    case SB_PAGEUP: return position - std::max(page, 1);
    case SB_PAGEDOWN: return position + std::max(page, 1);
    case SB_THUMBPOSITION: return lParam.point().x;
    case SB_TOP: return kTblMinSplitRow;
    case SB_BOTTOM: return kTblLastRow;
    default: return position;
  }
}

void ShowScrolled(TableInstance& table, POINT distance, const RECT& area) {
  if (table.hooks.beforeScroll && !table.hooks.beforeScroll(table.window, distance, area)) return;
  InvalidateRect(table.window, area);
  PlaceEditor(table);
}

void SetScrollBar(HWND window, ScrollBarKind bar, ScrollRange range, int position,
                  bool alwaysShown) {
  // A bar kept with nothing to scroll reaches this far, so that its range does not hide it.
  constexpr int kIdleScrollMax = 32767;
  const bool isIdle = alwaysShown && range.max == range.min;
  if (isIdle) range.max = kIdleScrollMax;
  // An empty range is set even if it is already in place, since setting it is what hides the bar.
  if (GetScrollRange(window, bar) != range || range.max == range.min) {
    SetScrollRange(window, bar, range.min, range.max);
  }
  EnableScrollBar(window, bar, !isIdle);
  // The position follows the range because Windows confines it to the range in force.
  if (GetScrollPos(window, bar) != position) SetScrollPos(window, bar, position);
}

int CaretScrollChars(int distance, int charWidth) {
  constexpr int kLeastChars = 3;  // And one more, so that a caret at the edge moves well in.
  // With characters 8 wide, a distance of 50 gives 6 + 1 = 7, and a distance of 5 gives the least,
  // 3 + 1 = 4.
  return std::max(distance / charWidth, kLeastChars) + 1;
}

int ScrollAccelerator::NextStep(const TableInstance& table) {
  const int thirdOfView = GetClientRect(table.window).width() / 3 / table.metrics.charWidth;
  // Each step is one more than the last until it reaches a third of the view: at 600 wide with
  // characters of 10, the limit is 20. A very narrow view still gives 1.
  return count_ = std::clamp(thirdOfView, 1, count_ + 1);
}

LResult SetTableCursor(TableInstance& table, WParam wParam, LParam lParam,
                       const std::function<HCURSOR(POINT)>& choose) {
  // The default procedure goes first because it lets the parent window set the cursor; true means
  // that it has.
  if (TblDefaultProc(table, WM_SETCURSOR, wParam, lParam)) return true;
  if (HWND{wParam} != table.window || lParam.low() != HTCLIENT) return false;
  SetCursor(choose(ScreenToClient(table.window, GetCursorPos())));
  return true;
}

HCURSOR CursorOverCell(const ColumnPtr& column) {
  if (!column || !column->Has(COL_Editable)) return LoadCursor(kSelectRowCursor);
  return column->cellType == CellType::kGauge ? LoadCursor(kGaugeCursor) : LoadCursor(IDC_IBEAM);
}

}  // namespace parlotte::table

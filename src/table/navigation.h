// The input handling that the views share.
#pragma once

#include "services/dialogs.h"
#include "table/focus.h"

namespace parlotte::table {

// Each scroll bar that comes or goes changes the room for the other.
inline constexpr int kLayoutPasses = 3;
// How many characters the view moves towards a caret that is `distance` pixels outside it.
int CaretScrollChars(int distance, int charWidth);

// Tab and Insert open the first editable cell of the focus row. False for other keys.
bool HandleEditKey(TableInstance& table, WParam key);

// The ordinal of the last row of the focus row's pane; a dynamic range is counted first.
int LastOrdinal(TableInstance& table);
// Moves the focus to a visible row of its pane, or as near as the range allows, and tells the
// owner. True if the focus row changed.
bool FocusOrdinal(TableInstance& table, int ordinal, TableScrollMode mode, RowSelection selection);

// Where a scroll bar's code leads from `position`; not cut to the range.
int ScrollTarget(WParam code, LParam lParam, int position, int page);
// Repaints `area` for a scroll and moves the editor along, as far as the owner lets it.
void ShowScrolled(TableInstance& table, POINT distance, const RECT& area);
// Gives a scroll bar its range and position. An empty range hides a window's own bar unless it is
// to be `alwaysShown`.
void SetScrollBar(HWND window, ScrollBarKind bar, ScrollRange range, int position,
                  bool alwaysShown);

// Makes line scrolling faster the longer that a scroll arrow is held.
class ScrollAccelerator {
 public:
  void Reset() { count_ = 0; }
  int NextStep(const TableInstance& table);

 private:
  int count_ = 0;
};

// Answers WM_SETCURSOR, with what `choose` gives for a point of the client area.
LResult SetTableCursor(TableInstance& table, WParam wParam, LParam lParam,
                       const std::function<HCURSOR(POINT)>& choose);
HCURSOR CursorOverCell(const ColumnPtr& column);

// The hourglass, if the table is to show it while it fetches.
class FetchCursor {
 public:
  explicit FetchCursor(const TableInstance& table, bool isLongWait = true) {
    if (isLongWait && table.Has(TBL_Flag_ShowWaitCursor)) cursor_.emplace();
  }

 private:
  std::optional<AppWaitCursor> cursor_;
};

}  // namespace parlotte::table

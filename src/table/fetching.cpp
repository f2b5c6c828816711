// The context row, and getting rows from the owner.
#include <utility>

#include "base/scope.h"
#include "base/words.h"
#include "table/focus.h"
#include "table/memory.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

// The owner is asked for this many rows more than the view shows.
constexpr int kExtraRowsFetched = 2;

// A view that fits 10 rows asks for 12. A negative fit counts as 0.
int FetchAheadCount(const TableInstance& table) {
  return std::max(table.view()->RowsThatFit(TablePane::kNormal), 0) + kExtraRowsFetched;
}

// Rows are dropped only if the owner can supply them again. Those being fetched, the context row
// and the row under the editor are spared.
void DropRowsFor(TableInstance& table, int position) {
  if (!table.Has(TBL_Flag_Refetchable)) return;
  std::vector<int> inUse = table.rowsBeingFetched;
  inUse.push_back(table.contextRow);
  if (table.focusColumn) inUse.push_back(table.focusRow);
  for (int row : table.rows.RowsToDrop(position, inUse)) DropRowData(table, row);
}

// Marks the row as having data once there is room for it; it does not ask the owner for the
// contents.
bool GiveRowData(TableInstance& table, int position) {
  if (table.RowHas(position, ROW_HasData)) return true;
  if (!MakeRoomForRow(table, position)) return false;
  table.rows.ChangeFlags(position, ROW_HasData, true);
  return true;
}

bool SetContextToKnownRow(TableInstance& table, int position) {
  // The end of a dynamic range is not known yet, so a position past the pane's present end is
  // accepted.
  const bool isBeyondKnownEnd = table.dynamicRange && position >= 0 && position <= kTblLastRow;
  if (!table.hasRowStore) return false;
  if (position != kTblTempRow && !table.pane(PaneOf(position)).Contains(position) &&
      !isBeyondKnownEnd) {
    return false;
  }
  table.contextRow = position;
  return true;
}

FetchResult AskOwnerForRow(TableInstance& table, int position, int32_t row) {
  // Serves as a stack, since the owner's code may fetch another row from within a fetch. Other
  // functions look at whether it is empty before they fetch along the range, which keeps such runs
  // from nesting.
  table.rowsBeingFetched.push_back(position);
  const ScopeExit done([&] { table.rowsBeingFetched.pop_back(); });
  if (position != kTblTempRow && table.hooks.deferFetch && table.hooks.deferFetch()) {
    // One posted message serves the whole queue, so it is sent only for the first row. The row
    // counts as fetched until TblProcessDeferred takes its data away again.
    if (table.deferredRows.empty()) PostMessage(table.window, TBM_ProcessDeferred);
    table.deferredRows.push_back(row);
    return FetchResult::kFetched;
  }
  if (table.hooks.fetchRow) return table.hooks.fetchRow(table.window, row);
  const HWND parent = GetParent(table.window);
  // With no hook and no parent there is nobody to ask, and the row counts as fetched with what it
  // has.
  if (parent == HWND{}) return FetchResult::kFetched;
  return FetchResult{SendMessage(parent, WM_USER, GetDlgCtrlID(table.window),
                                 MakeLong(Raw(table.window), LowWord(row)))
                         .low()};
}

void EndDynamicRange(TableInstance& table, int lastRow) {
  table.dynamicRange.reset();
  SetLastRow(table, TablePane::kNormal, lastRow);
}

// Keeps the end of the range ahead of what is shown, so that there is room to scroll.
void GrowDynamicRange(TableInstance& table, int fetchedRow) {
  int& lastFetched = table.dynamicRange->lastFetched;
  // Rows may be fetched out of order, so this mark only moves up.
  lastFetched = std::max(lastFetched, fetchedRow);

  const int ahead = FetchAheadCount(table);
  const int top = table.pane(TablePane::kNormal).top;
  const int wanted = top + table.view()->RowsThatFit(TablePane::kNormal) + ahead;
  const int fetched = table.rows.PositionToOrdinal(lastFetched);
  const int end = OrdinalRange(table, TablePane::kNormal).last;
  // The end does not shrink here. With top 100, 10 rows in view, 12 ahead and an end of 130, the
  // candidates are 130, 122 and 150, so it becomes 150. A fetched row at 160 would push it on to
  // 172.
  int newEnd = std::max({end, wanted, top + top / 2});
  if (fetched > newEnd) newEnd = fetched + ahead;
  if (newEnd == end) return;
  SetLastRow(table, TablePane::kNormal,
             table.rows.OrdinalToPosition(std::min(newEnd, kTblLastRow)));
}

// False if the rows end before `position`.
bool FetchUpTo(TableInstance& table, int position) {
  while (table.dynamicRange && table.dynamicRange->lastFetched < position) {
    const int next = table.dynamicRange->lastFetched + 1;
    switch (FetchRowAt(table, next)) {
      case FetchResult::kFetched:
        // FetchRowAt returns early for a row that already has data, without growing the range, so
        // it is done here. The range may also have ended during the fetch.
        if (table.dynamicRange) GrowDynamicRange(table, next);
        break;
      case FetchResult::kDeleted:
        // The rows behind a deleted one move up, and the target with them: if row 7 goes while 10
        // is wanted, the target becomes 9. If the target itself is deleted there is nothing left
        // to reach.
        if (next == position--) return false;
        break;
      default: return false;
    }
  }
  return table.pane(TablePane::kNormal).Contains(position);
}

}  // namespace

void DropRowData(TableInstance& table, int position) {
  if (!table.rows.IsDiscardable(position)) return;
  TblNotifyParent(table, TBN_RowDataDropped, position);
  // Tested a second time because the owner's code ran during the notification and may have changed
  // the row.
  if (table.rows.IsDiscardable(position)) table.rows.ChangeFlags(position, ROW_HasData, false);
}

// Tries to drop rows, then tells the owner, who may free some, and tries once more. Fullness is
// measured afresh at each step.
bool MakeRoomForRow(TableInstance& table, int position) {
  const auto isFull = [&] { return table.rows.IsFull(table.Has(TBL_Flag_LimitDiscardable)); };
  if (isFull()) DropRowsFor(table, position);
  if (isFull()) TblNotifyParent(table, TBN_CacheFull);
  if (isFull()) DropRowsFor(table, position);
  return table.hasRowStore && !isFull();
}

bool ReachRow(TableInstance& table, int position) {
  if (IsSpecialRow(position)) return false;
  // Inside a fetch, no further rows are fetched to reach the position; the pane's present range
  // decides.
  if (table.dynamicRange && position >= 0 && table.rowsBeingFetched.empty()) {
    // A position past the last possible row still fetches up to that row, and then fails.
    return FetchUpTo(table, std::min(position, kTblLastRow)) && position <= kTblLastRow;
  }
  return table.pane(PaneOf(position)).Contains(position);
}

bool TblSetContextOnly(TableInstance& table, int row) {
  if (table.rows.IsDeletedNumber(row)) return false;
  if (table.dynamicRange && table.rowsBeingFetched.empty() && row != kTblTempRow) {
    // Fetching may find the row deleted.
    if (!ReachRow(table, table.rows.NumberToPosition(row)) || table.rows.IsDeletedNumber(row)) {
      return false;
    }
  }
  // Converted again, because rows deleted while fetching may have shifted this one.
  return SetContextToKnownRow(table, table.rows.NumberToPosition(row));
}

bool TblSetContext(TableInstance& table, int row) {
  return TblSetContextOnly(table, row) && GiveRowData(table, table.contextRow);
}

FetchResult TblFetchRow(TableInstance& table, int row) {
  if (table.rows.IsDeletedNumber(row)) return FetchResult::kDeleted;
  return FetchRowAt(table, table.rows.NumberToPosition(row));
}

// Makes `position` the context row, gives it data and lets the owner fill it. The context and the
// data must be in place before the owner is asked, because the cell functions work through them. A
// row that already has data is not asked for again.
FetchResult FetchRowAt(TableInstance& table, int position) {
  if (!SetContextToKnownRow(table, position)) return FetchResult::kNoRow;
  if (table.RowHas(position, ROW_HasData)) return FetchResult::kFetched;
  // Taken before GiveRowData sets ROW_HasData, so that a failed fetch can undo that too.
  const uint16_t flagsBefore = table.rows.Flags(position);
  if (!GiveRowData(table, position)) return FetchResult::kNoRow;

  ScopeExit unfetch(
      [&] { table.rows.ChangeFlags(position, static_cast<uint16_t>(~flagsBefore), false); });
  const FetchResult result = AskOwnerForRow(table, position, table.rows.PositionToNumber(position));
  // The owner's code may have dropped the row while it was answering.
  const bool isStillThere = table.RowHas(position, ROW_HasData);
  if (result == FetchResult::kFetched || result == FetchResult::kDeleted) unfetch.Cancel();
  if (!isStillThere) return FetchResult::kNoRow;

  if (result == FetchResult::kDeleted) {
    RemoveRow(table, position, TblReserveGap(table, PaneOf(position)), true);
    return result;
  }
  if (result != FetchResult::kFetched) {
    if (table.dynamicRange && position >= 0) {
      // The first row that the owner does not have ends the range. If that is row 40, the last row
      // is at most 39, and lower if fewer rows were fetched.
      EndDynamicRange(table, std::min(table.dynamicRange->lastFetched, position - 1));
    }
    return FetchResult::kNoRow;
  }
  if (table.dynamicRange && position >= 0) GrowDynamicRange(table, position);
  // The owner's code may have moved the context during the fetch.
  table.contextRow = position;
  return result;
}

// Loads any row into the temporary row. The owner sees the number asked for, while the context row
// stays kTblTempRow.
FetchResult TblFetchTempRow(TableInstance& table, int32_t row) {
  if (!table.hooks.fetchRow) return FetchResult::kNoRow;
  table.contextRow = kTblTempRow;
  return AskOwnerForRow(table, kTblTempRow, row);
}

void TblProcessDeferred(TableInstance& table) {
  if (table.hooks.deferFetch && table.hooks.deferFetch()) {
    PostMessage(table.window, TBM_ProcessDeferred);
    return;
  }
  // The queue is emptied first, so a row deferred later finds it empty and posts a new message.
  for (int row : std::exchange(table.deferredRows, {})) {
    const int position = table.rows.NumberToPosition(row);
    if (!table.rows.IsDiscardable(position)) continue;
    // Without ROW_HasData the next FetchRowAt asks the owner for the row again.
    table.rows.ChangeFlags(position, ROW_HasData, false);
    table.view()->InvalidateRows(position, position);
  }
}

void FetchAhead(TableInstance& table) {
  if (!table.dynamicRange || !table.rowsBeingFetched.empty()) return;
  // Worked out anew on each pass, since deleted rows shift positions.
  const auto lastWanted = [&] {
    return table.rows.OrdinalToPosition(OrdinalRange(table, TablePane::kNormal).first +
                                        FetchAheadCount(table) - 1);
  };
  while (table.dynamicRange && table.dynamicRange->lastFetched < lastWanted()) {
    const int before = table.dynamicRange->lastFetched;
    if (FetchUpTo(table, lastWanted())) continue;
    // A pass can fail because its target was deleted and still have made progress, so the loop
    // gives up only when the mark has not moved.
    if (table.dynamicRange && table.dynamicRange->lastFetched == before) return;
  }
}

bool TblSetDynamicRange(TableInstance& table) {
  if (!TblKillEdit(table) || !table.hasRowStore) return false;
  table.dynamicRange.emplace();
  // A provisional end: with 12 rows wanted the last is 11. FetchAhead then fetches, which can
  // extend it or end the range.
  SetLastRow(table, TablePane::kNormal, FetchAheadCount(table) - 1);
  FetchAhead(table);
  table.view()->InvalidateRows(0, kTblAfterRows);
  return true;
}

int TblCountRows(TableInstance& table) {
  if (table.dynamicRange && table.rowsBeingFetched.empty()) {
    const int count = table.hooks.countRows ? table.hooks.countRows(table.window) : -1;
    if (count < 0) {
      // With no count to go by, every remaining row is fetched. Normally FetchRowAt ends the range
      // at the first missing row; here the rows went on to the last possible one.
      if (FetchUpTo(table, kTblLastRow)) EndDynamicRange(table, kTblLastRow);
    } else if (TblKillEdit(table) && table.dynamicRange) {
      // A count of 100 makes 99 the last row, and a count of 0 makes it -1.
      EndDynamicRange(table, table.rows.NumberToPosition(std::min(count - 1, kTblLastRow)));
    }
  }
  return table.pane(TablePane::kNormal).max;
}

}  // namespace parlotte::table

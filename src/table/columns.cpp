/*
 * Creates, orders, sizes and flags the columns and the row header, and measures the font that
 * their sizes rest on. Two lists share the same column objects: `columns` is in order of creation
 * and matches each column's index, by which cells are found, while `order` is the order on
 * display. Most changes first close the editor through TblKillEdit and give up, with nothing
 * changed, if that is refused. Once a change is made the view is told that the layout is stale,
 * and for some changes the owner is notified as well.
 */
#include "table/columns.h"

#include <utility>

#include "base/words.h"
#include "platform/controls/edit.h"
#include "platform/gdi/gdi.h"
#include "table/cell_editor.h"
#include "table/cells.h"
#include "table/memory.h"
#include "table/rows.h"

namespace parlotte::table {
namespace {

// Bits outside this mask are ignored in TblSetColumnFlags; a call that names no others succeeds
// and does nothing.
constexpr uint32_t kChangeableColumnFlags = 0xFFFF | COL_FixedFormHeight | COL_IgnoreCase;
constexpr uint32_t kFlagsThatEndEditing =
    COL_Visible | COL_Editable | COL_HiddenText | COL_Selected;
constexpr uint16_t kAllRowHeaderFlags = 0x1F;
constexpr size_t kMaxColumns = 0x7FFF;
constexpr Message kColumnHeaderMessage = WM_USER + 1;

// A gauge length of 6 is stored as 10 and a text length of 6 as 6. Negative lengths become 0 and
// long ones stop at the cell limit.
int StoredMaxLength(CellType type, int length) {
  return std::clamp(length + (type == CellType::kGauge ? kGaugeHeaderSize : 0), 0, kTblMaxCellSize);
}

// 7 becomes 8, and 8 stays 8.
int RoundUpToEven(int value) { return value + value % 2; }

bool MayUseFormPositions(const TableInstance& table) {
  return table.isFormView() && table.Has(TBL_Flag_MovableFields);
}

// Outside the table, form positions count from below the navigation bar.
POINT FormOrigin(const TableInstance& table) {
  TableMetrics metrics;
  table.view()->AddMetrics(metrics);
  return {0, metrics.headerHeight};
}

}  // namespace

// The column enters the two lists as the last step, so a failure leaves both as they were. While
// its window is being created COLUMNWNDPROC therefore finds no column for it.
ColumnPtr AddColumn(TableInstance& table, const TableColumnDesc& description) {
  auto column = std::make_shared<Column>(Column{description});
  column->index = static_cast<int>(table.columns.size());
  column->width = std::max(column->width, table.metrics.charWidth);
  column->maxLength = StoredMaxLength(column->cellType, column->maxLength);
  // At least one byte is asked for, even when the column has no button data.
  const auto roomFor = static_cast<uint32_t>(std::max<size_t>(column->buttonData.size(), 1));
  column->buttonBlock = std::make_shared<TableBlock>(TblGlobalAlloc(table, roomFor));
  if (!*column->buttonBlock) return nullptr;
  // At the limit no window is made, and the test below reports it just like a window that could
  // not be created.
  if (table.columns.size() < kMaxColumns) {
    column->window =
        CreateWindow({.className = CompanionClass(GetClassName(table.window), kColumnClassSuffix),
                      .style = WS_CHILD,
                      .parent = table.window,
                      .id = column->id()});
  }
  if (column->window == HWND{}) {
    TblNotifyParent(table, TBN_OutOfMemory);
    return nullptr;
  }
  table.columns.push_back(column);
  table.order.push_back(column);
  return column;
}

bool TblCreateColumn(TableInstance& table, int position, TableColumnDesc description) {
  // A length of 0 means that the width serves as the length.
  if (description.maxLength == 0) description.maxLength = description.width;
  const ColumnPtr column = AddColumn(table, description);
  if (!column) return false;
  if (table.Has(TBL_Flag_Refetchable)) {  // So that the owner gets to fill the new cells.
    for (int row : table.rows.DiscardableRows()) {
      // Rows in the middle of a fetch and the row under the editor keep their data, as code
      // further up is still working with them.
      const bool isInUse = std::ranges::count(table.rowsBeingFetched, row) > 0 ||
                           (table.focusColumn && row == table.focusRow);
      if (!isInUse) DropRowData(table, row);
    }
  }
  // The new column is already last, so a false answer for an unmoved column is no failure.
  // TblMoveColumn tells the view only about a real move, hence the notice below.
  TblMoveColumn(table, *column, position);
  table.view()->Notify(Change::kLayout);
  return true;
}

void DestroyColumns(TableInstance& table) {
  TblEndEditor(table);
  // Destroying a window runs the owner's code through WM_DESTROY, so the loop walks a copy. The
  // lists are cleared afterwards because COLUMNWNDPROC must still find the column to handle that
  // message.
  for (const ColumnPtr& column : std::vector(table.columns)) {
    DestroyWindow(column->buttonClip);
    DestroyWindow(column->window);
  }
  table.columns.clear();
  table.order.clear();
}

// False covers a refusal as well as a move that changes nothing. Locked places cannot be a target.
bool TblMoveColumn(TableInstance& table, const Column& column, int position) {
  const int last = static_cast<int>(table.order.size()) - 1;
  if (position < 0 || position > last) position = last;
  if (position == table.PositionOf(column) || position < table.lockedColumns) return false;
  if (column.isVisible() && !TblKillEdit(table)) return false;

  // Looked up again because closing the editor may have run the owner's code, which can change the
  // order.
  const int from = table.PositionOf(column);
  if (from < 0 || position >= std::ssize(table.order)) return false;
  const ColumnPtr moved = table.order[from];
  // `position` is the place after the move. With A B C D, moving A to 2 first leaves B C D and
  // then gives B C A D.
  table.order.erase(table.order.begin() + from);
  table.order.insert(table.order.begin() + position, moved);
  table.view()->Notify(Change::kLayout);
  TblNotifyParent(table, TBN_ColumnMoved, column.id());
  return true;
}

bool TblSetColumnWidth(TableInstance& table, Column& column, int width) {
  // Raised to the minimum before the comparison, so a width that ends up the same does not close
  // the editor.
  width = std::max(width, table.metrics.charWidth);
  if (width == column.width || (column.isVisible() && !TblKillEdit(table))) return false;
  column.width = width;
  table.view()->Notify(Change::kLayout);
  TblNotifyParent(table, TBN_ColumnSized, column.id());
  return true;
}

void TblSetColumnMaxLength(TableInstance& table, Column& column, int length) {
  column.maxLength = StoredMaxLength(column.cellType, length);
  // An open editor has its own limit, which has to follow. Text already stored is not shortened.
  if (column.id() != table.focusColumn) return;
  SendMessage(table.editor.window, EM_LIMITTEXT, static_cast<WParam>(column.maxLength));
}

bool TblSetColumnFlags(TableInstance& table, Column& column, uint32_t mask, bool set) {
  // Keeps just the bits that would really change. With flags 0010 and mask 0110, setting leaves
  // 0100 and clearing leaves 0010.
  const uint32_t changed = mask & kChangeableColumnFlags & (set ? ~column.flags : column.flags);
  if (changed == 0) return true;
  if ((changed & kFlagsThatEndEditing) && !TblKillEdit(table)) return false;
  SetBits(column.flags, changed, set);
  table.view()->Notify(Change::kLayout);
  if (changed & COL_Selected) {
    TblNotifyParent(table, set ? TBN_ColumnSelected : TBN_ColumnDeselected, column.id());
  }
  return true;
}

bool TblSetLockedColumns(TableInstance& table, int count) {
  if (count == table.lockedColumns) return true;
  if (count < 0 || !TblKillEdit(table)) return false;
  table.lockedColumns = count;
  table.view()->Notify(Change::kLayout);
  return true;
}

bool TblSelectColumnClick(TableInstance& table, Column& column) {
  const bool keepsOthers = RowSelection::FromKeys().keepsOthers;
  // With Ctrl or Shift the click toggles the column; a plain click selects it in any case.
  const bool select = !keepsOthers || !column.Has(COL_Selected);
  if (table.isLive() && !LeaveAllRows(table)) return false;
  TblSetFocusMark(table, false);
  // This also clears the clicked column's own flag, so the call below sees a change and notifies
  // the owner.
  if (!keepsOthers) TblClearSelection(table, TableSelection::kBoth);
  return TblSetColumnFlags(table, column, COL_Selected, select);
}

bool TblColumnHeaderClick(TableInstance& table, const ColumnPtr& column) {
  // The owner counts columns from 1, and 0 stands for the row header.
  const int position = column ? table.PositionOf(*column) + 1 : 0;
  if (table.hooks.columnHeader) return table.hooks.columnHeader(table.window, position);
  return !!SendMessage(GetParent(table.window), kColumnHeaderMessage, GetDlgCtrlID(table.window),
                       MakeLong(Raw(table.window), LowWord(position)));
}

bool TblSetColumnFormPos(TableInstance& table, Column& column, POINT position) {
  if (!MayUseFormPositions(table)) return false;
  // Stored with the origin added: with a header height of 30, (10, 5) is kept as (10, 35).
  // TblGetColumnFormPos subtracts the origin again.
  column.formPos = position + FormOrigin(table);
  column.flags |= COL_HasFormPos;
  table.formPositionsChanged = true;
  table.view()->Notify(Change::kLayout);
  return true;
}

POINT TblGetColumnFormPos(const TableInstance& table, const Column& column) {
  if (!MayUseFormPositions(table) || !column.Has(COL_HasFormPos)) return {};
  return column.formPos - FormOrigin(table);
}

bool SetRowHeaderFlags(TableInstance& table, uint16_t mask, bool set) {
  // Worked out on a copy, so that a refused TblKillEdit leaves the real flags alone.
  uint16_t flags = table.rowHeader.flags;
  SetBits(flags, mask & kAllRowHeaderFlags, set);
  if (flags == table.rowHeader.flags) return true;
  if (!TblKillEdit(table)) return false;
  table.rowHeader.flags = flags;
  table.view()->Notify(Change::kLayout);
  return true;
}

bool SetRowHeaderWidth(TableInstance& table, int width) {
  // Closes the editor even when the width stays the same, unlike TblSetColumnWidth.
  if (!TblKillEdit(table)) return false;
  table.rowHeader.width = std::max(width, 0);
  table.view()->Notify(Change::kLayout);
  return true;
}

// Sets the metrics from table.font and does not tell the view; SetTableFont does that. An
// information context is enough, as nothing is drawn.
void MeasureFont(TableInstance& table) {
  const Owned dc(CreateIC());
  SelectObject(dc, table.font);
  const TEXTMETRIC font = GetTextMetrics(dc);
  table.metrics = {.leading = font.tmExternalLeading,
                   .textHeight = std::max(font.tmHeight, 1),
                   .charWidth = RoundUpToEven(std::max(font.tmAveCharWidth, 1)),
                   .rowHeight = RoundUpToEven(2 * kCellTopMargin + font.tmHeight + kLine)};
}

// An empty handle means that the editor could not be closed and the font is unchanged. The earlier
// font is not deleted here.
HFONT SetTableFont(TableInstance& table, HFONT font) {
  if (!TblKillEdit(table)) return {};
  const HFONT previous = std::exchange(table.font, font);
  MeasureFont(table);
  if (const auto widthOf = table.hooks.fontWidth) {
    // At least 1, because it is divided by below.
    const int from = std::max(widthOf(previous), 1);
    const int to = widthOf(font);
    for (const ColumnPtr& column : table.columns) {
      // Scales to the nearest whole width by adding half the divisor. A width of 53 going from 7
      // to 8 gives 855 / 14 = 61, where plain division would give 60.
      column->width = std::max((2 * column->width * to + from) / (2 * from), 1);
    }
  }
  table.view()->Notify(Change::kLayout);
  return previous;
}

}  // namespace parlotte::table

/*
 * Turns a table item of the outline into the parameters that a table window is made from, and then
 * ties the window and its columns to their items. Building and connecting both number the columns
 * through NumberColumns, and must agree on the result for each column window to get its own item.
 * Reapplying a template runs both halves on an existing window and recreates the table between
 * them. A query table gets its column descriptions from the query code, and some further steps at
 * the end.
 */
#include "windows/create/table_setup.h"

#include <algorithm>

#include "base/scope.h"
#include "outline/form_units.h"
#include "outline/predicates.h"
#include "platform/user/user.h"
#include "support/formats/input_mask.h"
#include "windows/columns.h"
#include "windows/create/appliers.h"
#include "windows/create/item_link.h"
#include "windows/create/query_columns.h"
#include "windows/design_state.h"
#include "windows/fonts.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/query/query_objects.h"
#include "windows/table_host.h"

namespace parlotte {
namespace {

constexpr int kDesignRows = 10;
constexpr int kFewestRows = 78;
constexpr int kDefaultColumnCells = 12;
constexpr int kDefaultColumnLength = 100;
constexpr size_t kMaxTitleLength = 254;

constexpr uint32_t kCommonFlags = TBL_Flag_RightButtonSelects | TBL_Flag_LimitDiscardable |
                                  TBL_Flag_HScrollByCols | TBL_Flag_GrayedHeaders |
                                  TBL_Flag_ShowWaitCursor | TBL_Flag_DragAutoScroll;
constexpr uint32_t kAdjustableColumns = TBL_Flag_SizableCols | TBL_Flag_MovableCols;

// The columns that a table has from its class are not the designer's to change.
uint32_t TableFlags(const ItemAttributes& table, WindowMode mode) {
  if (mode == WindowMode::kRun) {
    return kCommonFlags | kAdjustableColumns | TBL_Flag_Live |
           (table.IsYes(ItemType::kDiscardable) ? TBL_Flag_Refetchable : 0);
  }
  return kCommonFlags | TBL_Flag_Refetchable |
         (table.IsClassChild() ? 0 : kAdjustableColumns | TBL_Flag_SelectableCols) |
         (WndDesignState().showScrollBars ? TBL_Flag_ShowVScroll : 0);
}

// A query table shows its one row without the browse bar's buttons unless it asks for them.
TableView ViewOf(const ItemAttributes& table) {
  const uint16_t view = table.Choice(ItemType::kView);
  if (view == choice::kTableView) return TableView::kColumns;
  if (view == choice::kToolBarView) return TableView::kSizedForm;
  const bool hasBar = !ItemIsQueryTable(table.item()) || table.IsYes(ItemType::kBrowseBar);
  return hasBar ? TableView::kForm : TableView::kField;
}

uint32_t ColumnFlags(const ItemAttributes& column) {
  const bool visible = column.IsYes(ItemType::kVisible);
  const uint16_t justify = column.Choice(ItemType::kJustify);
  // A hidden column never gets COL_Editable, even if its item says that it is editable.
  return COL_FixedFormHeight | (visible ? COL_Visible : 0) |
         (visible && column.IsYes(ItemType::kEditable) ? COL_Editable : 0) |
         (justify == choice::kJustifyCenter ? COL_CenterJustify : 0) |
         (justify == choice::kJustifyRight ? COL_RightJustify : 0) |
         ColumnFlagsForFormat(static_cast<FormatCode>(column.Choice(ItemType::kFormat)));
}

// The literals of a number's mask do not count against its length.
int ColumnLength(const ItemAttributes& column) {
  // A number of length 10 whose mask holds two literals gets 12. A mask that does not parse adds
  // nothing, and an item without a length counts as 100.
  const int length = column.Number(ItemType::kMaximumDataLength).value_or(kDefaultColumnLength);
  if (column.Choice(ItemType::kDataType) != choice::kNumber) return length;
  const std::optional<InputMask> mask = InputMask::Parse(column.Text(ItemType::kInputMask));
  return length + (mask ? static_cast<int>(mask->LiteralCount()) : 0);
}

// The table scales the width when it is given its font.
TableColumnDesc DescribeColumn(const ItemAttributes& column) {
  const SIZE cell = WndGetFontCell();
  const std::optional<int> inches = column.Inches(ItemType::kColumnWidth);
  // An item without a width gets 12 cells, which is 96 pixels where a font cell is 8 wide.
  return {.width = inches ? WndInchesToPixels(*inches, Axis::kHorizontal, cell)
                          : kDefaultColumnCells * cell.cx,
          .maxLength = ColumnLength(column),
          .flags = ColumnFlags(column),
          .title = column.ShownText(ItemType::kColumnTitle).substr(0, kMaxTitleLength)};
}

struct NumberedColumn {
  ItemAttributes item;
  size_t index;  // Its place in the order of creation, which gives it its id.
};

// In outline order, which is that of the display. Compiled code knows a column by the id that the
// compiler has given it, so a live table creates them in the order of those.
std::vector<NumberedColumn> NumberColumns(const ItemAttributes& table, WindowMode mode) {
  // Both lists hold the columns in outline order and differ only in the index. With ids at offsets
  // 2, 0, 1 from the first column id, byOutline has the indexes 0, 1, 2 and byId has 2, 0, 1.
  std::vector<NumberedColumn> byOutline;
  std::vector<NumberedColumn> byId;
  for (const ItemAttributes& item : table.Contents()) {
    if (item.type() != ItemType::kColumn) continue;
    byOutline.push_back({item, byOutline.size()});
    byId.push_back({item, static_cast<uint16_t>(item.ControlId() - kTblFirstColumnId)});
  }
  // The ids serve only if they are exactly 0 to n-1 in some order. Offsets 0 and 2 for two columns
  // fail, as do duplicates, and the outline order is used instead. WndBuildTableCreateBlock relies
  // on this, since it writes by index into a vector of n entries.
  const bool numbered = std::ranges::is_permutation(byId, byOutline, {}, &NumberedColumn::index,
                                                    &NumberedColumn::index);
  return mode == WindowMode::kRun && numbered ? byId : byOutline;
}

// Finds each column window by its index of creation but gives out the positions in outline order,
// so that columns created in the order of their ids are still displayed as the outline has them.
// It stops at the first index that has no column window.
void WndConnectTableColumns(HWND table) {
  const WindowMode mode = WndData(table).mode;
  int position = 0;
  for (const auto& [item, index] : NumberColumns(ItemAttributes::Of(table), mode)) {
    const HWND column{SendMessage(table, TBM_GetColumnWindow, index).low()};
    if (!WndIsColumn(column)) return;
    WndFindData(column)->item = item.item();
    WndSetupRuntimeData(column);
    SendMessage(column, TBM_SetColumnPos, 0, position++);
    if (mode == WindowMode::kRun) continue;
    WndHooks().design.setShownFlag(column, true);
    if (item.IsMarked()) WndHooks().design.setSelected(column, true, SelectionChange::kNormal);
  }
}

void ConnectQueryTable(HWND table) {
  if (!ItemIsQueryTable(WndGetItem(table))) return;
  QryApplyColumnFormats(table);
  // Formats apply to live and design tables alike; restoring the query object and refreshing its
  // panel are for design only.
  if (WndIsLive(table)) return;
  QryRestoreObject(table);
  WndRefreshQueryPanel(table);
}

}  // namespace

TableCreateParams WndBuildTableCreateBlock(const ItemAttributes& table, WindowMode mode) {
  const std::optional<int> rows = table.Number(ItemType::kMaximumRowsInMemory);
  // A live table keeps at least 78 rows: an item that asks for 50 gets 78, one that asks for 200
  // gets 200, and one without a number passes 0. In design mode the item's number is ignored.
  TableCreateParams params{
      .rowsInMemory = mode == WindowMode::kDesign ? kDesignRows
                      : rows                      ? std::max(*rows, kFewestRows)
                                                  : 0,
      .view = ViewOf(table),
      .flags = TableFlags(table, mode),
      .rowHeaderFlags = TBL_RowHdr_Visible | TBL_RowHdr_MarkEdits,
      .rowHeaderWidth = GetSystemMetrics(SM_CXHTHUMB),
  };
  if (ItemIsQueryTable(table.item())) {
    params.columns = QryBuildTableColumns(table);
    return params;
  }
  const std::vector<NumberedColumn> columns = NumberColumns(table, mode);
  params.columns.resize(columns.size());
  for (const auto& [item, index] : columns) params.columns[index] = DescribeColumn(item);
  return params;
}

bool WndConnectTable(HWND table, const ItemCreateRecord& record) {
  // The table's own item data has to be there before its columns are connected, because that step
  // reads the mode from it.
  if (!WndInitItemData(table, record) || !WndSetupRuntimeData(table)) return false;
  WndAttachTableWindow(table);
  WndConnectTableColumns(table);
  ConnectQueryTable(table);
  return true;
}

bool WndReapplyTemplate(HWND table) {
  const ItemAttributes item = ItemAttributes::Of(table);
  if (!item || !WndIsTableClass(table)) return false;
  const ScopedValue applying(Layer().applyingAttributes, true);
  // The font is read before the table is recreated and given back once the columns are connected,
  // which also makes the table scale the new column widths.
  const HFONT font = WndGetWindowFont(table);
  TableCreateParams params = WndBuildTableCreateBlock(item, WndData(table).mode);
  if (!SendMessage(table, TBM_Recreate, 0, &params)) return false;

  WndAttachTableWindow(table);
  WndConnectTableColumns(table);
  SendMessage(table, WM_SETFONT, font);
  ConnectQueryTable(table);
  if (ItemIsQueryTable(item.item())) QryApplyTableLook(table);
  InvalidateRect(table);
  if (!WndIsLive(table)) WndHooks().design.applySampleText(table);
  return true;
}

}  // namespace parlotte

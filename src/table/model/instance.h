// Everything that one table knows.
//
// Any hook or notification may reset, rebuild or destroy the table. So the table, its columns and
// its view are shared with whoever is using them, and a destroyed table is still a valid one that
// has no columns, rows or hooks.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/user.h"
#include "table/model/blocks.h"
#include "table/model/row_store.h"
#include "table/model/view.h"
#include "table/table.h"

namespace parlotte::table {

// The thickness of every line, and the room above a cell's text.
inline constexpr int kLine = 1;
inline constexpr int kCellTopMargin = 2 * kLine;

// In a TableFocusMove, and as the row of TBM_Scroll.
inline constexpr int kNoRow = -1;

struct Column : TableColumnDesc {
  int index = 0;  // In the order of creation.
  HWND window{};
  int formHeight = 0;
  HWND buttonClip{};  // Holds the radio buttons or the check box in the form views.
  std::shared_ptr<TableBlock> buttonBlock{};  // Room for the button data.

  ColumnId id() const { return static_cast<ColumnId>(kTblFirstColumnId + index); }
  bool Has(uint32_t mask) const { return flags & mask; }
  bool isVisible() const { return Has(COL_Visible); }
  bool takesFocus() const { return isVisible() && Has(COL_Editable); }
};
using ColumnPtr = std::shared_ptr<Column>;

struct FontMetrics {
  int leading = 0;
  int textHeight = 0;
  int charWidth = 2;
  int rowHeight = 2;
};

struct RowHeader {
  uint16_t flags = 0;
  int width = 0;
  ColumnId column = kTblNoColumn;
  std::string title{};

  bool Has(uint16_t mask) const { return flags & mask; }
  int shownWidth() const { return Has(TBL_RowHdr_Visible) ? width : 0; }
};

struct PaneRows {
  explicit PaneRows(TablePane pane = TablePane::kNormal)
      : min(FirstRowOf(pane)), max(min - 1), top(min), lastFocusRow(min) {}

  bool empty() const { return max < min; }
  bool Contains(int position) const { return position >= min && position <= max; }

  int min;
  int max;
  int top;  // An ordinal among the visible rows.
  int lastFocusRow;
};

// A range whose end is found by fetching.
struct DynamicRange {
  int lastFetched = -1;
};

struct CellEditor {
  HWND window{};
  HWND clip{};
  bool wasTyped = false;  // The user has changed the text.
  bool wasSet = false;    // A message has.
  bool isBeingSet = false;
  std::optional<uint32_t> clickTime{};  // Of the click that opened it, until the next one.
  POINT clickPoint{};
};

// What the owner may ask about while the focus is on its way.
struct FocusChange {
  ColumnId oldColumn = 0;
  ColumnId newColumn = 0;
  int newRow = 0;  // A number, as is savedRow.
  std::optional<int> savedRow{};
  HWND otherWindow{};
};

struct TableInstance {
  bool Has(uint32_t mask) const { return flags & mask; }
  bool isLive() const { return Has(TBL_Flag_Live); }
  bool exists() const { return IsWindow(window); }
  bool isFormView() const { return viewKind == TableView::kForm || viewKind == TableView::kField; }
  std::shared_ptr<View> view() const { return currentView; }
  PaneRows& pane(TablePane which) { return panes[which == TablePane::kSplit]; }
  const PaneRows& pane(TablePane which) const { return panes[which == TablePane::kSplit]; }
  bool RowHas(int position, uint16_t mask) const { return rows.Flags(position) & mask; }

  // By id or creation index; null if there is no such column.
  ColumnPtr FindColumn(ColumnId id) const;
  ColumnPtr FindColumn(HWND columnWindow) const;
  ColumnPtr FocusColumn() const { return focusColumn ? FindColumn(focusColumn) : nullptr; }
  int PositionOf(const Column& column) const;  // In `order`, or -1.
  std::vector<ColumnPtr> VisibleColumns() const;
  // Whether a window is the table or lies in it.
  bool Owns(HWND other) const { return other == window || IsChild(window, other); }

  HWND window{};
  TableHooks hooks;
  uint32_t flags = 0;
  uint16_t userWord = 0;
  char overflowChar = 0;
  HFONT font{};
  FontMetrics metrics;
  RowHeader rowHeader;
  TableView viewKind = TableView::kNone;
  std::shared_ptr<View> currentView = std::make_shared<View>();

  std::vector<ColumnPtr> columns;  // In the order of creation.
  std::vector<ColumnPtr> order;    // As they are shown.
  int lockedColumns = 0;
  bool formPositionsChanged = false;

  // All rows here are positions unless they are said to be numbers.
  bool hasRowStore = false;
  int rowsInMemory = 0;
  RowStore rows;
  RowStoreBlocks storeBlocks;
  std::array<PaneRows, 2> panes{PaneRows(TablePane::kNormal), PaneRows(TablePane::kSplit)};
  std::optional<int> splitRows;  // As many as were asked for, if there is a split pane.
  std::optional<DynamicRange> dynamicRange;
  int contextRow = 0;
  std::vector<int> rowsBeingFetched;
  std::vector<int> deferredRows;  // Numbers.

  int focusRow = 0;
  ColumnId focusColumn = 0;
  bool showsFocusMark = false;
  CellEditor editor;
  FocusChange focusChange;
  ValidateResult lastValidation = ValidateResult::kRefuse;

  bool isPainting = false;
  bool isMuted = false;
  bool isKillingEdit = false;
  bool isClickOutsideRows = false;
};
using TablePtr = std::shared_ptr<TableInstance>;

// The table that is, or contains, this window.
TablePtr FindTable(HWND window);

// The name of a companion class of a table class, such as its columns'.
std::string CompanionClass(std::string_view tableClass, std::string_view suffix);
inline constexpr std::string_view kColumnClassSuffix = ":Column";
inline constexpr std::string_view kCellFocusClassSuffix = ":Long";
inline constexpr std::string_view kListClipClassSuffix = ":ListClip";
inline constexpr std::string_view kFormClipClassSuffix = ":FormClip";

// Tells the owner. An argument of 0 is a row or no column, as the code has it.
void TblNotifyParent(TableInstance& table, TableNotification code, int argument = 0);
inline ColumnId IdOf(const ColumnPtr& column) { return column ? column->id() : 0; }

// Offers a message of the table or of a column to the owner's filter.
std::optional<LResult> OfferToFilter(TableInstance& table, const MSG& message);
LResult TblDefaultProc(TableInstance& table, Message message, WParam wParam, LParam lParam);

template <typename Bits>
void SetBits(Bits& bits, std::type_identity_t<Bits> mask, bool set) {
  bits = static_cast<Bits>(set ? bits | mask : bits & ~mask);
}

}  // namespace parlotte::table

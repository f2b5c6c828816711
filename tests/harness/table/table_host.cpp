/*
 * Holds one table window on a test desktop, drives it by messages and records what its hooks are
 * told. The hooks are free functions that get no host, so they find it through theHost, which
 * allows one TableHost at a time. They run onAnyHook first and then ask the test's callback, if
 * there is one, for the answer. Create has to come before the methods that send messages, since it
 * makes the table and installs the hooks.
 */
#include "harness/table/table_host.h"

#include <algorithm>

#include "support/controls3d/controls3d.h"

namespace parlotte {
namespace {

constexpr int kColumnWidth = 100;
TableHost* theHost = nullptr;

void RunAnyHook() {
  // Runs a copy, so that the action may clear or replace onAnyHook while it is running.
  if (const auto action = theHost->onAnyHook) action();
}

LResult Notify(HWND, TableNotification code, uint16_t) {
  theHost->notifications.push_back(code);
  RunAnyHook();
  return 0;
}

FetchResult Fetch(HWND, int32_t row) {
  theHost->fetchedRows.push_back(row);
  RunAnyHook();
  // Without a callback the row counts as fetched, with no cell text set here.
  return theHost->onFetch ? theHost->onFetch(row) : FetchResult::kFetched;
}

ValidateResult Validate(HWND, const TableFocusMove& move) {
  RunAnyHook();
  return theHost->onValidate ? theHost->onValidate(move) : ValidateResult::kAccept;
}

}  // namespace

TableCreateParams TableHost::ThreeColumns(uint32_t flags) {
  constexpr uint32_t kShown = COL_Visible | COL_FixedFormHeight;
  return {.flags = flags | TBL_Flag_Live | TBL_Flag_GrayedHeaders,
          .rowHeaderFlags = TBL_RowHdr_Visible | TBL_RowHdr_MarkEdits,
          .rowHeaderWidth = 17,
          .columns = {{kColumnWidth, 20, kShown | COL_Editable, CellType::kText, "Name"},
                      {kColumnWidth, 20, kShown | COL_RightJustify, CellType::kText, "Code"},
                      {kColumnWidth, 20, kShown | COL_Editable, CellType::kText, "City"}}};
}

TableHost::TableHost() {
  theHost = this;
  if (!GetClassInfo(k3dDialogClass)) Register3dControls();
  TblRegisterClasses(kTableClass);
  RegisterClass({"Test:Frame", DefWindowProc, 0, GetSysColorBrush(COLOR_BTNFACE)});
  frame = CreateWindow({.className = "Test:Frame",
                        .text = "Table",
                        .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                        .cx = 480,
                        .cy = 360});
}

TableHost::~TableHost() {
  // Cleared first, so that hooks called while the windows are destroyed do not run the test's
  // code. Those hooks still use theHost, which is why it is reset last.
  onAnyHook = nullptr;
  onValidate = nullptr;
  DestroyWindow(frame);
  theHost = nullptr;
}

void TableHost::Create(const TableCreateParams& params) {
  DestroyWindow(table);
  table = CreateWindow({.className = kTableClass,
                        .style = WS_CHILD | WS_VISIBLE | WS_BORDER,
                        .x = 10,
                        .y = 10,
                        .cx = 440,
                        .cy = 300,
                        .parent = frame,
                        .param = &params});
  // Set once the window exists, so what happens during creation is not recorded. Notifications
  // caused by the focus change and the pump are dropped below; fetchedRows is kept.
  hooks() = {.notify = Notify, .fetchRow = Fetch, .validate = Validate};
  SetFocus(table);
  desktop.Pump();
  notifications.clear();
}

int TableHost::Send(Message message, WParam wParam, LParam lParam) const {
  return SendMessage(table, message, wParam, lParam).number();
}

HWND TableHost::Column(int index) const {
  return static_cast<HWND>(Send(TBM_GetColumnWindow, static_cast<WParam>(index)));
}

void TableHost::ServeRows(int count) {
  onFetch = [this, count](int row) {
    // With a count of 3, rows 0 to 2 are served and row 3 is refused.
    if (row >= count) return FetchResult::kNoRow;
    // The columns are counted anew for each row, so columns added later get text too.
    for (int i = 0; i < Send(TBM_QueryColumnCount); ++i) {
      const std::string text = "r" + std::to_string(row) + "c" + std::to_string(i);
      SendMessage(Column(i), TBM_SetCellText, 0, text);
    }
    return FetchResult::kFetched;
  };
}

void TableHost::Fill(int count) {
  ServeRows(count);
  // Both ends belong to the range: 5 rows make it 0 to 4.
  Send(TBM_SetRange, 0, POINT{0, count - 1});
  desktop.Pump();
}

bool TableHost::SetText(int row, int column, std::string_view text) const {
  // TBM_SetCellText is given no row, so the fetch before it has to choose one; if that does not
  // return 1, no text is sent.
  return Send(TBM_FetchRow, 0, row) == 1 && SendMessage(Column(column), TBM_SetCellText, 0, text);
}

std::string TableHost::Text(int row, int column) const {
  TableCell cell{row, static_cast<ColumnId>(column)};
  Send(TBM_GetRowCellText, 0, &cell);
  return cell.contents;
}

std::vector<int> TableHost::RowsWith(uint16_t flags) const {
  std::vector<int> rows;
  // Each hit leaves its row in search, and the next message goes on from there until one returns
  // zero.
  for (TableRowSearch search{kTblBeforeRows, flags}; Send(TBM_FindNextRow, 0, &search);) {
    rows.push_back(search.row);
  }
  return rows;
}

TableFocus TableHost::Focus() const {
  TableFocus focus;
  Send(TBM_QueryFocus, 0, &focus);
  return focus;
}

TableScrollState TableHost::Scroll(TablePane pane) const {
  TableScrollState state;
  Send(TBM_QueryScroll, static_cast<WParam>(pane), &state);
  return state;
}

TableMetrics TableHost::Metrics() const {
  TableMetrics metrics;
  Send(TBM_QueryMetrics, 0, &metrics);
  return metrics;
}

int TableHost::Count(TableNotification code) const {
  return static_cast<int>(std::ranges::count(notifications, code));
}

// Aims three quarters across the column and halfway down the line, so every column must be
// kColumnWidth wide. Column 1 gives 100 + 75 = 175 past the row header. With a header of 20 and
// rows of 16, line -1 gives 20 - 16 + 8 = 12, which is inside the header.
POINT TableHost::CellPoint(int line, int column) const {
  const TableMetrics metrics = Metrics();
  return At(Send(TBM_QueryRowHeaderWidth) + column * kColumnWidth + kColumnWidth * 3 / 4,
            metrics.headerHeight + line * metrics.rowHeight + metrics.rowHeight / 2);
}

}  // namespace parlotte

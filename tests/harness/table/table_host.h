// A window with a table in it, driven directly, and a record of what the table tells its owner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "harness/platform/desktop.h"
#include "table/table.h"

namespace parlotte {

class TableHost {
 public:
  static constexpr std::string_view kTableClass = "Test:Table";

  // A live table with a row header, the editable columns Name and City, and Code between them.
  static TableCreateParams ThreeColumns(uint32_t flags = 0);

  TableHost();
  ~TableHost();

  void Create(const TableCreateParams& params = ThreeColumns());
  int Send(Message message, WParam wParam = 0, LParam lParam = {}) const;
  HWND Column(int index) const;
  TableHooks& hooks() const { return *TblHooks(table); }

  // Serves `count` rows, whose cells read "r3c0" and so on, without setting the range.
  void ServeRows(int count);
  void Fill(int count);
  bool SetText(int row, int column, std::string_view text) const;
  std::string Text(int row, int column) const;
  bool RowHas(int row, uint16_t flags) const { return Send(TBM_QueryRowFlags, flags, row); }
  std::vector<int> RowsWith(uint16_t flags) const;
  TableFocus Focus() const;
  TableScrollState Scroll(TablePane pane = TablePane::kNormal) const;
  TableMetrics Metrics() const;
  int Count(TableNotification code) const;

  // Points on the screen, while nothing is scrolled. Line -1 is that of the titles.
  POINT At(int x, int y) const { return ClientToScreen(table, POINT{x, y}); }
  POINT CellPoint(int line, int column) const;

  TestDesktop desktop;
  HWND frame{};
  HWND table{};
  std::vector<TableNotification> notifications;
  std::vector<int> fetchedRows;
  std::function<FetchResult(int row)> onFetch;
  std::function<ValidateResult(const TableFocusMove&)> onValidate;
  // Runs in every fetch, validation and notification.
  std::function<void()> onAnyHook;
};

}  // namespace parlotte

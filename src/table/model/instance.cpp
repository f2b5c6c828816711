/*
 * Finds tables and columns from windows and ids, and passes notifications and messages to the
 * owner's hooks. Where a hook is unset, a notification goes to the parent window and a message to
 * the default procedure. Lookups return shared pointers, so what they find outlives a hook that
 * drops it.
 */
#include "table/model/instance.h"

#include "base/words.h"
#include "platform/gdi/draw.h"

namespace parlotte::table {

void View::Paint(HDC dc, const RECT& area, HBRUSH background) { FillRect(dc, area, background); }

ColumnPtr TableInstance::FindColumn(ColumnId id) const {
  // Clearing the base bits lets an id and a creation index find the same column. So 0 finds the
  // first column, not none, and FocusColumn has to test for 0 beforehand.
  const size_t index = id & ~kTblFirstColumnId;
  return index < columns.size() ? columns[index] : nullptr;
}

ColumnPtr TableInstance::FindColumn(HWND columnWindow) const {
  const ColumnPtr column = FindColumn(GetDlgCtrlID(columnWindow));
  // Another child window's control id may happen to match a column, so the window must match too.
  return column && column->window == columnWindow ? column : nullptr;
}

int TableInstance::PositionOf(const Column& column) const {
  const auto place = std::ranges::find(order, &column, &ColumnPtr::get);
  return place == order.end() ? -1 : static_cast<int>(place - order.begin());
}

std::vector<ColumnPtr> TableInstance::VisibleColumns() const {
  std::vector<ColumnPtr> visible = order;
  std::erase_if(visible, [](const ColumnPtr& column) { return !column->isVisible(); });
  return visible;
}

TablePtr FindTable(HWND window) {
  for (; window != HWND{}; window = GetParent(window)) {
    if (const TablePtr* table = WindowAttachment<TablePtr>(window)) return *table;
  }
  return nullptr;
}

std::string CompanionClass(std::string_view tableClass, std::string_view suffix) {
  constexpr size_t kBaseLength = 10;
  return std::string(tableClass.substr(0, kBaseLength)).append(suffix);
}

void TblNotifyParent(TableInstance& table, TableNotification code, int argument) {
  if (table.isMuted || !table.exists()) return;
  const bool isRow = code == TBN_FocusRowChanged || code == TBN_RowDataDropped;
  // A 0 stays row 0 for the two row codes but becomes kTblNoColumn for the others.
  const auto word = static_cast<uint16_t>(isRow || argument != 0 ? argument : kTblNoColumn);
  if (table.hooks.notify) {
    table.hooks.notify(table.window, code, word);
  } else {
    SendMessage(GetParent(table.window), WM_COMMAND, word, MakeLong(Raw(table.window), code));
  }
}

std::optional<LResult> OfferToFilter(TableInstance& table, const MSG& message) {
  // This is a copy, so it lasts through the call even if the filter resets the hooks.
  const auto filter = table.isLive() ? table.hooks.liveFilter : table.hooks.designFilter;
  if (!filter) return std::nullopt;
  if (const auto answer = filter(message)) return answer;
  // With its window gone the message counts as answered, so that the caller stops handling it.
  if (!IsWindow(message.hwnd)) return LResult{};
  return std::nullopt;
}

LResult TblDefaultProc(TableInstance& table, Message message, WParam wParam, LParam lParam) {
  const auto procedure = table.hooks.defaultProc ? table.hooks.defaultProc : TblDefWindowProc;
  return procedure(table.window, message, wParam, lParam);
}

}  // namespace parlotte::table

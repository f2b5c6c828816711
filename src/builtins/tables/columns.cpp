#include "builtins/tables/columns.h"

#include <algorithm>

#include "builtins/binding.h"
#include "builtins/strings.h"
#include "builtins/tables/rows.h"
#include "builtins/windows/form_units.h"
#include "platform/user/user.h"
#include "windows/columns.h"
#include "windows/fonts.h"
#include "windows/formats/field_conversion.h"

namespace parlotte {
namespace {

constexpr int kNoColumn = -1;

enum ColumnKey : uint16_t { COL_GetID = 0, COL_GetPos = 1 };

bool IsColumn(HWND window) { return TblGetWindowKind(window) == TableWindowKind::kColumn; }

HWND ColumnAt(HWND table, int position) {
  if (position < 1) return {};
  return TblColumnById(table, TblSend(table, TBM_GetColumnId, position - 1).number() + 1);
}

HWND VexTblGetColumnWindow(HWND table, int number, ColumnKey key) {
  if (key == COL_GetID) return TblColumnById(table, number);
  return key == COL_GetPos ? ColumnAt(table, number) : HWND{};
}

int VexTblQueryColumnID(HWND column) {
  return IsColumn(column) ? GetDlgCtrlID(column) - kTblFirstColumnId + 1 : kNoColumn;
}

int VexTblQueryColumnPos(HWND column) {
  return IsColumn(column) ? SendMessage(column, TBM_QueryColumnPos).number() + 1 : kNoColumn;
}

bool VexTblSetColumnPos(HWND column, int position) {
  return static_cast<bool>(TblSendToColumn(column, TBM_SetColumnPos, 0, position - 1));
}

bool VexTblSetColumnFlags(HWND column, uint32_t flags, bool on) {
  return static_cast<bool>(TblSendToColumn(column, TBM_SetColumnFlags, on, flags));
}

bool VexTblQueryColumnFlags(HWND column, uint32_t flags) {
  return static_cast<bool>(TblSendToColumn(column, TBM_QueryColumnFlags, 0, flags));
}

bool VexTblSetColumnTitle(HWND column, std::string_view title) {
  if (!IsColumn(column)) return false;
  SetWindowText(column, title);
  return true;
}

size_t VexTblGetColumnTitle(HWND column, StringRef& title, int maxLength) {
  const std::string text = IsColumn(column) ? GetWindowText(column) : "";
  title = StringRef(text.substr(0, std::max(maxLength, 0)));
  return title.text().size();
}

bool VexTblSetColumnText(HWND table, uint16_t id, std::string_view text) {
  const HWND column = TblColumnById(table, id);
  return column && SetColumnText(column, text);
}

bool VexTblGetColumnText(HWND table, uint16_t id, StringRef& text) {
  const HWND column = TblColumnById(table, id);
  if (!column) return false;
  text = StringRef(ColumnText(column));
  return true;
}

bool VexTblSetCellTextColor(HWND column, uint32_t color, bool discardable) {
  return static_cast<bool>(TblSendToColumn(column, TBM_SetCellTextColor, discardable, color));
}

int WidthInPixels(HWND table, const NumberValue& width) {
  return FormUnitsToPixels(width, Axis::kHorizontal, WndGetFormCell(table));
}

bool VexTblSetColumnWidth(HWND column, const NumberValue& width) {
  return IsColumn(column) &&
         SendMessage(column, TBM_SetColumnWidth, 0, WidthInPixels(GetParent(column), width));
}

bool VexTblQueryColumnWidth(HWND column, NumberValue& width) {
  const int pixels = IsColumn(column) ? ColumnWidth(column) : 0;
  if (pixels == 0) return false;
  width = PixelsToFormUnits(pixels, Axis::kHorizontal, WndGetFormCell(GetParent(column)));
  return true;
}

bool VexTblSetLockedColumns(HWND table, int count) {
  return static_cast<bool>(TblSend(table, TBM_SetLockedColumns, count));
}

int VexTblQueryLockedColumns(HWND table) { return TblSend(table, TBM_QueryLockedColumns).number(); }

}  // namespace

int TblColumnCount(HWND table) { return TblSend(table, TBM_QueryColumnCount).number(); }

HWND TblColumnById(HWND table, int id) {
  if (id < 1 || id > TblColumnCount(table)) return {};
  return HWND{SendMessage(table, TBM_GetColumnWindow, id - 1).low()};
}

std::vector<HWND> TblColumnsInOrder(HWND table) {
  std::vector<HWND> columns(TblColumnCount(table));
  int position = 0;
  for (HWND& column : columns) column = ColumnAt(table, ++position);
  return columns;
}

bool TblIsRunTimeColumn(HWND column) {
  return VexTblQueryColumnFlags(column, COL_CreatedAtRunTime);
}

NumberValue TblCellNumber(HWND column) {
  const std::string text = ColumnText(column);
  if (TblIsRunTimeColumn(column)) return VexStrToNumber(text);
  return FieldTextToNumber(column, text, /*report=*/false).value_or(NumberValue());
}

NumberValue TblCellDate(HWND column) {
  const std::string text = ColumnText(column);
  if (TblIsRunTimeColumn(column)) return VexStrToDate(text);
  return FieldTextToDate(column, text, /*report=*/false).value_or(NumberValue());
}

int VexTblCreateColumn(HWND table, uint16_t position, const NumberValue& width, int maxLength,
                       std::string_view title) {
  TableColumnDesc column{.width = WidthInPixels(table, width),
                         .maxLength = maxLength,
                         .flags = COL_Visible | COL_Editable | COL_CreatedAtRunTime,
                         .title = std::string(title)};
  return TblSend(table, TBM_CreateColumn, position - 1, &column) ? TblColumnCount(table)
                                                                 : kNoColumn;
}

bool VexTblDestroyColumns(HWND table) {
  if (!std::ranges::all_of(TblColumnsInOrder(table), TblIsRunTimeColumn)) return false;
  if (!TblSend(table, TBM_DestroyColumns)) return false;
  InvalidateRect(table);
  return true;
}

BuiltinFamily TableColumnBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexTblGetColumnWindow),    PARLOTTE_BUILTIN(VexTblQueryColumnID),
      PARLOTTE_BUILTIN(VexTblQueryColumnPos),     PARLOTTE_BUILTIN(VexTblSetColumnPos),
      PARLOTTE_BUILTIN(VexTblSetColumnFlags),     PARLOTTE_BUILTIN(VexTblQueryColumnFlags),
      PARLOTTE_BUILTIN(VexTblSetColumnTitle),     PARLOTTE_BUILTIN(VexTblGetColumnTitle),
      PARLOTTE_BUILTIN(VexTblSetColumnText),      PARLOTTE_BUILTIN(VexTblGetColumnText),
      PARLOTTE_BUILTIN(VexTblSetCellTextColor),   PARLOTTE_BUILTIN(VexTblSetColumnWidth),
      PARLOTTE_BUILTIN(VexTblQueryColumnWidth),   PARLOTTE_BUILTIN(VexTblSetLockedColumns),
      PARLOTTE_BUILTIN(VexTblQueryLockedColumns), PARLOTTE_BUILTIN(VexTblCreateColumn),
      PARLOTTE_BUILTIN(VexTblDestroyColumns),
  };
}

}  // namespace parlotte

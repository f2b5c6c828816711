// The built-ins by which a query or report tool finds the tables near its window (the "sources"),
// their columns (the "fields") and the values in them.

#include "builtins/binding.h"
#include "builtins/string_arrays.h"
#include "builtins/tables/columns.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"
#include "table/table.h"
#include "windows/columns.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr uint16_t DATA_TableSources = 1;

constexpr uint16_t DATA_NumberFields = 1;
constexpr uint16_t DATA_StringFields = 2;
constexpr uint16_t DATA_DateTimeFields = 4;
constexpr uint16_t kAllFields = DATA_NumberFields | DATA_StringFields | DATA_DateTimeFields;

// The top-level window or MDI child that holds a window, with its frame.
HWND DocumentOf(HWND window) {
  while (WndIsChildStyle(window) && !WndIsMdiChild(window)) window = GetParent(window);
  return window;
}

std::vector<HWND> SourcesNear(HWND window) {
  const HWND document = DocumentOf(window);
  std::vector<HWND> sources;
  for (const HWND container : {WndGetToolBar(document), WndInnerWindow(document)}) {
    if (WndIsTableClass(container)) sources.push_back(container);
    if (!WndIsFormClass(container)) continue;
    for (const HWND child : ChildWindows(container)) {
      if (WndIsTableClass(child)) sources.push_back(child);
    }
  }
  std::erase(sources, window);
  return sources;
}

uint16_t KindOfField(HWND column) {
  switch (WndData(column).field.dataType) {
    case FieldDataType::kNumber: return DATA_NumberFields;
    case FieldDataType::kDateTime: return DATA_DateTimeFields;
    default: return DATA_StringFields;
  }
}

std::vector<HWND> FieldsOf(HWND table, uint16_t kinds) {
  std::vector<HWND> fields = ChildWindows(table);
  std::erase_if(fields,
                [&](HWND child) { return !WndIsColumn(child) || !(KindOfField(child) & kinds); });
  return fields;
}

size_t ListNames(const std::vector<HWND>& windows, HARRAY array) {
  std::vector<std::string> names;
  for (const HWND window : windows) names.push_back(WndGetItemNameText(window));
  std::erase(names, "");
  return ArrFillWithStrings(array, names) ? names.size() : 0;
}

HWND FindByName(const std::vector<HWND>& windows, std::string_view name) {
  for (const HWND window : windows) {
    if (!name.empty() && WndGetItemNameText(window) == name) return window;
  }
  return {};
}

size_t VexDataQuerySources(HWND window, uint16_t kinds, HARRAY names) {
  return ListNames(kinds & DATA_TableSources ? SourcesNear(window) : std::vector<HWND>(), names);
}

size_t VexDataQueryFields(HWND table, uint16_t kinds, HARRAY names) {
  return WndIsTableClass(table) ? ListNames(FieldsOf(table, kinds), names) : 0;
}

HWND VexDataGetSourceWindow(HWND window, std::string_view name) {
  return FindByName(SourcesNear(window), name);
}

HWND VexDataGetFieldWindow(HWND table, std::string_view name) {
  return FindByName(FieldsOf(table, kAllFields), name);
}

// Visits the rows that are neither hidden nor marked as deleted, until `visit` returns false, and
// counts them. The context row is the same afterwards.
template <typename Visit>
int32_t VisitRows(HWND table, Visit visit) {
  const LResult context = SendMessage(table, TBM_QueryContext);
  TableRowSearch search{.row = kTblBeforeRows, .refused = ROW_Hidden | ROW_MarkDeleted};
  int32_t count = 0;
  while (SendMessage(table, TBM_FindNextRow, 0, &search) && visit(search.row, count)) ++count;
  SendMessage(table, TBM_SetContextOnly, 0, context);
  return count;
}

int32_t VexDataQueryFieldExtent(HWND column, std::string_view /*name*/) {
  return WndIsColumn(column) ? VisitRows(GetParent(column), [](int, int32_t) { return true; }) : 0;
}

// A text that is no value of the class gives NULL.
Value CellValue(HWND column, ValueClass valueClass) {
  if (valueClass == ValueClass::kString) return Value(StringRef(ColumnText(column)));
  return Value(valueClass == ValueClass::kNumber ? TblCellNumber(column) : TblCellDate(column));
}

int32_t VexDataGetFieldData(HWND column, HARRAY values) {
  const ValueClass kind = ArrGetInfo(values).value_or(ArrayInfo{}).kind;
  const bool canHoldCells =
      kind == ValueClass::kNumber || kind == ValueClass::kString || kind == ValueClass::kDateTime;
  if (!WndIsColumn(column) || !WndIsLive(column) || !canHoldCells) return 0;

  const HWND table = GetParent(column);
  const int32_t count = VisitRows(table, [&](int row, int32_t index) {
    SendMessage(table, TBM_FetchRow, 0, row);
    SendMessage(table, TBM_SetContext, 0, row);
    return ArrSetElement(values, index, CellValue(column, kind));
  });
  ArrSetBounds(values, 0, count - 1);
  return count;
}

}  // namespace

BuiltinFamily DataQueryBuiltins() {
  return {
      PARLOTTE_BUILTIN(VexDataQuerySources),     PARLOTTE_BUILTIN(VexDataQueryFields),
      PARLOTTE_BUILTIN(VexDataGetSourceWindow),  PARLOTTE_BUILTIN(VexDataGetFieldWindow),
      PARLOTTE_BUILTIN(VexDataQueryFieldExtent), PARLOTTE_BUILTIN(VexDataGetFieldData),
  };
}

}  // namespace parlotte

#include "builtins/tables/clipboard.h"

#include <algorithm>

#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/tables/columns.h"
#include "builtins/tables/rows.h"
#include "platform/user/clipboard.h"
#include "windows/columns.h"
#include "windows/formats/field_format.h"
#include "windows/table_host.h"

namespace parlotte {
namespace {

constexpr size_t kLongestCell = 511;
constexpr size_t kLongestText = 65534;

std::string ContextRowAsLine(std::span<const HWND> columns) {
  std::string line;
  for (HWND column : columns) line.append(ColumnText(column), 0, kLongestCell).push_back('\t');
  line.pop_back();
  return line + "\r\n";
}

bool PasteCell(HWND column, std::string_view text) {
  text = text.substr(0, kLongestCell);
  return TblIsRunTimeColumn(column)
             ? SetColumnText(column, text)
             : FieldSetValueText(column, text, TextForm::kFormatted, /*report=*/false);
}

// Whether any of its cells was stored.
bool PasteLine(std::span<const HWND> columns, std::string_view line) {
  const std::vector<std::string_view> cells = Split(line, '\t');
  bool stored = false;
  for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
    stored |= PasteCell(columns[i], cells[i]);
  }
  return stored;
}

}  // namespace

// The rows that do not fit any more are left out.
bool VexTblCopyRows(HWND table, uint16_t wanted, uint16_t refused) {
  std::vector<HWND> columns = TblColumnsInOrder(table);
  std::erase_if(columns, std::not_fn(ColumnIsVisible));
  if (columns.empty()) return false;

  std::string text;
  TblForEachRow(table, wanted, refused, [&](int row) {
    if (VexTblFetchRow(table, row) != FetchResult::kFetched) return true;
    const std::string line = ContextRowAsLine(columns);
    if (text.size() + line.size() > kLongestText) return false;
    text += line;
    return true;
  });
  if (text.empty()) return false;
  SetClipboardText(text);
  return true;
}

bool VexTblPasteRows(HWND table) {
  const std::vector<HWND> columns = TblColumnsInOrder(table);
  if (columns.empty() || !std::ranges::all_of(columns, ColumnIsEnabled)) return false;

  const std::string text = GetClipboardText().value_or("");
  const std::string lines = ReplaceAll(ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
  bool stored = false;
  for (const std::string_view line : SplitLines(lines)) {
    if (VexTblInsertRow(table, TBL_MaxRow) == TBL_Error) break;
    stored |= PasteLine(columns, line);
  }
  return stored;
}

BuiltinFamily TableClipboardBuiltins() {
  return {PARLOTTE_BUILTIN(VexTblCopyRows), PARLOTTE_BUILTIN(VexTblPasteRows)};
}

}  // namespace parlotte

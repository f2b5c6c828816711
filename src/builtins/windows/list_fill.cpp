// Fills a list box or combo box with a line for each row of a query, its values separated by tabs.

#include <algorithm>

#include "base/scope.h"
#include "builtins/binding.h"
#include "builtins/windows/lists.h"
#include "platform/controls/list_box.h"
#include "platform/user/user.h"
#include "sql/row_source.h"
#include "sql/statements.h"
#include "windows/fonts.h"

namespace parlotte {
namespace {

constexpr int kCharactersBetweenColumns = 5;
// Characters are wider than average often enough to ask for this much more.
constexpr int kSpareFraction = 7;

void SetWidthInCharacters(HWND list, int64_t characters) {
  const int64_t pixels = characters * WndGetFormCell(list).cx;
  SendMessage(LinesOf(list), LB_SETHORIZONTALEXTENT, std::min<int64_t>(pixels, INT16_MAX));
}

void LayOutColumns(HWND list, std::span<const DbColumn> columns) {
  std::vector<int> tabStops;
  int characters = 0;
  for (const DbColumn& column : columns) {
    characters += SqlDisplayWidth(column) + kCharactersBetweenColumns;
    tabStops.push_back(characters * kDialogUnitsPerCharacter);
  }
  SendMessage(LinesOf(list), LB_SETTABSTOPS, 0, std::span<const int>(tabStops));
  if (columns.size() > 1) SetWidthInCharacters(list, characters);
}

std::string AsLine(std::span<const DbValue> values) {
  std::string line;
  for (const DbValue& value : values) line += DbToText(value) + '\t';
  line.pop_back();
  return line;
}

// Gives the length of the longest line; nothing if the list has no room for them all.
std::optional<int> AddLines(HWND list, SqlHandle handle) {
  size_t longest = 0;
  for (int32_t row = 0; const auto fetched = SqlFetchSourceRow(handle, row, list); ++row) {
    const std::string line = AsLine(fetched->values);
    if (VexListAdd(list, line) < 0) return std::nullopt;
    longest = std::max(longest, line.size());
  }
  return static_cast<int>(longest);
}

// Without a text, the query is the one that the handle has prepared. It must have no INTO list.
bool VexListPopulate(HWND list, SqlHandle handle, std::string_view text) {
  if (!LinesOf(list) || !SqlPrepareRowSource(handle, text)) return false;
  if (SqlRowTargetOf(handle) == SqlRowTarget::kVariables) {
    if (!text.empty()) SqlReleaseCommand(handle);
    return false;
  }
  if (!SqlExecute(handle)) return false;
  const std::vector<DbColumn> columns = SqlBindToTable(handle);
  LayOutColumns(list, columns);

  VexListRedraw(list, false);
  const ScopeExit redraw([list] { VexListRedraw(list, true); });
  VexListClear(list);
  const std::optional<int> longest = AddLines(list, handle);
  if (longest && columns.size() == 1) {
    SetWidthInCharacters(list, *longest + *longest / kSpareFraction);
  }
  return longest.has_value();
}

}  // namespace

BuiltinFamily ListFillBuiltins() { return {PARLOTTE_BUILTIN(VexListPopulate)}; }

}  // namespace parlotte

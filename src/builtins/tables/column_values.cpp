// The built-ins that work on all the values of a column: its sum, its average, and sorting by it.

#include <utility>

#include "base/text.h"
#include "builtins/binding.h"
#include "builtins/tables/columns.h"
#include "builtins/tables/rows.h"
#include "platform/user/user.h"
#include "windows/columns.h"
#include "windows/item_attributes.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

enum SortOrder : int { TBL_SortDecreasing = 0, TBL_SortIncreasing = 1 };

struct Total {
  NumberValue sum = NumFromInteger(0);
  int rows = 0;
};

Total AddUp(HWND table, int id, uint16_t wanted, uint16_t refused) {
  Total total;
  const HWND column = TblColumnById(table, id);
  if (!column) return total;
  const SavedContextRow savedRow(table);
  TblForEachRow(table, wanted, refused, [&](int row) {
    if (VexTblFetchRow(table, row) != FetchResult::kFetched) return true;
    const NumberValue number = TblCellNumber(column);
    if (!NumIsNull(number)) total.sum = NumAdd(total.sum, number);
    ++total.rows;
    return true;
  });
  return total;
}

NumberValue VexTblColumnSum(HWND table, uint16_t id, uint16_t wanted, uint16_t refused) {
  return AddUp(table, id, wanted, refused).sum;
}

NumberValue VexTblColumnAverage(HWND table, uint16_t id, uint16_t wanted, uint16_t refused) {
  const Total total = AddUp(table, id, wanted, refused);
  return total.rows == 0 ? total.sum : NumDivide(total.sum, NumFromInteger(total.rows));
}

// A cell has one or the other, by the data type of its column.
struct SortKey {
  NumberValue value{};
  std::string text{};
};

int Compare(const SortKey& a, const SortKey& b) {
  const int byValue = NumCompare(a.value, b.value);
  return byValue != 0 ? byValue : CompareIgnoringCase(a.text, b.text);
}

SortKey CellKey(HWND column) {
  switch (WndData(column).field.dataType) {
    case FieldDataType::kNumber: return {.value = TblCellNumber(column)};
    case FieldDataType::kDateTime: return {.value = TblCellDate(column)};
    default: return {.text = ColumnText(column)};
  }
}

// One for each row outside the split pane, in their order. Nothing if a row cannot be had.
std::optional<std::vector<SortKey>> ReadKeys(HWND table, HWND column) {
  const SavedContextRow savedRow(table);
  std::vector<SortKey> keys;
  const bool hasAll = TblForEachRow(table, 0, 0, [&](int row) {
    if (row < 0) return true;
    const FetchResult result = VexTblFetchRow(table, row);
    if (result == FetchResult::kFetched) keys.push_back(CellKey(column));
    return result != FetchResult::kNoRow;
  });
  return hasAll ? std::optional(std::move(keys)) : std::nullopt;
}

// That of the first row of the range. The numbers of deleted rows have no position.
int FirstPosition(HWND table) {
  TableScrollState range;
  TblSend(table, TBM_QueryScroll, Raw(TablePane::kNormal), &range);
  int position = 0;
  for (int row = 0; row < range.minRow; ++row) {
    if (VexTblFetchRow(table, row) != FetchResult::kDeleted) ++position;
  }
  return position;
}

// A Shell sort, in which the rows follow their keys.
void SortByKeys(HWND table, std::vector<SortKey> keys, SortOrder order) {
  const int count = static_cast<int>(keys.size());
  const int firstPosition = FirstPosition(table);
  const auto isOutOfOrder = [&](int a, int b) {
    return order == TBL_SortDecreasing ? Compare(keys[a], keys[b]) < 0
                                       : Compare(keys[a], keys[b]) > 0;
  };
  for (int gap = count / 2; gap > 0; gap /= 2) {
    for (int next = gap; next < count; ++next) {
      for (int row = next - gap; row >= 0 && isOutOfOrder(row, row + gap); row -= gap) {
        std::swap(keys[row], keys[row + gap]);
        TblSend(table, TBM_SwapRows, 0, MakeLong(firstPosition + row, firstPosition + row + gap));
      }
    }
  }
}

// A discardable row would come back in its old place.
bool CanSortBy(HWND table, HWND column) {
  return column && !TblIsRunTimeColumn(column) &&
         WndData(column).field.dataType != FieldDataType::kLongString &&
         !ItemAttributes::Of(table).IsYes(ItemType::kDiscardable);
}

bool VexTblSortRows(HWND table, uint16_t id, SortOrder order) {
  const HWND column = TblColumnById(table, id);
  if (!CanSortBy(table, column) || !TblSend(table, TBM_KillEdit)) return false;
  std::optional<std::vector<SortKey>> keys = ReadKeys(table, column);
  if (!keys) return false;
  SortByKeys(table, std::move(*keys), order);
  InvalidateRect(table);
  return true;
}

}  // namespace

BuiltinFamily TableValueBuiltins() {
  return {PARLOTTE_BUILTIN(VexTblColumnSum), PARLOTTE_BUILTIN(VexTblColumnAverage),
          PARLOTTE_BUILTIN(VexTblSortRows)};
}

}  // namespace parlotte

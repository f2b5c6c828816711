/*
 * Keeps each pane's rows in a vector indexed from the pane's first row, beside sorted sets of the
 * hidden, selected and discardable indexes. Flag changes go through StoreFlags, which keeps the
 * sets and the count of rows with data in step. Insert and Delete shift the sets as rows move. The
 * gaps turn positions into numbers, and the hidden set turns them into ordinals.
 */
#include "table/model/row_store.h"

#include <algorithm>
#include <utility>

namespace parlotte::table {
namespace {

constexpr int kDefaultRowsInMemory = 100;
constexpr int kMaxRowsInMemory = 32000;
constexpr int kMostRowsDroppedAtOnce = 25;
constexpr uint16_t kProtectingFlags = ROW_Edited | ROW_New | ROW_HasCellColors;

int BaseOf(int row) { return FirstRowOf(PaneOf(row)); }
int IndexOf(int row) { return row == kTblBeforeRows ? 0 : std::max(row - BaseOf(row), 0); }
bool AreDiscardable(uint16_t flags) { return (flags & ROW_HasData) && !(flags & kProtectingFlags); }

}  // namespace

RowStore::RowStore(int rowsInMemory)
    : limit_(rowsInMemory > 0 ? std::min(rowsInMemory, kMaxRowsInMemory) : kDefaultRowsInMemory) {}

void RowStore::Part::ShiftSets(int first, int by) {
  for (IndexSet* set : {&hidden, &selected, &discardable}) set->Shift(first, by);
}

void RowStore::Part::ShiftGaps(int first, int by) {
  for (Gap& gap : gaps) {
    if (gap.index >= first) gap.index += by;
  }
}

RowStore::Row& RowStore::RowAt(int position) {
  if (position == kTblTempRow) return tempRow_;
  std::vector<Row>& rows = PartOf(position).rows;
  const int index = IndexOf(position);
  // Touching a row grows the vector up to it, which may end references from earlier calls.
  if (index >= std::ssize(rows)) rows.resize(index + 1);
  return rows[index];
}

uint16_t RowStore::Flags(int position) const {
  if (position == kTblTempRow) return tempRow_.flags;
  const std::vector<Row>& rows = PartOf(position).rows;
  return IndexOf(position) < std::ssize(rows) ? rows[IndexOf(position)].flags : 0;
}

void RowStore::StoreFlags(int position, uint16_t flags) {
  if (position == kTblTempRow) {
    // The temporary row keeps its data flag whatever is asked; rowsWithData_ starts at 1 for it,
    // and it is in no set.
    tempRow_.flags = flags | ROW_HasData;
    return;
  }
  Row& row = RowAt(position);
  // This needs the old flags, so it comes before they are overwritten. It counts rows only while
  // ROW_HasData is the bit of value 1.
  rowsWithData_ += (flags & ROW_HasData) - (row.flags & ROW_HasData);
  row.flags = flags;
  if (!(flags & ROW_HasData)) row.cells = std::vector<Cell>();

  Part& part = PartOf(position);
  part.hidden.Set(IndexOf(position), flags & ROW_Hidden);
  part.selected.Set(IndexOf(position), flags & ROW_Selected);
  part.discardable.Set(IndexOf(position), AreDiscardable(flags));
}

void RowStore::ChangeFlags(int position, uint16_t mask, bool set) {
  StoreFlags(position, set ? Flags(position) | mask : Flags(position) & ~mask);
}

Cell* RowStore::FindCell(int position, int columnIndex) {
  if (!(Flags(position) & ROW_HasData)) return nullptr;
  std::vector<Cell>& cells = RowAt(position).cells;
  if (columnIndex >= std::ssize(cells)) cells.resize(columnIndex + 1);
  return &cells[columnIndex];
}

std::span<Cell> RowStore::Cells(int position) { return RowAt(position).cells; }

void RowStore::Insert(int position, uint16_t flags) {
  Part& part = PartOf(position);
  const int index = IndexOf(position);
  if (index < std::ssize(part.rows)) part.rows.emplace(part.rows.begin() + index);
  part.ShiftSets(index, 1);
  StoreFlags(position, flags | ROW_HasData);
}

void RowStore::Delete(int position, bool keepNumbers) {
  // This takes the row out of the sets and the count while its index still names it, and ensures
  // that there is an element to erase.
  StoreFlags(position, 0);
  Part& part = PartOf(position);
  const int index = IndexOf(position);
  part.rows.erase(part.rows.begin() + index);
  part.ShiftSets(index, -1);
  if (!keepNumbers) return;

  // Deleting position 2 of a pane without gaps leaves the gap {2, 1}, so position 2 is now number
  // 3. Deleting position 1 next moves that gap to index 1 and raises its count to 2.
  part.ShiftGaps(index + 1, -1);
  const auto gap = std::ranges::lower_bound(part.gaps, index, {}, &Gap::index);
  if (gap != part.gaps.end() && gap->index == index) {
    ++gap->count;
  } else {
    part.gaps.insert(gap, {index, 1});
  }
}

void RowStore::Swap(int a, int b) {
  // The emptied rows keep their flags, so that StoreFlags can still count the difference. If a and
  // b are the same row it is already empty here, hence the copy of `first`.
  Row first = std::exchange(RowAt(a), {Flags(a)});
  Row second = a == b ? first : std::exchange(RowAt(b), {Flags(b)});
  StoreFlags(a, second.flags);
  StoreFlags(b, first.flags);
  RowAt(a).cells = std::move(second.cells);
  RowAt(b).cells = std::move(first.cells);
}

bool RowStore::IsFull(bool countDiscardableOnly) const {
  // The 1 is the temporary row: with a limit of 100, 99 discardable rows are enough.
  const int discardable = 1 + parts_[0].discardable.size() + parts_[1].discardable.size();
  return (countDiscardableOnly ? discardable : rowsWithData_) >= limit_;
}

bool RowStore::IsDiscardable(int position) const { return AreDiscardable(Flags(position)); }

std::vector<int> RowStore::Positions(IndexSet Part::*set) const {
  std::vector<int> positions;
  for (int base : {kTblMinSplitRow, 0}) {
    for (int index : (PartOf(base).*set).indexes()) positions.push_back(base + index);
  }
  return positions;
}

std::vector<int> RowStore::RowsToDrop(int position, const std::vector<int>& inUse) const {
  std::vector<int> rows = DiscardableRows();
  // With positions 0 to 9 discardable and 2 wanted, two lie before it, so the list is reversed to
  // start at 9. If only those rows and the temporary one hold data, 11 / 3 = 3 rows go: 9, 8 and
  // 7. Rows in use are removed before the cut, so they take up none of the three.
  const auto before = std::ranges::lower_bound(rows, position) - rows.begin();
  if (2 * before <= std::ssize(rows)) std::ranges::reverse(rows);
  std::erase_if(rows, [&](int row) { return std::ranges::count(inUse, row) > 0; });
  rows.resize(std::min<size_t>(rows.size(), std::min(kMostRowsDroppedAtOnce, rowsWithData_ / 3)));
  return rows;
}

int RowStore::PositionToNumber(int position) const {
  if (IsSpecialRow(position)) return position;
  int number = position;
  for (const Gap& gap : PartOf(position).gaps) {
    // A gap at the row's own index counts, as its numbers lie before the row: with the gap {2, 3},
    // position 1 is number 1 and position 2 is number 5.
    if (gap.index > IndexOf(position)) break;
    number += gap.count;
  }
  return number;
}

int RowStore::NumberToPosition(int number) const {
  if (IsSpecialRow(number)) return number;
  int index = number - BaseOf(number);
  for (const Gap& gap : PartOf(number).gaps) {
    if (index < gap.index) break;
    // With the gap {2, 3}, number 5 loses 3 and gives position 2. The deleted number 3 loses only
    // 2 and gives position 1, the row before the gap.
    index -= std::min(gap.count, index - gap.index + 1);
  }
  return BaseOf(number) + index;
}

bool RowStore::IsDeletedNumber(int number) const {
  if (IsSpecialRow(number)) return false;
  int index = number - BaseOf(number);
  for (const Gap& gap : PartOf(number).gaps) {
    if (index < gap.index) break;
    if (index < gap.index + gap.count) return true;
    index -= gap.count;
  }
  return false;
}

void RowStore::ForgetDeletedNumbers() {
  for (Part& part : parts_) part.gaps.clear();
}

int RowStore::PositionToOrdinal(int position) const {
  if (IsSpecialRow(position)) return position;
  // With positions 1 and 2 hidden, position 3 has ordinal 1. So do the hidden rows themselves, and
  // converting back gives 3 for all of them.
  return position - PartOf(position).hidden.CountBelow(IndexOf(position));
}

int RowStore::OrdinalToPosition(int ordinal) const {
  if (IsSpecialRow(ordinal)) return ordinal;
  return BaseOf(ordinal) + PartOf(ordinal).hidden.NthAbsent(ordinal - BaseOf(ordinal));
}

}  // namespace parlotte::table

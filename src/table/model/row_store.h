// The rows of a table: their flags and cells, which of them may be dropped for room, and the
// conversions between a row's position, its number and its ordinal among the visible rows.
//
// The store has no end: a position that was never touched is a row without flags or data.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "table/model/index_set.h"
#include "table/table.h"

namespace parlotte::table {

constexpr bool IsSpecialRow(int row) {
  return row == kTblAfterRows || row == kTblBeforeRows || row == kTblTempRow;
}
constexpr TablePane PaneOf(int row) {
  return row < 0 && !IsSpecialRow(row) ? TablePane::kSplit : TablePane::kNormal;
}
constexpr int FirstRowOf(TablePane pane) { return pane == TablePane::kSplit ? kTblMinSplitRow : 0; }

struct Cell {
  std::string bytes{};
  std::optional<uint32_t> color{};
  bool isModified = false;
  bool isGaugeFull = false;
};

class RowStore {
 public:
  // `rowsInMemory` limits the rows that hold data, the temporary row among them; 0 means 100.
  explicit RowStore(int rowsInMemory = 0);

  uint16_t Flags(int position) const;
  // Clearing ROW_HasData frees the cells. Setting it does not ask whether the store is full.
  void ChangeFlags(int position, uint16_t mask, bool set);
  // Null for a row without data. Good only until the store is next used.
  Cell* FindCell(int position, int columnIndex);
  // The cells that have been touched, in the columns' order of creation.
  std::span<Cell> Cells(int position);

  void Insert(int position, uint16_t flags);
  void Delete(int position, bool keepNumbers);
  void Swap(int a, int b);

  bool IsFull(bool countDiscardableOnly) const;
  // The most rows that hold data at once.
  int limit() const { return limit_; }
  // The runs of missing row numbers in a pane.
  int GapCount(TablePane pane) const { return std::ssize(parts_[static_cast<size_t>(pane)].gaps); }
  bool IsDiscardable(int position) const;
  // These list positions in ascending order, so the split rows come first.
  std::vector<int> DiscardableRows() const { return Positions(&Part::discardable); }
  std::vector<int> SelectedRows() const { return Positions(&Part::selected); }
  // The rows to drop to make room for `position`: those at the far end from it, less `inUse`.
  std::vector<int> RowsToDrop(int position, const std::vector<int>& inUse) const;

  // These pass the special rows through.
  int PositionToNumber(int position) const;
  int NumberToPosition(int number) const;
  bool IsDeletedNumber(int number) const;
  void ForgetDeletedNumbers();
  int PositionToOrdinal(int position) const;
  int OrdinalToPosition(int ordinal) const;

 private:
  struct Row {
    uint16_t flags = 0;
    std::vector<Cell> cells{};
  };

  // `count` row numbers are missing just before the row at `index`.
  struct Gap {
    int index = 0;
    int count = 0;
  };

  struct Part {
    std::vector<Row> rows;
    std::vector<Gap> gaps;
    IndexSet hidden;
    IndexSet selected;
    IndexSet discardable;

    void ShiftSets(int first, int by);
    void ShiftGaps(int first, int by);
  };

  Part& PartOf(int row) { return parts_[static_cast<size_t>(PaneOf(row))]; }
  const Part& PartOf(int row) const { return parts_[static_cast<size_t>(PaneOf(row))]; }
  Row& RowAt(int position);
  void StoreFlags(int position, uint16_t flags);
  std::vector<int> Positions(IndexSet Part::*set) const;

  int limit_;
  int rowsWithData_ = 1;
  Row tempRow_{ROW_HasData};
  std::array<Part, 2> parts_;
};

}  // namespace parlotte::table

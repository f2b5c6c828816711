// The lines of a list box and their selection.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace parlotte::controls {

class ListItems {
 public:
  static constexpr int kNone = -1;

  struct Item {
    std::string text;
    uint32_t data = 0;
    bool isLate = false;      // Its text is still to be asked for.
    bool isSelected = false;  // In a list with several selections.
  };

  int count() const { return static_cast<int>(items_.size()); }
  bool Has(int index) const { return index >= 0 && index < count(); }
  Item& operator[](int index) { return items_[index]; }
  const Item& operator[](int index) const { return items_[index]; }

  // The one selected line, or the line with the focus mark where there can be several.
  int current() const { return current_; }
  // Taking the selection away leaves the focus mark where it was, for the keys to go on from.
  void SetCurrent(int index) {
    current_ = Has(index) ? index : kNone;
    if (current_ != kNone) caret_ = current_;
  }
  // The line with the focus mark, from which the keys move; kNone before any line was current.
  int caret() const { return caret_; }

  std::vector<int> SelectedIndexes() const;

  // These answer the new line's index, or LB_ERR or LB_ERRSPACE. kNone appends.
  int Insert(int index, std::string_view text);
  int InsertSorted(std::string_view text);

  void Delete(int index);
  void Clear() { *this = {}; }

  enum class Match { kStart, kWhole };
  int Find(int after, std::string_view text, Match match) const;

 private:
  std::vector<Item> items_;
  int current_ = kNone;
  int caret_ = kNone;
};

}  // namespace parlotte::controls

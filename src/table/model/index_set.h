// A sorted set of row indexes that follows the insertion and deletion of rows.
#pragma once

#include <algorithm>
#include <vector>

namespace parlotte::table {

class IndexSet {
 public:
  const std::vector<int>& indexes() const { return indexes_; }
  int size() const { return static_cast<int>(indexes_.size()); }

  int CountBelow(int index) const {
    return static_cast<int>(std::ranges::lower_bound(indexes_, index) - indexes_.begin());
  }

  void Set(int index, bool isMember) {
    const auto place = std::ranges::lower_bound(indexes_, index);
    const bool wasMember = place != indexes_.end() && *place == index;
    if (isMember && !wasMember) indexes_.insert(place, index);
    if (!isMember && wasMember) indexes_.erase(place);
  }

  // Adds `by` to the members from `first` on.
  void Shift(int first, int by) {
    for (int i = CountBelow(first); i < size(); ++i) indexes_[i] += by;
  }

  // The index that has `ordinal` non-members before it and is none itself.
  int NthAbsent(int ordinal) const {
    const auto* first = indexes_.data();
    const auto end = std::ranges::partition_point(
        indexes_, [&](const int& member) { return member - (&member - first) <= ordinal; });
    return ordinal + static_cast<int>(end - indexes_.begin());
  }

 private:
  std::vector<int> indexes_;
};

}  // namespace parlotte::table

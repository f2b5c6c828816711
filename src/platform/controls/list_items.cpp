#include "platform/controls/list_items.h"

#include <algorithm>

#include "base/text.h"
#include "platform/controls/list_box.h"

namespace parlotte::controls {
namespace {

constexpr int kMostItems = INT16_MAX;

}  // namespace

std::vector<int> ListItems::SelectedIndexes() const {
  std::vector<int> indexes;
  for (int index = 0; index < count(); ++index) {
    if (items_[index].isSelected) indexes.push_back(index);
  }
  return indexes;
}

int ListItems::Insert(int index, std::string_view text) {
  if (index == kNone) index = count();
  if (index < 0 || index > count()) return LB_ERR;
  if (count() == kMostItems) return LB_ERRSPACE;
  items_.insert(items_.begin() + index, Item{std::string(text)});
  if (current_ >= index) ++current_;
  if (caret_ >= index) ++caret_;
  return index;
}

int ListItems::InsertSorted(std::string_view text) {
  const auto place = std::partition_point(items_.begin(), items_.end(), [&](const Item& item) {
    return CompareIgnoringCase(item.text, text) <= 0;
  });
  return Insert(static_cast<int>(place - items_.begin()), text);
}

void ListItems::Delete(int index) {
  items_.erase(items_.begin() + index);
  if (current_ >= index) current_ = current_ == index ? kNone : current_ - 1;
  if (caret_ > index) --caret_;
  caret_ = std::min(caret_, count() - 1);
}

int ListItems::Find(int after, std::string_view text, Match match) const {
  if (text.empty() && match == Match::kStart) return kNone;
  const int first = Has(after) ? after + 1 : 0;
  for (int step = 0; step < count(); ++step) {
    const int index = (first + step) % count();
    const std::string& line = items_[index].text;
    if (match == Match::kWhole ? EqualsIgnoringCase(line, text)
                               : StartsWithIgnoringCase(line, text)) {
      return index;
    }
  }
  return kNone;
}

}  // namespace parlotte::controls

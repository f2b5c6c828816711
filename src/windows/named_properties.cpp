// The list is stored as "name:value" texts, each with a terminating zero, beside its total size.
#include "windows/named_properties.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

constexpr size_t kMaxPairLength = 255;

using Pairs = std::vector<std::string>;

// Missing data gives an empty list. The smaller of the two sizes is used, so a stored size that is
// too large cannot lead past the data. The zero after the last text leaves an empty piece when the
// list is split, which is skipped.
Pairs ReadPairs(HITEM item) {
  const ConstBytes stored = ItemFindData(item, DataCode::kClassProperties).value_or(ConstBytes{});
  const size_t size =
      std::min<size_t>(stored.size(), ItemGetNumber(item, DataCode::kClassPropertiesSize));
  const std::string list(stored.data(), stored.data() + size);
  Pairs pairs;
  for (std::string_view pair : Split(list, '\0')) {
    if (!pair.empty()) pairs.emplace_back(pair);
  }
  return pairs;
}

bool WritePairs(HITEM item, const Pairs& pairs) {
  ByteVector list;
  // The extra character copies each text's terminating zero: "Color:red" takes 10 bytes.
  for (const std::string& pair : pairs)
    list.insert(list.end(), pair.c_str(), pair.c_str() + pair.size() + 1);
  return ItemWriteData(item, DataCode::kClassProperties, list) &&
         ItemSetNumber(item, DataCode::kClassPropertiesSize, list.size());
}

Pairs::iterator FindPair(Pairs& pairs, std::string_view name) {
  return std::ranges::find_if(pairs, [name](std::string_view pair) {
    // The pair must be longer than the name, so a text without a colon cannot match. For "color"
    // and "Color:red", 9 is more than 5 and the part before the colon is equal.
    // WndGetNamedProperty relies on this when it skips the name and the colon.
    return pair.size() > name.size() && EqualsIgnoringCase(pair.substr(0, pair.find(':')), name);
  });
}

}  // namespace

bool WndSetNamedProperty(HWND window, std::string_view name, std::string_view value) {
  const WindowData& data = WndData(window);
  const std::string pair = std::string(name).append(":").append(value);
  if (!data.item || data.isLive() || pair.size() > kMaxPairLength) return false;

  const OutlineScope outline(data.slot);
  Pairs pairs = ReadPairs(data.item);
  // Removing the old pair first keeps one entry per name; the new one goes to the end.
  if (const auto existing = FindPair(pairs, name); existing != pairs.end()) pairs.erase(existing);
  pairs.push_back(pair);
  if (!WritePairs(data.item, pairs)) return false;
  // Reached only after both the list and its size have been written.
  AppMarkModified(data.item);
  return true;
}

std::optional<std::string> WndGetNamedProperty(HWND window, std::string_view name) {
  const OutlineScope outline(WndData(window).slot);
  Pairs pairs = ReadPairs(WndGetItem(window));
  const auto found = FindPair(pairs, name);
  if (found == pairs.end()) return std::nullopt;
  // A property set to an empty text is stored as "name:" and comes back as an empty string, unlike
  // a missing one, which gives no value.
  return found->substr(name.size() + 1);
}

}  // namespace parlotte

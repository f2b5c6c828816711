/*
 * Numbers new items: a name is a prefix string picked by the item's type and a number above those
 * its siblings use. ItemDefaultName collects a Tally over the siblings, and over the items that
 * NumberedWith pairs with them, then formats the result. ItemSetDefaultName stores that name and
 * has the design windows show it.
 */
#include "editor/design/default_names.h"

#include <algorithm>
#include <charconv>

#include "base/format.h"
#include "base/text.h"
#include "editor/design/design.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/marks.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "resources/string_id.h"

namespace parlotte {
namespace {

using enum ItemType;

// Added to the number of a base type this gives the id of its prefix string, so type 3 reads
// string 21153. The strings must stay in the order of the type numbers.
constexpr uint16_t kFirstPrefix = 21150;

// A query table is named as the kind of table it stands for.
ItemType BaseWindowType(ItemType type) {
  if (type == kQueryTableWindow) return kTableWindow;
  if (type == kQueryChildTable) return kChildTable;
  return type;
}

// Of a base type. Labels, frames and lines go without names.
bool TakesDefaultName(ItemType type) {
  constexpr uint16_t kLastControl = 22;
  const auto number = static_cast<uint16_t>(type);
  if (type == kDialogBox) return true;
  return number >= 1 && number <= kLastControl && type != kGroupBox && type != kBackgroundText &&
         type != kFrame && type != kLine;
}

struct Tally {
  int unmarked = 0;
  int highest = 0;
};

// The number of a name made of the prefix and digits only.
int NumberAfter(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return 0;
  const std::string_view digits = name.substr(prefix.size());
  if (!std::all_of(digits.begin(), digits.end(), IsDigit)) return 0;
  int number = 0;
  // Digits too many for an int leave the number at 0, so such a name counts as unnumbered.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

void Count(HITEM parent, HITEM item, ItemType base, std::string_view prefix, Tally& tally) {
  for (const HITEM sibling : ItemChildren(parent)) {
    if (sibling == item || BaseWindowType(ItemGetType(sibling)) != base) continue;
    // A marked sibling is not counted, yet its name can still raise the highest number.
    if (!ItemIsMarked(sibling)) ++tally.unmarked;
    tally.highest = std::max(tally.highest, NumberAfter(ItemGetText(sibling), prefix));
  }
}

// A form's own items and those of its tool bar are numbered together.
HITEM NumberedWith(HITEM parent) {
  if (ItemGetType(parent) != kContents) return {};
  const HITEM owner = ItemParent(parent);
  if (ItemGetType(owner) == kToolBar) return ItemFindChild(ItemParent(owner), kContents);
  return ItemFindChild(ItemFindChild(owner, kToolBar), kContents);
}

}  // namespace

std::string ItemDefaultName(OutlineSlot slot, HITEM item) {
  const OutlineScope scope(slot);
  const ItemType base = BaseWindowType(ItemGetType(item));
  if (!TakesDefaultName(base)) return {};
  const auto prefixId = static_cast<uint16_t>(kFirstPrefix + static_cast<uint16_t>(base));
  std::string prefix(LoadString(StringId{prefixId}));
  const HITEM parent = ItemParent(item);
  if (ItemGetType(parent) == kMdiContents) {
    // Wrapped before the tally, so that Count looks for digits behind the whole prefix.
    prefix = Format(LoadString(StringId::kMdiNamePrefix), prefix);
  }

  Tally tally;
  Count(parent, item, base, prefix, tally);
  if (const HITEM other = NumberedWith(parent)) Count(other, item, base, prefix, tally);
  // With the prefix df, three unmarked siblings of which one is df7 give max(3, 7) + 1 = 8;
  // without numbers in their names they give 4.
  return Format("%s%d", prefix, std::max(tally.unmarked, tally.highest) + 1);
}

bool ItemSetDefaultName(OutlineSlot slot, HITEM item) {
  const std::string name = ItemDefaultName(slot, item);
  if (name.empty()) return false;
  {
    const OutlineScope scope(slot);
    if (!ItemSetValueFromText(item, kSelf, name)) return false;
  }
  if (slot == OutApplicationSlot()) AedApplyItemChange(item, kSelf);
  return true;
}

}  // namespace parlotte

/*
 * Reads and sets flag bits in an item's record; for an item that is not found, reading gives false
 * and setting does nothing.
 */
#include "outline/item_flags.h"

#include "outline/navigation.h"
#include "outline/storage/state.h"
#include "services/services.h"

namespace parlotte {

using namespace store;

bool ItemHasFlag(HITEM item, ItemFlag flag) {
  const RecordRef found = FindItem(item);
  return found && found.record().Has(flag);
}

bool ItemSetFlag(HITEM item, ItemFlag flag, bool on) {
  const RecordRef found = FindItem(item);
  if (found) found.record().Set(flag, on);
  return static_cast<bool>(found);
}

void ItemSetFlagInSubtree(HITEM item, ItemFlag flag, bool on) {
  // The walk is bounded by the starting item, so its siblings keep their flags.
  for (HITEM next = item; next; next = ItemNextPreorder(next, item)) ItemSetFlag(next, flag, on);
}

bool ItemIsOmitted(HITEM item) {
  return ItemHasFlag(item, ItemFlag::kOmitted) && Services().hooks.isApplicationRunning();
}

}  // namespace parlotte

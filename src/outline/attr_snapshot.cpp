/*
 * Copies the attributes that one item's record carries into `state.snapshot`, and answers reads
 * from there when both slot and item match. AttrSnapLoad fills the snapshot and AttrSnapClear
 * empties it; there is only one, so loading a second item drops the first. A getter that finds
 * nothing in it enters the outline of the given slot and asks the store.
 */
#include "outline/attr_snapshot.h"

#include <algorithm>

#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/storage/state.h"
#include "outline/win_attr.h"

namespace parlotte {

using namespace store;

namespace {

using enum ItemType;

// Being listed here is not enough: AttrSnapLoad also skips what the item's record layout lacks. An
// attribute left out of the list is still answered, but from the store each time.
constexpr ItemType kCachedAttributes[] = {
    kAutomaticallyCreated,
    kBeginX,
    kBeginY,
    kBackgroundColor,
    kBorder,
    kBorderColor,
    kVisible,
    kCountry,
    kMaximumDataLength,
    kDataType,
    kVisibleAtDesignTime,
    kEditable,
    kEndX,
    kEndY,
    kFontEnhancement,
    kFontName,
    kFontSize,
    kFormat,
    kJustify,
    kLineColor,
    kMaximizable,
    kMinimizable,
    kResizable,
    kSystemMenu,
    kTextColor,
    kHeight,
    kLeft,
    kTop,
    kWidth,
    kInputMask,
};

// The entries of the Window Defaults describe a kind of window, and hold no values of their own.
constexpr ItemType kDefaultsEntries[] = {
    kBackgroundTextDefaults, kCheckBoxDefaults,   kChildTableDefaults,   kComboBoxDefaults,
    kDialogBoxDefaults,      kDataFieldDefaults,  kFormWindowDefaults,   kFrameDefaults,
    kGroupBoxDefaults,       kLineDefaults,       kListBoxDefaults,      kMultilineFieldDefaults,
    kPictureDefaults,        kPushbuttonDefaults, kRadioButtonDefaults,  kTableWindowDefaults,
    kToolBarDefaults,        kSpinFieldDefaults,  kOptionButtonDefaults,
};

// Only what the item's own record carries is held; an attribute elsewhere is the store's to find.
const State::SnapshotValue* Cached(OutlineSlot slot, HITEM item, ItemType attribute) {
  const State::Snapshot& snapshot = state.snapshot;
  // The slot is compared too, because a handle is looked up within the outline of its slot.
  if (!item || snapshot.item != item || snapshot.slot != slot) return nullptr;
  const auto found = snapshot.values.find(attribute);
  return found == snapshot.values.end() ? nullptr : &found->second;
}

}  // namespace

void AttrSnapLoad(OutlineSlot slot, HITEM item) {
  // Clearing first means that the early returns below leave an empty snapshot and not the previous
  // item's values.
  AttrSnapClear();
  const OutlineScope scope(slot);
  const ItemType type = ItemGetType(item);
  if (std::ranges::find(kDefaultsEntries, type) != std::end(kDefaultsEntries)) return;
  const ItemType layout = WinAttrRecordType(item);
  if (layout == kNone) return;
  // Filled locally and moved into place at the end, so an exception on the way leaves the snapshot
  // empty rather than half filled.
  State::Snapshot snapshot{.slot = slot, .item = item};
  for (const ItemType attribute : kCachedAttributes) {
    if (!WinAttrHas(layout, attribute)) continue;
    // The store hands out a view of the text; the snapshot keeps its own copy of the characters.
    const ListAndText text = AttrGetText(item, attribute);
    snapshot.values[attribute] = {.list = AttrGetList(item, attribute),
                                  .number = AttrGetListInt(item, attribute).value,
                                  .text = std::string(text.text),
                                  .coord = AttrGetCoord(item, attribute)};
  }
  state.snapshot = std::move(snapshot);
}

void AttrSnapClear() { state.snapshot = {}; }

HITEM AttrSnapFindAttrItem(OutlineSlot slot, HITEM item, ItemType attribute) {
  // A value is cached only if the item's own record carries the attribute, so a hit proves that
  // the item is its own carrier.
  if (Cached(slot, item, attribute)) return item;
  const OutlineScope scope(slot);
  return AttrFindCarrier(item, attribute);
}

uint16_t AttrSnapGetList(OutlineSlot slot, HITEM item, ItemType attribute) {
  if (const auto* cached = Cached(slot, item, attribute)) return cached->list;
  const OutlineScope scope(slot);
  return AttrGetList(item, attribute);
}

ListAndInt AttrSnapGetListInt(OutlineSlot slot, HITEM item, ItemType attribute) {
  if (const auto* cached = Cached(slot, item, attribute)) return {cached->list, cached->number};
  const OutlineScope scope(slot);
  return AttrGetListInt(item, attribute);
}

ListAndText AttrSnapGetText(OutlineSlot slot, HITEM item, ItemType attribute) {
  // The view points into the snapshot's copy, so AttrSnapClear or another AttrSnapLoad ends its
  // life.
  if (const auto* cached = Cached(slot, item, attribute)) return {cached->list, cached->text};
  const OutlineScope scope(slot);
  return AttrGetText(item, attribute);
}

std::optional<int32_t> AttrSnapGetCoord(OutlineSlot slot, HITEM item, ItemType attribute) {
  if (const auto* cached = Cached(slot, item, attribute)) return cached->coord;
  const OutlineScope scope(slot);
  // Looks for the data first, in the item and then in its carrier, so that an attribute without a
  // coordinate gives nullopt and not a number.
  if (!AttrReadData(item, attribute, DataCode::kCoord)) return std::nullopt;
  return AttrGetCoord(item, attribute);
}

// Bypasses the snapshot: the rectangle is worked out from the store on each call, even for the
// item that is held.
std::optional<ItemRect> AttrSnapGetRect(OutlineSlot slot, HITEM item, SIZE cell) {
  const OutlineScope scope(slot);
  return ItemGetRect(item, cell);
}

}  // namespace parlotte

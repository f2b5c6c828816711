/*
 * Each inherited attribute is kept as a copy in the taking item, with one flag that says it
 * follows the class and another that says it came through a base class. ClassPropagateChange pulls
 * a value in: it finds the item that carries the attribute, searches Givers through FindSource,
 * sets the flags and copies. ClassApplyToObjects pushes a change out, breadth first, by running
 * ClassPropagateChange on each follower it reaches. Both directions rest on Givers, and both are
 * bounded by kMaxChain because classes can form a ring.
 */
#include "outline/inheritance.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "outline/attributes.h"
#include "outline/blob_store.h"
#include "outline/class_lookup.h"
#include "outline/hooks.h"
#include "outline/item_data.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/storage/data_area.h"
#include "outline/storage/win_attr_layout.h"
#include "outline/win_attr.h"

namespace parlotte {

using namespace store;

namespace {

// Classes may derive from each other in a ring; no sound chain is this long.
constexpr int kMaxChain = 100;

// A label's text is its own, while its class keeps that text as a title. Both are called the title
// here.
ItemType Normalized(HITEM item, ItemType attribute) {
  // Resolving kSelf comes first, as the comparison below needs a real type. For a label, kSelf,
  // the label's own type and kTitle all end as kTitle.
  if (attribute == ItemType::kSelf) attribute = ItemGetType(item);
  return attribute == ItemGetType(item) && TypeIsLabelItem(attribute) ? ItemType::kTitle
                                                                      : attribute;
}

bool IsLabelText(HITEM item, ItemType attribute) {
  return TypeIsLabelItem(ItemGetType(item)) && Normalized(item, attribute) == ItemType::kTitle;
}

// The attribute as attributes.h and the hooks know it.
ItemType AsStored(HITEM item, ItemType attribute) {
  // Undoes Normalized for a label: kTitle becomes the label's own type again.
  return IsLabelText(item, attribute) || attribute == ItemType::kSelf ? ItemGetType(item)
                                                                      : attribute;
}

bool Carries(HITEM item, ItemType attribute) {
  return IsLabelText(item, attribute) || WinAttrHas(ItemGetType(item), attribute);
}

// A label's text has no entry in the record, and borrows the flags of one that needs none.
ItemType FlagEntry(HITEM item, ItemType attribute) {
  return IsLabelText(item, attribute) ? ItemType::kClass : attribute;
}

// An attribute of a tool bar may be asked of its window.
HITEM CarrierOf(HITEM item, ItemType attribute) {
  if (Carries(item, attribute)) return item;
  const HITEM toolBar = ItemFindChild(item, ItemType::kToolBar);
  return Carries(toolBar, attribute) ? toolBar : HITEM();
}

bool IsTextAttribute(HITEM item, ItemType attribute) {
  return IsLabelText(item, attribute) ||
         DescribeItemType(AsStored(item, attribute)).display == DisplayClass::kText;
}

bool HoldsDefaultChoice(HITEM item, ItemType attribute) {
  return NumberOf(AttrFindData(item, attribute, DataCode::kList)) == kClassDefaultChoice;
}

// The flag marks a copy already taken, the marker a request still waiting. The first test keeps a
// marker without effect where the attribute cannot be inherited.
bool Follows(HITEM item, ItemType attribute) {
  return ClassAttrIsInherited(item, attribute) &&
         (AttrUsesClassDefault(item, attribute) || AttrIsClassDefaultValue(item, attribute));
}

// The items that an item can take values from, in the order in which they are asked.
std::vector<HITEM> Givers(HITEM item) {
  const ItemType type = ItemGetType(item);
  std::vector<HITEM> givers;
  // Drops links that lead nowhere and givers of another type, so callers get no null items.
  const auto add = [&](HITEM giver, ItemType wanted) {
    if (giver && ItemGetType(giver) == wanted) givers.push_back(giver);
  };
  // A tool bar takes from the tool bars of whatever its window takes from, in the same order.
  if (TypeIsToolBar(type)) {
    for (const HITEM window : Givers(ItemParent(item))) add(ItemFindChild(window, type), type);
  } else if (ItemIsClassChild(item)) {
    add(ClassChildFindOrigin(item), type);
  } else if (ItemIsClassObject(item)) {
    add(ClsOfObject(item, ClassLink::kByName), ClsItemTypeForObjectType(type));
  } else if (ItemIsClass(item)) {
    for (const HITEM entry : ItemChildren(ItemFindChild(item, ItemType::kDerivedFrom))) {
      add(ClsOfBaseEntry(entry, ClassLink::kByName), type);
    }
  }
  return givers;
}

// Searches depth first, in the order of Givers. An object accepts whatever its class holds, but a
// class skips a base that merely fell back to the type's default. If class C derives from A and B,
// A follows without a source and B has its own value, then A has the first flag without kFromBase,
// is passed over, and B is returned.
HITEM FindSource(HITEM item, ItemType attribute, int& stepsLeft) {
  const bool takesFromBase =
      ItemIsClass(TypeIsToolBar(ItemGetType(item)) ? ItemParent(item) : item);
  for (const HITEM giver : Givers(item)) {
    // The budget is shared by reference across the recursion, so it limits the givers visited in
    // the whole search, not the depth. Givers without the attribute cost nothing.
    if (!Carries(giver, attribute) || stepsLeft-- <= 0) continue;
    if (HoldsDefaultChoice(giver, attribute)) {
      if (const HITEM source = FindSource(giver, attribute, stepsLeft)) return source;
    } else if (!takesFromBase || !AttrUsesClassDefault(giver, attribute) ||
               AttrFromBase(giver, attribute)) {
      return giver;
    }
  }
  return {};
}

void CopyValue(HITEM item, HITEM source, ItemType attribute) {
  if (IsLabelText(item, attribute)) {
    // The giver may be a class, which keeps the text as its title, or another label, which keeps
    // it under its own type; hence the source's stored form.
    ItemSetText(item, AttrGetText(source, AsStored(source, attribute)).text);
    return;
  }
  for (const DataCode code : DescribeItemType(attribute).dataCodes) {
    if (code != DataCode::kResource) {
      AttrWrite(item, attribute, code,
                AttrFindData(source, attribute, code).value_or(ConstBytes()));
      continue;
    }
    // The item gets a blob of its own. Copying comes before clearing, because in a ring of classes
    // the source can be the item itself.
    const BlobId copy = BlobCopyFromOutline(OutCurrentSlot(), ItemGetBlobId(source, attribute));
    ItemClearBlob(item, attribute);
    ItemSetBlobId(item, attribute, copy);
  }
  if (attribute == ItemType::kDllSettings) OutHooks().controlSettingsChanged(item);
}

// Used when no giver has a value. The flag set by ClassPropagateChange stays on, so a value that a
// class gets later still arrives.
void ClassResetToDefault(HITEM item, ItemType attribute) {
  if (IsTextAttribute(item, attribute)) {
    AttrSetText(item, AsStored(item, attribute), {});
  } else {
    AttrSetNumber(item, attribute, DataCode::kList, ItemTypeDefault(attribute));
  }
}

// The size that an attribute says can, or cannot, be edited; kNone for other attributes.
ItemType SizeGovernedBy(ItemType attribute) {
  switch (attribute) {
    case ItemType::kWidthEditable: return ItemType::kWidth;
    case ItemType::kHeightEditable: return ItemType::kHeight;
    case ItemType::kToolBarSizeEditable: return ItemType::kToolBarSize;
    case ItemType::kColumnWidthEditable: return ItemType::kColumnWidth;
    default: return ItemType::kNone;
  }
}

bool IsSize(ItemType attribute) {
  using enum ItemType;
  return TypeIsOneOf(attribute, kWidth, kHeight, kToolBarSize, kColumnWidth);
}

std::vector<ItemType> AttributesOf(HITEM item) {
  const std::span<const ItemType> slots = WinAttrListTypes(ItemGetType(item));
  std::vector<ItemType> attributes(slots.begin(), slots.end());
  if (TypeIsLabelItem(ItemGetType(item))) attributes.push_back(ItemType::kTitle);
  return attributes;
}

// For each item that gives values, those that can take them.
std::multimap<HITEM, HITEM> TakersByGiver() {
  std::multimap<HITEM, HITEM> takers;
  const auto add = [&](HITEM item) {
    for (const HITEM giver : Givers(item)) takers.emplace(giver, item);
  };
  for (const HITEM item : ClassRelatedItems()) {
    add(item);
    if (ItemIsTopLevelWindow(item)) add(ItemFindChild(item, ItemType::kToolBar));
  }
  return takers;
}

}  // namespace

bool ClassFindAttrSupplier(HITEM item, ItemType attribute) {
  attribute = Normalized(item, attribute);
  if (!CarrierOf(item, attribute)) return false;
  if (IsPositionAttribute(attribute)) return ItemIsClassChild(item) || ItemIsObjectInClass(item);
  return (IsInheritable(attribute) || IsLabelText(item, attribute)) &&
         (ItemIsFromClass(item) || ItemIsClass(item) || ItemIsObjectInClass(item) ||
          ItemIsInheritedToolBar(item));
}

// Narrower than ClassFindAttrSupplier: an object inside a class can give its attributes without
// being able to take any, unless it is made from a class itself.
bool ClassAttrIsInherited(HITEM item, ItemType attribute) {
  if (IsPositionAttribute(attribute) && !ItemIsClassChild(item)) return false;
  return (ItemIsFromClass(item) || ItemIsClass(item) || ItemIsClassToolBar(item)) &&
         ClassFindAttrSupplier(item, attribute);
}

// For a label's text the bit lies in the entry that FlagEntry picks. This and the next three
// functions do not look for a tool bar, so the item must be the carrier.
bool AttrUsesClassDefault(HITEM item, ItemType attribute) {
  return WinAttrTestFlag(item, FlagEntry(item, attribute), WinAttrBitmap::kUsesClassDefault);
}

void AttrSetUsesClassDefault(HITEM item, ItemType attribute, bool on) {
  WinAttrSetFlag(item, FlagEntry(item, attribute), WinAttrBitmap::kUsesClassDefault, on);
}

bool AttrFromBase(HITEM item, ItemType attribute) {
  return WinAttrTestFlag(item, FlagEntry(item, attribute), WinAttrBitmap::kFromBase);
}

void AttrSetFromBase(HITEM item, ItemType attribute, bool on) {
  WinAttrSetFlag(item, FlagEntry(item, attribute), WinAttrBitmap::kFromBase, on);
}

void ClassStopFollowing(HITEM item, ItemType attribute) {
  AttrSetUsesClassDefault(item, attribute, false);
  AttrSetFromBase(item, attribute, false);
}

bool AttrIsClassDefaultValue(HITEM item, ItemType attribute) {
  if (!IsTextAttribute(item, attribute)) return HoldsDefaultChoice(item, attribute);
  // Empty text is a request only while the flag is off. With the flag on, it is a copy of a
  // class's empty text or the default, and must not be taken for the marker.
  return AttrGetText(item, AsStored(item, attribute)).text.empty() &&
         !AttrUsesClassDefault(item, attribute);
}

void ClassPropagateChange(HITEM item, ItemType attribute) {
  attribute = Normalized(item, attribute);
  item = CarrierOf(item, attribute);
  if (!item) return;
  int stepsLeft = kMaxChain;
  // The search runs before the flags change, since in a ring it can come back to this item and
  // read them.
  const HITEM source = FindSource(item, attribute, stepsLeft);
  AttrSetUsesClassDefault(item, attribute, true);
  AttrSetFromBase(item, attribute, source && ItemEnclosingClass(item));
  if (!source) return ClassResetToDefault(item, attribute);
  CopyValue(item, source, attribute);

  const ItemType size = SizeGovernedBy(attribute);
  // A copied choice of 0 makes the size follow the class too, even if the item had its own. The
  // recursion stops there, as a size governs nothing.
  if (size != ItemType::kNone && !ItemIsClass(item) && AttrGetList(item, attribute) == 0) {
    ClassPropagateChange(item, size);
  }
}

void ClassPropagateAll(HITEM item) {
  for (const ItemType attribute : AttributesOf(item)) {
    if (Follows(item, attribute)) ClassPropagateChange(item, attribute);
  }
  if (ItemIsTopLevelWindow(item)) ClassPropagateAll(ItemFindChild(item, ItemType::kToolBar));
}

// Sets flags but copies no values; ClassPropagateAll does that. Without sizeToo, the sizes listed
// in IsSize keep their own values.
void ClassMarkInherited(HITEM item, bool sizeToo) {
  for (const ItemType attribute : AttributesOf(item)) {
    if (ClassAttrIsInherited(item, attribute) && (sizeToo || !IsSize(attribute))) {
      AttrSetUsesClassDefault(item, attribute, true);
    }
  }
  if (ItemIsTopLevelWindow(item))
    ClassMarkInherited(ItemFindChild(item, ItemType::kToolBar), sizeToo);
}

// An item with several bases is refreshed after each of them, so that it ends with the right value
// in whatever order they are reached.
void ClassApplyToObjects(HITEM changed, ItemType attribute) {
  attribute = Normalized(changed, attribute);
  const std::multimap<HITEM, HITEM> takers = TakersByGiver();
  std::map<HITEM, int> refreshes;
  // If nothing carries the attribute, the queue starts with a null item, which has no takers, and
  // the walk ends at once.
  for (std::deque<HITEM> givers = {CarrierOf(changed, attribute)}; !givers.empty();
       givers.pop_front()) {
    for (auto [pair, end] = takers.equal_range(givers.front()); pair != end; ++pair) {
      const HITEM taker = pair->second;
      // A taker with its own value stops the change there and is not reported. If D derives from B
      // and C, and both from A, a change in A refreshes D twice, the second time with both bases
      // up to date. In a ring the count ends the walk.
      if (!Follows(taker, attribute) || ++refreshes[taker] > kMaxChain) continue;
      ClassPropagateChange(taker, attribute);
      givers.push_back(taker);
    }
  }
  // The hook runs after the whole walk, once for each item, so it sees final values.
  for (const auto& [item, count] : refreshes) {
    OutHooks().inheritedValueChanged(item, AsStored(item, attribute));
  }
}

}  // namespace parlotte

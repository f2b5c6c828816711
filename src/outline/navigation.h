// Moving about the item tree of the current outline. Every step gives the null item when there is
// none. The plain steps pass over comments and blank lines, the Raw ones over nothing, and the
// Listed ones over items that the outline's listing leaves out.
#pragma once

#include <initializer_list>

#include "base/bytes.h"
#include "outline/handles.h"
#include "resources/data_code.h"
#include "resources/item_type.h"

namespace parlotte {

// Whether the handle names a live item.
bool ItemExists(HITEM item);
// kNone for the null item.
ItemType ItemGetType(HITEM item);

HITEM ItemParent(HITEM item);
inline HITEM ItemGrandparent(HITEM item) { return ItemParent(ItemParent(item)); }

HITEM ItemFirstChild(HITEM item);
HITEM ItemNextSibling(HITEM item);
HITEM ItemPrevSibling(HITEM item);

HITEM ItemFirstChildRaw(HITEM item);
HITEM ItemNextSiblingRaw(HITEM item);
HITEM ItemPrevSiblingRaw(HITEM item);
HITEM ItemLastChild(HITEM item);

bool ItemIsListed(HITEM item);
HITEM ItemFirstListedChild(HITEM item);
HITEM ItemNextListedSibling(HITEM item);
HITEM ItemPrevListedSibling(HITEM item);

// The next item in document order. With `within`, the walk ends with that item's subtree.
HITEM ItemNextPreorder(HITEM item, HITEM within = {});
HITEM ItemNextListed(HITEM item);

// A run of items for a range-for. Each step is taken after the loop's body has run.
template <HITEM (*kStep)(HITEM)>
class ItemRange {
 public:
  explicit ItemRange(HITEM first) : item_(first) {}

  ItemRange begin() const { return *this; }
  ItemRange end() const { return ItemRange({}); }
  HITEM operator*() const { return item_; }
  void operator++() { item_ = kStep(item_); }
  bool operator==(const ItemRange&) const = default;

 private:
  HITEM item_;
};

inline auto ItemChildren(HITEM item) { return ItemRange<ItemNextSibling>(ItemFirstChild(item)); }
inline auto ItemChildrenRaw(HITEM item) {
  return ItemRange<ItemNextSiblingRaw>(ItemFirstChildRaw(item));
}
inline auto ItemListedChildren(HITEM item) {
  return ItemRange<ItemNextListedSibling>(ItemFirstListedChild(item));
}
inline auto ItemAndAncestors(HITEM item) { return ItemRange<ItemParent>(item); }

// Whether `ancestor` lies above `item`.
bool ItemIsDescendantOf(HITEM ancestor, HITEM item);
// 0 for the application item, -1 for the root.
int ItemGetDepth(HITEM item);

// The first child of a type, or else the item itself if it has a slot for such an attribute.
HITEM ItemFindChild(HITEM item, ItemType type);
// The item itself if it has such a slot, or else the first descendant of the type. The search does
// not enter the sections that hold other objects, menus, variables or code.
HITEM ItemFindChildDeep(HITEM item, ItemType type);

// The same search; the name says what the callers look for, a carrier of an attribute.
inline HITEM ItemFindAttrCarrierDeep(HITEM item, ItemType type) {
  return ItemFindChildDeep(item, type);
}

// The first child of the type, or of any type for kNone, whose data of the code is a prefix of the
// key: empty data matches every key. With `deep` each child's subtree is searched after the child.
HITEM ItemFindChildByAttr(HITEM item, ItemType type, DataCode code, ConstBytes key,
                          bool deep = false);
// The first of the item and its following siblings, comments included, that is of the type and
// whose data of the code is a prefix of the key.
HITEM ItemFindSiblingByAttr(HITEM item, ItemType type, DataCode code, ConstBytes key);

// The record that has the item's place among its siblings: its clone, if it has one.
HITEM ItemResolve(HITEM item);

// Takes ItemFindChild for each type in turn, from the root if `start` is null.
HITEM OutFindPath(HITEM start, std::initializer_list<ItemType> path);

// A section of Global Declarations, such as kInternalFunctions or kFormats.
HITEM OutGlobalSection(ItemType section);

// The section that holds the objects of a window or window class.
HITEM ItemContents(HITEM item);
// A column of a table window, counted from 0.
HITEM ItemGetColumn(HITEM table, int index);

// The nearest item of a kind at or above an item. Pass the parent to leave the item itself out.
HITEM ItemEnclosing(HITEM item, bool (*isWanted)(HITEM));
HITEM ItemEnclosingScope(HITEM item);
HITEM ItemEnclosingWindowItem(HITEM item);
HITEM ItemEnclosingFormOrMdi(HITEM item);
HITEM ItemEnclosingTopLevelWindow(HITEM item);
HITEM ItemEnclosingClass(HITEM item);
HITEM ItemEnclosingContainerClass(HITEM item);
HITEM ItemEnclosingMdiWindow(HITEM item);
// A form, table window, child table or dialog box.
HITEM ItemEnclosingForm(HITEM item);
HITEM ItemEnclosingTableWindow(HITEM item);
HITEM ItemEnclosingClassObject(HITEM item);
// An MDI window or an MDI window class.
HITEM ItemEnclosingMdiWindowOrClass(HITEM item);

}  // namespace parlotte

/*
 * Moves through the item tree by following the links between records, and builds the searches on
 * those steps. Child links are read from the record that the handle names, parent and sibling
 * links from the one that TreeRecordOf gives. Children and siblings pass through SeeThrough before
 * their handle or type is used. A missing record gives an empty reference, which ends a walk as a
 * null item, so steps can be chained without checks between them.
 */
#include "outline/navigation.h"

#include "outline/item_data.h"
#include "outline/predicates.h"
#include "outline/storage/state.h"
#include "outline/win_attr.h"

namespace parlotte {

using namespace store;

namespace {

RecordRef FirstChildRecord(HITEM item) {
  const RecordRef parent = FindItem(item);
  return parent ? parent.Linked(parent.record().firstChild()) : RecordRef();
}

RecordRef Next(RecordRef record) {
  return record ? record.Linked(record.record().nextSibling()) : RecordRef();
}

RecordRef Previous(RecordRef record) {
  return record ? record.Linked(record.record().previousSibling()) : RecordRef();
}

// The first item, from a record on, that is neither a comment nor a blank line.
template <RecordRef (*kStep)(RecordRef)>
HITEM FirstNotSkipped(RecordRef record) {
  // The step follows the record's own links, while the type tested is the one seen through it.
  for (; record; record = kStep(record)) {
    const SeenItem item = SeeThrough(record);
    if (!TypeIsSkipped(item.type)) return item.item;
  }
  return {};
}

HITEM FirstListed(HITEM item, HITEM (*step)(HITEM)) {
  while (item && !ItemIsListed(item)) item = step(item);
  return item;
}

// Looks at direct children only and, unlike ItemFindChild, does not let the item stand in for a
// missing child.
HITEM OwnChild(HITEM item, ItemType type) {
  for (RecordRef record = FirstChildRecord(item); record; record = Next(record)) {
    const SeenItem child = SeeThrough(record);
    if (child.type == type) return child.item;
  }
  return {};
}

// What lies in these sections belongs to other objects, and is no attribute of their owner.
bool EndsAttributeSearch(ItemType type) {
  using enum ItemType;
  return TypeIsOneOf(type, kContents, kMdiContents, kTableContents, kToolBar, kMenu, kNamedMenus,
                     kFunctions, kClassFunctions, kWindowParameters, kWindowVariables,
                     kMessageActions, kClassVariables, kInstanceVariables, kDerivedFrom);
}

// Depth first, in document order. The type is compared before the section check, so a search for
// kMenu can find that section itself, though nothing inside it is searched.
HITEM FindDescendant(HITEM item, ItemType type) {
  for (const HITEM child : ItemChildrenRaw(item)) {
    const ItemType childType = ItemGetType(child);
    if (childType == type) return child;
    if (EndsAttributeSearch(childType) || TypeIsCommentLike(childType)) continue;
    if (const HITEM found = FindDescendant(child, type)) return found;
  }
  return {};
}

}  // namespace

bool ItemExists(HITEM item) { return static_cast<bool>(FindItem(item)); }

ItemType ItemGetType(HITEM item) {
  if (const ItemType unread = UnreadTopType(item); unread != ItemType::kNone) return unread;
  const RecordRef found = FindItem(item);
  return found ? found.record().type() : ItemType::kNone;
}

HITEM ItemParent(HITEM item) {
  const RecordRef record = TreeRecordOf(item);
  return record ? record.Linked(record.record().parent()).handle() : HITEM();
}

HITEM ItemFirstChild(HITEM item) { return FirstNotSkipped<Next>(FirstChildRecord(item)); }

HITEM ItemNextSibling(HITEM item) { return FirstNotSkipped<Next>(Next(TreeRecordOf(item))); }

HITEM ItemPrevSibling(HITEM item) {
  return FirstNotSkipped<Previous>(Previous(TreeRecordOf(item)));
}

HITEM ItemFirstChildRaw(HITEM item) { return SeeThrough(FirstChildRecord(item)).item; }

HITEM ItemNextSiblingRaw(HITEM item) { return SeeThrough(Next(TreeRecordOf(item))).item; }

HITEM ItemPrevSiblingRaw(HITEM item) { return SeeThrough(Previous(TreeRecordOf(item))).item; }

// Follows the whole sibling chain, so the cost grows with the number of children. Comments count
// as children here.
HITEM ItemLastChild(HITEM item) {
  RecordRef last;
  for (RecordRef record = FirstChildRecord(item); record; record = Next(record)) last = record;
  return SeeThrough(last).item;
}

// The null item has type kNone and so is not listed. The parent's type matters as well: direct
// children of kDefaultClasses are left out along with their section.
bool ItemIsListed(HITEM item) {
  using enum ItemType;
  return !TypeIsOneOf(ItemGetType(item), kNone, kOutlineVersion, kDefaultClasses,
                      kSpinFieldDefaults) &&
         !ItemIsNotListed(item) && ItemGetType(ItemParent(item)) != kDefaultClasses;
}

HITEM ItemFirstListedChild(HITEM item) {
  return FirstListed(ItemFirstChildRaw(item), ItemNextSiblingRaw);
}

HITEM ItemNextListedSibling(HITEM item) {
  return FirstListed(ItemNextSiblingRaw(item), ItemNextSiblingRaw);
}

HITEM ItemPrevListedSibling(HITEM item) {
  return FirstListed(ItemPrevSiblingRaw(item), ItemPrevSiblingRaw);
}

// Goes down first, then climbs until a level has a further sibling. If A holds B and D, and B
// holds C, the item after C is D. With B as `within`, the climb from C stops at B before B's
// sibling is looked at, and the result is null.
HITEM ItemNextPreorder(HITEM item, HITEM within) {
  if (const HITEM child = ItemFirstChildRaw(item)) return child;
  for (; item && item != within; item = ItemParent(item)) {
    if (const HITEM sibling = ItemNextSiblingRaw(item)) return sibling;
  }
  return {};
}

// Goes by ItemIsListed and not by line counts, so items under a collapsed parent are visited too.
HITEM ItemNextListed(HITEM item) {
  if (const HITEM child = ItemFirstListedChild(item)) return child;
  for (; item; item = ItemParent(item)) {
    if (const HITEM sibling = ItemNextListedSibling(item)) return sibling;
  }
  return {};
}

bool ItemIsDescendantOf(HITEM ancestor, HITEM item) {
  // Starting at the parent keeps an item from counting as its own descendant.
  for (const HITEM above : ItemAndAncestors(ItemParent(item))) {
    if (above == ancestor) return true;
  }
  return false;
}

int ItemGetDepth(HITEM item) {
  // The application item has one ancestor, the root, which brings -1 up to 0. A null item also
  // gives -1.
  int depth = -1;
  for (HITEM above = ItemParent(item); above; above = ItemParent(above)) ++depth;
  return depth;
}

HITEM ItemFindChild(HITEM item, ItemType type) {
  // A real child wins over the item's own slot here. ItemFindChildDeep asks in the other order, so
  // the two can give different answers for the same item.
  if (const HITEM child = OwnChild(item, type)) return child;
  return WinAttrHas(ItemGetType(item), type) ? item : HITEM();
}

HITEM ItemFindChildDeep(HITEM item, ItemType type) {
  return WinAttrHas(ItemGetType(item), type) ? item : FindDescendant(item, type);
}

namespace {

bool HoldsPrefixOf(HITEM item, DataCode code, ConstBytes key) {
  const std::optional<ConstBytes> data = ItemFindData(item, code);
  // Data "ab" fits the key "abc" but not the key "a". The size is tested first so that First is
  // never asked for more bytes than the key has. An item without such data does not match.
  return data && data->size() <= key.size() && SameBytes(*data, key.First(data->size()));
}

}  // namespace

HITEM ItemFindChildByAttr(HITEM item, ItemType type, DataCode code, ConstBytes key, bool deep) {
  for (const HITEM child : ItemChildrenRaw(item)) {
    if ((type == ItemType::kNone || ItemGetType(child) == type) &&
        HoldsPrefixOf(child, code, key)) {
      return child;
    }
    // The subtree is searched before the next sibling. This search enters the sections at which
    // FindDescendant stops.
    if (deep) {
      if (const HITEM found = ItemFindChildByAttr(child, type, code, key, true)) return found;
    }
  }
  return {};
}

HITEM ItemFindSiblingByAttr(HITEM item, ItemType type, DataCode code, ConstBytes key) {
  for (; item; item = ItemNextSiblingRaw(item)) {
    if (ItemGetType(item) == type && HoldsPrefixOf(item, code, key)) return item;
  }
  return {};
}

HITEM ItemResolve(HITEM item) { return TreeRecord(FindItem(item)).handle(); }

HITEM OutFindPath(HITEM start, std::initializer_list<ItemType> path) {
  HITEM item = start ? start : OutRoot();
  // A step may stay on the same item, since ItemFindChild returns the item itself when it has a
  // slot for the type.
  for (const ItemType type : path) item = ItemFindChild(item, type);
  return item;
}

HITEM OutGlobalSection(ItemType section) {
  return OutFindPath({}, {ItemType::kApplication, ItemType::kGlobalDeclarations, section});
}

HITEM ItemContents(HITEM item) { return OwnChild(item, TypeContentsSection(ItemGetType(item))); }

HITEM ItemGetColumn(HITEM table, int index) {
  if (!TypeIsTableWindow(ItemGetType(table))) return {};
  for (const HITEM column : ItemChildren(ItemContents(table))) {
    // With index 2, two children are passed and the third is returned. Comments are not counted,
    // as ItemChildren skips them. A negative index moves away from 0 and ends in null.
    if (index-- == 0) return column;
  }
  return {};
}

// The item itself is tested first, and the test is never called with a null item.
HITEM ItemEnclosing(HITEM item, bool (*isWanted)(HITEM)) {
  while (item && !isWanted(item)) item = ItemParent(item);
  return item ? item : HITEM();
}

HITEM ItemEnclosingScope(HITEM item) { return ItemEnclosing(item, ItemIsScope); }
HITEM ItemEnclosingWindowItem(HITEM item) { return ItemEnclosing(item, ItemHasWindow); }
HITEM ItemEnclosingFormOrMdi(HITEM item) { return ItemEnclosing(item, ItemIsFormOrMdi); }
HITEM ItemEnclosingTopLevelWindow(HITEM item) { return ItemEnclosing(item, ItemIsTopLevelWindow); }
HITEM ItemEnclosingClass(HITEM item) { return ItemEnclosing(item, ItemIsClass); }

HITEM ItemEnclosingContainerClass(HITEM item) {
  return ItemEnclosing(item, ItemIsContainerClassOrObject);
}

HITEM ItemEnclosingMdiWindow(HITEM item) {
  return ItemEnclosing(item,
                       [](HITEM above) { return ItemGetType(above) == ItemType::kMdiWindow; });
}

HITEM ItemEnclosingForm(HITEM item) {
  return ItemEnclosing(item, [](HITEM above) { return TypeIsFormOrTable(ItemGetType(above)); });
}

HITEM ItemEnclosingTableWindow(HITEM item) {
  return ItemEnclosing(item, [](HITEM above) { return TypeIsTableWindow(ItemGetType(above)); });
}

HITEM ItemEnclosingClassObject(HITEM item) { return ItemEnclosing(item, ItemIsClassObject); }

HITEM ItemEnclosingMdiWindowOrClass(HITEM item) { return ItemEnclosing(item, ItemIsMdiWindow); }

}  // namespace parlotte

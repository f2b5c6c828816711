/*
 * Keeps the selection in two places: a flag on the items of the marked subtrees, and their common
 * parent in the outline block. Listing, stepping and deleting start from that parent, so flags and
 * parent have to change together.
 */
#include "outline/marks.h"

#include "outline/predicates.h"
#include "outline/storage/state.h"
#include "outline/tree.h"

namespace parlotte {

using namespace store;

bool ItemIsMarked(HITEM item) { return ItemHasFlag(item, ItemFlag::kMarked); }

bool ItemToggleMark(HITEM item) {
  const HITEM parent = ItemParent(item);
  const bool mark = !ItemIsMarked(item);
  // Subtrees carry the flag too, so a marked parent means this item belongs to a larger selection
  // and cannot be toggled alone.
  if (!parent || ItemIsMarked(parent)) return false;
  if (mark && OutMarkParent() && OutMarkParent() != parent) return false;
  ItemSetFlagInSubtree(item, ItemFlag::kMarked, mark);
  if (mark) {
    OutSetMarkParent(parent);
  } else if (OutMarkedItems().empty()) {
    // Forgetting the parent with the last mark lets the next selection begin elsewhere.
    OutSetMarkParent({});
  }
  return true;
}

HITEM OutMarkParent() {
  return state.current ? FindItem(state.current->block().markParent().get()).handle() : HITEM();
}

void OutSetMarkParent(HITEM parent) {
  if (state.current) state.current->block().markParent().Set(parent);
}

HITEM OutNextMarked(HITEM item) {
  HITEM next = item == OutRoot() ? ItemFirstChildRaw(OutMarkParent()) : ItemNextSiblingRaw(item);
  while (next && !ItemIsMarked(next)) next = ItemNextSiblingRaw(next);
  return next;
}

std::vector<HITEM> OutMarkedItems() {
  std::vector<HITEM> marked;
  for (const HITEM child : ItemChildrenRaw(OutMarkParent())) {
    if (ItemIsMarked(child)) marked.push_back(child);
  }
  return marked;
}

void OutUnmarkAll() {
  for (const HITEM item : OutMarkedItems()) ItemSetFlagInSubtree(item, ItemFlag::kMarked, false);
  OutSetMarkParent({});
}

void OutDeleteMarked() {
  // The list is collected beforehand, as a deleted item could not lead to its next sibling.
  for (const HITEM item : OutMarkedItems()) ItemDelete(item);
  OutSetMarkParent({});
}

HITEM OutMarkedWindowItem() {
  const std::vector<HITEM> marked = OutMarkedItems();
  return marked.empty() ? HITEM() : ItemEnclosingWindowItem(marked.front());
}

}  // namespace parlotte

/*
 * Copies the marked children of one parent into a separate outline and pastes them back at a place
 * worked out from their old neighbours. CopyMarked groups the copies into runs, each tied to the
 * unmarked sibling before it, so that a run can be placed after the originals are deleted.
 * CanPaste and Paste share Place, which differs between them only in whether it calls PasteOne.
 */
#include "outline/scrap.h"

#include <optional>

#include "outline/copying.h"
#include "outline/line_counts.h"
#include "outline/marks.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/storage/state.h"
#include "outline/tree.h"

namespace parlotte {
namespace {

struct Position {
  HITEM parent;
  HITEM after;
};

// Where a run of items goes that stood under `oldParent`, behind `previous`. A check is made while
// the marked items are still there, so those do not count as neighbours.
std::optional<Position> PositionFor(PasteCommand command, HITEM oldParent, HITEM previous,
                                    Position current) {
  switch (command) {
    case PasteCommand::kAtPlace: return current;
    case PasteCommand::kAfterParent: return Position{ItemParent(oldParent), oldParent};
    case PasteCommand::kIntoPrevious:
      return previous ? std::optional(Position{previous, ItemLastChild(previous)}) : std::nullopt;
    // Marked siblings are skipped, so the answer is the same before and after they are deleted.
    // With A, B, C and B marked, the run goes behind C.
    case PasteCommand::kDown: {
      HITEM next = previous ? ItemNextSiblingRaw(previous) : ItemFirstChildRaw(oldParent);
      while (ItemIsMarked(next)) next = ItemNextSiblingRaw(next);
      return next ? std::optional(Position{oldParent, next}) : std::nullopt;
    }
    case PasteCommand::kUp:
      if (!ItemTypeAllowsChild(ItemGetType(oldParent), ItemGetType(previous))) return std::nullopt;
      // Behind the sibling before `previous`: with A, B, C and C marked, C goes behind A and so
      // ahead of B.
      return Position{oldParent, ItemPrevSiblingRaw(previous)};
    case PasteCommand::kBack: return Position{oldParent, previous};
  }
  return std::nullopt;
}

ItemType TypeIn(OutlineSlot slot, HITEM item) {
  const OutlineScope scope(slot);
  return ItemGetType(item);
}

}  // namespace

std::unique_ptr<Scrap> Scrap::CopyMarked(bool moveWindows) {
  if (OutMarkedItems().empty()) return nullptr;
  const OutlineSlot source = OutCurrentSlot();
  const HITEM parent = OutMarkParent();
  // Creating an outline makes it current, so the scope comes first and restores the source on
  // every return.
  const OutlineScope restore(source);
  const OutlineSlot slot = OutCreateOutline();
  if (slot == OutlineSlot::kNone) return nullptr;
  std::unique_ptr<Scrap> scrap(new Scrap(slot, parent, moveWindows));

  OutMakeCurrent(source);
  HITEM previous;
  for (const HITEM item : ItemChildrenRaw(parent)) {
    if (!ItemIsMarked(item)) {
      previous = item;
      continue;
    }
    const OutlineScope scope(slot);
    const HITEM copy = ItemCopyTree(OutRoot(), {}, source, item, {.moveWindows = moveWindows});
    if (!copy) return nullptr;
    std::vector<Run>& runs = scrap->runs_;
    // With B, C and E marked among A to E, the runs are B, C behind A and E behind D. The order is
    // kept here, not by the scrap's tree.
    if (runs.empty() || runs.back().previous != previous) runs.push_back({previous, {}});
    runs.back().copies.push_back(copy);
  }
  return scrap;
}

Scrap::~Scrap() { store::DiscardOutline(slot_); }

bool Scrap::CanPaste(PasteCommand command, HITEM parent, HITEM after) const {
  return Place(command, parent, after, false);
}

bool Scrap::Paste(PasteCommand command, HITEM parent, HITEM after) const {
  return Place(command, parent, after, true);
}

bool Scrap::Place(PasteCommand command, HITEM parent, HITEM after, bool perform) const {
  std::optional<Position> position = Position{parent, after};
  for (const Run& run : runs_) {
    // For kAfterParent only the first run is placed from the old parent; later runs follow the
    // last pasted item. Placing each one anew would reverse the runs.
    if (command != PasteCommand::kAfterParent || &run == &runs_.front()) {
      position = PositionFor(command, oldParent_, run.previous, *position);
    }
    if (!position || ItemIsOmitted(position->parent)) return false;
    const ItemType parentType = ItemGetType(position->parent);
    for (const HITEM copy : run.copies) {
      const ItemType type = TypeIn(slot_, copy);
      const bool asComment = !ItemTypeAllowsChild(parentType, type);
      // A class item marker that the parent does not allow is pasted as a comment; any other
      // refused type ends the paste.
      if (asComment && (type != ItemType::kClassItemMarker || !position->parent)) return false;
      if (!perform) continue;
      position->after = PasteOne(copy, position->parent, position->after, asComment);
      if (!position->after) return false;
    }
  }
  return true;
}

HITEM Scrap::PasteOne(HITEM copy, HITEM parent, HITEM after, bool asComment) const {
  // Done before the copy is inserted, because the lines of the pasted item are added separately
  // below.
  if (ItemGetChildLines(parent) == 0) {
    ItemExpandToShow(parent);
    ItemRecountChildLines(parent, Recount::kShowOneLevel);
  }
  const HITEM pasted = ItemCopyTree(parent, after, slot_, copy, {.moveWindows = moveWindows_});
  if (!pasted) return {};
  if (asComment) ItemSetType(pasted, ItemType::kComment);
  if (ItemIsListed(pasted)) {
    ItemAddLinesToAncestors(pasted, ItemGetLineCount(pasted) + ItemGetChildLines(pasted));
  }
  OutSetMarkParent(parent);
  AppMarkModified(pasted);
  return pasted;
}

}  // namespace parlotte

// A scrap: copies of the marked items in an outline of their own, from which they can be pasted.
// The editor moves items by copying, deleting and pasting them.
#pragma once

#include <memory>
#include <vector>

#include "outline/handles.h"

namespace parlotte {

enum class PasteCommand {
  kAtPlace,      // Under the given parent, after the given item.
  kAfterParent,  // Out of the old parent, behind it.
  kIntoPrevious,
  kDown,
  kUp,
  kBack,  // Where they were.
};

class Scrap {
 public:
  // Null if nothing is marked in the current outline, or on failure. With `moveWindows` the live
  // windows of the items end up with the pasted copies.
  static std::unique_ptr<Scrap> CopyMarked(bool moveWindows = false);

  ~Scrap();
  Scrap(const Scrap&) = delete;
  Scrap& operator=(const Scrap&) = delete;

  // Whether the current outline would accept every item. The marked items are still in it.
  bool CanPaste(PasteCommand command, HITEM parent = {}, HITEM after = {}) const;
  // The pasted items are marked. Those pasted before a refusal stay.
  bool Paste(PasteCommand command, HITEM parent = {}, HITEM after = {}) const;

 private:
  // Consecutive marked items, and the sibling that stood before them.
  struct Run {
    HITEM previous;
    std::vector<HITEM> copies;
  };

  Scrap(OutlineSlot slot, HITEM oldParent, bool moveWindows)
      : slot_(slot), oldParent_(oldParent), moveWindows_(moveWindows) {}

  bool Place(PasteCommand command, HITEM parent, HITEM after, bool perform) const;
  HITEM PasteOne(HITEM copy, HITEM parent, HITEM after, bool asComment) const;

  OutlineSlot slot_;
  HITEM oldParent_;
  bool moveWindows_;
  std::vector<Run> runs_;
};

}  // namespace parlotte

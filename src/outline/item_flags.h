// The flags of an item.
#pragma once

#include <cstdint>

#include "outline/handles.h"

namespace parlotte {

// Bits of the record's two flag bytes, read as one word. The others belong to the store.
enum class ItemFlag : uint16_t {
  kNotListed = 0x0002,
  kClassChild = 0x0008,
  kMarked = 0x0010,
  kMultiLine = 0x0020,
  kCompiled = 0x0100,  // Its compiled code is current.
  kBreakpoint = 0x0200,
  kOmitted = 0x0400,  // Included from a library.
  kUser1 = 0x0800,
  kUser2 = 0x1000,
  kClassObject = 0x4000,
  kStepMark = 0x8000,
};

bool ItemHasFlag(HITEM item, ItemFlag flag);
// False for the null item.
bool ItemSetFlag(HITEM item, ItemFlag flag, bool on);
// For the item and all below it.
void ItemSetFlagInSubtree(HITEM item, ItemFlag flag, bool on);

inline bool ItemIsNotListed(HITEM item) { return ItemHasFlag(item, ItemFlag::kNotListed); }
// Set when the item is made, for the types whose text may have several lines.
inline bool ItemIsMultiLine(HITEM item) { return ItemHasFlag(item, ItemFlag::kMultiLine); }

// Items count as omitted only while an application runs.
bool ItemIsOmitted(HITEM item);

}  // namespace parlotte

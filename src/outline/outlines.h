// The loaded outlines. One of them is current, and every item operation works on that one.
//
// Operations take any HITEM: one that names no live item counts as the null item. Segments are read
// from the file when first touched. If that fails, the user is told "Cannot read file." and the
// operation leaves by a non-local exit.
#pragma once

#include <cstdint>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// A new outline with only its root, which becomes current. kNone when 100 are loaded.
OutlineSlot OutCreateOutline();
// False for a slot that is not in use.
bool OutFreeOutline(OutlineSlot slot);
// Frees all outlines and strings and forgets the hooks.
void OutShutDown();

bool OutIsLoaded(OutlineSlot slot);
OutlineSlot OutCurrentSlot();
// A slot that is not in use leaves no outline current.
void OutMakeCurrent(OutlineSlot slot);

// The outline being edited or run; kNone again once it is freed.
OutlineSlot OutApplicationSlot();
void OutSetApplicationSlot(OutlineSlot slot);

// Makes an outline current for as long as it lives. With a slot that is not in use, every item
// operation answers as it does for the null item.
class [[nodiscard]] OutlineScope {
 public:
  explicit OutlineScope(OutlineSlot slot) : previous_(OutCurrentSlot()) { OutMakeCurrent(slot); }
  ~OutlineScope() { OutMakeCurrent(previous_); }
  OutlineScope(const OutlineScope&) = delete;
  OutlineScope& operator=(const OutlineScope&) = delete;

 private:
  OutlineSlot previous_;
};

HITEM OutRoot();
HITEM OutApplicationItem();

// Grows whenever any outline gains, loses or rewrites an item, data or a segment, or is loaded or
// freed. Views of item data, and what was derived from them, are good while it stands still.
// Window handles, instance counts, flags and line counts do not move it.
uint64_t OutChangeCount();

enum class OutlineFlag : uint8_t {
  kDeclarationsCompiled = 0x01,
  kCompiled = 0x02,
  kModified = 0x04,
  kSavedRunOnly = 0x08,
};

bool OutHasFlag(OutlineFlag flag);
void OutSetFlag(OutlineFlag flag, bool on);

// Returns the previous state.
bool AppSetCompiled(bool compiled);

// Notes a change of an item, unless it is only the place of a design-time window. With
// `withChildren` the change is one of everything below the item as well.
void AppMarkModified(HITEM item = {}, bool withChildren = false);
// The same for the outline in a slot.
void AppMarkModifiedIn(OutlineSlot slot, HITEM item, bool withChildren = false);

// The item that is being edited in place.
void OutSetEditedItem(HITEM item);

uint32_t OutItemCount();

// True starts counting from 0; false returns to the weights.
void OutResetProgressCount(bool count);
// The total for the status dialog: the weighted item count, or while counting, the count once it
// has reached kLeastProgressTotal, else 0.
inline constexpr int32_t kLeastProgressTotal = 500;
uint32_t OutGetProgressTotal();
// Adds an item to the progress count while counting.
void OutNoteProgressItem(HITEM item);

// What an item of the type adds to the weighted count.
uint8_t ItemTypeProgressWeight(ItemType type);
// The weight of the item's type. A type without weight is given 1 from now on, and the item is
// added to the weighted count.
uint8_t ItemCountForProgress(HITEM item);

}  // namespace parlotte

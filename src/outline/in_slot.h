// The item operations on an outline that need not be current. Each twin makes the outline of its
// slot current, runs its operation and makes the outline that was current current again, also when
// the operation fails. With a slot that is not in use, the operation answers as for the null item.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "outline/attributes.h"
#include "outline/class_lookup.h"
#include "outline/inheritance.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/line_counts.h"
#include "outline/marks.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/scrap.h"
#include "outline/tree.h"

namespace parlotte {

// Binds one operation at compile time, so a twin is a constant without data of its own. The
// operation's name must stand for a single function, since the type of an overloaded name could
// not be deduced here.
template <auto kOperation>
struct InSlot {
  // The operation is called as a template argument, which does not carry its default arguments. A
  // caller must therefore pass every argument that the operation takes.
  template <typename... Args>
  auto operator()(OutlineSlot slot, Args&&... args) const {
    // The scope has to be a named local: it then lasts through the call, and the result is formed
    // before the former outline becomes current again.
    const OutlineScope scope(slot);
    return kOperation(std::forward<Args>(args)...);
  }
};

// Handles passed to a twin, and those it returns, belong to the outline of the slot. They must be
// used with the same slot, as the same number names something else in another outline.
inline constexpr InSlot<ItemFirstChild> OutGetFirstChildInSlot;
inline constexpr InSlot<ItemFirstChildRaw> OutGetFirstChildAnyInSlot;
inline constexpr InSlot<ItemNextSibling> OutGetNextSiblingInSlot;
inline constexpr InSlot<ItemNextSiblingRaw> OutGetNextSiblingAnyInSlot;
// This steps through the raw siblings, like OutGetNextSiblingAnyInSlot and unlike
// OutGetNextSiblingInSlot. A walk forward with the latter and back with this one may therefore not
// meet the same items.
inline constexpr InSlot<ItemPrevSiblingRaw> OutGetPrevSiblingInSlot;
inline constexpr InSlot<ItemLastChild> OutGetLastChildInSlot;
inline constexpr InSlot<ItemParent> OutGetParentInSlot;
inline constexpr InSlot<ItemEnclosingTableWindow> OutFindTableAncestorInSlot;
inline constexpr InSlot<ItemEnclosingMdiWindow> OutFindMdiAncestorInSlot;
inline constexpr InSlot<ItemEnclosingClass> OutFindClassAncestorInSlot;
inline constexpr InSlot<ItemFindInheritedChild> ItemFindInheritedChildInSlot;
inline constexpr InSlot<ItemGetType> ItemGetTypeInSlot;
inline constexpr InSlot<ItemGetBaseType> ItemGetBaseWindowTypeInSlot;
inline constexpr InSlot<ItemIsTopLevelForm> ItemIsTopWindowInSlot;
inline constexpr InSlot<ItemIsQueryTable> ItemIsFennickWindowInSlot;
inline constexpr InSlot<ItemIsChildTable> ItemIsChildTableInSlot;
inline constexpr InSlot<ItemIsMdiChildWindow> ItemIsMdiChildWindowInSlot;
// The test is ItemHasWindow and not ItemIsWindowObject, which the class code uses to tell members
// from sections.
inline constexpr InSlot<ItemHasWindow> ItemIsWindowObjectInSlot;
inline constexpr InSlot<ItemIsWindowObjectOfClass> ItemIsWindowObjectOfClassInSlot;
inline constexpr InSlot<ItemIsClass> ItemIsClassInSlot;
inline constexpr InSlot<ItemIsClassObject> ItemIsClassObjectInSlot;
inline constexpr InSlot<ItemIsObjectInClass> ItemIsObjectInClassInSlot;
inline constexpr InSlot<ItemIsFromClass> ItemIsFromClassInSlot;
// True for an item that is not listed, which is the test that decides here.
inline constexpr InSlot<ItemIsNotListed> ItemIsForcedVisibleInSlot;
inline constexpr InSlot<ItemIsOmitted> ItemIsOmittedInSlot;
inline constexpr InSlot<ItemIsMarked> ItemIsMarkedInSlot;
inline constexpr InSlot<OutNextMarked> OutNextMarkedInSlot;
inline constexpr InSlot<OutDeleteMarked> OutDeleteMarkedInSlot;
inline constexpr InSlot<ItemIsShown> ItemIsShownInSlot;
inline constexpr InSlot<ItemGetLineCount> ItemGetLineCountInSlot;
inline constexpr InSlot<ItemSetLineCount> ItemSetLineCountInSlot;
inline constexpr InSlot<ItemAppendChild> OutAppendChildInSlot;
inline constexpr InSlot<OutInsertChildAt> OutInsertChildAtInSlot;
inline constexpr InSlot<ItemDelete> OutDeleteItemInSlot;
inline constexpr InSlot<ItemReadData> ItemReadDataInSlot;
inline constexpr InSlot<ItemWriteData> ItemWriteDataInSlot;
inline constexpr InSlot<ItemFindData> ItemFindDataInSlot;
inline constexpr InSlot<ItemSetHwnd> ItemSetHwndInSlot;
inline constexpr InSlot<ItemGetHwnd> ItemGetHwndInSlot;
inline constexpr InSlot<ItemGetRect> ItemGetRectInSlot;
inline constexpr InSlot<AttrReadData> AttrReadDataInSlot;
// Goes to AttrFindData, whereas AttrReadDataInSlot goes to AttrReadData.
inline constexpr InSlot<AttrFindData> AttrReadFixedInSlot;
inline constexpr InSlot<AttrGetText> AttrGetTextInSlot;
inline constexpr InSlot<AttrGetList> AttrGetListInSlot;
inline constexpr InSlot<AttrGetListInt> AttrGetListIntInSlot;
inline constexpr InSlot<AttrWrite> AttrWriteInSlot;
inline constexpr InSlot<ItemAssignClassChildKey> ItemAssignClassChildKeyInSlot;
inline constexpr InSlot<AttrUsesClassDefault> AttrUsesClassDefaultInSlot;
inline constexpr InSlot<ClassFindAttrSupplier> ClassFindAttrSupplierInSlot;
inline constexpr InSlot<ClassAttrIsInherited> ClassAttrIsInheritedInSlot;
inline constexpr InSlot<ItemValueText> ItemFormatValueTextInSlot;
inline constexpr InSlot<ItemSetValueFromText> ItemSetValueFromTextInSlot;
inline constexpr InSlot<AttrSetIfChanged> AttrSetIfChangedInSlot;

// The start null is the root of the slot's outline.
inline HITEM OutFindPathInSlot(OutlineSlot slot, HITEM start,
                               std::initializer_list<ItemType> path) {
  // Written out as a function because a braced path, as in a call with {a, b}, cannot be deduced
  // by the forwarding call of InSlot.
  const OutlineScope scope(slot);
  return OutFindPath(start, path);
}

// Chooses between two operations, which an InSlot constant cannot do, since it is bound to one.
inline HITEM OutFindChildOfTypeInSlot(OutlineSlot slot, HITEM item, ItemType type, bool deep) {
  const OutlineScope scope(slot);
  return deep ? ItemFindChildDeep(item, type) : ItemFindChild(item, type);
}

inline HITEM OutInsertItemInSlot(OutlineSlot slot, HITEM parent, HITEM after, ItemType type,
                                 InsertOptions options = {}) {
  // Cleared whatever the caller asked for, so an insertion by this way never requests a segment of
  // its own. The options are a copy, and the caller's stay as they were.
  options.ownSegment = false;
  return InSlot<ItemInsert>()(slot, parent, after, type, options);
}

// The change of the item's child lines, held to what a 16-bit number can say.
inline int16_t OutUpdateSubtreeSizeInSlot(OutlineSlot slot, HITEM item, Recount mode) {
  using Limits = std::numeric_limits<int16_t>;
  // The recount itself is complete; only the reported change is limited.
  const int32_t lines = InSlot<ItemRecountChildLines>()(slot, item, mode);
  // A change of 40000 lines is reported as 32767. The cast alone would turn it into -25536, a
  // shrinking subtree.
  return static_cast<int16_t>(std::clamp<int32_t>(lines, Limits::min(), Limits::max()));
}

// Nothing for an empty value text.
inline std::optional<std::string> ItemValueTextToGlobalInSlot(OutlineSlot slot, HITEM item,
                                                              ItemType attribute) {
  std::string text = ItemFormatValueTextInSlot(slot, item, attribute);
  // The caller cannot tell an attribute with an empty text from one whose text could not be found.
  if (text.empty()) return std::nullopt;
  return text;
}

inline std::unique_ptr<Scrap> OutCopyMarkedToClipboardInSlot(OutlineSlot slot) {
  // CopyMarked takes no outline and reads the current one, so the slot must be made current first.
  // The scrap belongs to the caller and outlives the scope.
  const OutlineScope scope(slot);
  return Scrap::CopyMarked();
}

inline bool OutPasteClipboardInSlot(OutlineSlot slot, const Scrap& scrap, PasteCommand command,
                                    HITEM parent, HITEM after, bool perform) {
  // Both the test and the paste need the destination current, since parent and after are handles
  // of the slot's outline.
  const OutlineScope scope(slot);
  // Without perform the call only asks whether the paste would be allowed. Both branches take the
  // same arguments, so a caller can ask first and then repeat the call to paste.
  return perform ? scrap.Paste(command, parent, after) : scrap.CanPaste(command, parent, after);
}

}  // namespace parlotte

// A user's change of an attribute, with all that follows from it.

#include "outline/attributes.h"
#include "outline/hooks.h"
#include "outline/inheritance.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/storage/data_area.h"
#include "services/dialogs.h"
#include "services/services.h"

namespace parlotte {

using namespace store;

namespace {

// An empty text beside a choice, such as a font name's, is no request for the class's value.
bool IsClassDefaultMarker(ItemType attribute, DataCode code, ConstBytes value) {
  // For a list value the marker is one particular choice; for a text it is the empty string, and
  // then only if the attribute is displayed as text.
  if (code == DataCode::kList) return NumberOf(value) == kClassDefaultChoice;
  return code == DataCode::kText && value.Text().empty() &&
         DescribeItemType(attribute).display == DisplayClass::kText;
}

bool Store(HITEM item, ItemType attribute, DataCode code, ConstBytes value) {
  const bool isInherited = ClassAttrIsInherited(item, attribute);
  // The marker itself is not written for an inherited attribute. Where nothing is inherited, the
  // same bytes are stored like any other value.
  if (isInherited && IsClassDefaultMarker(attribute, code, value)) {
    ClassPropagateChange(item, attribute);
    return true;
  }
  if (!AttrWrite(item, attribute, code, value)) return false;
  // Comes after the write, so a write that fails leaves the item following its class.
  if (isInherited) ClassStopFollowing(item, attribute);
  return true;
}

bool OthersMayFollow(HITEM item, ItemType attribute) {
  if (!ClassFindAttrSupplier(item, attribute)) return false;
  // An inherited tool bar is judged by the window that holds it: its parent must be the class or
  // the object in a class.
  const HITEM owner = ItemIsInheritedToolBar(item) ? ItemParent(item) : item;
  return ItemIsClass(owner) || ItemIsObjectInClass(owner);
}

}  // namespace

// Compares, finishes a pending edit, stores, updates the objects that follow, and then reports the
// change. False means that nothing was stored, be it because the value is the same, the item does
// not exist, the edit could not be finished or the write failed.
bool AttrSetIfChanged(HITEM item, ItemType attribute, DataCode code, ConstBytes value,
                      bool notify) {
  // From here on the attribute is named by its real type, which the class functions and the hook
  // receive.
  if (attribute == ItemType::kSelf) attribute = ItemGetType(item);
  const std::optional<ConstBytes> old = AttrFindData(item, attribute, code);
  // With no old value there is nothing to compare, and the change goes ahead if the item exists.
  if (old ? SameBytes(*old, value) : !ItemExists(item)) return false;

  const ByteVector copy = value.ToVector();  // Finishing the edit may move what `value` views.
  if (!OutHooks().commitPendingEdit(item, attribute)) return false;
  if (!Store(item, attribute, code, copy)) return false;
  if (OthersMayFollow(item, attribute)) {
    const AppWaitCursor hourglass;
    // Must follow Store, so that the objects are brought in line with the new value.
    ClassApplyToObjects(item, attribute);
  }
  if (!Services().hooks.isApplicationRunning())
    OutHooks().attributeChanged(item, attribute, notify);
  AppMarkModified(item);
  return true;
}

bool AttrSetNumberIfChanged(HITEM item, ItemType attribute, DataCode code, uint32_t value,
                            bool notify) {
  return AttrSetIfChanged(item, attribute, code, NumberValue(code, value), notify);
}

bool AttrSetTextIfChanged(HITEM item, ItemType attribute, std::string_view text, bool notify) {
  return AttrSetIfChanged(item, attribute, DataCode::kText, TextValue(text), notify);
}

}  // namespace parlotte

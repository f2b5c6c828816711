/*
 * Decides which sides of an item the designer may drag. Restrictions come from the editable
 * attributes and bind only objects of a class; FedSizableSides turns the answers into sides.
 */
#include "editor/design/permissions.h"

#include "outline/attributes.h"
#include "outline/predicates.h"
#include "resources/choice_list.h"
#include "windows/identity.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

bool IsNo(HITEM item, ItemType attribute) {
  // An attribute that nothing carries does not count as No, so the change stays allowed.
  return AttrFindCarrier(item, attribute) && AttrGetList(item, attribute) == choice::kNo;
}

// A docked tool bar can grow only towards the form: docked at the top, it is sized by its bottom
// edge.
Side SideFacingForm(Dock dock) {
  switch (dock) {
    case Dock::kTop: return Side::kBottom;
    case Dock::kLeft: return Side::kRight;
    case Dock::kBottom: return Side::kTop;
    default: return Side::kLeft;
  }
}

}  // namespace

bool FedMayChange(HITEM item, ItemType attribute) {
  using enum ItemType;
  switch (attribute) {
    case kWidth: return !ItemIsClassObject(item) || !IsNo(item, kWidthEditable);
    case kHeight: return !ItemIsClassObject(item) || !IsNo(item, kHeightEditable);
    case kToolBarSize:
      // The size belongs to the tool bar, but it is its parent that may be an object of a class.
      return !ItemIsClassObject(ItemParent(item)) || !IsNo(item, kToolBarSizeEditable);
    default: return true;
  }
}

Sides FedSizableSides(HWND window) {
  const HITEM item = WndGetItem(WndInnerWindow(window));
  if (WndGetItemType(window) == ItemType::kToolBar) {
    return FedMayChange(item, ItemType::kToolBarSize) ? SideFacingForm(WndData(window).form.dock)
                                                      : Sides{};
  }
  // A query table that shows only its tool bar has the size of that.
  if (ItemIsChildTable(item) && AttrFindCarrier(item, ItemType::kView) &&
      AttrGetList(item, ItemType::kView) == choice::kToolBarView) {
    return {};
  }
  Sides sides;
  // With only the width fixed, the top and bottom remain, so a corner handle still changes the
  // height.
  sides.Set(kSidesAcross, FedMayChange(item, ItemType::kWidth));
  sides.Set(kSidesDown, FedMayChange(item, ItemType::kHeight));
  return sides;
}

}  // namespace parlotte

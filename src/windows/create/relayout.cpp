// Bringing windows that exist in line with their items and with the Window Defaults.
#include <algorithm>

#include "base/scope.h"
#include "platform/user/user.h"
#include "services/dialogs.h"
#include "windows/create/appliers.h"
#include "windows/create/creation.h"
#include "windows/create/placement.h"
#include "windows/fonts.h"
#include "windows/form/scrolling.h"
#include "windows/frames.h"
#include "windows/geometry.h"
#include "windows/identity.h"
#include "windows/layer_state.h"
#include "windows/type_defaults.h"

namespace parlotte {
namespace {

// From the bottom up. Group boxes take part only in design mode, where they would hide what lies
// below them; on a live form their place in the Z order is their place in the tab order.
enum class Stratum { kTiled, kShapes, kBackdrops, kControls };

Stratum StratumOf(HWND child) {
  if (WndIsTransparent(child)) return Stratum::kTiled;
  if (WndIsShapeItem(child)) return Stratum::kShapes;
  return WndIsBackgroundItem(child) && !WndIsLive(child) ? Stratum::kBackdrops : Stratum::kControls;
}

void PlaceChild(HWND child) {
  const HWND form = GetParent(child);
  const WindowData& data = WndData(child);
  const RECT rect = WndGetCreateParams(data.slot, data.item, false, WndGetFormCell(form)).rect;
  if (!WndIsTransparent(child)) WndPlaceItem(child, rect.Moved(-WndGetScrollOffset(form)));
}

// What the item leaves to the system stays as it is.
void PlaceTopLevel(HWND window) {
  const ItemAttributes item = ItemAttributes::Of(window);
  const HWND outer = WndOuterWindow(window);
  const WndCreateParams params =
      WndGetCreateParams(item.slot(), item.item(), WndIsMdiChild(outer), WndCellForItem(item, {}));
  WndSetItemPos(outer, {}, params.rect,
                SWP_NOZORDER | SWP_NOACTIVATE | (params.defaultPosition ? SWP_NOMOVE : 0) |
                    (params.defaultSize ? SWP_NOSIZE : 0));
}

void PlaceWindow(HWND window) {
  if (WndGetItemType(window) == ItemType::kToolBar) {
    WndLayoutAccessories(GetParent(window));
  } else if (WndIsChildOfForm(window)) {
    PlaceChild(window);
  } else if (!WndIsColumn(window)) {
    PlaceTopLevel(WndInnerWindow(window));
  }
}

// Only the marks of the designer are left to follow.
void NoteNewPlace(HWND window) {
  if (WndIsLive(window) || !WndIsChildOfForm(window)) return;
  WndHooks().design.updateHandles(window);
  WndHooks().design.updatePageMarks(GetParent(window));
}

void PlaceChildren(HWND form) {
  std::vector<HWND> children = ChildWindows(form);
  std::erase_if(children, [](HWND child) { return !WndHasItem(child); });
  DeferredPositions batch;
  for (HWND child : children) PlaceChild(child);
  batch.Apply();
  for (HWND child : children) NoteNewPlace(child);
  InvalidateRect(form);
}

// Whether the look is part of the window's class.
bool Has3dClass(HWND child) {
  const ItemType type = WndGetItemType(child);
  return WndGetClassNameByType(type, true) != WndGetClassNameByType(type, false);
}

void FollowDefaults(HWND window) {
  WndSetItemFont(window, FontDesc(WndData(window).givenFont), FontChange::kRepaint);
  if (!WndIsFormItem(window) && !WndIsLive(window)) WndReapplyLayout(window);
}

// The windows of the child's layer, in the outline order of their items.
std::vector<HWND> LayerInOutlineOrder(HWND child) {
  const HWND form = GetParent(child);
  const std::vector<HWND> children = ChildWindows(form);
  std::vector<HWND> layer;
  for (const ItemAttributes& item : ItemAttributes::Of(form).Contents()) {
    const auto found = std::ranges::find(children, item.item(), WndGetItem);
    if (found != children.end() && StratumOf(*found) == StratumOf(child)) layer.push_back(*found);
  }
  return layer;
}

constexpr unsigned kRestackOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

void PlaceDirectlyBelow(HWND child, HWND other) {
  SetWindowPos(child, other, 0, 0, 0, 0, kRestackOnly);
}

void PlaceDirectlyAbove(HWND child, HWND other) {
  const HWND above = GetWindow(other, GW_HWNDPREV);
  if (above != child) SetWindowPos(child, above ? above : HWND_TOP, 0, 0, 0, 0, kRestackOnly);
}

}  // namespace

void WndApplyAttrChange(HWND window) {
  if (!WndHasItem(window)) return;
  const ScopedValue applying(Layer().applyingAttributes, true);
  PlaceWindow(window);
  NoteNewPlace(window);
}

void WndReapplyLayout(HWND window) {
  const ScopedValue applying(Layer().applyingAttributes, true);
  if (WndIsFormClass(window)) {
    const AppWaitCursor waitCursor;
    PlaceChildren(window);
  }
  WndApplyAttrChange(window);
  WndSetFormScrollRanges(window);
  if (WndIsTableClass(window)) WndReapplyTemplate(window);
}

void WndRefresh3dLook(HWND window) {
  if (!WndIsFormClass(window) || WndIsLive(window)) return;
  const ScopedValue applying(Layer().applyingAttributes, true);
  const bool threeD = ItemAttributes::Of(window).Has3dLook();
  if (threeD == WndTestFormFlag(window, FormFlag::k3dLook)) return;

  WndSetFormFlag(window, FormFlag::k3dLook, threeD);
  if (WndGetItemType(window) == ItemType::kToolBar) WndLayoutAccessories(GetParent(window));
  for (HWND child : ChildWindows(window)) {
    if (Has3dClass(child)) WndRecreateItemWindow(child);
  }
  RedrawWindow(window);
}

void WndRestackChildren(HWND form) {
  std::vector<HWND> below = ChildWindows(form);
  std::erase_if(below, [](HWND child) { return StratumOf(child) == Stratum::kControls; });
  if (below.empty()) return;

  const std::vector<ItemAttributes> contents = ItemAttributes::Of(form).Contents();
  const auto height = [&](HWND child) {
    const auto found = std::ranges::find(contents, WndGetItem(child), &ItemAttributes::item);
    return std::pair(StratumOf(child), found - contents.begin());
  };
  std::ranges::sort(below, std::greater(), height);
  for (HWND child : below) {
    SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void WndRestackChild(HWND child) {
  WndRestackChildren(GetParent(child));
  if (StratumOf(child) != Stratum::kControls) return;
  const std::vector<HWND> layer = LayerInOutlineOrder(child);
  const auto at = std::ranges::find(layer, child);
  if (at == layer.end()) return;
  // On a live form the controls lie in tab order, the first on top.
  const bool laterLiesAbove = !WndIsLive(child);
  if (at + 1 != layer.end()) {
    laterLiesAbove ? PlaceDirectlyBelow(child, at[1]) : PlaceDirectlyAbove(child, at[1]);
  } else if (at != layer.begin()) {
    laterLiesAbove ? PlaceDirectlyAbove(child, at[-1]) : PlaceDirectlyBelow(child, at[-1]);
  }
}

void WndApplyClassDefaults(OutlineSlot slot, HITEM defaults) {
  const ItemType type = ItemAttributes(slot, defaults).servedType();
  if (type != ItemType::kNone) WndForEachWindowOfType(slot, type, FollowDefaults);
}

void WndApplyAllClassDefaults(OutlineSlot slot) {
  for (const ItemAttributes& entry : ItemAttributes::WindowDefaults(slot).Children()) {
    WndApplyClassDefaults(slot, entry.item());
  }
}

void WndRecreateWindowsOfItem(OutlineSlot slot, HITEM defaults) {
  const ItemType type = ItemAttributes(slot, defaults).servedType();
  if (type != ItemType::kNone) WndForEachWindowOfType(slot, type, WndRefresh3dLook);
}

}  // namespace parlotte

/*
 * Classifies windows and finds their relatives from the layer's own window data, the window's
 * style and class, and its chain of parents. The type tests rest on WndGetItemType, while the
 * navigation rests on WndOuterWindow and WndInnerWindow, which step between an accessory frame and
 * the window inside it. Nothing is cached, so an answer holds for the moment of the call. The
 * enumeration at the end works on a list of handles taken per level, and tests each handle again
 * before the visit because a visitor may destroy windows.
 */
#include "windows/identity.h"

#include <algorithm>

#include "base/text.h"
#include "platform/controls/controls.h"
#include "platform/user/mdi.h"
#include "platform/user/user.h"
#include "windows/classes.h"
#include "windows/hooks.h"
#include "windows/item_attributes.h"
#include "windows/shapes/shape_drawing.h"
#include "windows/shapes/shape_window.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// A longer name is cut to this many characters, and WndFindChildByName compares with the cut name,
// so a search for 66 characters or more finds nothing.
constexpr size_t kMaxNameLength = 65;

struct TypeBit {
  ItemType type;
  uint32_t flag;
};

// Custom controls and accessory frames give the same bit, so the flag alone does not tell them
// apart. The lookup goes from type to flag, where each type has one entry.
constexpr TypeBit kTypeBits[] = {
    {ItemType::kFormWindow, 0x1},
    {ItemType::kTableWindow, 0x2},
    {ItemType::kDialogBox, 0x4},
    {ItemType::kDataField, 0x8},
    {ItemType::kMultilineField, 0x10},
    {ItemType::kPushbutton, 0x20},
    {ItemType::kRadioButton, 0x40},
    {ItemType::kCheckBox, 0x80},
    {ItemType::kGroupBox, 0x100},
    {ItemType::kHorizontalScrollBar, 0x200},
    {ItemType::kVerticalScrollBar, 0x400},
    {ItemType::kBackgroundText, 0x800},
    {ItemType::kColumn, 0x1000},
    {ItemType::kListBox, 0x2000},
    {ItemType::kComboBox, 0x4000},
    {ItemType::kLine, 0x8000},
    {ItemType::kFrame, 0x10000},
    {ItemType::kPicture, 0x20000},
    {ItemType::kChildTable, 0x80000},
    {ItemType::kMdiWindow, 0x100000},
    {ItemType::kToolBar, 0x200000},
    {ItemType::kQueryTableWindow, 0x400000},
    {ItemType::kQueryChildTable, 0x800000},
    {ItemType::kSpinField, 0x1000000},
    {ItemType::kOptionButton, 0x2000000},
    {ItemType::kCustomControl, 0x4000000},
    {ItemType::kAccessoryFrame, 0x4000000},
};

bool IsAnyOf(ItemType type, std::initializer_list<ItemType> types) {
  return std::ranges::find(types, type) != types.end();
}

bool IsOfType(HWND window, std::initializer_list<ItemType> types) {
  return IsAnyOf(WndGetItemType(window), types);
}

// Climbs through child windows only, never to an owner.
template <typename Test>
HWND FindSelfOrAncestor(HWND window, Test test) {
  while (window && !test(window)) window = WndIsChildStyle(window) ? GetParent(window) : HWND{};
  // A window without WS_CHILD is still tested, and then ends the climb with null. The style is
  // checked before GetParent because that call gives the owner of a popup window.
  return window;
}

// Starts from the accessory frame, if there is one, so that the window's own frame is not taken
// for its parent. A tool bar on the way up is stepped over, and a frame found as the parent is
// exchanged for the window inside it.
HWND AppParent(HWND window, bool orOwner) {
  const HWND outer = WndOuterWindow(window);
  // An MDI child is no accessory client, so this goes up two steps: to the MDI client, then to the
  // MDI window.
  if (WndIsMdiChild(outer)) return WndGetOuterFrame(outer);

  HWND parent = GetParent(outer);
  if (WndGetItemType(parent) == ItemType::kToolBar) parent = GetParent(parent);
  // GetParent gives null for an overlapped window even if it has an owner, so the owner is asked
  // for separately.
  if (!parent && orOwner && WndIsItemWindow(outer)) parent = GetWindow(outer, GW_OWNER);
  // The remembered window takes the place of the MDI window only while it still exists; the handle
  // may have gone stale.
  const HWND mdiOwner = WndData(window).dialog.mdiOwner;
  if (WndGetItemType(parent) == ItemType::kMdiWindow && IsWindow(mdiOwner)) parent = mdiOwner;
  return WndInnerWindow(parent);
}

// The handles were collected before the first visit, so one that has been destroyed since is no
// item window any more and is skipped. A false from any depth ends the whole walk.
bool VisitItemWindows(const std::vector<HWND>& windows, const std::function<bool(HWND)>& visit) {
  for (HWND window : windows) {
    const bool passOver = WndIsMdiClientClass(window) || IsOfType(window, {ItemType::kToolBar});
    if (!passOver && !WndIsItemWindow(window)) continue;
    if (!passOver && !visit(window)) return false;
    // The container test comes after the visit, so a window that the visitor has destroyed is not
    // entered.
    if ((passOver || WndIsContainer(window)) && !WndEnumItemWindows(window, visit)) return false;
  }
  return true;
}

}  // namespace

bool WndIsItemWindow(HWND window) { return WndFindData(window) != nullptr; }

ItemType WndGetItemType(HWND window) { return WndData(window).type; }

// The window data gives a query table the type of a plain table, so for a table with an item the
// outline is asked instead.
ItemType WndGetObjectType(HWND window) {
  const bool mayBeQuery = WndIsTableClass(window) && WndHasItem(window);
  return mayBeQuery ? ItemAttributes::Of(window).type() : WndGetItemType(window);
}

uint32_t WndGetTypeFlag(HWND window) {
  const auto* found = std::ranges::find(kTypeBits, WndGetObjectType(window), &TypeBit::type);
  return found == std::end(kTypeBits) ? 0 : found->flag;
}

// A combo box's list answers for its combo box. The climb then lets a plain control inside an item
// window report the mode of that item.
bool WndIsLive(HWND window) {
  if (const HWND combo = WndGetComboOfList(window)) window = combo;
  return WndData(FindSelfOrAncestor(window, WndIsItemWindow)).isLive();
}

bool WndIsTopLevelType(ItemType type) {
  return IsAnyOf(type, {ItemType::kFormWindow, ItemType::kTableWindow, ItemType::kDialogBox}) ||
         WndIsFrameType(type);
}

bool WndIsFrameType(ItemType type) {
  return IsAnyOf(type, {ItemType::kMdiWindow, ItemType::kAccessoryFrame});
}

bool WndIsShapeType(ItemType type) {
  return IsAnyOf(type, {ItemType::kFrame, ItemType::kLine, ItemType::kPicture});
}

bool WndIsBackgroundType(ItemType type) {
  return type == ItemType::kGroupBox || WndIsShapeType(type);
}

// The MDI test needs the outer window: a form in an accessory frame is a child of the frame, and
// it is the frame that is a child of the MDI client.
bool WndIsTopLevel(HWND window) {
  return WndIsTopLevelType(WndGetItemType(window)) && !WndIsMdiChild(WndOuterWindow(window));
}

bool WndIsOwnedTopLevel(HWND window) {
  return IsWindow(window) && GetWindow(GetTopLevelWindow(window), GW_OWNER);
}

bool WndIsChildStyle(HWND window) { return GetWindowStyle(window) & WS_CHILD; }

bool WndIsFormClass(HWND window) {
  return IsOfType(window, {ItemType::kFormWindow, ItemType::kDialogBox, ItemType::kToolBar});
}

bool WndIsTableClass(HWND window) {
  return IsOfType(window, {ItemType::kTableWindow, ItemType::kChildTable});
}

bool WndIsPushButton(HWND window) { return WndGetItemType(window) == ItemType::kPushbutton; }

bool WndIsColumn(HWND window) { return WndGetItemType(window) == ItemType::kColumn; }

bool WndIsFrameWindow(HWND window) { return WndIsFrameType(WndGetItemType(window)); }

bool WndIsContainer(HWND window) {
  return WndIsFormClass(window) || WndIsTableClass(window) || WndIsFrameWindow(window);
}

bool WndIsChildOfForm(HWND window) {
  return WndIsChildStyle(window) && WndIsFormClass(GetParent(window));
}

bool WndIsFormItem(HWND window) { return WndIsChildOfForm(window) || WndIsColumn(window); }

bool WndIsShapeItem(HWND window) { return WndIsShapeType(WndGetItemType(window)); }

bool WndIsBackgroundItem(HWND window) {
  return WndIsBackgroundType(WndGetItemType(window)) || WndData(window).custom.hollow;
}

bool WndIsTransparent(HWND window) {
  if (WndGetItemType(window) == ItemType::kPicture) return WndGetShapeStyle(window) & kShapeTiled;
  return WndData(window).custom.tiled;
}

bool WndIsEditClass(HWND window) {
  return IsOfType(window,
                  {ItemType::kDataField, ItemType::kMultilineField, ItemType::kSpinField}) ||
         IsWindowOfClass(window, kEditClass);
}

bool WndIsComboListClass(HWND window) { return IsWindowOfClass(window, kComboListClass); }

bool WndIsMdiClientClass(HWND window) {
  return IsWindowOfClass(window, kItemMdiClientClass) || IsWindowOfClass(window, kMdiClientClass);
}

bool WndIsMdiChild(HWND window) {
  return WndIsChildStyle(window) && WndIsMdiClientClass(GetParent(window));
}

// The id alone would not do, since the MDI client of an MDI window has the same one; the parent's
// type decides.
bool WndIsAccessoryClient(HWND window) {
  return WndIsChildStyle(window) && GetDlgCtrlID(window) == kClientId &&
         WndGetItemType(GetParent(window)) == ItemType::kAccessoryFrame;
}

bool WndIsQueryTableColumn(HWND window) {
  return WndIsColumn(window) && IsAnyOf(WndGetObjectType(GetParent(window)),
                                        {ItemType::kQueryTableWindow, ItemType::kQueryChildTable});
}

bool WndIsClosable(HWND window) {
  return (GetWindowStyle(window) & WS_SYSMENU) || WndIsMdiChild(window);
}

bool WndIsAppDropTarget(HWND window) {
  return WndIsItemWindow(window) && WndGetItemType(window) != ItemType::kToolBar;
}

// Accepting a window without the child style ends the climb there, where it would otherwise run on
// to null.
HWND WndDropTargetOf(HWND window) {
  return FindSelfOrAncestor(window,
                            [](HWND w) { return WndIsItemWindow(w) || !WndIsChildStyle(w); });
}

HWND WndFindCustomControl(HWND window) {
  return FindSelfOrAncestor(window, [](HWND w) { return IsOfType(w, {ItemType::kCustomControl}); });
}

HWND WndOuterWindow(HWND window) {
  return WndIsAccessoryClient(window) ? GetParent(window) : window;
}

HWND WndInnerWindow(HWND window) {
  return IsOfType(window, {ItemType::kAccessoryFrame}) ? WndGetClientChild(window) : window;
}

HWND WndGetClientChild(HWND frame) { return GetDlgItem(frame, kClientId); }

// An accessory client is one step below its frame, an MDI child two steps below its MDI window.
// For other windows the grandparent has no such meaning, so the callers here test for an MDI child
// first.
HWND WndGetOuterFrame(HWND window) {
  return WndIsAccessoryClient(window) ? GetParent(window) : GetParent(GetParent(window));
}

// Steps up before it tests, so an MDI window is not its own answer. Owners count as parents here.
HWND WndFindMdiFrame(HWND window) {
  do {
    window = WndGetAppParent(window);
  } while (window && WndGetItemType(window) != ItemType::kMdiWindow);
  return window;
}

HWND WndGetActiveMdiChild(HWND mdiWindow) {
  if (WndGetItemType(mdiWindow) != ItemType::kMdiWindow) return {};
  // The low word is the active child's handle, which is null when no child is open.
  const HWND child{SendMessage(WndGetClientChild(mdiWindow), WM_MDIGETACTIVE).low()};
  return IsWindow(child) ? child : HWND{};
}

// False for a window inside an accessory frame, as the MDI client knows the frame as its child;
// pass the outer window to ask about it.
bool WndIsActiveMdiChild(HWND window) {
  return WndIsMdiChild(window) && WndGetActiveMdiChild(WndGetOuterFrame(window)) == window;
}

HWND WndGetToolBar(HWND window) {
  const HWND frame = WndOuterWindow(window);
  return WndIsFrameWindow(frame) ? GetDlgItem(frame, kToolBarId) : HWND{};
}

HWND WndGetToolBarForm(HWND toolBar) { return WndInnerWindow(GetParent(toolBar)); }

HWND WndGetParentWindow(HWND window) { return AppParent(window, /*orOwner=*/false); }

HWND WndGetAppParent(HWND window) { return AppParent(window, /*orOwner=*/true); }

std::string WndGetItemNameText(HWND window) {
  // Column ids count up from kFirstColumnId, so 0x8000 answers "1" and 0x8002 answers "3".
  if (WndIsQueryTableColumn(window))
    return std::to_string(GetDlgCtrlID(window) - kFirstColumnId + 1);
  const ItemAttributes item = ItemAttributes::Of(window);
  if (!item) return {};
  const std::string name = item.Text();
  // The symbol table is asked only when the item has no text of its own.
  return (name.empty() ? WndHooks().runtime.symbolName(item.item()) : name)
      .substr(0, kMaxNameLength);
}

// Searches at any depth and gives the first match. A match on an accessory frame is answered with
// the window inside it.
HWND WndFindChildByName(HWND parent, std::string_view name) {
  for (HWND child : DescendantWindows(WndInnerWindow(parent))) {
    if (WndHasItem(child) && WndGetItemNameText(child) == name) return WndInnerWindow(child);
  }
  return {};
}

bool WndEnumItemWindows(HWND parent, const std::function<bool(HWND)>& visit) {
  std::vector<HWND> windows = parent ? ChildWindows(parent) : TopLevelWindows();
  // Tool bars move to the front, so their children are visited before the other windows of this
  // level, whose order is kept.
  std::stable_partition(windows.begin(), windows.end(),
                        [](HWND w) { return IsOfType(w, {ItemType::kToolBar}); });
  return VisitItemWindows(windows, visit);
}

// Types are compared as WndGetItemType gives them, so kTableWindow finds query tables too, and
// kQueryTableWindow finds nothing.
void WndForEachWindowOfType(OutlineSlot slot, ItemType type,
                            const std::function<void(HWND)>& visit) {
  const auto consider = [&](HWND window) {
    if (WndGetItemType(window) == type && WndData(window).slot == slot) visit(window);
  };
  WndEnumItemWindows({}, [&](HWND window) {
    // The enumeration does not hand tool bars to its visitor, so each is reached through its
    // frame. It comes before the frame, because a visit that destroys the frame takes the bar with
    // it.
    if (WndIsFrameWindow(window)) consider(WndGetToolBar(window));
    consider(window);
    return true;
  });
}

}  // namespace parlotte

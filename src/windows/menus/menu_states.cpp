// From the lines of a window's menus back to their items: commands, conditions and status texts.
#include <algorithm>

#include "outline/item_data.h"
#include "outline/navigation.h"
#include "outline/outlines.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "windows/hooks.h"
#include "windows/identity.h"
#include "windows/menus/menu_map.h"
#include "windows/menus/menus.h"
#include "windows/pictures/ole_objects.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// The bar goes first. Its command ids differ from a popup's except for the object menu, which has
// the same id in both.
HITEM FindInEitherMap(HWND window, uint16_t id, uint16_t menuFlags) {
  const HITEM item = WndFindMenuItemById(window, id, menuFlags, /*popupMenu=*/false);
  return item ? item : WndFindMenuItemById(window, id, menuFlags, /*popupMenu=*/true);
}

// A condition may rebuild or destroy the menu; its calls then do nothing.
void UpdateLine(HWND window, HMENU menu, int position) {
  // A line that opens a popup is known by the popup's handle, since its binding has no command id.
  const HMENU popup = GetSubMenu(menu, position);
  const HITEM item = popup ? FindInEitherMap(window, popup, MF_POPUP)
                           : FindInEitherMap(window, GetMenuItemID(menu, position), 0);
  // Separators and lines that the builder did not make, such as the MDI client's list of windows,
  // have no item and stay as they are.
  if (!item) return;
  if (ItemGetType(item) == ItemType::kObjectMenu) {
    return WndSetOleMenuState(menu, static_cast<uint16_t>(position), kFirstVerbCommand,
                              kLastVerbCommand);
  }

  // The fallbacks leave a line enabled and unchecked. A popup's line gets only the first of the
  // two conditions.
  const auto holds = [&](ItemType condition, bool fallback) {
    return WndHooks().runtime.evaluateCondition(window, ItemFindChild(item, condition), fallback);
  };
  const bool enabled = holds(ItemType::kEnabledWhen, true);
  EnableMenuItem(menu, position, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  if (popup) return;
  const bool checked = holds(ItemType::kCheckedWhen, false);
  CheckMenuItem(menu, position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
}

void UpdateLines(HWND window, HMENU menu) {
  if (!WndIsLive(window) || !WndHooks().runtime.isRunning()) return;
  const OutlineScope outline(WndData(window).slot);
  // The count is read again on each turn because a condition can change the menu during the loop.
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    UpdateLine(window, menu, position);
  }
}

}  // namespace

HITEM WndFindMenuItemById(HWND window, uint16_t id, uint16_t menuFlags, bool popupMenu) {
  const auto* maps = WindowAttachment<MenuMaps>(WndInnerWindow(window));
  // Popup bindings have an id of 0 and command bindings a null popup, so a search for 0 would
  // match the wrong kind of line.
  if (!maps || id == 0) return {};
  const bool byHandle = menuFlags & MF_POPUP;
  // The verb 0x7005 is looked up as 0x7000, the id under which the object menu was recorded. A
  // handle is left alone, as its value may fall in this range by chance.
  if (!byHandle && id >= kFirstVerbCommand && id <= kLastVerbCommand) id = kFirstVerbCommand;

  const MenuMap& map = popupMenu ? maps->popup : maps->bar;
  const auto found = std::ranges::find_if(map, [&](const MenuBinding& binding) {
    return byHandle ? binding.popup == HMENU{id} : binding.id == id;
  });
  return found == map.end() ? HITEM{} : found->item;
}

void WndUpdateMenuStates(HWND window, HMENU popup) { UpdateLines(WndInnerWindow(window), popup); }

bool WndDrawMenuBar(HWND window) {
  const HWND frame = WndOuterWindow(window);
  // The conditions are applied before the redraw, so the bar appears in its new state. A frame
  // without a bar is no failure.
  if (const HMENU bar = GetMenu(frame)) {
    UpdateLines(WndInnerWindow(window), bar);
    DrawMenuBar(frame);
  }
  return true;
}

std::string WndMenuStatusText(HWND window, uint16_t id, uint16_t menuFlags) {
  const OutlineScope outline(WndData(window).slot);
  const HITEM item = FindInEitherMap(window, id, menuFlags);
  return std::string(ItemGetText(ItemFindChild(item, ItemType::kStatusText)));
}

}  // namespace parlotte

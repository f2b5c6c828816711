/*
 * Shows the property menu for an item and carries out the command with which it closes. RunMenu
 * opens the menu again at the same point after a file choice or an object command, and ends once
 * PropMenuTrack returns nothing. Editing the window's menu or a control's properties leaves the
 * loop at once.
 */
#include "editor/properties/property_menu.h"

#include "editor/design/design.h"
#include "editor/dialogs/menu_item.h"
#include "editor/dialogs/tool_dialogs.h"
#include "editor/properties/file_chooser.h"
#include "editor/properties/object_commands.h"
#include "editor/properties/tracking.h"
#include "editor/properties/values.h"
#include "editor/state.h"
#include "outline/outlines.h"
#include "platform/user/user.h"
#include "windows/fonts.h"
#include "windows/vbx/properties_dialog.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// This puts "Done" under the pointer.
POINT PlaceAtCursor() {
  // Half a character cell up and left of the pointer: with a cell of 8 by 16 and the pointer at
  // (100, 100), the menu opens at (96, 92).
  const SIZE cell = WndGetFontCell();
  const POINT cursor = GetCursorPos();
  return {cursor.x - cell.cx / 2, cursor.y - cell.cy / 2};
}

void EditWindowMenu(HITEM menu) {
  // The dialog is given no item, so the entry must be marked and made current first. A menu
  // without entries has its row grayed and does not get here.
  const HITEM entry = FirstMenuEntry(menu);
  AedMarkItem(entry);
  Editor().currentItem = entry;
  EdcOpenMenuItemDialog();
}

void ChooseFile(const Property& property) {
  if (const std::optional<std::string> name = ChoosePropertyFile(property)) {
    AttrApplyText(property.carrier, property.attribute(), *name);
  }
}

void EditControlProperties(HITEM item) {
  const HWND window = AedWindowOfItem(item);
  if (IsWindow(window)) WndVbxEditProperties(window, item);
}

void RunMenu(HITEM item, POINT point) {
  // A pending edit that cannot be committed keeps the menu from opening.
  if (!AedCommitPendingEdit()) return;
  AedMarkItem(item);
  while (const std::optional<Property> command = PropMenuTrack(item, point)) {
    switch (command->kind()) {
      case RowKind::kWindowMenu: return EditWindowMenu(command->carrier);
      case RowKind::kFile: ChooseFile(*command); break;
      case RowKind::kObjectCommand: OleRunCommand(command->carrier, command->row->command); break;
      case RowKind::kControlProperties: return EditControlProperties(command->carrier);
      // A class's property editor is an entry of its own library, which takes Windows records.
      // No library that this machine loads has one, and without an editor the command does
      // nothing.
      case RowKind::kClassProperties:
      default: break;
    }
  }
}

}  // namespace

void PropMenuShow(HWND window, PropMenuPlace place) {
  if (!WndHasItem(window) || WndGetOutlineSlot(window) != OutApplicationSlot()) return;
  const POINT middle = GetWindowRect(window).Centered({}).topLeft();
  RunMenu(WndGetItem(window), place == PropMenuPlace::kAtCursor ? PlaceAtCursor() : middle);
}

void PropMenuShowForItem(HITEM item) { RunMenu(item, PlaceAtCursor()); }

}  // namespace parlotte

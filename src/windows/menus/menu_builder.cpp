// Builds menu bars and popup menus from outline items.
#include "base/format.h"
#include "outline/attributes.h"
#include "outline/choices.h"
#include "outline/class_lookup.h"
#include "outline/item_data.h"
#include "outline/item_text.h"
#include "outline/outlines.h"
#include "outline/predicates.h"
#include "outline/walks.h"
#include "platform/user/menu.h"
#include "platform/user/user.h"
#include "resources/string_id.h"
#include "windows/identity.h"
#include "windows/menus/menu_map.h"
#include "windows/menus/menus.h"
#include "windows/window_data.h"

namespace parlotte {
namespace {

// Each entry of a bar has a range of ids for itself and all below it.
constexpr uint16_t kFirstBarCommand = 0x0400;
// The first entry of a bar has 0x0400 and the lines below it count from 0x0401; the second entry
// starts at 0x0500.
constexpr uint16_t kBarCommandStep = 0x0100;
// Lies just past the last verb command, 0x70FF, so the commands of an opened popup differ from
// those of the bar and from the verbs. The first line gets 0x7101, because the count goes up
// before it is used.
constexpr uint16_t kPopupCommandBase = 0x7100;
constexpr size_t kMaxMenuNameLength = 199;

HITEM FindNamedMenu(HITEM from, std::string_view name) {
  HITEM found{};
  OutEnumNamedMenus(from, [&](HITEM menu) {
    // The name must match exactly, including case. The callback answers false once it has a match,
    // to end the walk there.
    if (ItemGetText(menu) == name) found = menu;
    return !found;
  });
  return found;
}

// Makes one menu and, alongside it, the map from its lines back to their items. The id counter,
// the pending break and the failure flag carry over from line to line, so each menu needs a fresh
// builder. TakeMap empties the map and belongs after the build.
class MenuBuilder {
 public:
  // The result is null if it would be empty, and nothing if it cannot be made.
  std::optional<HMENU> BuildBar(HITEM menuItem) {
    const HMENU bar = CreateMenu();
    uint16_t base = kFirstBarCommand;
    for (HITEM entry : ItemChildren(menuItem)) {
      // Stops before the bar's ids would run into the verb commands. From 0x0400 to 0x7000 in
      // steps of 0x0100 there is room for 108 entries, and a row break uses up one of them too.
      if (base >= kFirstVerbCommand) break;
      lastId_ = base;
      AddBarEntry(bar, entry);
      base += kBarCommandStep;
    }
    return Finish(bar);
  }

  std::optional<HMENU> BuildPopup(HITEM namedMenu) {
    const HMENU popup = CreatePopupMenu();
    lastId_ = kPopupCommandBase;
    AddPopupEntries(popup, namedMenu);
    return Finish(popup);
  }

  MenuMap TakeMap() { return std::move(map_); }
  HMENU windowList() const { return windowList_; }

 private:
  // Tells three outcomes apart: a menu with lines, a null handle for one that came out empty, and
  // no value if creating it or adding a line failed. In the last two cases the menu is destroyed
  // here, so the caller owns only what it receives.
  std::optional<HMENU> Finish(HMENU menu) const {
    if (!failed_ && GetMenuItemCount(menu) > 0) return menu;
    DestroyMenu(menu);
    return failed_ || !menu ? std::nullopt : std::optional(HMENU{});
  }

  void Append(HMENU menu, uint16_t flags, uint16_t id, std::string_view text) {
    // The break belongs to the next line only, so it is taken and cleared in one go. A failure is
    // just noted and the build runs on; Finish then throws the whole menu away.
    if (!AppendMenu(menu, flags | std::exchange(pendingBreak_, 0), id, text)) failed_ = true;
  }

  void AddBarEntry(HMENU bar, HITEM entry) {
    const ItemType type = ItemGetType(entry);
    // A row adds no line of its own but makes the next entry start a new row.
    if (type == ItemType::kMenuRow) {
      pendingBreak_ = MF_MENUBREAK;
    } else if (type == ItemType::kMenuItem) {
      // The key is not shown on the bar, but AddCommand still records it, so it works.
      AddCommand(bar, entry, /*showsKey=*/false);
    } else if (type == ItemType::kNamedMenuReference) {
      AddNamedMenu(bar, entry);
    } else if (TypeIsMenu(type)) {
      AddPopup(bar, entry, ItemValueTextOrPlaceholder(entry));
    }
  }

  void AddNamedMenu(HMENU bar, HITEM reference) {
    // The name is cut to 199 characters before the lookup, so a longer one is sought by its
    // beginning.
    const std::string name(ItemGetText(reference).substr(0, kMaxMenuNameLength));
    if (const HITEM definition = FindNamedMenu(reference, name)) {
      const HITEM title = ItemFindChild(definition, ItemType::kMenuTitle);
      AddPopup(bar, definition, ItemValueTextOrPlaceholder(title));
    } else {
      // Without a definition the bar still gets an entry, whose title names the menu that was not
      // found.
      AddPopup(bar, reference, Format(LoadString(StringId::kUnresolvedMenu), name));
    }
  }

  void AddPopup(HMENU parent, HITEM item, std::string_view title) {
    const HMENU popup = CreatePopupMenu();
    // The first menu of this kind is kept; InstallMdiBar hands it to the MDI client for its list
    // of child windows.
    if (!windowList_ && TypeIsWindowsMenu(ItemGetType(item))) windowList_ = popup;
    // The popup joins its parent before it is filled, so destroying the bar destroys it as well.
    // This also spends a break meant for the popup's own line before the lines inside it are
    // added.
    Append(parent, MF_POPUP, popup, title);
    map_.push_back({.item = item, .popup = popup});
    AddPopupEntries(popup, item);
    // A column break at the end of the popup has no line to act on. Without this reset it would
    // move to the parent's next line.
    pendingBreak_ = 0;
  }

  // Every entry uses up an id, whether it needs one or not.
  void AddPopupEntries(HMENU popup, HITEM item) {
    // A popup inside a popup goes on with the same counter, so ids stay unique below one bar
    // entry. A command, a separator and a command under the first entry use 0x0401, 0x0402 and
    // 0x0403.
    for (HITEM entry : ItemChildren(item)) {
      switch (ItemGetType(entry)) {
        case ItemType::kMenuItem:
          ++lastId_;
          AddCommand(popup, entry, /*showsKey=*/true);
          break;
        case ItemType::kPopupMenu:
          ++lastId_;
          AddPopup(popup, entry, ItemValueTextOrPlaceholder(entry));
          break;
        case ItemType::kMenuSeparator:
          ++lastId_;
          Append(popup, MF_SEPARATOR, 0, {});
          break;
        case ItemType::kMenuColumn:
          ++lastId_;
          pendingBreak_ = MF_MENUBARBREAK;
          break;
        case ItemType::kObjectMenu:
          ++lastId_;
          AddObjectMenu(popup, entry);
          break;
        default: break;
      }
    }
  }

  void AddCommand(HMENU menu, HITEM item, bool showsKey) {
    const uint16_t key = AttrGetList(item, ItemType::kMenuAccelerator);
    std::string text = ItemValueTextOrPlaceholder(item);
    // The tab sets the key's name in a column of its own at the right of the menu.
    if (showsKey && key != choice::kNoKey) {
      text.append("\t").append(ChoiceText(ChoiceList::kMenuAccelerator, key));
    }
    Append(menu, MF_STRING, lastId_, text);
    map_.push_back({.item = item, .id = lastId_, .accelerator = key});
  }

  void AddObjectMenu(HMENU menu, HITEM item) {
    // Grayed until a picture with an object has the focus: the line then names its verbs.
    Append(menu, MF_GRAYED, kFirstVerbCommand, LoadString(StringId::kObjectMenuText));
    // One binding stands for the whole range of verbs; WndFindMenuItemById turns each verb's id
    // into this one.
    map_.push_back({.item = item, .id = kFirstVerbCommand});
  }

  MenuMap map_;
  uint16_t lastId_ = 0;
  uint16_t pendingBreak_ = 0;
  HMENU windowList_{};
  bool failed_ = false;
};

// The "Menu" of a window's item, or of its class; null if that has no entries.
HITEM MenuItemOf(HWND window) {
  if (!WndHasItem(window) || WndGetItemType(window) == ItemType::kDialogBox) return {};
  const ClassLink link = WndIsLive(window) ? ClassLink::kStored : ClassLink::kByName;
  return ItemFindInheritedChild(WndGetItem(window), ItemType::kMenu, link);
}

// The client takes a maximised child's controls over from the old bar, so it needs a new one.
void InstallMdiBar(HWND frame, HMENU bar, HMENU windowList) {
  if (!bar) bar = CreateMenu();
  SendMessage(WndGetClientChild(frame), WM_MDISETMENU, 0, MakeLong(bar, windowList));
  // A bar without entries of its own stays if the client has put a maximised child's controls into
  // it. Otherwise it is taken off and destroyed, so that no blank strip remains.
  if (GetMenuItemCount(bar) > 0) return;
  SetMenu(frame, {});
  DestroyMenu(bar);
}

void InstallBar(HWND frame, HMENU bar, HMENU windowList) {
  // Fetched before the new bar goes in, since SetMenu does not destroy the one it replaces. It is
  // destroyed only when the frame no longer uses it.
  const HMENU previous = GetMenu(frame);
  if (!bar && !previous) return;
  if (WndGetItemType(frame) == ItemType::kMdiWindow) {
    InstallMdiBar(frame, bar, windowList);
  } else {
    SetMenu(frame, bar);
  }
  DestroyMenu(previous);
}

}  // namespace

bool WndBuildMenuBar(HWND window, MenuSource source) {
  window = WndInnerWindow(window);
  const HWND frame = WndOuterWindow(window);
  if (!WndHasItem(window) || WndIsChildStyle(frame) || WndData(window).tornDown) return true;

  const OutlineScope outline(WndData(window).slot);
  // The active child's menu is shown in place of the MDI window's own, but only if the child has
  // one. The map is attached to the MDI window in both cases, and `menuWindow` tells whose menu it
  // is, null meaning its own.
  HWND child = source == MenuSource::kOwn ? HWND{} : WndInnerWindow(WndGetActiveMdiChild(window));
  if (!MenuItemOf(child)) child = {};
  MenuBuilder builder;
  const std::optional<HMENU> bar = builder.BuildBar(MenuItemOf(child ? child : window));

  WndFindData(window)->menuWindow = child;
  // After a failed build the map is empty and the old bar is removed, so no line is left that
  // points to an item of the earlier menu.
  EnsureWindowAttachment<MenuMaps>(window)->bar = bar ? builder.TakeMap() : MenuMap{};
  InstallBar(frame, bar.value_or(HMENU{}), builder.windowList());
  if (IsWindowVisible(frame)) WndDrawMenuBar(window);
  return bar.has_value();
}

HITEM WndFindNamedMenu(HWND window, std::string_view name) {
  const OutlineScope outline(WndData(window).slot);
  return FindNamedMenu(WndGetItem(window), name);
}

HMENU WndBuildPopupMenu(HWND window, HITEM namedMenu) {
  if (!WndIsItemWindow(window)) return {};
  const OutlineScope outline(WndData(window).slot);
  MenuBuilder builder;
  const HMENU popup = builder.BuildPopup(namedMenu).value_or(HMENU{});
  // Replaces the map of the popup opened before, so commands are looked up among the lines of the
  // latest one.
  EnsureWindowAttachment<MenuMaps>(WndInnerWindow(window))->popup = builder.TakeMap();
  return popup;
}

}  // namespace parlotte

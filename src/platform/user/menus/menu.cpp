// Building, changing and asking menus.

#include "base/text.h"
#include "platform/user/core/position.h"
#include "platform/user/core/state.h"
#include "platform/user/menus/menu_record.h"
#include "platform/user/menus/popup_window.h"
#include "platform/user/paint/update.h"

namespace parlotte {
namespace user {
namespace {

constexpr uint16_t kNoId = 0xFFFF;

// Goes depth first, pushing a step before it looks and popping it on failure. On success `path` is
// the chain from the outermost menu to the line; on failure it is as it was. A line with a submenu
// never matches by its own id, which is the submenu's handle, but its submenu is searched.
bool Search(HMENU handle, uint16_t id, MenuPath& path) {
  const Menu* menu = FindMenu(handle);
  for (int position = 0; menu && position < menu->count(); ++position) {
    const MenuLine& line = menu->lines[position];
    path.steps.push_back({handle, position});
    if (line.id == id && !line.Has(MF_POPUP | MF_SEPARATOR)) return true;
    if (line.submenu && Search(line.submenu, id, path)) return true;
    path.steps.pop_back();
  }
  return false;
}

// A menu contains itself, so this also catches a menu being put straight into itself. A handle
// without a menu contains nothing.
bool Contains(HMENU outer, HMENU inner) {
  const Menu* menu = FindMenu(outer);
  const auto holdsIt = [&](const MenuLine& line) { return Contains(line.submenu, inner); };
  return menu && (outer == inner || std::ranges::any_of(menu->lines, holdsIt));
}

// Nothing if the line would make `menu` its own submenu.
std::optional<MenuLine> MakeLine(HMENU menu, uint16_t flags, uint16_t id, LParam content) {
  // MF_BYPOSITION tells how the caller named a line and is no property of the line, so it is not
  // stored.
  MenuLine line{.flags = static_cast<uint16_t>(flags & ~MF_BYPOSITION), .id = id};
  if (line.Has(MF_POPUP)) {
    line.submenu = HMENU{id};
    // Refusing a cycle here is what keeps the recursion in Search, Contains and DestroyMenu
    // finite.
    if (!IsMenu(line.submenu) || Contains(line.submenu, menu)) return std::nullopt;
  }
  // The order decides when several flags are set: owner-draw goes before bitmap, and bitmap before
  // text. Content that yields no text makes a separator.
  if (line.Has(MF_OWNERDRAW)) {
    line.data = content.bits();
  } else if (line.Has(MF_BITMAP)) {
    line.bitmap = HBITMAP{content.low()};
  } else if (const auto text = content.Text()) {
    line.text = *text;
  } else {
    line.flags |= MF_SEPARATOR;
  }
  return line;
}

bool Insert(HMENU handle, int position, uint16_t flags, uint16_t id, LParam content) {
  Menu* menu = FindMenu(handle);
  std::optional<MenuLine> line = MakeLine(handle, flags, id, content);
  if (!menu || !line) return false;
  // In a menu of three lines, position 1024 becomes 3, the end.
  position = std::min(position, menu->count());
  menu->lines.insert(menu->lines.begin() + position, std::move(*line));
  if (menu->selected >= position) ++menu->selected;
  RefreshPopupWindow(*menu);
  return true;
}

// Returns the line's submenu, or nothing if there is no such line.
std::optional<HMENU> Remove(const MenuPath& path) {
  if (!path.line()) return std::nullopt;
  // Read before the erase, which destroys the line that path.line() points to.
  const HMENU submenu = path.line()->submenu;
  const auto [handle, position] = path.steps.back();
  Menu& menu = *FindMenu(handle);
  menu.lines.erase(menu.lines.begin() + position);
  if (menu.selected >= position)
    menu.selected = menu.selected > position ? menu.selected - 1 : kNoLine;
  RefreshPopupWindow(menu);
  // A line without a submenu gives a null handle here, which differs from the nullopt above;
  // DeleteMenu's result rests on that.
  return submenu;
}

bool ChangeState(HMENU menu, uint16_t item, uint16_t flags, uint16_t stateBits) {
  const MenuPath path = FindMenuLine(menu, item, flags);
  MenuLine* line = path.line();
  if (!line) return false;
  // Replaces just the bits in `stateBits`: enabling a line clears MF_GRAYED and MF_DISABLED but
  // leaves MF_CHECKED alone.
  line->flags = (line->flags & ~stateBits) | (flags & stateBits);
  // Redraws the line only in a popup that is showing. A bar is not redrawn here, which is why
  // HiliteMenuItem calls DrawMenuBar.
  if (const HWND popup = FindMenu(path.steps.back().menu)->popupWindow) {
    InvalidateRect(popup, line->rect);
  }
  return true;
}

const MenuLine* LineAt(HMENU handle, int position) {
  Menu* menu = FindMenu(handle);
  return menu ? menu->At(position) : nullptr;
}

}  // namespace

Menu* FindMenu(HMENU handle) { return GetState().menus.Find(handle); }

// For callers that send messages or remove the menu while they use it: the shared pointer keeps
// the record alive after the table has dropped it.
std::shared_ptr<Menu> HoldMenu(HMENU handle) { return GetState().menus.Hold(handle); }

// Looks the line up anew on each call, so a path whose menu has been destroyed gives null. Don't
// keep the pointer across an insertion or removal, which may move the lines.
MenuLine* MenuPath::line() const {
  Menu* menu = steps.empty() ? nullptr : FindMenu(steps.back().menu);
  return menu ? menu->At(steps.back().position) : nullptr;
}

// By position, only `menu` itself is looked at; by command, its submenus too, so the last step may
// name another menu.
MenuPath FindMenuLine(HMENU menu, uint16_t item, uint16_t flags) {
  MenuPath path;
  if (!(flags & MF_BYPOSITION)) {
    Search(menu, item, path);
  } else if (LineAt(menu, item)) {
    path.steps.push_back({menu, item});
  }
  return path;
}

char MnemonicOf(std::string_view label) {
  // Steps over "&&", a literal ampersand, two characters at a time, and ignores an "&" at the very
  // end. In "R&&D &Plan" the first find stops at 1, the next starts at 3 and stops at 5, and the
  // result is 'P'.
  for (size_t at = label.find('&'); at < label.size() - 1 && !label.empty();
       at = label.find('&', at + 2)) {
    if (label[at + 1] != '&') return ToUpper(label[at + 1]);
  }
  return '\0';
}

}  // namespace user

using user::FindMenu;
using user::FindMenuLine;
using user::MenuLine;

HMENU CreateMenu() {
  const HMENU handle = user::GetState().menus.Emplace();
  if (handle) FindMenu(handle)->handle = handle;
  return handle;
}

HMENU CreatePopupMenu() { return CreateMenu(); }

HMENU LoadMenu(MenuTemplate entries) {
  const HMENU menu = CreateMenu();
  for (const MenuEntry& entry : entries) {
    // The submenu is built first because AppendMenu takes its handle in place of an id.
    const uint16_t id = entry.flags & MF_POPUP ? uint16_t{LoadMenu(entry.submenu)} : entry.id;
    AppendMenu(menu, entry.flags, id, entry.text);
  }
  return menu;
}

bool DestroyMenu(HMENU handle) {
  // The record must outlive its removal from the table, since its lines are still needed to
  // destroy the submenus.
  const auto menu = user::HoldMenu(handle);
  if (!menu) return false;
  user::GetState().menus.Remove(handle);
  for (const MenuLine& line : menu->lines) {
    // A maximised child has only lent its system menu.
    if (line.ornament == MenuLine::Ornament::kNone) DestroyMenu(line.submenu);
  }
  return true;
}

bool IsMenu(HMENU menu) { return FindMenu(menu) != nullptr; }

bool AppendMenu(HMENU menu, uint16_t flags, uint16_t id, LParam content) {
  // For a handle that is no menu the count is -1, but Insert refuses such a handle before it uses
  // the position.
  return user::Insert(menu, GetMenuItemCount(menu), flags, id, content);
}

bool InsertMenu(HMENU menu, uint16_t item, uint16_t flags, uint16_t id, LParam content) {
  if (flags & MF_BYPOSITION) return user::Insert(menu, item, flags, id, content);
  const user::MenuPath path = FindMenuLine(menu, item, flags);
  // The new line goes into the menu that holds the named line, which may be a submenu of `menu`.
  return path.line() &&
         user::Insert(path.steps.back().menu, path.steps.back().position, flags, id, content);
}

bool ModifyMenu(HMENU menu, uint16_t item, uint16_t flags, uint16_t id, LParam content) {
  const user::MenuPath path = FindMenuLine(menu, item, flags);
  if (!path.line()) return false;
  const HMENU holder = path.steps.back().menu;
  // Built before the old line is touched, so a refused change leaves the menu as it was.
  std::optional<MenuLine> line = user::MakeLine(holder, flags, id, content);
  if (!line) return false;
  // A submenu that the new line takes over is kept. The whole line is replaced, its measured size
  // included, so an owner-drawn line will be measured again.
  if (path.line()->submenu != line->submenu) DestroyMenu(path.line()->submenu);
  *path.line() = std::move(*line);
  RefreshPopupWindow(*FindMenu(holder));
  return true;
}

bool DeleteMenu(HMENU menu, uint16_t item, uint16_t flags) {
  // The line goes before its submenu is destroyed, so the popup is never refreshed with a line
  // that names a dead menu.
  const std::optional<HMENU> submenu = user::Remove(FindMenuLine(menu, item, flags));
  if (submenu) DestroyMenu(*submenu);
  return submenu.has_value();
}

bool CheckMenuItem(HMENU menu, uint16_t item, uint16_t flags) {
  return user::ChangeState(menu, item, flags, MF_CHECKED);
}

bool EnableMenuItem(HMENU menu, uint16_t item, uint16_t flags) {
  return user::ChangeState(menu, item, flags, MF_GRAYED | MF_DISABLED);
}

bool HiliteMenuItem(HWND window, HMENU menu, uint16_t item, uint16_t flags) {
  if (!user::ChangeState(menu, item, flags, MF_HILITE)) return false;
  DrawMenuBar(window);
  return true;
}

int GetMenuItemCount(HMENU menu) { return IsMenu(menu) ? FindMenu(menu)->count() : -1; }

uint16_t GetMenuItemID(HMENU menu, int position) {
  const MenuLine* line = user::LineAt(menu, position);
  return line && !line->submenu ? line->id : user::kNoId;
}

HMENU GetSubMenu(HMENU menu, int position) {
  const MenuLine* line = user::LineAt(menu, position);
  return line ? line->submenu : HMENU{};
}

std::optional<uint16_t> GetMenuState(HMENU menu, uint16_t item, uint16_t flags) {
  const user::MenuPath path = FindMenuLine(menu, item, flags);
  if (!path.line()) return std::nullopt;
  // The selection is kept in the menu and not in the line's flags, so it is added here as
  // MF_HILITE.
  const bool isSelected = FindMenu(path.steps.back().menu)->selected == path.steps.back().position;
  return path.line()->flags | (isSelected ? MF_HILITE : 0);
}

std::string GetMenuString(HMENU menu, uint16_t item, uint16_t flags) {
  const MenuLine* line = FindMenuLine(menu, item, flags).line();
  return line ? line->text : std::string();
}

HMENU GetMenu(HWND handle) {
  const user::Window* window = user::Find(handle);
  // The window may still hold the handle of a menu that has been destroyed; that reads as no menu.
  return window && IsMenu(window->menu) ? window->menu : HMENU{};
}

bool SetMenu(HWND handle, HMENU menu) {
  user::Window* window = user::Find(handle);
  // A null menu is accepted and takes the bar away.
  if (!window || window->Has(WS_CHILD) || (menu && !IsMenu(menu))) return false;
  window->menu = menu;
  DrawMenuBar(handle);
  return true;
}

void DrawMenuBar(HWND handle) {
  const user::HeldWindow window = user::Hold(handle);
  if (!window) return;
  InvalidateFrame(*window);
  // A changed bar may need more or fewer rows. The frame is laid out again only if that alters the
  // client area.
  if (AskClientRect(*window, window->rect) != window->client) user::ApplyFrameChange(handle);
}

}  // namespace parlotte

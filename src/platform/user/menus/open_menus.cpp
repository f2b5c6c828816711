/*
 * Keeps a stack of open menus, from the bar or first popup at level 0 to the deepest cascade. One
 * of the StartWith functions pushes level 0. Selecting a line and then opening its submenu pushes
 * the next level, and selecting another line pops whatever hung from the old one. The selection
 * and the line rectangles live in the shared menu records, not in the stack. Several steps send
 * messages to the owner, whose handlers run before the call returns and may change or destroy
 * menus, which IsIntact lets a caller detect.
 */
#include "platform/user/menus/open_menus.h"

#include "platform/user/frame/frame.h"
#include "platform/user/menus/popup_window.h"
#include "platform/user/paint/update.h"

namespace parlotte::user {
namespace {

// A cascade overlaps its parent's rim, and its first line is level with the line that opened it.
constexpr int kCascadeOverlap = 3;

}  // namespace

OpenMenus::OpenMenus(HWND owner) : owner_(owner), focusBefore_(GetFocus()) {}

// The redraw comes first because it finds the line through `selected`, which the next step clears.
OpenMenus::~OpenMenus() {
  for (int level = 0; level < depth(); ++level) {
    RedrawSelectedLine(level);
    MenuAt(level).selected = kNoLine;
    DropWindow(std::exchange(MenuAt(level).popupWindow, {}));
  }
}

void OpenMenus::StartWithBar() {
  hasBar_ = true;
  levels_.push_back({HoldMenu(GetMenu(owner_)), owner_});
}

void OpenMenus::StartWithPopup(HMENU menu) {
  levels_.push_back({HoldMenu(menu), CreatePopupWindow(menu, owner_)});
}

// The owner hears of the popup before it is measured, so lines it changes in response count
// towards the size. With x = 200 and a width of 80, right alignment starts the popup at 120 and
// centring at 160.
void OpenMenus::ShowFirstPopup(POINT point, uint16_t flags) {
  const HWND popup = levels_.front().window;
  SendMessage(owner_, WM_INITMENUPOPUP, MenuAt(0).handle, MakeLong(0, MenuAt(0).isSystemMenu));
  const SIZE size = MeasurePopupWindow(popup);
  if (flags & TPM_RIGHTALIGN) point.x -= size.cx;
  if (flags & TPM_CENTERALIGN) point.x -= size.cx / 2;
  ShowPopupWindow(popup, RECT::At(point, size));
}

const MenuLine* OpenMenus::SelectedLine(int level) const {
  return MenuAt(level).At(MenuAt(level).selected);
}

// Searches from the deepest level up, since a cascade lies over its parent's rim. Separators, gaps
// and the rim of a popup give kNoLine, but a point between the lines of a bar gives nullopt.
std::optional<OpenMenus::Place> OpenMenus::PlaceAt(POINT point) const {
  for (int level = deepest(); level >= 0; --level) {
    const HWND window = levels_[level].window;
    for (int position = 0; position < MenuAt(level).count(); ++position) {
      if (!GetMenuItemRect(window, position).Contains(point)) continue;
      return Place{level, MenuAt(level).lines[position].Has(MF_SEPARATOR) ? kNoLine : position};
    }
    if (!IsBar(level) && GetWindowRect(window).Contains(point)) return Place{level, kNoLine};
  }
  return std::nullopt;
}

// The shared record outlives its handle, so holding it proves nothing and the handle is tested. A
// bar must also still be the one attached to the owner.
bool OpenMenus::IsIntact() const {
  const auto exists = [](const Level& level) {
    return IsMenu(level.menu->handle) && IsWindow(level.window);
  };
  return IsWindow(owner_) && !levels_.empty() && std::ranges::all_of(levels_, exists) &&
         (!hasBar_ || GetMenu(owner_) == MenuAt(0).handle);
}

void OpenMenus::RedrawSelectedLine(int level) const {
  Window* window = Find(levels_[level].window);
  const MenuLine* line = SelectedLine(level);
  if (!window || !line) return;
  // A bar is part of the window's frame, so its lines can't be invalidated as client rectangles.
  if (IsBar(level)) return InvalidateFrame(*window);
  InvalidateRect(window->handle, line->rect);
}

void OpenMenus::Select(Place place, bool byMouse) {
  Menu& menu = MenuAt(place.level);
  // Returning here keeps the cascade open while the mouse moves within the line that opened it.
  if (menu.selected == place.position) return;
  CloseFrom(place.level + 1);
  RedrawSelectedLine(place.level);
  menu.selected = place.position;
  RedrawSelectedLine(place.level);

  const MenuLine* line = SelectedLine(place.level);
  if (!line) return;
  const uint16_t flags = line->flags | MF_HILITE | (byMouse ? MF_MOUSESELECT : 0) |
                         (MenuAt(0).isSystemMenu ? MF_SYSMENU : 0);
  SendMessage(owner_, WM_MENUSELECT, line->id, MakeLong(flags, menu.handle));
}

RECT OpenMenus::CascadeRect(int level, SIZE size) const {
  const RECT line = GetMenuItemRect(levels_[level].window, MenuAt(level).selected);
  const RECT screen = GetClientRect(GetDesktopWindow());
  // A bar's popup drops below its line and goes above only if it fits there. On a screen 600 high,
  // a popup of 200 under a line from 450 to 470 would end at 670, so it starts at 250.
  if (IsBar(level)) {
    const bool goesAbove = line.bottom + size.cy > screen.bottom && line.top >= size.cy;
    return RECT::At({line.left, goesAbove ? line.top - size.cy : line.bottom}, size);
  }
  const bool goesLeft = line.right + size.cx > screen.right;
  return RECT::At({goesLeft ? line.left - size.cx : line.right, line.top - kCascadeOverlap}, size);
}

bool OpenMenus::OpenSubmenu(int level) {
  if (level < deepest()) return true;
  const MenuLine* line = SelectedLine(level);
  if (!line || !line->isChoosable() || !IsMenu(line->submenu)) return false;
  // Copied because the owner may alter the lines while it handles the message, leaving `line`
  // dangling.
  const HMENU submenu = line->submenu;
  SendMessage(owner_, WM_INITMENUPOPUP, submenu,
              MakeLong(MenuAt(level).selected, FindMenu(submenu)->isSystemMenu));
  // Counted after the message, so a submenu that the owner fills only now still opens.
  if (GetMenuItemCount(submenu) <= 0) return false;

  const HWND popup = CreatePopupWindow(submenu, owner_);
  // Pushed before measuring, which can involve the owner, so that the destructor finds the popup
  // if an exception comes out of it.
  levels_.push_back({HoldMenu(submenu), popup});
  ShowPopupWindow(popup, CascadeRect(level, MeasurePopupWindow(popup)));
  return true;
}

void OpenMenus::CloseFrom(int level) {
  while (depth() > level) {
    RedrawSelectedLine(deepest());
    const bool isBar = IsBar(deepest());
    // The copy keeps the menu record alive, and the level is off the stack before DestroyWindow
    // sends its messages.
    const Level closed = levels_.back();
    levels_.pop_back();
    closed.menu->selected = kNoLine;
    if (isBar) continue;
    // The owner may have put a control into the popup and given it the focus.
    const bool hadFocus = IsWithin(closed.window, GetFocus());
    DestroyWindow(closed.window);
    if (hadFocus && !GetFocus()) SetFocus(focusBefore_);
  }
}

}  // namespace parlotte::user

// The menus that are open: a bar or a first popup, and each cascade from the one before.
#pragma once

#include "platform/user/menus/menu_record.h"

namespace parlotte::user {

class OpenMenus {
 public:
  struct Place {
    int level;
    int position;  // kNoLine between or beside the lines.
    bool operator==(const Place&) const = default;
  };

  explicit OpenMenus(HWND owner);
  // Drops the popups that an exception has left open.
  ~OpenMenus();
  OpenMenus(const OpenMenus&) = delete;
  OpenMenus& operator=(const OpenMenus&) = delete;

  void StartWithBar();
  // The popup's window exists from now on, but shows only with ShowFirstPopup.
  void StartWithPopup(HMENU menu);
  // Aligned at a point by TPM_* flags.
  void ShowFirstPopup(POINT point, uint16_t flags);

  int depth() const { return static_cast<int>(levels_.size()); }
  int deepest() const { return depth() - 1; }
  bool IsBar(int level) const { return level == 0 && hasBar_; }
  Menu& MenuAt(int level) const { return *levels_[level].menu; }
  // Null if the level has no selected line.
  const MenuLine* SelectedLine(int level) const;
  std::optional<Place> PlaceAt(POINT screenPoint) const;
  // False once the owner or an open menu has been destroyed.
  bool IsIntact() const;

  // Closes the cascades of a line that loses the selection, and tells the owner.
  void Select(Place place, bool byMouse);
  // Opens the submenu of a level's selected line. Returns whether that is open now.
  bool OpenSubmenu(int level);
  // Closes this level and all deeper ones.
  void CloseFrom(int level);

 private:
  struct Level {
    std::shared_ptr<Menu> menu;
    HWND window;  // The owner for a bar.
  };

  void RedrawSelectedLine(int level) const;
  RECT CascadeRect(int level, SIZE size) const;

  HWND owner_;
  HWND focusBefore_;
  bool hasBar_ = false;
  std::vector<Level> levels_;
};

}  // namespace parlotte::user

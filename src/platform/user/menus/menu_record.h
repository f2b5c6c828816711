// A menu as the window system keeps it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/user/menu.h"

namespace parlotte::user {

inline constexpr int kNoLine = -1;

struct MenuLine {
  // What a maximised MDI child puts into its frame's bar.
  enum class Ornament { kNone, kSystemBox, kRestoreButton };

  bool Has(uint16_t flag) const { return flags & flag; }
  bool isChoosable() const { return !Has(MF_SEPARATOR | MF_GRAYED | MF_DISABLED); }

  uint16_t flags = 0;
  uint16_t id = 0;
  HMENU submenu{};
  std::string text;
  HBITMAP bitmap{};
  uint32_t data = 0;
  Ornament ornament = Ornament::kNone;

  std::optional<SIZE> ownersSize;  // WM_MEASUREITEM's answer.
  RECT rect;                       // From the corner of the bar or the popup's client area.
  int shortcutOffset = 0;          // Where the text after a tab starts.
};

struct Menu {
  int count() const { return static_cast<int>(lines.size()); }
  // Null for a position that has no line.
  MenuLine* At(int position) {
    return position >= 0 && position < count() ? &lines[position] : nullptr;
  }

  HMENU handle{};
  std::vector<MenuLine> lines;
  int selected = kNoLine;
  bool isSystemMenu = false;
  HWND popupWindow{};  // While it shows.
};

Menu* FindMenu(HMENU handle);
std::shared_ptr<Menu> HoldMenu(HMENU handle);

// A line and the menus on the way to it, outermost first.
struct MenuPath {
  struct Step {
    HMENU menu;
    int position;
  };
  std::vector<Step> steps;

  MenuLine* line() const;
};

// `flags` has MF_BYPOSITION or not. The path is empty if there is no such line.
MenuPath FindMenuLine(HMENU menu, uint16_t item, uint16_t flags);

// The upper-case letter that "&" marks in a label, or 0.
char MnemonicOf(std::string_view label);

}  // namespace parlotte::user

// Dialogs, menus and accelerators as constant tables:
//
//   constexpr MenuEntry kFileMenu[] = {
//       {"&Open...\tCtrl+O", kOpen},
//       kMenuSeparator,
//       {"&Print", kPrint, MF_GRAYED},
//   };
//   constexpr MenuEntry kMenuBar[] = {Submenu("&File", kFileMenu)};
//
//   constexpr Accelerator kKeys[] = {{'O', kOpen, FCONTROL}, {VK_F1, kHelp}};
//
//   constexpr DialogControl kFindControls[] = {
//       {"Static", "&Find:", kNoControlId, {6, 8, 24, 8}},
//       {"Edit", "", kFindText, {32, 6, 100, 12}, WS_BORDER | WS_TABSTOP},
//       {"Button", "OK", IDOK, {140, 5, 40, 14}, BS_DEFPUSHBUTTON | WS_TABSTOP},
//   };
//   constexpr DialogTemplate kFind{.caption = "Find", .box = {20, 20, 186, 26},
//                                  .controls = kFindControls};
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/keys.h"
#include "platform/user/styles.h"

namespace parlotte {

// What a menu line is, and its state.
inline constexpr uint16_t MF_STRING = 0x0000;
inline constexpr uint16_t MF_BITMAP = 0x0004;
inline constexpr uint16_t MF_OWNERDRAW = 0x0100;
inline constexpr uint16_t MF_SEPARATOR = 0x0800;
inline constexpr uint16_t MF_POPUP = 0x0010;
inline constexpr uint16_t MF_ENABLED = 0x0000;
inline constexpr uint16_t MF_GRAYED = 0x0001;
inline constexpr uint16_t MF_DISABLED = 0x0002;  // Looks as usual, but cannot be chosen.
inline constexpr uint16_t MF_UNCHECKED = 0x0000;
inline constexpr uint16_t MF_CHECKED = 0x0008;
inline constexpr uint16_t MF_MENUBARBREAK = 0x0020;  // Starts a column, after a dividing line.
inline constexpr uint16_t MF_MENUBREAK = 0x0040;     // Starts a column, or a row of the bar.
inline constexpr uint16_t MF_HILITE = 0x0080;
inline constexpr uint16_t MF_HELP = 0x4000;  // This and later lines of a bar stand at its right.

struct MenuEntry {
  std::string_view text{};  // "&" marks the mnemonic, and a tab starts the shortcut's column.
  uint16_t id = 0;
  uint16_t flags = MF_STRING;
  std::span<const MenuEntry> submenu{};
};

using MenuTemplate = std::span<const MenuEntry>;

inline constexpr MenuEntry kMenuSeparator{.flags = MF_SEPARATOR};

constexpr MenuEntry Submenu(std::string_view text, MenuTemplate entries, uint16_t flags = 0) {
  return {text, 0, static_cast<uint16_t>(flags | MF_POPUP), entries};
}

inline constexpr uint8_t FSHIFT = 0x04;
inline constexpr uint8_t FCONTROL = 0x08;
inline constexpr uint8_t FALT = 0x10;

struct Accelerator {
  uint16_t key = 0;  // A virtual key.
  uint16_t command = 0;
  uint8_t modifiers = 0;
};

using AcceleratorTable = std::span<const Accelerator>;

// The ids of the standard buttons, which are also a message box's answers.
enum : uint16_t { IDOK = 1, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO };

inline constexpr uint16_t kNoControlId = 0xFFFF;

// In dialog units: quarters of the font's average width, eighths of its height.
struct DialogUnits {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct DialogControl {
  std::string_view className{};
  std::string_view text{};
  uint16_t id = kNoControlId;
  DialogUnits box{};
  uint32_t style = 0;  // WS_CHILD is implied, and WS_VISIBLE unless hidden.
  bool isHidden = false;
};

inline constexpr uint32_t kModalDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

struct DialogTemplate {
  std::string_view caption{};
  DialogUnits box{};  // The client area, placed from the owner's.
  uint32_t style = kModalDialogStyle;
  bool isCentred = false;              // On the screen, wherever `box` would put it.
  std::string_view className{};        // Empty for the standard dialog class.
  std::string_view fontName = "Helv";  // Empty for the system font.
  int pointSize = 8;
  MenuTemplate menu{};
  std::span<const DialogControl> controls{};
};

}  // namespace parlotte

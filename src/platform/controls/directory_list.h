// Showing a directory in a list box or combo box: files by name, then "[directories]", then drives
// as "[-c-]".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

// What to list besides ordinary files, or with DDL_EXCLUSIVE in their place.
inline constexpr uint16_t DDL_READWRITE = 0x0000;
inline constexpr uint16_t DDL_READONLY = 0x0001;
inline constexpr uint16_t DDL_DIRECTORY = 0x0010;
inline constexpr uint16_t DDL_DRIVES = 0x4000;
inline constexpr uint16_t DDL_EXCLUSIVE = 0x8000;

// Takes a directory, a pattern, or both, as in "C:\WORK\*.run". Makes that directory current, fills
// the list (which may be null) and answers the pattern. Nothing if there is no such directory.
std::optional<std::string> DlgDirList(HWND list, std::string_view path, uint16_t kinds);

struct DirectorySelection {
  std::string name;  // "orders.run", "work\" or "c:".
  bool isDirectoryOrDrive = false;
};

// Nothing if no line is selected.
std::optional<DirectorySelection> DlgDirSelect(HWND list);

}  // namespace parlotte

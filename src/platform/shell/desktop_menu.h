// The host desktop's menu of programs, as freedesktop menu entries under the user's data home
// ($XDG_DATA_HOME, else ~/.local/share): each group is a menu directory, described by
// desktop-directories/GROUP.directory, whose items are applications/GROUP/ITEM.desktop files. A
// layout under the user's configuration home ($XDG_CONFIG_HOME, else ~/.config) makes the group a
// submenu of the desktop's menu of programs, menus/applications-merged/parlotte-GROUP.menu.
// Names are made of the letters and digits of a title, so that any title makes a file name. An item
// carries its group's own category, which the layout includes, and the main category Utility for
// desktops that show no such layout; it starts in its program's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

struct MenuItem {
  std::string title;
  std::string commandLine;  // A DOS command line: the program and its arguments.
  std::string iconFile;     // Empty for the program's own.
  int iconIndex = 0;
};

// The host paths of the data home and of the configuration home.
std::string DesktopDataHome();
std::string DesktopConfigHome();

// Each is false when a file cannot be written.
bool WriteMenuGroup(std::string_view group);
bool DeleteMenuGroup(std::string_view group);
bool WriteMenuItem(std::string_view group, const MenuItem& item);

// The host paths of a group's files.
std::string MenuDirectoryFile(std::string_view group);
std::string MenuItemFile(std::string_view group, std::string_view title);
std::string MenuLayoutFile(std::string_view group);

// The desktop entry's line that starts the item's program: in the same home, with its arguments
// as a program start gives them, each quoted as the entry format needs.
std::string MenuExecLine(std::string_view commandLine);

}  // namespace parlotte

// Program Manager, as a partner in DDE: a hidden window that serves the application and topic
// "PROGMAN" and carries out the commands that installers send it, putting each group and item
// into the host desktop's menu (desktop_menu.h). It keeps the list of its groups in the
// [Groups] section of PROGMAN.INI, which changes only when a group is made or removed, as
// installers expect; a group that exists already is only made current.
//
//   [creategroup(Name)]  [deletegroup(Name)]  [showgroup(Name,Command)]
//   [additem(Command line,Title,Icon file,Icon index)]  [exitprogman(Save)]
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/handles.h"

namespace parlotte {

inline constexpr std::string_view kProgramManagerModule = "PROGMAN";
inline constexpr std::string_view kProgramManagerIni = "PROGMAN.INI";

// Makes the window unless it is there; null if it cannot be made.
HWND StartProgramManager();
HWND FindProgramManager();

// One command of an execute string, its arguments without their quotes.
struct ShellCommand {
  std::string name;
  std::vector<std::string> arguments;
};

// Nothing for a string that is not a list of bracketed commands.
std::optional<std::vector<ShellCommand>> ParseShellCommands(std::string_view text);

// The groups that PROGMAN.INI lists, in its order.
std::vector<std::string> ProgramManagerGroups();

}  // namespace parlotte

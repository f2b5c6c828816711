// The help engine: one window of its own that shows a topic of a help file at a time.
//
// A help file is text. A line ".topic NUMBER TITLE" begins a topic, and a line
// ".keywords WORD; WORD" under it gives the words that find it; the other lines are its text. The
// first topic is the contents until HELP_SETINDEX names another.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/user/message_value.h"

namespace parlotte {

enum : uint16_t {
  HELP_CONTEXT = 0x0001,
  HELP_QUIT = 0x0002,
  HELP_INDEX = 0x0003,
  HELP_HELPONHELP = 0x0004,
  HELP_SETINDEX = 0x0005,
  HELP_KEY = 0x0101,
};

inline constexpr std::string_view kHelpViewerClass = "HelpViewer";

// `data` is the topic's number for HELP_CONTEXT and HELP_SETINDEX, and the keyword for HELP_KEY.
// A file that cannot be read, or a topic that it lacks, is told in a message box, and fails.
bool WinHelp(HWND owner, std::string_view helpFile, uint16_t command, LParam data = {});

// What the viewer shows: the title of the topic, a blank line and its text. Empty if none shows.
std::string HelpViewerText();

}  // namespace parlotte

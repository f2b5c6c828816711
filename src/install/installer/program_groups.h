// The Program Manager groups that the INF lists in [progman.groups], each with the items of its
// own section, made through Program Manager's DDE commands. Whether a group is new shows in
// PROGMAN.INI, which Program Manager changes only when it makes one.
#pragma once

#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

struct CopyEngine;

// 1 when done, 0 when the INF lists no groups or the user chose to leave.
int WsBuildProgmanGroups(const CopyEngine& engine);

// Connects when need be; null without a Program Manager.
HWND WsProgmanCreateGroup(std::string_view name, bool replace);
// Sends one command and waits for its answer: 1 for a positive one.
int WsDdeExecute(HWND server, std::string_view command);

}  // namespace parlotte

// What a live table asks of the application: its rows, their number, and the edit commands.
#pragma once

#include <optional>

#include "platform/user/messages.h"

namespace parlotte {

void WndConnectTableCallbacks(HWND table);

// The part of the message filter that only tables have.
std::optional<LResult> WndTableLiveFilter(const MSG& message);

}  // namespace parlotte

// What a running application has asked of all its windows, and what they tell it in return.
#pragma once

#include <optional>

#include "platform/user/handles.h"

namespace parlotte {

struct DroppedFiles {
  HWND window{};
  HDROP drop{};
};

struct AppWindowState {
  bool waitCursor = false;  // The hourglass shows over its windows.
  bool enterIsTab = false;
  std::optional<DroppedFiles> drop{};  // While a VEM_DropFiles action runs.
};

AppWindowState& WndAppState();

}  // namespace parlotte

// All that the services keep. Private to this folder.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "services/dialogs.h"
#include "services/services.h"

namespace parlotte::services {

struct StatusDialog {
  HWND window = {};
  uint32_t steps = 0;
  uint32_t lastRedraw = 0;
  // How far the operation has gone; the position never passes the total.
  uint32_t total = 0;
  uint32_t position = 0;
  int pumpCalls = 0;
  bool cancelled = false;
  std::optional<TopWindowsDisabled> others;
};

struct LowMemory {
  std::thread::id mainThread;
  // Set aside so that the low-memory dialog can be made.
  std::unique_ptr<void, decltype(&std::free)> reserve{nullptr, std::free};
  bool isAsking = false;
};

struct State {
  ServiceSettings settings;
  bool messageBoxShown = false;
  std::vector<HWND> modelessDialogs;
  StatusDialog status;
  LowMemory lowMemory;
};

State& GetState();

}  // namespace parlotte::services

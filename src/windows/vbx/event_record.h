// An event of a hosted control that the application is handling.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/user/handles.h"
#include "platform/user/message_value.h"

namespace parlotte {

struct VbxEventRecord {
  uint32_t block = 0;  // What the message's lParam holds.
  HWND host{};
  Message message{};
  int fixedCount = -1;  // For a standard event, the parameters that it is known to have.
  std::vector<int32_t> numbers;
  std::vector<std::string> texts;
};

}  // namespace parlotte

// How outside libraries, such as those of custom controls, ask about an item window: they send it
// kMsgInquire with an Inquiry in wParam and an InquiryRecord in lParam. It answers 1 if it can
// tell.
#pragma once

#include <cstdint>

#include "platform/user/messages.h"

namespace parlotte {

enum class Inquiry : uint16_t {
  kTypeFlag = 1,   // Gives `typeFlag`.
  kName = 2,       // Copies the name, with a terminating zero, to `text` and gives its `length`.
  kChildNamed = 3  // Gives the `child` that has the name in `text`.
};

struct InquiryRecord {
  char* text = nullptr;
  uint32_t typeFlag = 0;
  uint16_t capacity = 0;  // Of `text`.
  uint16_t length = 0;
  HWND child{};
};

bool WndAnswerInquiry(const MSG& message);

}  // namespace parlotte

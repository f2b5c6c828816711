// What a loop that takes over the keys and the mouse needs.
#pragma once

#include "platform/user/input.h"
#include "platform/user/messages.h"

namespace parlotte {

constexpr bool IsKeyMessage(Message message) {
  return message >= WM_KEYFIRST && message <= WM_KEYLAST;
}
constexpr bool IsMouseMessage(Message message) {
  return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST;
}

// Holds the capture for a scope.
class ScopedCapture {
 public:
  explicit ScopedCapture(HWND window) : window_(window) { SetCapture(window); }
  ~ScopedCapture() {
    if (GetCapture() == window_) ReleaseCapture();
  }
  ScopedCapture(const ScopedCapture&) = delete;
  ScopedCapture& operator=(const ScopedCapture&) = delete;

 private:
  HWND window_;
};

}  // namespace parlotte

// A host shows the screen and feeds the window system with input.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi/image.h"
#include "platform/geometry.h"

namespace parlotte {

struct PointerMoved {
  POINT position;
};

struct ButtonChanged {
  uint16_t button;  // VK_LBUTTON, VK_RBUTTON or VK_MBUTTON.
  bool isDown;
};

struct WheelTurned {
  int notches;  // Positive is away from the user.
};

struct KeyChanged {
  uint16_t key;
  bool isDown;
  char character = 0;  // What the key types, if that is printable.
};

struct ScreenResized {
  SIZE size;
};

struct FilesDropped {
  std::vector<std::string> hostPaths;
};

struct FocusLost {};
struct CloseRequested {};

using HostEvent = std::variant<PointerMoved, ButtonChanged, WheelTurned, KeyChanged, ScreenResized,
                               FilesDropped, FocusLost, CloseRequested>;

class Host {
 public:
  virtual ~Host() = default;

  virtual SIZE screenSize() const = 0;
  // Shows what has changed on the screen.
  virtual void Present(Surface& screen) = 0;

  // What has happened since the last call.
  virtual std::vector<HostEvent> Poll() = 0;
  // Sleeps until something may have happened, but no longer than the given time.
  virtual void Wait(std::optional<uint32_t> milliseconds) = 0;

  // No image hides the pointer.
  virtual void SetPointerShape(const Image* image, POINT hotSpot) = 0;
  virtual void MovePointer(POINT position) = 0;

  // UTF-8, with LF line ends; empty when there is none.
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  virtual void Beep() = 0;
};

}  // namespace parlotte

// What a person does with the mouse and the keyboard, queued as steps of a headless host. Points
// are on the screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/host/headless_host.h"
#include "platform/keys.h"

namespace parlotte {

// The keys of "Ctrl+Shift+F6", in the order in which they go down; nothing if one has no name.
std::optional<std::vector<uint16_t>> ParseKeys(std::string_view combination);

class Gestures {
 public:
  explicit Gestures(HeadlessHost& host) : host_(host) {}

  void MoveTo(POINT point);
  // Waits first, if need be, so as not to make a double click with the press before.
  void ButtonDown(uint16_t button = VK_LBUTTON);
  void ButtonUp(uint16_t button = VK_LBUTTON);
  void Click(POINT point, uint16_t button = VK_LBUTTON);
  void DoubleClick(POINT point, uint16_t button = VK_LBUTTON);
  // Goes in several moves, over half a second.
  void Drag(POINT from, POINT to, uint16_t button = VK_LBUTTON);

  void KeyDown(uint16_t key);
  void KeyUp(uint16_t key);
  // Presses the keys in order and lets them go in reverse.
  void Press(const std::vector<uint16_t>& keys);
  // Code page 1252; a line feed is Enter and a tab is Tab.
  void Type(std::string_view text);

 private:
  HeadlessHost& host_;
  std::optional<uint32_t> lastPressTime_;
  bool isShiftDown_ = false;
};

}  // namespace parlotte

// Catches the program's message boxes, so that a test needs no display.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/user/templates.h"
#include "services/services.h"

namespace parlotte {

class MessageBoxes {
 public:
  MessageBoxes();
  ~MessageBoxes();
  MessageBoxes(const MessageBoxes&) = delete;
  MessageBoxes& operator=(const MessageBoxes&) = delete;

  // The button for the next box that has none yet. Other boxes are answered with IDOK.
  void Answer(int button) { answers_.push_back(button); }

  // The texts of the boxes shown since the last call.
  std::vector<std::string> Take() { return std::exchange(texts_, {}); }

 private:
  int Show(std::string_view text);

  MessageBoxRoute previous_;
  std::deque<int> answers_;
  std::vector<std::string> texts_;
};

}  // namespace parlotte

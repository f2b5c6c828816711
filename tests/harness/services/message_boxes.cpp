/*
 * Installs itself as the message box route while it lives and puts the earlier route back, so
 * nested objects must end in reverse order.
 */
#include "harness/services/message_boxes.h"

namespace parlotte {

MessageBoxes::MessageBoxes() : previous_(Services().boxRoute) {
  Services().boxRoute = [this](std::string_view text, uint16_t) { return Show(text); };
}

MessageBoxes::~MessageBoxes() { Services().boxRoute = previous_; }

int MessageBoxes::Show(std::string_view text) {
  texts_.emplace_back(text);
  if (answers_.empty()) return IDOK;
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

}  // namespace parlotte

// The last message: installation is complete, and where the release notes are.
#pragma once

#include <string>
#include <string_view>

namespace parlotte {

// The text of the box, and the program that shows the notes when it exists.
struct Completion {
  std::string text;
  std::string notesCommand;  // Empty when there is nothing to offer.
};

Completion WsComposeCompletion(bool autoexecIsCurrent, std::string_view relnotesCommand);
void WsShowCompletion(bool autoexecIsCurrent);

}  // namespace parlotte

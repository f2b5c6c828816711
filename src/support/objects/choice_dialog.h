// The dialogs of the object manager in which the user picks one line of a list: the kind of a
// new object, or the form in which to paste what the clipboard holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/user/handles.h"

namespace parlotte {

struct ChoiceDialog {
  std::string_view caption;
  std::string_view label;
  std::vector<std::string> lines;
};

// The index of the line; nothing when the user cancels.
std::optional<size_t> ObjChooseLine(HWND owner, const ChoiceDialog& dialog);

}  // namespace parlotte

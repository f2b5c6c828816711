// The presentation of the current application as a text that a translator can edit: its windows,
// menus, attributes and string constants. docs/resource-text.md describes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace parlotte {

std::string ResTextWrite();

struct ResourceLine {
  int number = 0;  // From 1.
  std::string text = {};
};

// Gives the line at which the import stopped, if it did. What came before it stays applied.
std::optional<ResourceLine> ResourceImportApply(std::string_view text);

}  // namespace parlotte

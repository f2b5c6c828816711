// Takes resource text apart: its lines, the further lines of a value, and quoted strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/resource_text/resource_file.h"
#include "resources/item_type.h"

namespace parlotte::resource_text {

class Lines {
 public:
  explicit Lines(std::string_view text);

  // The next line that is neither empty nor a remark, without the blanks around it.
  std::optional<std::string_view> Next();

  // The line that was taken last.
  ResourceLine Current() const;

  // Takes the lines that continue the current line's value, and gives each after a line end.
  std::string TakeContinuation(ItemType type);

  // Takes the rest of a NAME='text' line, and any further lines of the text. Nothing if the text is
  // not quoted, is never closed or has something behind it.
  std::optional<std::string> TakeString();

 private:
  bool NextLineFollowsAString(bool isIndented) const;

  std::vector<std::string_view> lines_;
  size_t taken_ = 0;
};

// The NAME of a line that begins NAME=; empty for other lines.
std::string_view StringNameOf(std::string_view line);

}  // namespace parlotte::resource_text

// The literal text that number and date pictures have in common. Private to this folder.
#pragma once

#include <optional>
#include <string_view>

namespace parlotte::formats {

inline bool StartsQuotedText(std::string_view picture) {
  return picture.starts_with('\\') || picture.starts_with('\'') || picture.starts_with('"');
}

// Takes \x, 'text' or "text" off the front of a picture; nothing when it is unfinished.
inline std::optional<std::string_view> TakeQuotedText(std::string_view& picture) {
  const bool isEscape = picture.front() == '\\';
  const size_t last = isEscape ? 1 : picture.find(picture.front(), 1);
  if (last >= picture.size()) return std::nullopt;
  const std::string_view text = picture.substr(1, isEscape ? 1 : last - 1);
  picture.remove_prefix(last + 1);
  return text;
}

}  // namespace parlotte::formats

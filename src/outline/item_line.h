// An item as a line of the outline's listing: its keyword, and its place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "outline/handles.h"
#include "resources/item_type.h"

namespace parlotte {

// The keyword of the item's type, or for an object of a class the name of the class.
std::string ItemGetLineKeyword(HITEM item);

// Keyword, a blank and the value.
std::string ItemLineText(HITEM item);

// The number of display lines above the item; kLineNotShown if it does not show.
inline constexpr int32_t kLineNotShown = 32767;
int32_t ItemGetLineNumber(HITEM item);

enum class KeywordCase { kExact, kIgnored };

// The value part of a line that begins with the type's keyword; nothing if it does not.
std::optional<std::string_view> ItemTypeMatchKeyword(std::string_view line, ItemType type,
                                                     KeywordCase mode = KeywordCase::kIgnored);

struct KeywordMatch {
  ItemType type = ItemType::kNone;
  std::string_view value = {};
};

// Which of the things that can stand under an item of this type a line is: a child, a comment or
// its "Resource Id:". Under a comment, any other line is a class-item marker.
std::optional<KeywordMatch> OutTextMatchChildKeyword(std::string_view line, ItemType parent);

// Which of the attributes that are written directly under a window or a group a line is.
std::optional<KeywordMatch> OutTextMatchAttrKeyword(std::string_view line, ItemType parent);

}  // namespace parlotte

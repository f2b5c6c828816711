// Choices by name and by value, and the texts of the free values that some lists take.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/choice_list.h"

namespace parlotte {

// The fixed choices of a list and of its continuation, in order, without "Class Default".
std::vector<Choice> ListChoices(ChoiceList list);

// Empty if the list has no such value.
std::string_view ChoiceText(ChoiceList list, uint16_t value);

// A LIST value, and the value that follows it if it needs one.
struct ParsedChoice {
  uint16_t list = 0;
  DataCode freeCode = DataCode::kNull;
  uint32_t number = 0;
  std::string text = {};
};

// Takes a choice's whole name, else a free value, else the start of just one choice's name, in any
// case. The free values of a dynamic list are those on offer or, if none are given, all.
std::optional<ParsedChoice> ItemParseKeywordValue(
    ChoiceList list, std::string_view text,
    std::optional<std::span<const std::string>> offered = std::nullopt);

// An INT, which may also be written as its unsigned counterpart.
std::optional<uint16_t> ParseIntValue(std::string_view text);

// Window styles, as in 0x00800000.
std::string WndFormatHexLong(uint32_t value);
std::optional<uint32_t> WndParseHexLong(std::string_view text);

}  // namespace parlotte

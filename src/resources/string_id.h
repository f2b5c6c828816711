// The program's texts by number. The texts themselves are in strings/, a file for each subject.
#pragma once

#include <cstdint>
#include <string_view>

namespace parlotte {

enum class StringId : uint16_t {
#define STRING(name, number, text) name = number,
#include "resources/strings/all.def"
#undef STRING
};

// Empty for a number that has no text.
std::string_view LoadString(StringId id);

}  // namespace parlotte

// The installer's texts by number, as its dialogs and message boxes show them.
#pragma once

#include <cstdint>
#include <string_view>

namespace parlotte {

enum class WsString : uint16_t {
#define STRING(name, number, text) name = number,
#include "install/installer/strings.def"
#undef STRING
};

// Empty for a number that has no text.
std::string_view WsLoadString(WsString id);
inline std::string_view WsLoadString(uint16_t number) {
  return WsLoadString(static_cast<WsString>(number));
}

}  // namespace parlotte

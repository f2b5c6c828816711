// The program's message boxes. Their texts are formats from the string table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/format.h"
#include "platform/user/message_box.h"

namespace parlotte {

enum class StringId : uint16_t;

// As an owner: none at all, where the null handle stands for the window that the user is in.
inline constexpr HWND kNoOwner{0xFFFF};

// The window that is to own a box or dialog asked for on behalf of `window`.
HWND OwnerWindowChoose(HWND window);

// Shows a task-modal box and returns the id of the button chosen.
int AppMessageBox(HWND owner, std::string_view text, std::string_view caption, uint16_t style);

int MessageBoxIdV(HWND owner, StringId format, uint16_t style, FormatArgs arguments);

template <typename... Arguments>
int MessageBoxId(HWND owner, StringId format, uint16_t style, const Arguments&... arguments) {
  const std::array<FormatArg, sizeof...(Arguments)> list{FormatArg(arguments)...};
  return MessageBoxIdV(owner, format, style, list);
}

template <typename... Arguments>
int MessageBoxId(StringId format, uint16_t style, const Arguments&... arguments) {
  return MessageBoxId(HWND{}, format, style, arguments...);
}

// A box with the stop icon. Returns false, so that a routine can report and fail in one statement.
template <typename... Arguments>
bool ErrorBox(HWND owner, StringId format, const Arguments&... arguments) {
  MessageBoxId(owner, format, MB_ICONSTOP, arguments...);
  return false;
}

template <typename... Arguments>
bool ErrorBox(StringId format, const Arguments&... arguments) {
  return ErrorBox(HWND{}, format, arguments...);
}

// Whether a box was shown since the last call.
bool TakeMessageBoxShown();

}  // namespace parlotte

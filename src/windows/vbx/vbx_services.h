// What the application's code does to a hosted control, through its host window. Each answers
// true when the control reports no error afterwards; a window that hosts no control gives false.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/user/handles.h"
#include "platform/user/message_value.h"

namespace parlotte {

bool WndVbxSetProperty(HWND host, std::string_view name, std::string_view text, int index);
std::optional<std::string> WndVbxGetProperty(HWND host, std::string_view name, int index);
bool WndVbxAddItem(HWND host, std::string_view text, int32_t index);
bool WndVbxRemoveItem(HWND host, int32_t index);
bool WndVbxRefresh(HWND host);
// Shares another control's picture; a source without a picture is no error.
bool WndVbxCopyPicture(HWND host, std::string_view name, int index, HWND sourceHost,
                       std::string_view sourceName, int sourceIndex);
bool WndVbxOpenChannel(HWND host, std::string_view fileName, uint16_t channel);
bool WndVbxCloseChannel(HWND host, uint16_t channel);
std::optional<int> WndVbxGetError(HWND host);
// The parameters of the event that the host's actions are handling. A negative index, or one past
// the event's parameters, gives nothing.
std::optional<int32_t> WndVbxGetNumParam(HWND host, Message event, uint32_t block, int index);
std::optional<std::string> WndVbxGetStringParam(HWND host, Message event, uint32_t block,
                                                int index);

}  // namespace parlotte

// The static control: a text, an icon or a rectangle that takes no input.
#pragma once

#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

inline constexpr std::string_view kStaticClass = "Static";

// The kind, in the style's low bits.
inline constexpr uint32_t SS_LEFT = 0x00;
inline constexpr uint32_t SS_CENTER = 0x01;
inline constexpr uint32_t SS_RIGHT = 0x02;
inline constexpr uint32_t SS_ICON = 0x03;
inline constexpr uint32_t SS_BLACKRECT = 0x04;
inline constexpr uint32_t SS_GRAYRECT = 0x05;
inline constexpr uint32_t SS_WHITERECT = 0x06;
inline constexpr uint32_t SS_BLACKFRAME = 0x07;
inline constexpr uint32_t SS_GRAYFRAME = 0x08;
inline constexpr uint32_t SS_WHITEFRAME = 0x09;
inline constexpr uint32_t SS_SIMPLE = 0x0B;
inline constexpr uint32_t SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr uint32_t SS_TYPEMASK = 0x0F;

inline constexpr uint32_t SS_NOPREFIX = 0x80;

inline constexpr Message STM_SETICON = WM_USER + 0;  // wParam: the icon.
inline constexpr Message STM_GETICON = WM_USER + 1;

LResult StaticProc(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

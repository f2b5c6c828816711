// Handles of windows and of the objects that go with them. `HWND{}` is the null handle; a handle
// tests as a bool, travels as a message parameter, and comes back as `HWND{wParam}`.
#pragma once

#include <cstdint>

namespace parlotte {

enum HWND : uint16_t {};
enum HMENU : uint16_t {};
enum HICON : uint16_t {};
enum HCURSOR : uint16_t {};
enum HDROP : uint16_t {};
enum HHOOK : uint16_t {};

// Stands for every top-level window in SendMessage and PostMessage.
inline constexpr HWND HWND_BROADCAST{0xFFFF};

}  // namespace parlotte

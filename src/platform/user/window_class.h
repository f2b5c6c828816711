// Window classes. Names are compared without regard to case. To superclass, take GetClassInfo's
// record, change its name and procedure, register it, and pass messages on to the old procedure.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/handles.h"
#include "platform/user/message_value.h"

namespace parlotte {

inline constexpr std::string_view kMenuClass = "#32768";
inline constexpr std::string_view kDesktopClass = "#32769";
inline constexpr std::string_view kDialogClass = "#32770";
inline constexpr std::string_view kMdiClientClass = "MDIClient";
inline constexpr std::string_view kScrollBarClass = "ScrollBar";

struct WNDCLASS {
  std::string name{};
  WNDPROC procedure = nullptr;
  uint16_t style = 0;   // CS_*.
  HBRUSH background{};  // Null: the windows erase their background themselves.
  HCURSOR cursor{};     // Null: the windows set the cursor themselves.
  HICON icon{};         // Null: the windows paint their own icon when minimised.
  std::any data{};      // Whatever the class's author keeps with it; see ClassData.
};

// Fails when the name is taken.
bool RegisterClass(WNDCLASS windowClass);
// Windows of the class that still exist keep it until they go.
bool UnregisterClass(std::string_view name);
std::optional<WNDCLASS> GetClassInfo(std::string_view name);

// The class of a window, or null for a stale handle. It lasts as long as the window does.
const WNDCLASS* GetWindowClass(HWND window);
std::string GetClassName(HWND window);
bool IsWindowOfClass(HWND window, std::string_view name);

// The `data` of a window's class, if that is a T.
template <typename T>
const T* ClassData(HWND window) {
  const WNDCLASS* windowClass = GetWindowClass(window);
  return windowClass ? std::any_cast<T>(&windowClass->data) : nullptr;
}

}  // namespace parlotte

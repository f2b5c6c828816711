/*
 * Registers window classes under upper-case names, so that lookups ignore case. The records are
 * shared: a window holds its own reference and UnregisterClass drops only the table's, so existing
 * windows keep their class. Questions about a window's class go through its record, not the table.
 */
#include "platform/user/window_class.h"

#include "base/text.h"
#include "platform/user/core/state.h"

namespace parlotte {

using user::Find;
using user::GetState;

std::shared_ptr<WNDCLASS> user::FindClass(std::string_view name) {
  const auto found = GetState().classes.find(ToUpper(name));
  return found != GetState().classes.end() ? found->second : nullptr;
}

bool RegisterClass(WNDCLASS windowClass) {
  if (windowClass.name.empty() || !windowClass.procedure) return false;
  std::string key = ToUpper(windowClass.name);
  // An existing entry is left as it was, so registering a name twice, in whatever case, returns
  // false.
  return GetState()
      .classes.emplace(std::move(key), std::make_shared<WNDCLASS>(std::move(windowClass)))
      .second;
}

bool UnregisterClass(std::string_view name) { return GetState().classes.erase(ToUpper(name)) > 0; }

std::optional<WNDCLASS> GetClassInfo(std::string_view name) {
  const auto windowClass = user::FindClass(name);
  return windowClass ? std::optional(*windowClass) : std::nullopt;
}

// The pointer is borrowed; keep it no longer than the window's record.
const WNDCLASS* GetWindowClass(HWND handle) {
  const user::Window* window = Find(handle);
  return window ? window->windowClass.get() : nullptr;
}

std::string GetClassName(HWND window) {
  const WNDCLASS* windowClass = GetWindowClass(window);
  return windowClass ? windowClass->name : std::string();
}

bool IsWindowOfClass(HWND window, std::string_view name) {
  const WNDCLASS* windowClass = GetWindowClass(window);
  return windowClass && EqualsIgnoringCase(windowClass->name, name);
}

}  // namespace parlotte

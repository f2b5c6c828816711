// Hosting controls of VBX-style libraries: the "ZVB" host window, which holds the control as its
// only child and turns the control's events into application messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "outline/handles.h"
#include "platform/geometry.h"
#include "platform/kernel/modules.h"
#include "platform/user/handles.h"
#include "platform/vbx/vbx.h"

namespace parlotte {

inline constexpr std::string_view kVbxHostClass = "ZVB";

bool WndRegisterVbxHostClass();

// A ".VBX" name stands for a library of this machine: NAME.so or libNAME.so, looked for as the
// name itself would be. A file that is no control library does not load.
ModuleLoad WndLoadVbxFile(std::string_view fileName);
// The library's class of that name, if it has one.
const PvbxClass* WndFindVbxClass(HMODULE module, std::string_view className);

struct VbxCreateRequest {
  std::string_view fileName;
  std::string_view className;  // As the library names it.
  std::string_view caption;
  HWND host{};
  uint16_t id = 0;
  ConstBytes propertyText{};  // Empty: the control keeps its defaults.
};

// Makes the control inside a host window of a VBX item. On failure the user is told, and the
// answer is null.
HWND WndCreateVbxControl(HMODULE module, const VbxCreateRequest& request);

// Whether the window hosts a live control.
bool WndIsVbxControl(HWND window);
// The control that the host holds; null for any other window.
VbxControl* WndVbxControlOf(HWND host);
// Whether the item's library is a ".VBX" file.
bool WndIsVbxItem(HITEM item);
bool WndIsVbxFileName(std::string_view fileName);

}  // namespace parlotte

// Where input goes (activation, focus, capture) and the state of the keys and the mouse.
#pragma once

#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/user/handles.h"

namespace parlotte {

// The Set calls return the window that held the role. Their messages are sent at once, and when a
// handler moves the role elsewhere, its choice stands.
HWND GetActiveWindow();
HWND SetActiveWindow(HWND window);
HWND GetFocus();
HWND SetFocus(HWND window);
HWND GetCapture();
HWND SetCapture(HWND window);
void ReleaseCapture();

// While there is a system-modal window, only it and the windows that it owns get input.
HWND GetSysModalWindow();
HWND SetSysModalWindow(HWND window);

struct KeyState {
  bool isDown = false;
  bool isToggled = false;  // Caps Lock and its like.
};

// A key or mouse button as it was when the last input message was fetched.
KeyState GetKeyState(uint16_t key);
inline bool IsKeyDown(uint16_t key) { return GetKeyState(key).isDown; }

// On the screen.
POINT GetCursorPos();
void SetCursorPos(POINT point);

// In milliseconds.
uint32_t GetDoubleClickTime();

}  // namespace parlotte

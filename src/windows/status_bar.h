// The status bar of a frame window: a line of text, and the state of the lock keys.
#pragma once

#include <string>
#include <string_view>

#include "platform/user/handles.h"

namespace parlotte {

inline constexpr std::string_view kStatusBarClass = "Corvat:StatusBar";

bool StbRegisterClass();

// Makes the bar, hidden and with its indicators, as the frame's child kStatusBarId.
HWND WndCreateStatusBar(HWND frame);

// Sets the text of the bar that serves a window. False if there is none.
bool WndStatusSetText(HWND window, std::string_view text);
std::string WndStatusGetText(HWND window);

// For a frame window, or the window inside an accessory frame. False if it has no such bar.
bool WndShowStatusBar(HWND window, bool show);
bool WndShowToolBar(HWND window, bool show);

}  // namespace parlotte

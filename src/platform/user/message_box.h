// Message boxes, the beep, and help.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/user/handles.h"
#include "platform/user/templates.h"

namespace parlotte {

inline constexpr uint16_t MB_OK = 0x0000;
inline constexpr uint16_t MB_OKCANCEL = 0x0001;
inline constexpr uint16_t MB_ABORTRETRYIGNORE = 0x0002;
inline constexpr uint16_t MB_YESNOCANCEL = 0x0003;
inline constexpr uint16_t MB_YESNO = 0x0004;
inline constexpr uint16_t MB_RETRYCANCEL = 0x0005;
inline constexpr uint16_t MB_TYPEMASK = 0x000F;

inline constexpr uint16_t MB_ICONSTOP = 0x0010;
inline constexpr uint16_t MB_ICONHAND = MB_ICONSTOP;
inline constexpr uint16_t MB_ICONQUESTION = 0x0020;
inline constexpr uint16_t MB_ICONEXCLAMATION = 0x0030;
inline constexpr uint16_t MB_ICONINFORMATION = 0x0040;
inline constexpr uint16_t MB_ICONASTERISK = MB_ICONINFORMATION;
inline constexpr uint16_t MB_ICONMASK = 0x00F0;

inline constexpr uint16_t MB_DEFBUTTON1 = 0x0000;
inline constexpr uint16_t MB_DEFBUTTON2 = 0x0100;
inline constexpr uint16_t MB_DEFBUTTON3 = 0x0200;
inline constexpr uint16_t MB_DEFMASK = 0x0F00;

inline constexpr uint16_t MB_APPLMODAL = 0x0000;
inline constexpr uint16_t MB_SYSTEMMODAL = 0x1000;
// Without an owner, disables every top-level window meanwhile.
inline constexpr uint16_t MB_TASKMODAL = 0x2000;

// Returns IDOK or another button's id, or 0 if the box could not be shown.
int MessageBox(HWND owner, std::string_view text, std::string_view caption, uint16_t style = MB_OK);

// While one lives, the caption and text of every message box also go to standard error, one line
// each, for a user who started the program from a terminal and may not be watching its window.
class MessageBoxEcho {
 public:
  MessageBoxEcho();
  ~MessageBoxEcho();
  MessageBoxEcho(const MessageBoxEcho&) = delete;
  MessageBoxEcho& operator=(const MessageBoxEcho&) = delete;
};

// Whether a window is an open message box, whose text is that of its control kMessageBoxTextId.
bool IsMessageBox(HWND window);
inline constexpr uint16_t kMessageBoxTextId = 100;

void MessageBeep();

}  // namespace parlotte

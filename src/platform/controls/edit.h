// The edit control, of one line or several. Lines end in CR LF, and positions count bytes.
//
// WM_SETTEXT raises EN_CHANGE only without ES_MULTILINE, and clears the modified flag.
#pragma once

#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

inline constexpr std::string_view kEditClass = "Edit";

inline constexpr uint32_t ES_LEFT = 0x0000;
inline constexpr uint32_t ES_CENTER = 0x0001;
inline constexpr uint32_t ES_RIGHT = 0x0002;
inline constexpr uint32_t ES_MULTILINE = 0x0004;
inline constexpr uint32_t ES_UPPERCASE = 0x0008;
inline constexpr uint32_t ES_LOWERCASE = 0x0010;
inline constexpr uint32_t ES_PASSWORD = 0x0020;
inline constexpr uint32_t ES_AUTOVSCROLL = 0x0040;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x0080;  // Without it, several lines wrap.
inline constexpr uint32_t ES_NOHIDESEL = 0x0100;
inline constexpr uint32_t ES_READONLY = 0x0800;
inline constexpr uint32_t ES_WANTRETURN = 0x1000;

// As a line number or position: where the caret is.
inline constexpr WParam kAtCaret = 0xFFFF;

enum : Message {
  EM_GETSEL = WM_USER + 0,      // Answers the start and the end.
  EM_SETSEL = WM_USER + 1,      // wParam: whether not to scroll; lParam: the anchor and the caret.
  EM_GETRECT = WM_USER + 2,     // lParam: RECT, where the text goes. Inset only with WS_BORDER.
  EM_SETRECT = WM_USER + 3,     // lParam: RECT. Holds until the window is sized.
  EM_SETRECTNP = WM_USER + 4,   // The same.
  EM_LINESCROLL = WM_USER + 6,  // lParam: lines, characters.
  EM_GETMODIFY = WM_USER + 8,
  EM_SETMODIFY = WM_USER + 9,
  EM_GETLINECOUNT = WM_USER + 10,
  EM_LINEINDEX = WM_USER + 11,   // wParam: a line. Answers its start, or -1.
  EM_LINELENGTH = WM_USER + 17,  // wParam: a position.
  EM_REPLACESEL = WM_USER + 18,  // lParam: text.
  EM_GETLINE = WM_USER + 20,     // wParam: a line; lParam: the std::string to assign.
  EM_LIMITTEXT = WM_USER + 21,   // wParam: the most that the user may enter; 0 for no limit.
  EM_CANUNDO = WM_USER + 22,
  EM_UNDO = WM_USER + 23,
  EM_FMTLINES = WM_USER + 24,      // wParam: whether WM_GETTEXT shows wraps as CR CR LF.
  EM_LINEFROMCHAR = WM_USER + 25,  // wParam: a position.
  EM_SETWORDBREAK = WM_USER + 26,  // Has no effect.
  EM_SETPASSWORDCHAR = WM_USER + 28,
  EM_EMPTYUNDOBUFFER = WM_USER + 29,
  EM_GETFIRSTVISIBLELINE = WM_USER + 30,
  EM_SETREADONLY = WM_USER + 31,
};

enum : uint16_t {
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  EN_UPDATE = 0x0400,
  EN_ERRSPACE = 0x0500,
  EN_MAXTEXT = 0x0501,
};

LResult EditProc(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

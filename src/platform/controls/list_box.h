// The list box: lines of text, of which one or several are selected.
#pragma once

#include <string_view>
#include <vector>

#include "platform/user/messages.h"

namespace parlotte {

inline constexpr std::string_view kListBoxClass = "ListBox";

inline constexpr uint32_t LBS_NOTIFY = 0x0001;
inline constexpr uint32_t LBS_SORT = 0x0002;
inline constexpr uint32_t LBS_MULTIPLESEL = 0x0008;     // A click or Space toggles a line.
inline constexpr uint32_t LBS_OWNERDRAWFIXED = 0x0010;  // The parent paints each line.
inline constexpr uint32_t LBS_USETABSTOPS = 0x0080;
inline constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;

inline constexpr int LB_OKAY = 0;
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;

// As an index: no line, the end of the list, or all lines.
inline constexpr WParam kNoListIndex = 0xFFFF;

// wParam is an index unless a comment says otherwise. Searches ignore case, start after the index
// and wrap around.
enum : Message {
  LB_ADDSTRING = WM_USER + 1,     // lParam: text.
  LB_INSERTSTRING = WM_USER + 2,  // lParam: text.
  LB_DELETESTRING = WM_USER + 3,
  LB_RESETCONTENT = WM_USER + 5,
  LB_SETSEL = WM_USER + 6,  // wParam: whether to select; lParam: the index.
  LB_SETCURSEL = WM_USER + 7,
  LB_GETSEL = WM_USER + 8,
  LB_GETCURSEL = WM_USER + 9,
  LB_GETTEXT = WM_USER + 10,  // lParam: the std::string to assign.
  LB_GETTEXTLEN = WM_USER + 11,
  LB_GETCOUNT = WM_USER + 12,
  LB_SELECTSTRING = WM_USER + 13,  // lParam: the start of a line's text.
  LB_GETTOPINDEX = WM_USER + 15,
  LB_FINDSTRING = WM_USER + 16,  // lParam: the start of a line's text.
  LB_GETSELCOUNT = WM_USER + 17,
  LB_GETSELITEMS = WM_USER + 18,  // lParam: the std::vector<int> to assign.
  LB_SETTABSTOPS = WM_USER + 19,  // lParam: a span of int, in dialog units; none for the default.
  LB_GETHORIZONTALEXTENT = WM_USER + 20,
  LB_SETHORIZONTALEXTENT = WM_USER + 21,  // wParam: pixels.
  LB_SETTOPINDEX = WM_USER + 24,
  LB_GETITEMRECT = WM_USER + 25,  // lParam: RECT.
  LB_GETITEMDATA = WM_USER + 26,
  LB_SETITEMDATA = WM_USER + 27,  // lParam: a number.
  LB_GETITEMHEIGHT = WM_USER + 34,
  LB_FINDSTRINGEXACT = WM_USER + 35,  // lParam: text.
  // lParam: the line's data. The owner gives its text, with WM_GETLINETEXT, only when the line is
  // shown, its text asked for or searched: a long list of lines that take work to make is quickly
  // filled. Not for a sorted list.
  LB_ADDLATESTRING = WM_USER + 36,
};

enum : uint16_t {
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  LBN_SETFOCUS = 4,
  LBN_KILLFOCUS = 5,
  LBN_ERRSPACE = 0xFFFE,
};

LResult ListBoxProc(HWND window, Message message, WParam wParam, LParam lParam);

// The tab stops that LB_SETTABSTOPS last gave, in dialog units; none for the default ones.
std::vector<int> GetListTabStops(HWND list);

}  // namespace parlotte

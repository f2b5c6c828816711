// The combo box: a field over a list. Both are real windows, made as its children; a list that
// drops down is then moved to the desktop, and may be moved elsewhere by others.
//
// The height that a drop-down box is given includes its list; its window keeps only the field's.
#pragma once

#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

inline constexpr std::string_view kComboBoxClass = "ComboBox";
inline constexpr std::string_view kComboListClass = "COMBOLBOX";

inline constexpr uint16_t kComboListId = 1000;
inline constexpr uint16_t kComboEditId = 1001;

inline constexpr uint32_t CBS_SIMPLE = 0x0001;
inline constexpr uint32_t CBS_DROPDOWN = 0x0002;
inline constexpr uint32_t CBS_DROPDOWNLIST = 0x0003;  // Has no edit control.
inline constexpr uint32_t CBS_TYPEMASK = 0x0003;
inline constexpr uint32_t CBS_AUTOHSCROLL = 0x0040;
inline constexpr uint32_t CBS_SORT = 0x0100;
inline constexpr uint32_t CBS_NOINTEGRALHEIGHT = 0x0400;

inline constexpr int CB_ERR = -1;

// These work as the edit and list box messages of like names do.
enum : Message {
  CB_GETEDITSEL = WM_USER + 0,
  CB_LIMITTEXT = WM_USER + 1,
  CB_SETEDITSEL = WM_USER + 2,
  CB_ADDSTRING = WM_USER + 3,
  CB_DELETESTRING = WM_USER + 4,
  CB_GETCOUNT = WM_USER + 6,
  CB_GETCURSEL = WM_USER + 7,
  CB_GETLBTEXT = WM_USER + 8,
  CB_GETLBTEXTLEN = WM_USER + 9,
  CB_INSERTSTRING = WM_USER + 10,
  CB_RESETCONTENT = WM_USER + 11,
  CB_FINDSTRING = WM_USER + 12,
  CB_SELECTSTRING = WM_USER + 13,  // When nothing matches, shows the selected line again.
  CB_SETCURSEL = WM_USER + 14,
  CB_SHOWDROPDOWN = WM_USER + 15,  // wParam: whether to show the list.
  CB_GETITEMDATA = WM_USER + 16,
  CB_SETITEMDATA = WM_USER + 17,
  CB_GETDROPPEDSTATE = WM_USER + 23,
  CB_FINDSTRINGEXACT = WM_USER + 24,
};

enum : uint16_t {
  CBN_SELCHANGE = 1,
  CBN_DBLCLK = 2,
  CBN_SETFOCUS = 3,
  CBN_KILLFOCUS = 4,
  CBN_EDITCHANGE = 5,
  CBN_DROPDOWN = 7,
  CBN_CLOSEUP = 8,
};

// The list of a combo box, wherever it is; null for any other window.
HWND GetComboBoxList(HWND combo);

LResult ComboBoxProc(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

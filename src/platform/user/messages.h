// The window messages: their numbers, and the records and codes that they carry. A comment gives
// the parameters where they are not two plain numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/handles.h"
#include "platform/user/message_value.h"

namespace parlotte {

enum : Message {
  WM_NULL = 0x0000,
  WM_CREATE = 0x0001,  // lParam: CREATESTRUCT. Answering -1 refuses the window.
  WM_DESTROY = 0x0002,
  WM_MOVE = 0x0003,      // lParam: the client area's origin in the parent.
  WM_SIZE = 0x0005,      // wParam: SIZE_*; lParam: the client area's width and height.
  WM_ACTIVATE = 0x0006,  // wParam: WA_*; lParam: the other window, and whether minimised.
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_ENABLE = 0x000A,
  WM_SETREDRAW = 0x000B,
  WM_SETTEXT = 0x000C,  // lParam: text.
  WM_GETTEXT = 0x000D,  // lParam: the std::string to assign. Answers the length.
  WM_GETTEXTLENGTH = 0x000E,
  WM_PAINT = 0x000F,
  WM_CLOSE = 0x0010,
  WM_QUERYENDSESSION = 0x0011,
  WM_QUIT = 0x0012,
  WM_QUERYOPEN = 0x0013,
  WM_ERASEBKGND = 0x0014,  // wParam: the device context.
  WM_SYSCOLORCHANGE = 0x0015,
  WM_ENDSESSION = 0x0016,
  WM_SHOWWINDOW = 0x0018,
  WM_CTLCOLOR =
      0x0019,  // wParam: the device context; lParam: control, CTLCOLOR_*. Answers a brush.
  WM_WININICHANGE = 0x001A,
  WM_ACTIVATEAPP = 0x001C,
  WM_CANCELMODE = 0x001F,
  WM_SETCURSOR = 0x0020,      // wParam: the window under the cursor; lParam: HT*, mouse message.
  WM_MOUSEACTIVATE = 0x0021,  // wParam: the top-level window; lParam likewise. Answers MA_*.
  WM_CHILDACTIVATE = 0x0022,
  WM_GETMINMAXINFO = 0x0024,  // lParam: MINMAXINFO.
  WM_PAINTICON = 0x0026,
  WM_ICONERASEBKGND = 0x0027,
  WM_NEXTDLGCTL = 0x0028,   // wParam: the control if lParam is set, else whether to go backwards.
  WM_DRAWITEM = 0x002B,     // wParam: the control's id; lParam: DRAWITEMSTRUCT.
  WM_MEASUREITEM = 0x002C,  // wParam: the control's id; lParam: MEASUREITEMSTRUCT.
  WM_DELETEITEM = 0x002D,
  WM_VKEYTOITEM = 0x002E,
  WM_CHARTOITEM = 0x002F,
  // To the owner of a list box, for a line added with LB_ADDLATESTRING whose text is needed now.
  // wParam: the list's id; lParam: LINETEXTSTRUCT, whose text the owner fills.
  WM_GETLINETEXT = 0x0038,
  WM_SETFONT = 0x0030,  // wParam: the font; lParam: whether to redraw.
  WM_GETFONT = 0x0031,
  WM_QUERYDRAGICON = 0x0037,
  WM_COMPAREITEM = 0x0039,
  WM_WINDOWPOSCHANGING = 0x0046,  // lParam: WINDOWPOS.
  WM_WINDOWPOSCHANGED = 0x0047,   // lParam: WINDOWPOS.

  WM_NCCREATE = 0x0081,  // lParam: CREATESTRUCT. Answering 0 refuses the window.
  WM_NCDESTROY = 0x0082,
  WM_NCCALCSIZE = 0x0083,  // lParam: RECT, the window's on entry and the client area's on return.
  WM_NCHITTEST = 0x0084,   // lParam: a screen point. Answers HT*.
  WM_NCPAINT = 0x0085,
  WM_NCACTIVATE = 0x0086,
  WM_GETDLGCODE = 0x0087,   // wParam: the key in question, or 0; lParam: its MSG. Answers DLGC_*.
  WM_NCMOUSEMOVE = 0x00A0,  // This and the next nine: wParam: HT*; lParam: a screen point.
  WM_NCLBUTTONDOWN = 0x00A1,
  WM_NCLBUTTONUP = 0x00A2,
  WM_NCLBUTTONDBLCLK = 0x00A3,
  WM_NCRBUTTONDOWN = 0x00A4,
  WM_NCRBUTTONUP = 0x00A5,
  WM_NCRBUTTONDBLCLK = 0x00A6,
  WM_NCMBUTTONDOWN = 0x00A7,
  WM_NCMBUTTONUP = 0x00A8,
  WM_NCMBUTTONDBLCLK = 0x00A9,

  WM_KEYFIRST = 0x0100,
  WM_KEYDOWN = 0x0100,  // wParam: VK_*; lParam: the repeat count, and KF_* in the high word.
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_DEADCHAR = 0x0103,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_SYSCHAR = 0x0106,
  WM_SYSDEADCHAR = 0x0107,
  WM_KEYLAST = 0x0108,

  WM_INITDIALOG = 0x0110,  // wParam: the first control; lParam: the creator's parameter.
  WM_COMMAND = 0x0111,     // See Command.
  WM_SYSCOMMAND = 0x0112,  // wParam: SC_*; lParam: a screen point, or the key for SC_KEYMENU.
  WM_TIMER = 0x0113,
  WM_HSCROLL = 0x0114,  // wParam: SB_*; lParam: the thumb's signed position, the control or 0.
  WM_VSCROLL = 0x0115,
  WM_INITMENU = 0x0116,
  WM_INITMENUPOPUP = 0x0117,  // wParam: the popup; lParam: its position, whether a system menu.
  WM_MENUSELECT = 0x011F,  // wParam: the id or popup; lParam: MF_* (0xFFFF at the end), the menu.
  WM_MENUCHAR = 0x0120,
  WM_ENTERIDLE = 0x0121,

  WM_MOUSEFIRST = 0x0200,
  WM_MOUSEMOVE = 0x0200,  // This and the next nine: wParam: MK_*; lParam: a client point.
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MBUTTONDBLCLK = 0x0209,
  WM_MOUSELAST = 0x0209,

  // wParam: WM_CREATE or WM_DESTROY with the child and its id in lParam, or a button-down with its
  // client point.
  WM_PARENTNOTIFY = 0x0210,
  WM_ENTERMENULOOP = 0x0211,
  WM_EXITMENULOOP = 0x0212,

  WM_MDICREATE = 0x0220,  // lParam: MDICREATESTRUCT. Answers the child.
  WM_MDIDESTROY = 0x0221,
  // To the client, wParam: the child to activate. To a child, wParam: whether it is activated;
  // lParam: the child activated, the child deactivated.
  WM_MDIACTIVATE = 0x0222,
  WM_MDIRESTORE = 0x0223,
  WM_MDINEXT = 0x0224,  // wParam: the child, or 0 for the active one; lParam: whether backwards.
  WM_MDIMAXIMIZE = 0x0225,
  WM_MDITILE = 0x0226,  // wParam: MDITILE_*.
  WM_MDICASCADE = 0x0227,
  WM_MDIICONARRANGE = 0x0228,
  WM_MDIGETACTIVE = 0x0229,  // Answers the child, and whether it is maximised.
  // wParam: only refresh the window list; lParam: the menu bar, the window menu (0 keeps either).
  // Answers the earlier two.
  WM_MDISETMENU = 0x0230,
  WM_ENTERSIZEMOVE = 0x0231,
  WM_EXITSIZEMOVE = 0x0232,
  WM_DROPFILES = 0x0233,  // wParam: HDROP.
  WM_IME_REPORT = 0x0280,

  WM_CUT = 0x0300,
  WM_COPY = 0x0301,
  WM_PASTE = 0x0302,
  WM_CLEAR = 0x0303,
  WM_UNDO = 0x0304,
  WM_RENDERFORMAT = 0x0305,
  WM_QUERYNEWPALETTE = 0x030F,
  WM_PALETTECHANGED = 0x0311,

  // Each class numbers its own messages from here.
  WM_USER = 0x0400,
};

// A message as it lies in the queue.
struct MSG {
  HWND hwnd{};
  Message message = WM_NULL;
  WParam wParam = 0;
  LParam lParam{};
  uint32_t time = 0;
  POINT pt{};  // The cursor, on the screen.
};

// What WM_COMMAND says.
struct Command {
  static constexpr uint16_t kFromAccelerator = 1;

  uint16_t id = 0;
  HWND control{};             // Null for a menu or an accelerator.
  uint16_t notification = 0;  // The control's code, else 0 or kFromAccelerator.

  static Command Unpack(WParam wParam, LParam lParam) {
    return {wParam, HWND{lParam.low()}, lParam.high()};
  }
};

// WM_SIZE.
enum : WParam { SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED, SIZE_MAXSHOW, SIZE_MAXHIDE };

// WM_ACTIVATE.
enum : WParam { WA_INACTIVE, WA_ACTIVE, WA_CLICKACTIVE };

// WM_MOUSEACTIVATE.
enum : int { MA_ACTIVATE = 1, MA_ACTIVATEANDEAT, MA_NOACTIVATE, MA_NOACTIVATEANDEAT };

// WM_CTLCOLOR.
enum : uint16_t {
  CTLCOLOR_MSGBOX,
  CTLCOLOR_EDIT,
  CTLCOLOR_LISTBOX,
  CTLCOLOR_BTN,
  CTLCOLOR_DLG,
  CTLCOLOR_SCROLLBAR,
  CTLCOLOR_STATIC,
};

// WM_NCHITTEST: the part of a window under a point.
enum : int {
  HTERROR = -2,
  HTTRANSPARENT = -1,  // The point belongs to whatever lies below.
  HTNOWHERE,
  HTCLIENT,
  HTCAPTION,
  HTSYSMENU,
  HTSIZE,
  HTMENU,
  HTHSCROLL,
  HTVSCROLL,
  HTMINBUTTON,
  HTMAXBUTTON,
  HTLEFT,
  HTRIGHT,
  HTTOP,
  HTTOPLEFT,
  HTTOPRIGHT,
  HTBOTTOM,
  HTBOTTOMLEFT,
  HTBOTTOMRIGHT,
  HTBORDER,
};

// WM_SYSCOMMAND. The bits outside kSystemCommandMask say how the command began: SC_MOVE + HTCAPTION
// drags with the mouse, and SC_SIZE + 1 to 8 drags the edge HTLEFT to HTBOTTOMRIGHT.
enum : WParam {
  SC_SIZE = 0xF000,
  SC_MOVE = 0xF010,
  SC_MINIMIZE = 0xF020,
  SC_MAXIMIZE = 0xF030,
  SC_NEXTWINDOW = 0xF040,
  SC_PREVWINDOW = 0xF050,
  SC_CLOSE = 0xF060,
  SC_VSCROLL = 0xF070,
  SC_HSCROLL = 0xF080,
  SC_MOUSEMENU = 0xF090,
  SC_KEYMENU = 0xF100,
  SC_ARRANGE = 0xF110,
  SC_RESTORE = 0xF120,
  SC_TASKLIST = 0xF130,
};
inline constexpr WParam kSystemCommandMask = 0xFFF0;

// WM_GETDLGCODE: what a control is, and which keys it keeps from the dialog manager.
inline constexpr uint16_t DLGC_WANTARROWS = 0x0001;
inline constexpr uint16_t DLGC_WANTTAB = 0x0002;
inline constexpr uint16_t DLGC_WANTALLKEYS = 0x0004;
inline constexpr uint16_t DLGC_HASSETSEL = 0x0008;
inline constexpr uint16_t DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr uint16_t DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr uint16_t DLGC_RADIOBUTTON = 0x0040;
inline constexpr uint16_t DLGC_WANTCHARS = 0x0080;
inline constexpr uint16_t DLGC_STATIC = 0x0100;
inline constexpr uint16_t DLGC_BUTTON = 0x2000;

struct MINMAXINFO {
  POINT ptMaxSize{};
  POINT ptMaxPosition{};
  POINT ptMinTrackSize{};
  POINT ptMaxTrackSize{};
};

// Owner-drawn controls and menu lines.
enum : uint16_t { ODT_MENU = 1, ODT_LISTBOX, ODT_COMBOBOX, ODT_BUTTON };

inline constexpr uint16_t ODA_DRAWENTIRE = 0x0001;
inline constexpr uint16_t ODA_SELECT = 0x0002;
inline constexpr uint16_t ODA_FOCUS = 0x0004;

inline constexpr uint16_t ODS_SELECTED = 0x0001;
inline constexpr uint16_t ODS_GRAYED = 0x0002;
inline constexpr uint16_t ODS_DISABLED = 0x0004;
inline constexpr uint16_t ODS_CHECKED = 0x0008;
inline constexpr uint16_t ODS_FOCUS = 0x0010;

struct MEASUREITEMSTRUCT {
  uint16_t CtlType = 0;
  uint16_t CtlID = 0;
  int itemID = 0;
  int itemWidth = 0;
  int itemHeight = 0;
  uint32_t itemData = 0;
};

struct LINETEXTSTRUCT {
  HWND list{};
  int index = 0;
  uint32_t itemData = 0;
  std::string text;
};

struct DRAWITEMSTRUCT {
  uint16_t CtlType = 0;
  uint16_t CtlID = 0;
  int itemID = 0;
  uint16_t itemAction = 0;
  uint16_t itemState = 0;
  HWND hwndItem{};  // The control, or the window that shows the menu.
  HMENU menu{};     // For ODT_MENU.
  HDC hDC{};
  RECT rcItem{};
  uint32_t itemData = 0;
};

}  // namespace parlotte

// The button control: push buttons, check boxes, radio buttons, group boxes and owner-drawn ones.
#pragma once

#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

inline constexpr std::string_view kButtonClass = "Button";

// The kind, in the style's low bits. Only the AUTO kinds set their own check.
inline constexpr uint32_t BS_PUSHBUTTON = 0x00;
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x01;
inline constexpr uint32_t BS_CHECKBOX = 0x02;
inline constexpr uint32_t BS_AUTOCHECKBOX = 0x03;
inline constexpr uint32_t BS_RADIOBUTTON = 0x04;
inline constexpr uint32_t BS_3STATE = 0x05;
inline constexpr uint32_t BS_AUTO3STATE = 0x06;
inline constexpr uint32_t BS_GROUPBOX = 0x07;
inline constexpr uint32_t BS_AUTORADIOBUTTON = 0x09;
inline constexpr uint32_t BS_OWNERDRAW = 0x0B;
inline constexpr uint32_t BS_TYPEMASK = 0x0F;

inline constexpr uint32_t BS_LEFTTEXT = 0x20;

inline constexpr Message BM_GETCHECK = WM_USER + 0;
inline constexpr Message BM_SETCHECK = WM_USER + 1;  // wParam: BST_UNCHECKED to BST_INDETERMINATE.
inline constexpr Message BM_GETSTATE = WM_USER + 2;  // Answers the BST_ bits.
inline constexpr Message BM_SETSTATE = WM_USER + 3;  // wParam: whether it looks pushed.
inline constexpr Message BM_SETSTYLE = WM_USER + 4;  // wParam: the kind; lParam: whether to redraw.

inline constexpr uint16_t BST_UNCHECKED = 0x00;
inline constexpr uint16_t BST_CHECKED = 0x01;
inline constexpr uint16_t BST_INDETERMINATE = 0x02;
inline constexpr uint16_t BST_PUSHED = 0x04;
inline constexpr uint16_t BST_FOCUS = 0x08;
inline constexpr uint16_t BST_DONTCLICK = 0x80;  // The mouse is giving it the focus just now.

enum : uint16_t { BN_CLICKED = 0, BN_DOUBLECLICKED = 5 };

LResult ButtonProc(HWND window, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte

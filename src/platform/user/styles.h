// The styles that all windows and window classes share. The low word of a window's style belongs
// to its class.
#pragma once

#include <cstdint>

namespace parlotte {

inline constexpr uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr uint32_t WS_POPUP = 0x80000000;
inline constexpr uint32_t WS_CHILD = 0x40000000;
inline constexpr uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr uint32_t WS_VISIBLE = 0x10000000;
inline constexpr uint32_t WS_DISABLED = 0x08000000;
inline constexpr uint32_t WS_CLIPSIBLINGS = 0x04000000;
inline constexpr uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr uint32_t WS_MAXIMIZE = 0x01000000;
inline constexpr uint32_t WS_BORDER = 0x00800000;
inline constexpr uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr uint32_t WS_CAPTION = WS_BORDER | WS_DLGFRAME;
inline constexpr uint32_t WS_VSCROLL = 0x00200000;
inline constexpr uint32_t WS_HSCROLL = 0x00100000;
inline constexpr uint32_t WS_SYSMENU = 0x00080000;
inline constexpr uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr uint32_t WS_GROUP = 0x00020000;
inline constexpr uint32_t WS_TABSTOP = 0x00010000;
inline constexpr uint32_t WS_OVERLAPPEDWINDOW =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr uint32_t WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

inline constexpr uint32_t WS_EX_DLGMODALFRAME = 0x0001;
inline constexpr uint32_t WS_EX_NOPARENTNOTIFY = 0x0004;
inline constexpr uint32_t WS_EX_TOPMOST = 0x0008;
inline constexpr uint32_t WS_EX_ACCEPTFILES = 0x0010;
// The window hides nothing that lies below it, and is painted after its siblings.
inline constexpr uint32_t WS_EX_TRANSPARENT = 0x0020;

// Dialog boxes.
inline constexpr uint32_t DS_ABSALIGN = 0x0001;
inline constexpr uint32_t DS_SYSMODAL = 0x0002;
inline constexpr uint32_t DS_MODALFRAME = 0x0080;

// Window classes. Those after CS_NOCLOSE are hints that this layer has no use for.
inline constexpr uint16_t CS_VREDRAW = 0x0001;
inline constexpr uint16_t CS_HREDRAW = 0x0002;
inline constexpr uint16_t CS_DBLCLKS = 0x0008;
inline constexpr uint16_t CS_NOCLOSE = 0x0200;
inline constexpr uint16_t CS_PARENTDC = 0x0080;
inline constexpr uint16_t CS_SAVEBITS = 0x0800;
inline constexpr uint16_t CS_BYTEALIGNCLIENT = 0x1000;
inline constexpr uint16_t CS_GLOBALCLASS = 0x4000;

}  // namespace parlotte

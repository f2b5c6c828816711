// The installer's own window classes: the progress bar, a static text that repaints without
// flicker, and a push button that shows a bitmap or an icon beside its caption.
#pragma once

#include <string_view>

#include "platform/user/messages.h"

namespace parlotte {

inline constexpr std::string_view kProgressBarClass = "PRO";
inline constexpr std::string_view kFlatTextClass = "stext";
inline constexpr std::string_view kBitmapButtonClass = "BmpBtn";

// The progress bar's messages.
inline constexpr Message PBM_SETRANGE = WM_USER + 0;  // wParam: the range.
inline constexpr Message PBM_SETPOS = WM_USER + 2;    // wParam: the position.
inline constexpr Message PBM_DELTAPOS = WM_USER + 4;  // wParam: added to the position.

// The bitmap button's style bits, in the low word of the window's style.
inline constexpr uint32_t BBS_BITMAP = 0x01;        // A bitmap NAME and its mask NAMEx.
inline constexpr uint32_t BBS_ICON = 0x02;          // An icon NAME.
inline constexpr uint32_t BBS_IMAGELEFT = 0x10;     // The image at the left, not centred.
inline constexpr uint32_t BBS_PARENTTEXT = 0x20;    // The parent measures and draws the caption.
inline constexpr uint32_t BBS_SHAREDIMAGES = 0x40;  // Images that the button does not own.

// The bitmap button's messages.
inline constexpr Message BBM_MEASURETEXT = WM_USER + 1;  // To the parent: wParam the DC, lParam id.
inline constexpr Message BBM_DRAWTEXT = WM_USER + 2;     // To the parent: the same.
inline constexpr Message BBM_SETIMAGES = WM_USER + 3;    // lParam: image, disabled image.
inline constexpr Message BBM_GETIMAGE = WM_USER + 4;
inline constexpr Message BBM_SETMASK = WM_USER + 5;  // wParam: the mask.
inline constexpr Message BBM_GETMASK = WM_USER + 6;

LResult PROBARPROC(HWND window, Message message, WParam wParam, LParam lParam);
LResult FNTEXT(HWND window, Message message, WParam wParam, LParam lParam);
LResult BMPBTNWNDFN(HWND window, Message message, WParam wParam, LParam lParam);

// Registers the three classes; false when one cannot be.
bool WsRegisterControlClasses();

// Whether the screen shows two colours only; the controls draw for it then.
bool WsIsMonochrome();
void WsSetMonochrome(bool isMonochrome);

}  // namespace parlotte

// The window procedures of the item classes.
#pragma once

#include "platform/user/message_value.h"

namespace parlotte {

// Forms, dialog boxes and tool bars.
LResult FORMWNDPROC(HWND form, Message message, WParam wParam, LParam lParam);
LResult WndMdiFrameProc(HWND frame, Message message, WParam wParam, LParam lParam);
LResult WndMdiClientProc(HWND client, Message message, WParam wParam, LParam lParam);
LResult WndAccFrameProc(HWND frame, Message message, WParam wParam, LParam lParam);

// Data fields and spin fields.
LResult WNDPROCTEXT(HWND field, Message message, WParam wParam, LParam lParam);
LResult WNDPROCMULTITEXT(HWND field, Message message, WParam wParam, LParam lParam);

LResult WNDPROCPUSHBUTTON(HWND button, Message message, WParam wParam, LParam lParam);
LResult WndOptionButtonProc(HWND button, Message message, WParam wParam, LParam lParam);
// Radio buttons and check boxes.
LResult WndCheckButtonProc(HWND button, Message message, WParam wParam, LParam lParam);
LResult WNDPROCGROUPBOX(HWND group, Message message, WParam wParam, LParam lParam);

LResult WNDPROCLISTBOX(HWND list, Message message, WParam wParam, LParam lParam);
LResult WNDPROCCOMBOBOX(HWND combo, Message message, WParam wParam, LParam lParam);
LResult WndScrollBarProc(HWND bar, Message message, WParam wParam, LParam lParam);

LResult WNDPROCBKGDTEXT(HWND label, Message message, WParam wParam, LParam lParam);
LResult WndPictureItemProc(HWND picture, Message message, WParam wParam, LParam lParam);
// Frames, lines and custom controls.
LResult WndPlainItemProc(HWND item, Message message, WParam wParam, LParam lParam);

}  // namespace parlotte
